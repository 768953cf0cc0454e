#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/AppLanguage.h"
#include "platform/Workspace.h"
#include "services/actions/ApplicationChoices.h"

namespace quillet {

// Two applications may show one name (two desktops' "Terminal", a package
// and a Flatpak of it). Wherever one is shown while another of its name is
// among the applications the user chooses from, its ID beside the name tells
// the two apart; elsewhere the name stands alone.
class ApplicationNamesakes final {
public:
    // The installed application that runs for an ID (the desktop's terminal
    // for a former platform's), none when none does.
    using RunsFor = std::function<std::optional<QString>(const QString& bundleIdentifier)>;

    // None among no choices.
    ApplicationNamesakes() = default;
    explicit ApplicationNamesakes(const std::vector<InstalledApplication>& choices, RunsFor runsFor = {});
    // Among what `workspace` offers now; the workspace, asked which
    // application runs for an ID, must outlive the result.
    static ApplicationNamesakes on(const Workspace& workspace, ApplicationChoices::Offer offer);

    // The ID to show beside `name` for the application `bundleIdentifier`:
    // that of the application that runs for it, when a choice other than
    // that one shows the same name, letter case aside; none otherwise.
    std::optional<QString> idBeside(const QString& bundleIdentifier, const QString& name) const;
    // `name`, with `bundleIdentifier` beside it where idBeside says so.
    QString shownName(const QString& bundleIdentifier, const QString& name, AppLanguage language) const;
    // `name` with `id` beside it, as a text ("Terminal (org.gnome.Terminal)").
    static QString nameWithId(const QString& name, const std::optional<QString>& id, AppLanguage language);

private:
    // The lower-case IDs of the choices, by their case-folded names.
    std::map<QString, QStringList> idsByName_;
    RunsFor runsFor_;
};

}  // namespace quillet
