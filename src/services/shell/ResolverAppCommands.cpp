#include "services/shell/ResolverAppCommands.h"

#include "services/commands/PieSubActionResolver.h"
#include "services/commands/PieSubActionRunner.h"

namespace quillet {

std::optional<RunningApplication> ResolverAppCommands::targetApp() { return PieSubActionResolver::targetApp(); }

void ResolverAppCommands::resolve(const RunningApplication& app,
                                  std::function<void(std::vector<PieSubAction>)> completion) {
    // The request is never cancelled: a newer one makes its answer stale.
    PieSubActionResolver::resolve(app, std::move(completion));
}

void ResolverAppCommands::prefetch(const RunningApplication& app) { PieSubActionResolver::prefetch(app); }

void ResolverAppCommands::prepare() { PieSubActionResolver::prepare(); }

void ResolverAppCommands::perform(const PieSubAction& action, const std::optional<RunningApplication>& previousApp) {
    PieSubActionRunner::perform(action, previousApp);
}

}  // namespace quillet
