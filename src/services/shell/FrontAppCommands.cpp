/*
 * Picks the application whose commands are shown and forwards reading and running them to the
 * callables given at construction. targetApp() asks the workspace first and falls back on the
 * activation history.
 */
#include "services/shell/FrontAppCommands.h"

#include "services/actions/RunningAppsActivationHistory.h"

namespace quillet {

FrontAppCommands::FrontAppCommands(std::shared_ptr<Workspace> workspace, Resolve resolve, Prefetch prefetch,
                                   Perform perform)
    : workspace_(std::move(workspace)),
      resolve_(std::move(resolve)),
      prefetch_(std::move(prefetch)),
      perform_(std::move(perform)) {}

std::optional<RunningApplication> FrontAppCommands::targetApp() {
    const auto own = workspace_->ownBundleIdentifier();
    // A front application that is not regular falls through to the history, just as this program's
    // own window does.
    if (auto front = workspace_->frontmostApplication();
        front && front->isRegular && front->bundleIdentifier != own)
        return front;
    // Our own window in front: the application the user came from.
    const auto before = RunningAppsActivationHistory::bundleIdentifierBeforeLastActivation();
    if (!before) return std::nullopt;
    // The history gives only an identifier, so it is matched against the applications running now;
    // one that has quit since, or is not regular, gives no target.
    for (const RunningApplication& app : workspace_->runningApplications())
        if (app.isRegular && app.bundleIdentifier == before) return app;
    return std::nullopt;
}

void FrontAppCommands::resolve(const RunningApplication& app,
                               std::function<void(std::vector<PieSubAction>)> completion) {
    resolve_(app, std::move(completion));
}

void FrontAppCommands::prefetch(const RunningApplication& app) { prefetch_(app); }

void FrontAppCommands::perform(const PieSubAction& action, const std::optional<RunningApplication>& previousApp) {
    perform_(action, previousApp);
}

}  // namespace quillet
