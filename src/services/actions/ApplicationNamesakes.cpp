/*
 * Decides when an application's name needs its ID beside it, by indexing the offered choices under
 * their case-folded names and looking there for an ID that is not the application's own. on()
 * fills that index from a workspace and hands over a resolver bound to it. shownName() then chains
 * idBeside(), which decides, and nameWithId(), which formats. The index is filled once, in the
 * constructor, while the resolver is asked anew at each lookup that finds the name.
 */
#include "services/actions/ApplicationNamesakes.h"

#include <algorithm>

#include "services/actions/ApplicationResolver.h"
#include "services/l10n/LocalizationStore.h"

namespace quillet {

ApplicationNamesakes::ApplicationNamesakes(const std::vector<InstalledApplication>& choices, RunsFor runsFor)
    : runsFor_(std::move(runsFor)) {
    for (const InstalledApplication& choice : choices)
        idsByName_[choice.localizedName.toCaseFolded()] << choice.bundleIdentifier.toLower();
}

ApplicationNamesakes ApplicationNamesakes::on(const Workspace& workspace, ApplicationChoices::Offer offer) {
    return ApplicationNamesakes(ApplicationChoices::offered(workspace, offer),
                                [&workspace](const QString& bundleIdentifier) -> std::optional<QString> {
                                    const auto resolved = ApplicationResolver::resolve(bundleIdentifier, workspace);
                                    // Without a result, idBeside() falls back to the identifier it
                                    // was given.
                                    if (!resolved) return std::nullopt;
                                    return resolved->bundleIdentifier;
                                });
}

std::optional<QString> ApplicationNamesakes::idBeside(const QString& bundleIdentifier, const QString& name) const {
    const auto found = idsByName_.find(name.toCaseFolded());
    // An empty name never gets an ID, even if choices without a name share an entry in the index.
    if (name.isEmpty() || found == idsByName_.end()) return std::nullopt;
    // An application stands for itself under its own ID and under the one
    // that brought it here ("com.apple.Terminal" for the desktop's terminal).
    const QString runs = (runsFor_ ? runsFor_(bundleIdentifier) : std::nullopt).value_or(bundleIdentifier);
    // Lower case matches the index. If "com.apple.Terminal" runs as "org.gnome.Terminal", a list
    // of just "org.gnome.terminal" gives none, while a further "xterm" in it gives
    // "org.gnome.Terminal".
    const QStringList own{bundleIdentifier.toLower(), runs.toLower()};
    const bool another = std::any_of(found->second.begin(), found->second.end(),
                                     [&](const QString& id) { return !own.contains(id); });
    if (!another) return std::nullopt;
    return runs;
}

QString ApplicationNamesakes::shownName(const QString& bundleIdentifier, const QString& name,
                                        AppLanguage language) const {
    return nameWithId(name, idBeside(bundleIdentifier, name), language);
}

QString ApplicationNamesakes::nameWithId(const QString& name, const std::optional<QString>& id, AppLanguage language) {
    if (!id) return name;
    return LocalizationStore::format(LocalizationStore::text(L10nKey::applicationNameWithIdFormat, language), {name, *id});
}

}  // namespace quillet
