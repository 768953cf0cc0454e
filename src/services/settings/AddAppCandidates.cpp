/*
 * Narrows the running applications to those a command set can still be added for, sorts them, and
 * picks the text each is shown under.
 */
#include "services/settings/AddAppCandidates.h"

#include "services/actions/RunningApplications.h"

namespace quillet::AddAppCandidates {

std::vector<RunningApplication> eligible(const std::vector<RunningApplication>& running,
                                         const std::optional<QString>& own, const PieConfiguration& config) {
    std::vector<RunningApplication> result;
    for (const RunningApplication& app : RunningApplications::offerable(running, own)) {
        if (!RunningApplications::commandSetOf(config, app)) result.push_back(app);
    }
    // The name alone is the sort key: title() falls back to the identifier for a nameless
    // application, but that text plays no part in the order.
    RunningApplications::sortByName(result, [](const RunningApplication& app) { return app.localizedName.value_or(QString()); });
    return result;
}

QString title(const RunningApplication& application) {
    return application.localizedName.value_or(application.bundleIdentifier.value_or(QString()));
}

}  // namespace quillet::AddAppCandidates
