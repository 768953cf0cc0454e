#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QString>

#include "models/AccessibilityElement.h"
#include "models/AppLanguage.h"
#include "models/AppMenuItemInfo.h"
#include "models/AppSubMenuEntry.h"
#include "models/PieSubAction.h"
#include "platform/Workspace.h"

namespace quillet {
class SerialQueue;
}

// Turns an application's command set into the commands of the app-commands
// pie: menu commands looked up live in its menu bar (and kept for a short
// while), window operations its front window allows, hide and quit.
namespace quillet::PieSubActionResolver {

struct AppContext {
    std::int32_t pid = 0;
    QString appName;
    bool canHide = true;
    // Every application here may be quit, the desktop's file manager too:
    // quitting asks its windows to close as their own close buttons would,
    // and one that draws the desktop keeps drawing it, as a window manager
    // closes no desktop window.
    bool canQuit = true;
    AppLanguage language = AppLanguage::english;

    bool operator==(const AppContext&) const = default;
};

// Handed back by resolve(); cancelling drops work that has not started yet.
class Ticket {
public:
    void cancel();
    bool isCancelled() const;

private:
    mutable std::mutex lock_;
    bool cancelled_ = false;
};

// "Quillet.SubActions.ax": every request to other applications' menus and
// windows runs here, one at a time, but the window commands chosen. It
// belongs to the installed platform; installing another one starts a new
// queue with an empty cache.
std::shared_ptr<SerialQueue> queue();
// "Quillet.SubActions.windows": the window commands chosen, one after
// another. A command waits for the window manager to carry it out, up to
// seconds; the menu opened meanwhile is resolved on queue() all the same.
std::shared_ptr<SerialQueue> windowQueue();

// The application the app-commands menu acts on: the front application when
// it is a regular one other than this program, else the one that was active
// before the last activation, while it still runs (the process of it used
// last). Main thread.
std::optional<RunningApplication> targetApp();

// What the commands of an application are made from: its own command set
// (else the default set) and what is known of the application.
struct Request {
    std::vector<AppSubMenuEntry> entries;
    AppContext context;

    bool operator==(const Request&) const = default;
};
// None for an application without an identifier. Main thread.
std::optional<Request> request(const RunningApplication& app);

// The commands, built on the queue and handed to `completion` on the main
// thread, unless the ticket was cancelled before the work started. Menu
// commands that must be looked for in a menu bar come last: when there are
// any, `completion` is first called with them still unavailable, then again
// with every command. An application without an identifier gets an empty
// list at once. Main thread.
std::shared_ptr<Ticket> resolve(const RunningApplication& app,
                                std::function<void(std::vector<PieSubAction>)> completion);
std::shared_ptr<Ticket> resolve(const Request& request, std::function<void(std::vector<PieSubAction>)> completion);

// What can be shown before anything is asked: hide and quit as they will be,
// every other command unavailable until resolved. Main thread; asks nothing.
std::vector<PieSubAction> placeholders(const Request& request);

// Asks, on the queue, whether this program may read other applications,
// so that the first resolution finds the answer known. Main thread.
void prepare();

// On the queue only. One command per entry, in entry order; an entry that
// cannot be offered now becomes an unavailable command.
std::vector<PieSubAction> actions(const std::vector<AppSubMenuEntry>& entries, const AppContext& context);

// On the queue only. The menu command at `path` (or with `shortcut`), from
// the cache while it is younger than 20 seconds and still answers.
std::optional<AppMenuItemInfo> cachedItem(std::int32_t pid, const std::vector<QString>& path,
                                          const std::optional<MenuShortcut>& shortcut);

// On the queue only. What the command at `path` showed when read while its
// application counted its window active, for the next resolution to go by
// while a keyboard grab greys it.
void noteEnabledWhileActive(std::int32_t pid, const std::vector<QString>& path, bool enabled);

// On the queue only. The command of a window operation entry, or nothing when
// the window does not allow it.
std::optional<PieSubAction> builtIn(AppSubMenuEntry::Kind kind, const AppContext& context,
                                    const std::optional<AccessibilityElement>& window,
                                    const std::optional<QString>& icon);

}  // namespace quillet::PieSubActionResolver
