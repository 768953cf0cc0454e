/*
 * Declares the service put together from a workspace and three callables: choosing the target
 * application is done here, while reading and running its commands is supplied from outside.
 */
#pragma once

#include <functional>
#include <memory>

#include "services/shell/AppCommandsService.h"

namespace quillet {

class Workspace;

// Which application the app-commands menu is for, and the hand-over to the
// services that read and run its commands.
class FrontAppCommands final : public AppCommandsService {
public:
    using Resolve = std::function<void(const RunningApplication&, std::function<void(std::vector<PieSubAction>)>)>;
    using Prefetch = std::function<void(const RunningApplication&)>;
    using Perform = std::function<void(const PieSubAction&, const std::optional<RunningApplication>&)>;

    // Keeps the callables for its own lifetime, so whatever they capture by reference must live as
    // long.
    FrontAppCommands(std::shared_ptr<Workspace> workspace, Resolve resolve, Prefetch prefetch, Perform perform);

    std::optional<RunningApplication> targetApp() override;
    void resolve(const RunningApplication& app, std::function<void(std::vector<PieSubAction>)> completion) override;
    void prefetch(const RunningApplication& app) override;
    void perform(const PieSubAction& action, const std::optional<RunningApplication>& previousApp) override;

private:
    // Dereferenced by targetApp() without a check, so it must not be null.
    std::shared_ptr<Workspace> workspace_;
    // The three callables are invoked unchecked too; an empty std::function would throw
    // std::bad_function_call.
    Resolve resolve_;
    Prefetch prefetch_;
    Perform perform_;
};

}  // namespace quillet
