/*
 * Builds the item list of a menu at the moment it opens. A menu of another kind just returns its
 * stored items in sector order. For the running-apps menu, the workspace's applications pass
 * through a chain whose order matters: filter out what is not offered or is excluded, sort by
 * name, move the previously active one to the front, then number the sectors. The menu is only
 * read, so the list built here is not stored in it.
 */
#include "services/actions/RunningAppsMenuItems.h"

#include <algorithm>

#include "models/AppCommandsMenuItems.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "services/actions/RunningApplications.h"
#include "services/actions/RunningAppsActivationHistory.h"

namespace quillet::RunningAppsMenuItems {

namespace {

// The fallback argument is evaluated even when there is a localized name, so the application must
// have an identifier in either case.
QString nameOf(const RunningApplication& app) { return app.localizedName.value_or(*app.bundleIdentifier); }

}  // namespace

std::vector<OrbikItem> build(const Orbik& menu) {
    if (menu.kind != OrbikKind::runningApps) return OrbikItem::sortedBySector(menu.items);

    Workspace& workspace = *Platform::shared().workspace;
    const auto own = workspace.ownAppId();
    std::vector<RunningApplication> apps;
    for (const RunningApplication& app : RunningApplications::offerable(workspace.runningApplications(), own)) {
        if (!RunningApplications::isExcluded(menu.runningAppsExcludedBundleIds, app)) apps.push_back(app);
    }
    RunningApplications::sortByName(apps, nameOf);

    const auto previous = RunningAppsActivationHistory::appIdBeforeLastActivation();
    const auto front = workspace.frontmostApplication();
    const auto frontIdentifier = front ? front->bundleIdentifier : std::nullopt;
    // When the remembered application is itself in front again, it stays in its place by name.
    // With no front application the remembered one still moves up.
    if (previous && previous != frontIdentifier) {
        auto it = std::find_if(apps.begin(), apps.end(),
                               [&](const RunningApplication& app) { return app.bundleIdentifier == previous; });
        // Moves one element and keeps the rest in name order: A, B, C, D with C remembered becomes
        // C, A, B, D. A remembered application that has quit or is excluded is not found, and the
        // order stays.
        if (it != apps.end()) std::rotate(apps.begin(), it, it + 1);
    }

    std::vector<OrbikItem> items;
    items.reserve(apps.size());
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const RunningApplication& app = apps[i];
        OrbikItem item;
        // An application keeps its item from one opening to the next, also
        // when its processes come and go.
        item.id = AppCommandsMenuItems::stableID(*app.bundleIdentifier);
        item.title = nameOf(app);
        item.icon = QStringLiteral("app.fill");
        item.action = MenuAction::launchApp(*app.bundleIdentifier);
        // Colour and sector follow the final position, so both can differ between openings while
        // the identifier stays.
        item.color = OrbikItem::sectorPaletteColor(static_cast<std::int64_t>(i));
        item.iconColor = std::nullopt;
        item.sectorIndex = static_cast<std::int64_t>(i);
        item.customShortcut = std::nullopt;
        items.push_back(item);
    }
    return items;
}

}  // namespace quillet::RunningAppsMenuItems
