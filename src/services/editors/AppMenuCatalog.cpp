#include "services/editors/AppMenuCatalog.h"

#include <algorithm>

#include <QPointer>
#include <QStringList>

#include "models/MenuTitle.h"
#include "platform/Accessibility.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/SerialQueue.h"
#include "platform/Workspace.h"
#include "services/actions/RunningApplications.h"
#include "services/commands/AppMenuCommandReader.h"
#include "services/commands/PieSubActionResolver.h"

namespace quillet {

namespace {

// Enough for the menu bars of large applications; a reader that runs out
// returns what it has read so far.
constexpr double readBudgetSeconds = 4.0;
constexpr int readDepth = 3;
// A started application needs a moment before its menus can be read.
constexpr double loadDelayAfterLaunch = 1.0;

}  // namespace

QString AppMenuCatalog::Item::id() const { return QStringList(path.begin(), path.end()).join(QChar(0x1F)); }

std::vector<QString> AppMenuCatalog::Item::parentPath() const {
    if (path.empty()) return {};
    return {path.begin(), path.end() - 1};
}

AppMenuCatalog::AppMenuCatalog(QObject* parent) : QObject(parent) {}

void AppMenuCatalog::setState(State state) {
    state_ = std::move(state);
    emit stateChanged();
}

void AppMenuCatalog::load(const QString& bundleIdentifier) {
    ++loads_;
    const Platform& platform = Platform::shared();
    if (!platform.accessibility->canReadMenus()) return setState(State::noAccess());
    const auto app = RunningApplications::lastUsed(bundleIdentifier);
    if (!app) return setState(State::notRunning());
    pid_ = app->processIdentifier;
    setState(State::loading());

    // No cancellation: every read runs in turn and the last one to finish
    // sets the final list.
    PieSubActionResolver::queue()->async([pid = pid_, accessibility = platform.accessibility,
                                          scheduler = platform.scheduler, catalog = QPointer(this)] {
        std::vector<Item> items;
        std::optional<NoCommandsReason> whyNone = NoCommandsReason::noAccess;
        std::vector<std::vector<QString>> emptyMenus;
        // Access may have been withdrawn while the read waited its turn.
        if (accessibility->canReadMenus()) {
            auto read = AppMenuCommandReader::readCommands(pid, readBudgetSeconds, readDepth);
            for (auto& info : read.items) items.push_back({std::move(info.path), std::move(info.shortcut)});
            whyNone = read.whyNone;
            emptyMenus = std::move(read.emptyMenus);
        }
        scheduler->post([catalog, items = std::move(items), whyNone, emptyMenus = std::move(emptyMenus)]() mutable {
            if (catalog) catalog->setState(State::loaded(std::move(items), whyNone, std::move(emptyMenus)));
        });
    });
}

void AppMenuCatalog::lookAgain(const std::vector<QString>& path, const std::optional<MenuShortcut>& shortcut) {
    if (state_.kind() != State::Case::loaded) return;
    const Platform& platform = Platform::shared();
    PieSubActionResolver::queue()->async([pid = pid_, path, shortcut, load = loads_, scheduler = platform.scheduler,
                                          catalog = QPointer(this)] {
        auto found = AppMenuCommandReader::find(pid, path, shortcut).item;
        if (!found) return;
        scheduler->post([catalog, load, item = Item{std::move(found->path), std::move(found->shortcut)}]() mutable {
            if (!catalog || catalog->loads_ != load || catalog->state_.kind() != State::Case::loaded) return;
            const State& before = catalog->state_;
            auto items = before.items();
            if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
            auto emptyMenus = before.emptyMenus();
            std::erase_if(emptyMenus, [&](const auto& menu) { return MenuTitle::startsWith(item.path, menu); });
            catalog->setState(State::loaded(std::move(items), std::nullopt, std::move(emptyMenus)));
        });
    });
}

void AppMenuCatalog::launchAndLoad(const QString& bundleIdentifier) {
    const Platform& platform = Platform::shared();
    const auto path = platform.workspace->applicationPath(bundleIdentifier);
    if (!path) return;
    setState(State::loading());
    // A start that fails is not reported: the load that follows finds no
    // running application and says so.
    platform.workspace->openApplication(*path);
    platform.scheduler->postAfter(loadDelayAfterLaunch, [catalog = QPointer(this), bundleIdentifier] {
        if (catalog) catalog->load(bundleIdentifier);
    });
}

std::optional<bool> AppMenuCatalog::contains(const std::vector<QString>& path,
                                             const std::optional<MenuShortcut>& shortcut) const {
    if (state_.kind() != State::Case::loaded || state_.whyNone()) return std::nullopt;
    for (const Item& item : state_.items()) {
        if (MenuTitle::samePath(item.path, path)) return true;
        if (shortcut && item.shortcut && *item.shortcut == *shortcut) return true;
    }
    return false;
}

std::optional<NoCommandsReason> AppMenuCatalog::whyNotListed(const std::vector<QString>& path) const {
    if (state_.kind() != State::Case::loaded) return std::nullopt;
    // A list that holds none of the application's commands says why of each
    // one: Thunar fills every menu only as it opens.
    if (state_.whyNone()) return state_.whyNone();
    const auto& menus = state_.emptyMenus();
    const bool inEmptyMenu = std::any_of(menus.begin(), menus.end(), [&](const auto& menu) {
        return menu.size() < path.size() && MenuTitle::startsWith(path, menu);
    });
    if (!inEmptyMenu) return std::nullopt;
    return NoCommandsReason::menusFilledWhenOpened;
}

}  // namespace quillet
