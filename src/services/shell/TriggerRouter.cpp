/*
 * Routes presses, releases and taps to one pie and carries the user's choice on to an action. A
 * press or tap picks a menu and goes through toggleOrbik, which opens, advances or closes; a
 * release or a click ends in restoreAndExecute for items and performCommand for commands.
 * previousApp_, noted once the pie is shown, joins the two halves: it is where the focus, a
 * keystroke or a command goes back to. Callbacks given to the pie, the trackpad and the command
 * service hold lifetime_ weakly, and resolved commands also carry a token naming their opening, so
 * late answers are dropped.
 */
#include "services/shell/TriggerRouter.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "services/actions/AppLauncher.h"
#include "services/actions/RunningAppFocus.h"
#include "services/actions/RunningApplications.h"
#include "services/actions/RunningAppsMenuItems.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/AppCommandsService.h"
#include "services/shell/PieMenuWindow.h"
#include "services/shell/SnippetPreview.h"
#include "services/shell/TrackpadTriggers.h"
#include "services/triggers/TriggerRules.h"

namespace quillet {

namespace {

// A bare Fn counts as no keyboard trigger: pressed again over its open menu it closes the pie
// instead of moving the highlight.
bool isKeyboardTrigger(const HotkeyConfig& hotkey) { return hotkey.isAssigned() && !hotkey.isBareFn(); }

// Taps are routed as this trigger: no key, no modifiers.
const HotkeyConfig trackpadTrigger{-1, 0};

bool isSwitchedOff(const Orbik& menu) { return !TriggerRules::isActive(menu); }

}  // namespace

// The scheduler is taken at once, so the platform must be installed before this call; the lambdas
// look up their singletons each time they run.
TriggerRouter::Environment TriggerRouter::standardEnvironment() {
    Environment env;
    env.scheduler = Platform::shared().scheduler;
    // The explicit reference return matters: without it the lambda would return a copy, and the
    // std::function would hand out a reference to a dead temporary.
    env.configuration = []() -> const PieConfiguration& { return ConfigManager::shared().configuration(); };
    env.frontmostApplication = [] { return Platform::shared().workspace->frontmostApplication(); };
    env.ownAppId = [] { return Platform::shared().workspace->ownAppId(); };
    env.activate = [](const RunningApplication& app) {
        Workspace& workspace = *Platform::shared().workspace;
        // The pie takes no focus, so the application it opened over is most
        // often in front still. Activating it would change nothing, yet cost
        // reading every window of the desktop and a raise after each closing.
        if (const auto front = workspace.frontmostApplication();
            front && front->processIdentifier == app.processIdentifier)
            return;
        // Unhiding is the fallback for when focusing reports failure.
        if (!RunningAppFocus::focus(app)) workspace.unhide(app.processIdentifier);
    };
    env.execute = &AppLauncher::execute;
    env.runningAppsItems = &RunningAppsMenuItems::build;
    env.snippetCaption = [] { return LocalizationStore::shared().text(L10nKey::snippet); };
    return env;
}

TriggerRouter::TriggerRouter(PieMenuWindow& pie, AppCommandsService& appCommands, TrackpadTriggers& trackpad,
                             SnippetPreview& snippetPreview, Environment environment)
    : pie_(pie),
      appCommands_(appCommands),
      trackpad_(trackpad),
      snippetPreview_(snippetPreview),
      env_(std::move(environment)) {
    // The pie is only referenced and may outlive the router. lifetime_ dies with the router, so
    // the callbacks left in the pie then do nothing instead of using a dangling this.
    std::weak_ptr<int> alive = lifetime_;
    pie_.onItemSelected = [this, alive](const OrbikItem& item) {
        if (alive.lock()) itemSelected(item);
    };
    pie_.onCommandSelected = [this, alive](const PieSubAction& action) {
        if (alive.lock()) commandSelected(action);
    };
    pie_.onHoverChanged = [this, alive](const std::optional<OrbikItem>& item) {
        if (alive.lock()) hoverChanged(item);
    };
    pie_.onHide = [this, alive] {
        if (alive.lock()) pieHidden();
    };
}

// Duplicates and the order of the candidates do not matter. With candidates {4, 1, 1}, both menus
// having hotkeys, the result is 4 while menu 4 is on screen and 1 otherwise.
std::optional<std::size_t> TriggerRouter::resolveMenuIndex(const std::vector<std::uint32_t>& candidates,
                                                           const std::vector<Orbik>& menus,
                                                           const std::optional<QUuid>& displayedMenuId) {
    const std::set<std::uint32_t> candidateSet(candidates.begin(), candidates.end());
    if (candidateSet.empty()) return std::nullopt;
    if (displayedMenuId) {
        const auto displayed =
            std::find_if(menus.begin(), menus.end(), [&](const Orbik& menu) { return menu.id == *displayedMenuId; });
        if (displayed != menus.end()) {
            const auto index = static_cast<std::size_t>(displayed - menus.begin());
            // The menu on screen wins only if it is itself a candidate; otherwise the press
            // belongs to other menus and the lowest one is sought.
            if (candidateSet.contains(static_cast<std::uint32_t>(index)) && displayed->hotkey.isAssigned())
                return index;
        }
    }
    // In ascending order, so the first candidate with a hotkey is the lowest.
    for (const std::uint32_t index : candidateSet) {
        // The set ascends, so once one index is past the end the remaining ones are too.
        if (index >= menus.size()) break;
        if (menus[index].hotkey.isAssigned()) return index;
    }
    return std::nullopt;
}

std::optional<std::size_t> TriggerRouter::resolve(const std::vector<std::uint32_t>& candidates,
                                                  const std::vector<Orbik>& menus) const {
    return resolveMenuIndex(candidates, menus, pie_.isVisible() ? pie_.displayedMenuId() : std::nullopt);
}

void TriggerRouter::handleHotkeyPressed(const std::vector<std::uint32_t>& candidateIndices) {
    const PieConfiguration& configuration = env_.configuration();
    const auto index = resolve(candidateIndices, configuration.menus);
    if (!index) return;
    const Orbik& menu = configuration.menus[*index];
    // Tested after the choice, so a press that resolves to a switched-off menu is dropped and does
    // not fall through to another menu sharing the keys.
    if (isSwitchedOff(menu)) return;
    toggleOrbik(menu, menu.hotkey);
}

// While the pie is visible no trigger opens a menu: pressing B's hotkey over open menu A only
// closes A, and a second press opens B.
void TriggerRouter::toggleOrbik(const Orbik& menu, const HotkeyConfig& triggerHotkey) {
    if (pie_.isVisible()) {
        if (isKeyboardTrigger(triggerHotkey) && pie_.displayedMenuId() == menu.id) {
            // The repeated press of the open menu's trigger moves the highlight,
            // once the trigger's key went up after the pie opened.
            if (pie_.chordNavigationHotkey() && pie_.chordNavigationIgnoreUntilMainKeyUp()) return;
            pie_.advanceRunningAppsSelection();
            return;
        }
        // The hide may run pieHidden, which leaves previousApp_ alone, so the application is still
        // known when the focus is given back.
        pie_.hide();
        giveFocusBack();
        return;
    }
    if (menu.kind == OrbikKind::appCommands) {
        showAppCommands(menu, triggerHotkey);
        return;
    }
    // A tap or a bare Fn gives the pie no chord hotkey.
    const auto chordHotkey = isKeyboardTrigger(triggerHotkey) ? std::optional(triggerHotkey) : std::nullopt;
    const auto itemsOverride =
        menu.kind == OrbikKind::runningApps ? std::optional(env_.runningAppsItems(menu)) : std::nullopt;
    pie_.show(menu, itemsOverride, chordHotkey, std::nullopt);
    // The pie takes no focus, so what was in front before it opened is in
    // front still; asking the window system costs round trips that the pie's
    // first frame need not wait for.
    previousApp_ = env_.frontmostApplication();
    // Without modifiers there is no chord to watch: a plain key performs through
    // handleHotkeyReleased, and a pie opened by a tap stays until a later event closes it.
    if (triggerHotkey.carbonModifiers != 0) armModifierReleaseDismissal(triggerHotkey);
}

void TriggerRouter::armModifierReleaseDismissal(const HotkeyConfig& trigger) {
    std::weak_ptr<int> alive = lifetime_;
    pie_.scheduleClickModeModifierChordReleaseDismissal(trigger, [this, alive] {
        if (alive.lock()) handleClickModeModifierChordReleased();
    });
}

// Acts only when the released trigger belongs to the menu on screen. The release that follows a
// closing press finds no visible pie and does nothing.
void TriggerRouter::handleHotkeyReleased(const std::vector<std::uint32_t>& candidateIndices) {
    const PieConfiguration& configuration = env_.configuration();
    const std::vector<Orbik>& menus = configuration.menus;
    if (!pie_.isVisible() || !pie_.displayedMenuId()) return;
    const auto index = resolve(candidateIndices, menus);
    if (!index || menus[*index].id != *pie_.displayedMenuId()) return;
    const HotkeyConfig trigger = menus[*index].hotkey;
    if (!trigger.isAssigned()) return;
    // A bare Fn performs at its release, as does a key without modifiers. For a key with
    // modifiers, letting go of the key alone only allows the next press to move the highlight.
    if (!trigger.isBareFn()) {
        if (pie_.chordNavigationHotkey()) pie_.setChordNavigationIgnoreUntilMainKeyUp(false);
        // With modifiers, their release (watched by the pie) performs.
        if (trigger.carbonModifiers != 0) return;
    }
    handleClickModeModifierChordReleased();
}

void TriggerRouter::setupTrackpadGesture(const PieConfiguration& configuration) {
    std::weak_ptr<int> alive = lifetime_;
    trackpad_.onTap = [this, alive](int fingerCount) {
        if (alive.lock()) handleTrackpadGesture(fingerCount);
    };
    std::set<int> wanted;
    for (const auto& [fingerCount, index] : configuration.trackpadGestureTargets())
        wanted.insert(static_cast<int>(fingerCount));
    // Only the finger counts are compared. If three fingers move from menu 0 to menu 2, the set
    // stays {3} and nothing restarts, which is enough because handleTrackpadGesture reads the
    // targets afresh at each tap.
    if (wanted == activeTrackpadFingerCounts_) return;
    activeTrackpadFingerCounts_ = wanted;
    if (wanted.empty()) trackpad_.stop();
    else trackpad_.start(wanted);
}

void TriggerRouter::handleTrackpadGesture(int fingerCount) {
    const PieConfiguration& configuration = env_.configuration();
    const auto targets = configuration.trackpadGestureTargets();
    const auto target = targets.find(fingerCount);
    // A count that has no target in the current configuration is ignored.
    if (target == targets.end()) return;
    // The tap's own trigger is passed, not the menu's hotkey, so a tap over the open menu closes
    // it even when that menu also has a key combination.
    toggleOrbik(configuration.menus[target->second], trackpadTrigger);
}

void TriggerRouter::dismissRunningAppsMenuIfDisabled(const PieConfiguration& configuration) {
    if (!pie_.isVisible() || !pie_.displayedMenuId()) return;
    const auto displayed = std::find_if(configuration.menus.begin(), configuration.menus.end(),
                                        [&](const Orbik& menu) { return menu.id == *pie_.displayedMenuId(); });
    // The menu's kind is not looked at. A displayed menu that is no longer in the configuration
    // stays open.
    if (displayed == configuration.menus.end() || !isSwitchedOff(*displayed)) return;
    pie_.hide();
    giveFocusBack();
}

void TriggerRouter::itemSelected(const OrbikItem& item) {
    // Hidden first, so that the pie is closed before another application is activated or the
    // action runs.
    pie_.hide();
    restoreAndExecute(item);
}

void TriggerRouter::commandSelected(const PieSubAction& action) {
    pie_.hide();
    performCommand(action);
}

void TriggerRouter::hoverChanged(const std::optional<OrbikItem>& item) {
    // No item and an item with any other action both give null here, so moving off a snippet takes
    // its preview away.
    const auto* snippet = item ? item->action.as<MenuAction::Snippet>() : nullptr;
    if (snippet) snippetPreview_.show(snippet->text, env_.snippetCaption());
    else snippetPreview_.hide();
}

void TriggerRouter::pieHidden() {
    // Commands still on their way belong to the opening that just ended.
    pendingAppCommandsToken_.reset();
    snippetPreview_.hide();
}

void TriggerRouter::restoreAndExecute(const OrbikItem& item) {
    const MenuAction& action = item.action;
    const bool goesToPreviousApp = action.is<MenuAction::Keystroke>() || action.is<MenuAction::Snippet>() ||
                                   action.is<MenuAction::Unassigned>();
    if (goesToPreviousApp && previousApp_) {
        // Emptied before the activation, so no later closing brings the same application forward a
        // second time.
        const RunningApplication target = *std::exchange(previousApp_, std::nullopt);
        env_.activate(target);
        // The delayed run needs nothing of the router, only the item and the
        // process it belongs to.
        env_.scheduler->postAfter(restoreDelay, [execute = env_.execute, item, pid = target.processIdentifier] {
            execute(item, pid);
        });
        return;
    }
    previousApp_.reset();
    // Asked now, not taken from the opening: the action gets the process in front at this moment,
    // or none.
    const auto front = env_.frontmostApplication();
    env_.execute(item, front ? std::optional(front->processIdentifier) : std::nullopt);
}

// Shared end of a hold, reached from the modifiers' release and from the release of a key without
// modifiers.
void TriggerRouter::handleClickModeModifierChordReleased() {
    // A click or another press may have closed the pie before the keys went up.
    if (!pie_.isVisible()) return;
    pie_.catchUpWithPointer();
    // Read after the pointer catch-up and copied before the hide, because the branches below use
    // it once the pie is closed.
    const auto selection = pie_.currentSelection();
    pie_.hide();
    if (!selection) {
        giveFocusBack();
    } else if (const auto* action = selection->asSubAction()) {
        performCommand(*action);
    } else if (const auto* item = selection->asItem()) {
        restoreAndExecute(*item);
    }
}

void TriggerRouter::performCommand(const PieSubAction& action) {
    // Handed over and forgotten in one step; the router activates nothing itself here, and the
    // service may receive no application.
    const auto previous = std::exchange(previousApp_, std::nullopt);
    appCommands_.perform(action, previous);
}

// The pie opens at once with the commands known for the application, and
// takes those resolved now when they come: waiting for them first would
// hold the pie back for as long as the application takes to answer.
void TriggerRouter::showAppCommands(const Orbik& menu, const HotkeyConfig& triggerHotkey) {
    const auto target = appCommands_.targetApp();
    if (!target || !target->bundleIdentifier) {
        // Nothing opens without an identifiable target, so an application left from an earlier
        // opening must not linger as the one to return to.
        previousApp_.reset();
        return;
    }
    std::vector<PieSubAction> commands = appCommands_.knownCommands(*target);
    if (!commands.empty())
        pie_.show(appCommandsMenu(menu, *target), std::nullopt, std::nullopt,
                  OrbikAppCommands{*target->bundleIdentifier, std::move(commands)});
    // After the first frame, as for every menu.
    previousApp_ = env_.frontmostApplication();
    // With no known commands nothing was shown, so there is no release to watch and no opening to
    // fill.
    if (!pie_.isVisible()) return;
    if (triggerHotkey.carbonModifiers != 0) armModifierReleaseDismissal(triggerHotkey);
    const QUuid token = QUuid::createUuid();
    // Stored before resolving, so an answer given during the call already matches.
    pendingAppCommandsToken_ = token;
    std::weak_ptr<int> alive = lifetime_;
    appCommands_.resolve(*target, [this, alive, token](std::vector<PieSubAction> resolved) {
        if (alive.lock()) appCommandsArrived(token, std::move(resolved));
    });
}

void TriggerRouter::appCommandsArrived(const QUuid& token, std::vector<PieSubAction> commands) {
    // If the pie closes, the token is empty; if it opens again, the token is a new one. Either way
    // an answer for the earlier opening is dropped instead of replacing the commands now shown.
    if (pendingAppCommandsToken_ != token || !pie_.isVisible()) return;
    pie_.updateAppCommands(std::move(commands));
}

Orbik TriggerRouter::appCommandsMenu(const Orbik& menu, const RunningApplication& application) const {
    // Works on a copy, so the stored menu keeps its own rotation. A set that gives 30 degrees
    // turns this opening by 30; a set without a value leaves the menu's.
    Orbik shown = menu;
    if (const auto set = RunningApplications::commandSetOf(env_.configuration(), application);
        set && set->rotationDegrees)
        shown.rotationDegrees = *set->rotationDegrees;
    return shown;
}

// The index must lie within the menus; it is not checked here.
bool TriggerRouter::opensByTrigger(const PieConfiguration& configuration, std::size_t index) const {
    const Orbik& menu = configuration.menus[index];
    if (isSwitchedOff(menu)) return false;
    if (menu.hotkey.isAssigned()) return true;
    const auto targets = configuration.trackpadGestureTargets();
    // The targets map finger counts to menu indices, so the search is by value: with 3 leading to
    // 2, index 2 is found.
    return std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return t.second == index; });
}

void TriggerRouter::prefetchAppCommands(const RunningApplication& application) {
    // The program's own windows coming to the front are skipped.
    if (application.bundleIdentifier == env_.ownAppId()) return;
    if (!application.isRegular || !application.bundleIdentifier) return;
    const PieConfiguration& configuration = env_.configuration();
    // Only the first App commands menu is considered.
    const auto menu = std::find_if(configuration.menus.begin(), configuration.menus.end(),
                                   [](const Orbik& m) { return m.kind == OrbikKind::appCommands; });
    if (menu == configuration.menus.end()) return;
    // Reading an application's commands is spared when no trigger could show them.
    if (!opensByTrigger(configuration, static_cast<std::size_t>(menu - configuration.menus.begin()))) return;
    // What the menu opens with over this application once its commands are
    // known is drawn ahead as soon as they are.
    std::weak_ptr<int> alive = lifetime_;
    // The menu's id is captured, not the iterator, since the configuration may have changed by the
    // time the commands arrive; the menu is then looked up again and may be gone.
    appCommands_.prefetch(application, [this, alive, menuId = menu->id,
                                        application](std::vector<PieSubAction> commands) {
        if (!alive.lock() || commands.empty()) return;
        const PieConfiguration& configuration = env_.configuration();
        const auto menu = std::find_if(configuration.menus.begin(), configuration.menus.end(),
                                       [&](const Orbik& m) { return m.id == menuId; });
        if (menu == configuration.menus.end()) return;
        // The identifier was checked before the request and the application is captured by copy,
        // so it still has one here.
        pie_.prepare(appCommandsMenu(*menu, application), std::nullopt,
                     OrbikAppCommands{*application.bundleIdentifier, std::move(commands)});
    });
}

void TriggerRouter::frontApplicationChanged(const RunningApplication& application) {
    prefetchAppCommands(application);
    const PieConfiguration& configuration = env_.configuration();
    // Unlike the App commands menu, each running-applications menu that a trigger can open is
    // prepared, with items built from the present state.
    for (std::size_t i = 0; i < configuration.menus.size(); ++i) {
        const Orbik& menu = configuration.menus[i];
        if (menu.kind == OrbikKind::runningApps && opensByTrigger(configuration, i))
            pie_.prepare(menu, env_.runningAppsItems(menu), std::nullopt);
    }
}

void TriggerRouter::giveFocusBack() {
    // Without a remembered application this does nothing, so closing paths may call it
    // unconditionally.
    if (previousApp_) env_.activate(*previousApp_);
    previousApp_.reset();
}

}  // namespace quillet
