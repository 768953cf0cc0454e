#pragma once

#include "services/shell/AppCommandsService.h"

namespace quillet {

// The app-commands resolver and runner, as the shell uses them.
class ResolverAppCommands final : public AppCommandsService {
public:
    std::optional<RunningApplication> targetApp() override;
    void resolve(const RunningApplication& app, std::function<void(std::vector<PieSubAction>)> completion) override;
    void prefetch(const RunningApplication& app) override;
    void prepare() override;
    void perform(const PieSubAction& action, const std::optional<RunningApplication>& previousApp) override;
};

}  // namespace quillet
