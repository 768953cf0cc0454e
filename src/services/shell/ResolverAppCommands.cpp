/*
 * Answers what commands an application offers, at once from memory or placeholders, or later from
 * the resolver, whose answers feed that memory. Lookups and answers are keyed by the request built
 * from the application.
 */
#include "services/shell/ResolverAppCommands.h"

#include "services/commands/PieSubActionResolver.h"
#include "services/commands/PieSubActionRunner.h"

namespace quillet {

std::optional<RunningApplication> ResolverAppCommands::targetApp() { return PieSubActionResolver::targetApp(); }

std::vector<PieSubAction> ResolverAppCommands::knownCommands(const RunningApplication& app) {
    const auto request = PieSubActionResolver::request(app);
    if (!request) return {};
    if (const auto* known = known_->find(*request)) return *known;
    return PieSubActionResolver::placeholders(*request);
}

void ResolverAppCommands::resolve(const RunningApplication& app,
                                  std::function<void(std::vector<PieSubAction>)> completion) {
    auto request = PieSubActionResolver::request(app);
    if (!request) {
        // Without a request the completion runs before this call returns, so callers must be ready
        // for an answer during the call.
        completion({});
        return;
    }
    // The request is never cancelled: a newer one makes its answer stale.
    std::weak_ptr<KnownAppCommands> known = known_;
    PieSubActionResolver::resolve(*request, [known, request = *request, completion = std::move(completion)](
                                                std::vector<PieSubAction> commands) {
        // Remembering comes first because the next line moves the list away. Once this object is
        // gone only the remembering is skipped; the completion still runs.
        if (auto memory = known.lock()) memory->remember(request, commands);
        completion(std::move(commands));
    });
}

void ResolverAppCommands::prefetch(const RunningApplication& app,
                                   std::function<void(std::vector<PieSubAction>)> resolved) {
    // resolve() calls its completion unchecked, so this wrapper is what lets `resolved` be empty.
    resolve(app, [resolved = std::move(resolved)](std::vector<PieSubAction> commands) {
        if (resolved) resolved(std::move(commands));
    });
}

void ResolverAppCommands::prepare() { PieSubActionResolver::prepare(); }

void ResolverAppCommands::perform(const PieSubAction& action, const std::optional<RunningApplication>& previousApp) {
    PieSubActionRunner::perform(action, previousApp);
}

}  // namespace quillet
