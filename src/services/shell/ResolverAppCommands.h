#pragma once

#include <memory>

#include "services/commands/KnownAppCommands.h"
#include "services/shell/AppCommandsService.h"

namespace quillet {

// The app-commands resolver and runner, as the shell uses them, with the
// commands last resolved for each application kept for the next opening.
class ResolverAppCommands final : public AppCommandsService {
public:
    std::optional<RunningApplication> targetApp() override;
    std::vector<PieSubAction> knownCommands(const RunningApplication& app) override;
    void resolve(const RunningApplication& app, std::function<void(std::vector<PieSubAction>)> completion) override;
    void prefetch(const RunningApplication& app, std::function<void(std::vector<PieSubAction>)> resolved) override;
    void prepare() override;
    void perform(const PieSubAction& action, const std::optional<RunningApplication>& previousApp) override;

private:
    // Answers may come after this object has gone.
    std::shared_ptr<KnownAppCommands> known_ = std::make_shared<KnownAppCommands>();
};

}  // namespace quillet
