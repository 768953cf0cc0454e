#include "services/actions/AppDescriptorResolver.h"

#include <QFile>

#include "models/DesktopEntry.h"
#include "models/DesktopEntryId.h"

namespace quillet::AppDescriptorResolver {

std::optional<AppDescriptor> resolve(const QString& path, const QString& locale) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const auto entry = DesktopEntry::parse(file.readAll());
    if (!entry || entry->type != QStringLiteral("Application")) return std::nullopt;
    const auto id = DesktopEntryId::fromPath(path, DesktopEntryId::applicationFolders());
    if (!id) return std::nullopt;
    QString name = entry->localizedName(locale);
    if (name.isEmpty()) name = DesktopEntryId::baseName(path);
    return AppDescriptor{*id, name};
}

}  // namespace quillet::AppDescriptorResolver
