/*
 * Finds the installed desktop entry that serves a role. find() sends the terminal and settings
 * roles to searches of their own and takes the others through a MIME type lookup. Whichever way is
 * taken, the answer is an ID the index knows, or none. The index is held by reference, so it must
 * outlive this object. No answer is kept between calls, so each call goes by what the index holds
 * at that moment.
 */
#include "platform/x11/DesktopDefaultApplications.h"

#include <array>
#include <utility>
#include <vector>

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "models/DesktopEntry.h"
#include "platform/x11/MimeAppsDefaults.h"

namespace quillet {

namespace {

// Entries with NoDisplay set are passed over, so neither search in terminal() can return one.
bool isTerminalEmulator(const DesktopEntry& entry) {
    return entry.type == QStringLiteral("Application") && !entry.noDisplay &&
           entry.categories.contains(QStringLiteral("TerminalEmulator"));
}

// The settings applications of the desktops, by the name XDG_CURRENT_DESKTOP
// gives each desktop; older entry names after newer ones.
struct KnownSettings {
    QString desktop;
    QStringList ids;
};

// Built at the first call and shared from then on. The order of the rows matters: settings() falls
// back to it when the running desktop gives no answer.
const std::array<KnownSettings, 6>& knownSettings() {
    static const std::array<KnownSettings, 6> known{{
        {QStringLiteral("GNOME"), {QStringLiteral("org.gnome.Settings"), QStringLiteral("gnome-control-center")}},
        {QStringLiteral("KDE"), {QStringLiteral("systemsettings"), QStringLiteral("kdesystemsettings")}},
        {QStringLiteral("XFCE"), {QStringLiteral("xfce-settings-manager")}},
        {QStringLiteral("X-Cinnamon"), {QStringLiteral("cinnamon-settings")}},
        {QStringLiteral("MATE"), {QStringLiteral("matecc")}},
        {QStringLiteral("LXQt"), {QStringLiteral("lxqt-config")}},
    }};
    return known;
}

}  // namespace

// `currentDesktop` is passed on by copy: arguments are evaluated in no fixed order, so a move
// could empty it before standardListPaths() reads it. The list paths are worked out once, here,
// and kept in the lambda.
DesktopDefaultApplications::DesktopDefaultApplications(const DesktopEntryIndex& index, QString terminalAlternative,
                                                       QString currentDesktop)
    : DesktopDefaultApplications(index, std::move(terminalAlternative), currentDesktop,
                                 [&index, lists = MimeAppsDefaults::standardListPaths(currentDesktop)](
                                     const QString& mimeType) { return MimeAppsDefaults::find(mimeType, lists, index); }) {}

DesktopDefaultApplications::DesktopDefaultApplications(const DesktopEntryIndex& index, QString terminalAlternative,
                                                       QString currentDesktop, MimeDefault mimeDefault)
    : index_(index),
      terminalAlternative_(std::move(terminalAlternative)),
      currentDesktop_(std::move(currentDesktop)),
      mimeDefault_(std::move(mimeDefault)) {}

std::optional<QString> DesktopDefaultApplications::find(ApplicationRole role) const {
    if (role == ApplicationRole::terminal) return terminal();
    if (role == ApplicationRole::settings) return settings();
    const auto mimeType = ApplicationRoles::mimeType(role);
    // Calling an empty std::function would throw, so a null `mimeDefault` ends here, as does a
    // role without a MIME type.
    if (!mimeType || !mimeDefault_) return std::nullopt;
    const auto id = mimeDefault_(*mimeType);
    // Only what the index can launch and draw counts.
    if (!id || !index_.find(*id)) return std::nullopt;
    return id;
}

std::optional<QString> DesktopDefaultApplications::terminal() const {
    const std::vector<DesktopEntryIndex::Found> entries = index_.entries();
    // Follows every link to the real file and is empty when that file does not exist; the search
    // by target is then skipped and the first terminal taken.
    const QString target = QFileInfo(terminalAlternative_).canonicalFilePath();
    if (!target.isEmpty()) {
        // Debian points the alternative of some terminals at a wrapper script
        // beside the program ("gnome-terminal.wrapper"); entries name the program.
        QStringList names{QFileInfo(target).fileName()};
        // ".wrapper" has 8 characters, so "gnome-terminal.wrapper" adds "gnome-terminal"; the full
        // name stays in the list as well.
        if (names.first().endsWith(QStringLiteral(".wrapper"))) names << names.first().chopped(8);
        for (const auto& found : entries) {
            if (!isTerminalEmulator(found.entry)) continue;
            const QStringList command = DesktopEntry::execArguments(found.entry.exec);
            if (command.isEmpty()) continue;
            const QString& program = command.first();
            // The file name alone settles most cases without a search of PATH.
            if (names.contains(QFileInfo(program).fileName())) return found.id;
            // Catches an entry that starts the same file under another name, through a link: both
            // sides are compared as real paths.
            const QString path = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
            if (!path.isEmpty() && QFileInfo(path).canonicalFilePath() == target) return found.id;
        }
    }
    // No entry matches the alternative: the first terminal in index order.
    for (const auto& found : entries)
        if (isTerminalEmulator(found.entry)) return found.id;
    return std::nullopt;
}

std::optional<QString> DesktopDefaultApplications::settings() const {
    const auto installed = [&](const KnownSettings& known) -> std::optional<QString> {
        for (const QString& id : known.ids)
            if (index_.find(id)) return id;
        return std::nullopt;
    };
    // The running desktop's own first: a machine may carry several desktops.
    for (const QString& desktop : currentDesktop_.split(u':', Qt::SkipEmptyParts)) {
        // With "ubuntu:GNOME", "ubuntu" matches no row; "GNOME" matches the first, whose IDs are
        // then tried in turn.
        for (const KnownSettings& known : knownSettings()) {
            if (known.desktop.compare(desktop, Qt::CaseInsensitive) != 0) continue;
            if (auto id = installed(known)) return id;
        }
    }
    // No application of the running desktop is installed, so one of any known desktop will do.
    for (const KnownSettings& known : knownSettings())
        if (auto id = installed(known)) return id;
    return std::nullopt;
}

}  // namespace quillet
