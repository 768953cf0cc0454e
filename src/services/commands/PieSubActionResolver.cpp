#include "services/commands/PieSubActionResolver.h"

#include <map>
#include <tuple>

#include "platform/Accessibility.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/SerialQueue.h"
#include "services/actions/RunningApplications.h"
#include "services/actions/RunningAppsActivationHistory.h"
#include "services/commands/AppMenuCommandReader.h"
#include "services/config/ConfigManager.h"
#include "services/commands/WindowOperations.h"
#include "models/MenuTitles.h"

namespace quillet::PieSubActionResolver {

namespace {

using Kind = AppSubMenuEntry::Kind;
using A = Accessibility::Attribute;

using AppMenuCommandReader::messagingTimeout;
// Long enough to serve the pie that opens right after a prefetch, short
// enough that a retitled or rebuilt menu is read again soon.
constexpr double cacheLifetime = 20.0;
const QString pathSeparator = QStringLiteral("\u203A");
const QString fullScreenExitIcon = QStringLiteral("arrow.down.right.and.arrow.up.left");

struct ItemKey {
    std::int32_t pid = 0;
    std::vector<QString> path;
    bool operator<(const ItemKey& other) const { return std::tie(pid, path) < std::tie(other.pid, other.path); }
};

struct CacheEntry {
    double date = 0;
    AppMenuItemInfo info;
};

// The queue and the cache of one installed platform. Elements in the cache
// are handles of that platform's accessibility backend, so both go when the
// platform is replaced rather than outliving it.
struct State {
    std::weak_ptr<SerialQueueFactory> factory;
    std::shared_ptr<SerialQueue> queue;
    std::shared_ptr<SerialQueue> windowQueue;
    // Touched only on `queue`.
    std::map<ItemKey, CacheEntry> cache;
    // Whether each command was enabled when last read while its application
    // counted its window active; on `queue`.
    std::map<ItemKey, bool> enabledWhileActive;
};

std::shared_ptr<State> currentState() {
    static std::mutex mutex;
    static std::shared_ptr<State> state;
    std::lock_guard lock(mutex);
    const auto& factory = Platform::shared().queues;
    if (!state || state->factory.lock() != factory) {
        state = std::make_shared<State>();
        state->factory = factory;
        state->queue = factory->make(QStringLiteral("Quillet.SubActions.ax"));
        state->windowQueue = factory->make(QStringLiteral("Quillet.SubActions.windows"));
    }
    return state;
}

Accessibility& accessibility() { return *Platform::shared().accessibility; }

bool isWindowOperation(Kind kind) {
    switch (kind) {
    case Kind::minimizeWindow:
    case Kind::toggleFullScreen:
    case Kind::tileLeft:
    case Kind::tileRight:
    case Kind::tileTop:
    case Kind::tileBottom:
    case Kind::fillScreen:
    case Kind::centerWindow:
    case Kind::closeWindow: return true;
    case Kind::menuItem:
    case Kind::hideApp:
    case Kind::quitApp: return false;
    }
    return false;
}

std::optional<WindowTile> tileOf(Kind kind) {
    switch (kind) {
    case Kind::tileLeft: return WindowTile::left;
    case Kind::tileRight: return WindowTile::right;
    case Kind::tileTop: return WindowTile::top;
    case Kind::tileBottom: return WindowTile::bottom;
    case Kind::fillScreen: return WindowTile::fill;
    case Kind::centerWindow: return WindowTile::center;
    default: return std::nullopt;
    }
}

QString lastTitle(const std::vector<QString>& path) { return path.empty() ? QString() : path.back(); }

PieSubAction unavailable(const AppSubMenuEntry& entry, std::size_t position, const AppContext& context,
                         std::optional<NoCommandsReason> reason = std::nullopt) {
    PieSubAction action;
    action.id = QStringLiteral("unavailable:") + QString::number(position);
    action.title = entry.displayTitle(context.appName, context.language);
    action.icon = entry.resolvedIcon();
    if (auto shortcut = entry.shortcut()) action.shortcut = shortcut->displayString();
    action.kind = PieSubAction::Kind::unavailable(reason);
    action.pid = context.pid;
    return action;
}

AppMenuCommandReader::Found lookUp(std::int32_t pid, const std::vector<QString>& path,
                                   const std::optional<MenuShortcut>& shortcut, bool mayReadMenuBar, bool& missed);

// The command of the menu entry at `position`, or its unavailable command,
// which says why once the menus were read. Without
// `mayReadMenuBar` only the cache answers; `missed` then tells whether the
// menu bar would have had to be read.
PieSubAction menuCommand(const AppSubMenuEntry& entry, std::size_t position, const AppContext& context,
                         bool menusReadable, bool mayReadMenuBar, bool& missed) {
    if (!menusReadable) return unavailable(entry, position, context, NoCommandsReason::noAccess);
    const auto lookup = lookUp(context.pid, entry.menuPath, entry.shortcut(), mayReadMenuBar, missed);
    const auto& found = lookup.item;
    // Unread yet, it is none of these: it is looked for in the menus next.
    if (missed) return unavailable(entry, position, context);
    if (!found) return unavailable(entry, position, context, lookup.whyNot.value_or(NoCommandsReason::notInMenus));
    if (!found->isEnabled) return unavailable(entry, position, context, NoCommandsReason::disabled);
    if (!accessibility().canPressMenuCommands())
        return unavailable(entry, position, context, NoCommandsReason::cannotPress);
    PieSubAction action;
    action.id = QStringLiteral("menu:") + QStringList(found->path.begin(), found->path.end()).join(pathSeparator);
    action.title = lastTitle(found->path);
    action.icon = entry.resolvedIcon();
    if (found->shortcut) action.shortcut = found->shortcut->displayString();
    action.kind = PieSubAction::Kind::menuCommand(
        {action.title, found->path, found->shortcut, found->element, found->enabledOnceActive});
    action.pid = context.pid;
    return action;
}

std::optional<PieSubAction> appCommand(const AppSubMenuEntry& entry, const AppContext& context) {
    const bool hide = entry.kind == Kind::hideApp;
    if (hide ? !context.canHide : !context.canQuit) return std::nullopt;
    PieSubAction action;
    action.id = hide ? QStringLiteral("hideApp") : QStringLiteral("quitApp");
    action.title = hide ? MenuTitles::hide(context.appName, context.language)
                        : MenuTitles::quit(context.appName, context.language);
    action.icon = entry.icon.value_or(hide ? QStringLiteral("eye.slash") : QStringLiteral("power"));
    action.isDestructive = !hide;
    action.kind = hide ? PieSubAction::Kind::hideApp() : PieSubAction::Kind::quitApp();
    action.pid = context.pid;
    return action;
}

std::vector<PieSubAction> build(const std::vector<AppSubMenuEntry>& entries, const AppContext& context, bool menusReadable,
                                std::vector<std::size_t>* unread);

}  // namespace

void Ticket::cancel() {
    std::lock_guard guard(lock_);
    cancelled_ = true;
}

bool Ticket::isCancelled() const {
    std::lock_guard guard(lock_);
    return cancelled_;
}

std::shared_ptr<SerialQueue> queue() { return currentState()->queue; }

std::shared_ptr<SerialQueue> windowQueue() { return currentState()->windowQueue; }

std::optional<RunningApplication> targetApp() {
    Workspace& workspace = *Platform::shared().workspace;
    const auto own = workspace.ownAppId();
    if (auto front = workspace.frontmostApplication(); front && front->isRegular && front->bundleIdentifier != own)
        return front;
    auto before = RunningAppsActivationHistory::appIdBeforeLastActivation();
    if (!before) return std::nullopt;
    return RunningApplications::lastUsed(*before);
}

std::optional<Request> request(const RunningApplication& app) {
    if (!app.bundleIdentifier) return std::nullopt;
    const QString& id = *app.bundleIdentifier;
    // Only the entries and the language are handed to the queue: a copy of
    // the whole configuration would cost every opening as much as the menus
    // are many.
    const PieConfiguration& configuration = ConfigManager::shared().configuration();
    auto own = RunningApplications::commandSetOf(configuration, app);
    Request result;
    result.entries = own ? own->entries : configuration.defaultAppCommands();
    result.context.pid = app.processIdentifier;
    result.context.appName = app.localizedName.value_or(id);
    result.context.canHide = !app.isHidden;
    result.context.language = configuration.language;
    return result;
}

std::shared_ptr<Ticket> resolve(const RunningApplication& app,
                                std::function<void(std::vector<PieSubAction>)> completion) {
    auto made = request(app);
    if (!made) {
        completion({});
        return std::make_shared<Ticket>();
    }
    return resolve(*made, std::move(completion));
}

std::shared_ptr<Ticket> resolve(const Request& request, std::function<void(std::vector<PieSubAction>)> completion) {
    auto ticket = std::make_shared<Ticket>();
    // Taken here, on the main thread: the queued work reads no shared state
    // but its own copies.
    std::shared_ptr<Scheduler> mainQueue = Platform::shared().scheduler;
    queue()->async([ticket, request, completion = std::move(completion), mainQueue]() mutable {
        if (ticket->isCancelled()) return;
        const auto& [entries, context] = request;
        const bool menusReadable = accessibility().canReadMenus();
        std::vector<std::size_t> unread;
        auto list = build(entries, context, menusReadable, &unread);
        if (!unread.empty()) {
            // Reading a menu bar can take long: what is known already goes
            // ahead.
            mainQueue->post([completion, list] { completion(list); });
            for (const std::size_t n : unread) {
                bool missed = false;
                list[n] = menuCommand(entries[n], n, context, menusReadable, true, missed);
            }
        }
        mainQueue->post([completion = std::move(completion), list = std::move(list)]() mutable {
            completion(std::move(list));
        });
    });
    return ticket;
}

std::vector<PieSubAction> placeholders(const Request& request) {
    const auto& [entries, context] = request;
    std::vector<PieSubAction> result;
    result.reserve(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const auto& entry = entries[n];
        std::optional<PieSubAction> action;
        if (entry.kind == Kind::hideApp || entry.kind == Kind::quitApp) action = appCommand(entry, context);
        result.push_back(action ? std::move(*action) : unavailable(entry, n, context));
    }
    return result;
}

void prepare() {
    queue()->async([] { accessibility().canReadMenus(); });
}

namespace {

// Keeps the stored memory of what the program showed while active within
// bounds: the applications other than the one read now go first.
constexpr std::size_t keptActiveStates = 1024;

// The command as its application shows it to the user. GTK programs take a
// keyboard grab (the hotkey's, the pie's) for a loss of the focus: their
// window says it is inactive, and they grey the commands that act on the
// focus until the grab ends. A state read while the window is active is
// the program's own; a greyed one read while it is not stands for what was
// last read while it was, and is read again before the press.
void asShownWhileActive(const ItemKey& key, AppMenuItemInfo& info) {
    auto& known = currentState()->enabledWhileActive;
    if (known.size() >= keptActiveStates)
        std::erase_if(known, [&](const auto& entry) { return entry.first.pid != key.pid; });
    if (info.isEnabled) {
        known[key] = true;
        return;
    }
    // Where the program cannot tell, what it says stands.
    if (accessibility().attributeAs<bool>(info.element, A::windowActive) != false) {
        known[key] = false;
        return;
    }
    const auto last = known.find(key);
    // Never read while active: offered, to be read again at the press.
    if (last != known.end() && !last->second) return;
    info.isEnabled = true;
    info.enabledOnceActive = true;
}

AppMenuCommandReader::Found lookUp(std::int32_t pid, const std::vector<QString>& path,
                                   const std::optional<MenuShortcut>& shortcut, bool mayReadMenuBar, bool& missed) {
    auto& cache = currentState()->cache;
    const double now = Platform::shared().scheduler->uptime();
    std::erase_if(cache, [now](const auto& entry) { return !(now - entry.second.date < cacheLifetime); });

    const ItemKey key{pid, path};
    if (auto it = cache.find(key); it != cache.end()) {
        accessibility().setMessagingTimeout(it->second.info.element, messagingTimeout);
        if (auto enabled = accessibility().attribute(it->second.info.element, A::enabled)) {
            AppMenuItemInfo info = it->second.info;
            const bool* flag = std::get_if<bool>(&*enabled);
            info.isEnabled = flag ? *flag : true;
            asShownWhileActive(key, info);
            return {info, std::nullopt};
        }
        cache.erase(it);
    }
    if (!mayReadMenuBar) {
        missed = true;
        return {};
    }
    auto found = AppMenuCommandReader::find(pid, path, shortcut);
    if (found.item) {
        cache[key] = {now, *found.item};
        asShownWhileActive(key, *found.item);
    }
    return found;
}

}  // namespace

void noteEnabledWhileActive(std::int32_t pid, const std::vector<QString>& path, bool enabled) {
    currentState()->enabledWhileActive[ItemKey{pid, path}] = enabled;
}

std::optional<AppMenuItemInfo> cachedItem(std::int32_t pid, const std::vector<QString>& path,
                                          const std::optional<MenuShortcut>& shortcut) {
    bool missed = false;
    return lookUp(pid, path, shortcut, true, missed).item;
}

namespace {

// What several window operations ask of the same window, asked once per
// resolution: each question is a few round trips to the window's owner.
struct WindowFacts {
    const AccessibilityElement& window;
    std::optional<bool> movable;
    std::optional<std::optional<bool>> fullScreen;

    bool canMoveAndResize() {
        if (!movable) movable = WindowOperations::canMoveAndResize(window);
        return *movable;
    }
    std::optional<bool> fullScreenState() {
        if (!fullScreen) fullScreen = WindowOperations::fullScreenState(window);
        return *fullScreen;
    }
};

std::optional<PieSubAction> builtIn(Kind kind, const AppContext& context, WindowFacts& facts,
                                    const std::optional<QString>& icon) {
    if (kind == Kind::menuItem) return std::nullopt;
    const AccessibilityElement& window = facts.window;
    PieSubAction action;
    action.id = toRaw(kind);
    action.title = AppSubMenuEntry::title(kind, context.appName, context.language);
    action.icon = icon.value_or(AppSubMenuEntry::defaultIcon(kind));
    action.pid = context.pid;

    if (auto tile = tileOf(kind)) {
        // A tile takes a window out of full screen first.
        if (!facts.canMoveAndResize()) return std::nullopt;
        action.kind = PieSubAction::Kind::tileWindow(window, *tile);
        return action;
    }
    switch (kind) {
    case Kind::minimizeWindow:
        if (!accessibility().isAttributeSettable(window, A::minimized)) return std::nullopt;
        action.kind = PieSubAction::Kind::minimizeWindow(window);
        return action;
    case Kind::closeWindow: {
        auto button = accessibility().attributeAs<AccessibilityElement>(window, A::closeButton);
        if (!button || button->isNull()) return std::nullopt;
        accessibility().setMessagingTimeout(*button, messagingTimeout);
        if (accessibility().attributeAs<bool>(*button, A::enabled) == false) return std::nullopt;
        action.kind = PieSubAction::Kind::closeWindow(window);
        return action;
    }
    case Kind::toggleFullScreen: {
        auto state = facts.fullScreenState();
        if (!state) return std::nullopt;
        if (!icon && *state) action.icon = fullScreenExitIcon;
        action.kind = PieSubAction::Kind::toggleFullScreen(window);
        return action;
    }
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<PieSubAction> builtIn(Kind kind, const AppContext& context,
                                    const std::optional<AccessibilityElement>& window,
                                    const std::optional<QString>& icon) {
    if (!window) return std::nullopt;
    WindowFacts facts{*window, {}, {}};
    return builtIn(kind, context, facts, icon);
}

namespace {

// With `unread`, menu commands come only from the cache, and the positions of
// those the cache could not answer are listed there.
std::vector<PieSubAction> build(const std::vector<AppSubMenuEntry>& entries, const AppContext& context, bool menusReadable,
                                std::vector<std::size_t>* unread) {
    // Windows are the window manager's: their commands need no access to the
    // application's menus.
    std::optional<AccessibilityElement> window;
    if (std::any_of(entries.begin(), entries.end(), [](const auto& e) { return isWindowOperation(e.kind); }))
        window = WindowOperations::targetWindow(context.pid);

    std::optional<WindowFacts> facts;
    if (window) facts.emplace(WindowFacts{*window, {}, {}});
    std::vector<PieSubAction> result;
    result.reserve(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const auto& entry = entries[n];
        std::optional<PieSubAction> action;
        if (entry.kind == Kind::menuItem) {
            bool missed = false;
            action = menuCommand(entry, n, context, menusReadable, unread == nullptr, missed);
            if (missed) unread->push_back(n);
        } else if (entry.kind == Kind::hideApp || entry.kind == Kind::quitApp) {
            action = appCommand(entry, context);
        } else {
            if (facts) action = builtIn(entry.kind, context, *facts, entry.icon);
        }
        result.push_back(action ? std::move(*action) : unavailable(entry, n, context));
    }
    return result;
}

}  // namespace

std::vector<PieSubAction> actions(const std::vector<AppSubMenuEntry>& entries, const AppContext& context) {
    return build(entries, context, accessibility().canReadMenus(), nullptr);
}

}  // namespace quillet::PieSubActionResolver
