/*
 * Makes an ID and a display name out of a desktop entry file, or out of an ID whose entry has yet
 * to be found. displayName() asks installed(), which gets a path from ApplicationResolver and
 * passes it to resolve(). No result at one step means none from the next, until displayName()
 * falls back on a name drawn from the ID alone.
 */
#include "services/actions/AppDescriptorResolver.h"

#include <QFile>

#include "models/DesktopEntry.h"
#include "models/DesktopEntryId.h"
#include "models/WindowClassId.h"
#include "platform/Workspace.h"
#include "services/actions/ApplicationResolver.h"

namespace quillet::AppDescriptorResolver {

namespace {

// Only where it ends the name: "My.appTool Suite" stays whole.
QString withoutAppSuffix(QString name) {
    const QString suffix = QStringLiteral(".app");
    // The size test keeps a name from becoming empty: "Mail.app" gives "Mail", but ".app" alone
    // stays.
    if (name.endsWith(suffix) && name.size() > suffix.size()) name.chop(suffix.size());
    return name;
}

}  // namespace

std::optional<AppDescriptor> resolve(const QString& path, const QString& locale) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const auto entry = DesktopEntry::parse(file.readAll());
    if (!entry || entry->type != QStringLiteral("Application")) return std::nullopt;
    // The ID comes from the path, not from what the entry says; without one there is no
    // descriptor, as its ID is never empty.
    const auto id = DesktopEntryId::fromPath(path, DesktopEntryId::applicationFolders());
    if (!id) return std::nullopt;
    QString name = entry->localizedName(locale);
    if (name.isEmpty()) name = DesktopEntryId::baseName(path);
    return AppDescriptor{*id, withoutAppSuffix(name)};
}

std::optional<AppDescriptor> installed(const QString& bundleIdentifier, const Workspace& workspace,
                                       const QString& locale) {
    const auto application = ApplicationResolver::resolve(bundleIdentifier, workspace);
    if (!application) return std::nullopt;
    auto descriptor = resolve(application->path, locale);
    // The ID asked for, as asked: the entry's path may spell it otherwise.
    if (descriptor) descriptor->bundleIdentifier = bundleIdentifier;
    // Still none when the application was found but its entry could not be read.
    return descriptor;
}

QString displayName(const QString& bundleIdentifier, const Workspace& workspace, const QString& locale) {
    const auto application = installed(bundleIdentifier, workspace, locale);
    if (application) return application->displayName;
    return WindowClassId::nameWithoutEntry(bundleIdentifier);
}

}  // namespace quillet::AppDescriptorResolver
