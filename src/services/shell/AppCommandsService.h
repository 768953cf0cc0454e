#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "models/PieSubAction.h"
#include "platform/Workspace.h"

namespace quillet {

// The commands of the application in front: which application they are
// for, resolving and reading them ahead on their own queue, and running a
// chosen one.
class AppCommandsService {
public:
    virtual ~AppCommandsService() = default;

    // The front application when it is a regular one other than this
    // program, else the one active before it; none without either.
    virtual std::optional<RunningApplication> targetApp() = 0;
    // The commands to show the moment the menu opens, without asking
    // anything: those last resolved for the application as it is now, else
    // hide and quit with the others unavailable until resolved. Empty when
    // the application has no commands.
    virtual std::vector<PieSubAction> knownCommands(const RunningApplication& app) = 0;
    // Calls `completion` on the main thread with the commands (maybe none):
    // once, or, when menu bars must be read, first with the commands known
    // without them and then with all.
    virtual void resolve(const RunningApplication& app,
                         std::function<void(std::vector<PieSubAction>)> completion) = 0;
    // Resolves ahead of an opening, so that it shows the commands at once;
    // `resolved` hears of them as resolve()'s completion does.
    virtual void prefetch(const RunningApplication& app,
                          std::function<void(std::vector<PieSubAction>)> resolved) = 0;
    // Readies, off the main thread, what every resolution needs, so that
    // the first opening does not wait for it.
    virtual void prepare() {}
    // Runs the command; gives the focus to `previousApp` where the command
    // leaves none.
    virtual void perform(const PieSubAction& action, const std::optional<RunningApplication>& previousApp) = 0;
};

}  // namespace quillet
