#include "services/actions/AppDescriptorResolver.h"

#include <QFile>

#include "models/DesktopEntry.h"
#include "models/DesktopEntryId.h"
#include "platform/Workspace.h"
#include "services/actions/ApplicationResolver.h"

namespace quillet::AppDescriptorResolver {

namespace {

std::optional<DesktopEntry> readEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return DesktopEntry::parse(file.readAll());
}

QString entryName(const DesktopEntry& entry, const QString& path, const QString& locale) {
    QString name = entry.localizedName(locale);
    if (name.isEmpty()) name = DesktopEntryId::baseName(path);
    return name;
}

}  // namespace

std::optional<AppDescriptor> resolve(const QString& path, const QString& locale) {
    const auto entry = readEntry(path);
    if (!entry || entry->type != QStringLiteral("Application")) return std::nullopt;
    const auto id = DesktopEntryId::fromPath(path, DesktopEntryId::applicationFolders());
    if (!id) return std::nullopt;
    return AppDescriptor{*id, entryName(*entry, path, locale)};
}

std::optional<QString> installedName(const QString& bundleIdentifier, const Workspace& workspace,
                                     const QString& locale) {
    if (!DesktopEntryId::isValid(bundleIdentifier)) return std::nullopt;
    // The application that starts for the identifier, a stand-in for a
    // well-known one included, is the one named.
    const auto application = ApplicationResolver::resolve(bundleIdentifier, workspace);
    if (!application) return std::nullopt;
    // An entry that cannot be read is still installed; its file names it.
    const auto entry = readEntry(application->path);
    return entry ? entryName(*entry, application->path, locale) : DesktopEntryId::baseName(application->path);
}

}  // namespace quillet::AppDescriptorResolver
