/*
 * Filters, sorts and picks among running applications, treating processes that share an identifier
 * as one application. offerable() narrows a list passed in, and withProgramsWithoutEntry() builds
 * on it to extend the installed applications. processesOf() and lastUsed() instead read the
 * platform's current processes through regularProcesses(), and lastUsed() leaves the choice of
 * window to RunningAppFocus. Nothing is kept between calls.
 */
#include "services/actions/RunningApplications.h"

#include <algorithm>
#include <set>

#include <QCollator>

#include "models/WindowClassId.h"
#include "platform/Platform.h"
#include "platform/WindowStack.h"
#include "services/actions/RunningAppFocus.h"

namespace quillet::RunningApplications {

namespace {

template <typename Application, typename Name>
void stableSortByName(std::vector<Application>& applications, const Name& name) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(applications.begin(), applications.end(), [&](const Application& a, const Application& b) {
        // name() runs twice per comparison, so it should be cheap and give the same text
        // throughout the sort; changing answers would break the ordering std::stable_sort relies
        // on.
        return collator.compare(name(a), name(b)) < 0;
    });
}

template <typename Matches>
std::vector<RunningApplication> regularProcesses(const Matches& matches) {
    std::vector<RunningApplication> processes;
    for (const RunningApplication& app : Platform::shared().workspace->runningApplications())
        if (app.isRegular && matches(app)) processes.push_back(app);
    return processes;
}

}  // namespace

std::vector<RunningApplication> offerable(const std::vector<RunningApplication>& running,
                                          const std::optional<QString>& own) {
    std::vector<RunningApplication> result;
    std::set<QString> listed;
    for (const RunningApplication& app : running) {
        if (!app.isRegular || !app.bundleIdentifier || app.bundleIdentifier->isEmpty()) continue;
        if (own && *app.bundleIdentifier == *own) continue;
        // insert() reports false for an ID already listed, so processes with IDs a, b, a yield the
        // first a and b. Processes skipped above are not recorded, so they don't hide a later
        // regular one of the same ID.
        if (listed.insert(*app.bundleIdentifier).second) result.push_back(app);
    }
    return result;
}

std::vector<InstalledApplication> withProgramsWithoutEntry(std::vector<InstalledApplication> installed,
                                                           const std::vector<RunningApplication>& running,
                                                           const std::optional<QString>& own) {
    for (const RunningApplication& app : offerable(running, own)) {
        // Only IDs that stand for a window class pass; one that names a desktop entry could
        // otherwise appear twice.
        if (!WindowClassId::windowClass(*app.bundleIdentifier)) continue;
        installed.push_back({*app.bundleIdentifier, app.localizedName.value_or(*app.bundleIdentifier)});
    }
    // Sorting follows the additions so that they mix in by name instead of trailing the list.
    stableSortByName(installed, [](const InstalledApplication& app) { return app.localizedName; });
    return installed;
}

void sortByName(std::vector<RunningApplication>& applications,
                const std::function<QString(const RunningApplication&)>& name) {
    stableSortByName(applications, name);
}

std::vector<RunningApplication> processesOf(const RunningApplication& application) {
    if (!application.bundleIdentifier) return {application};
    auto processes = regularProcesses([&](const RunningApplication& app) {
        return app.bundleIdentifier == application.bundleIdentifier;
    });
    // The list leaves out processes that are not regular or have ended since `application` was
    // read, so it is put in front when its process ID is absent.
    if (std::none_of(processes.begin(), processes.end(), [&](const RunningApplication& app) {
            return app.processIdentifier == application.processIdentifier;
        }))
        processes.insert(processes.begin(), application);
    return processes;
}

std::optional<RunningApplication> lastUsed(const QString& appId) {
    const std::vector<RunningApplication> processes =
        regularProcesses([&](const RunningApplication& app) { return isKnownAs(app, appId); });
    // The window list costs round trips for every window on the desktop: it is
    // read only when there is a process to choose.
    if (processes.size() <= 1) return processes.empty() ? std::nullopt : std::optional(processes.front());
    // With processes 10 and 20, and ordinary opaque windows stacked as 50 by 50 of 10 before 800
    // by 600 of 20, the result is process 20.
    std::vector<std::int32_t> pids;
    for (const RunningApplication& app : processes) pids.push_back(app.processIdentifier);
    // Window managers raise the window they activate, so of an application's
    // windows the front one in the stack is the one used last; one that can
    // be brought forward counts before those too small to.
    const auto window = RunningAppFocus::windowToBringForward(Platform::shared().windowStack->windows(), pids);
    if (!window) return processes.front();
    // The search always finds a process, because the window was chosen among those owned by
    // `pids`, which were taken from this same list.
    return *std::find_if(processes.begin(), processes.end(),
                         [&](const RunningApplication& app) { return app.processIdentifier == window->ownerPID; });
}

std::optional<AppSubMenu> commandSetOf(const PieConfiguration& configuration, const RunningApplication& application) {
    // The order gives a set under the application's own ID precedence over one under its window
    // class; an absent ID is passed over.
    for (const auto& id : {application.bundleIdentifier, application.windowClassId})
        if (id)
            if (auto set = configuration.appSubMenu(*id)) return set;
    return std::nullopt;
}

bool isExcluded(const std::vector<QString>& excluded, const RunningApplication& application) {
    return std::any_of(excluded.begin(), excluded.end(), [&](const QString& id) { return isKnownAs(application, id); });
}

}  // namespace quillet::RunningApplications
