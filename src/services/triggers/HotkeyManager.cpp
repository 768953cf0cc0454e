/*
 * Groups the active menus by combination, registers each group with the hotkey service and books
 * whether its keys arrive here or are held elsewhere. registerAll() drops the previous groups and
 * builds new ones; checkHolders() settles the existing groups again without rebuilding them.
 * Service events come in by group id and tap events by menu indices, and both end in the same two
 * callbacks. The record of what the log last told outlives unregisterAll(), so registering the
 * same triggers again does not repeat those messages.
 */
#include "services/triggers/HotkeyManager.h"

#include <algorithm>

#include "logging/PieLog.h"
#include "services/triggers/TriggerRules.h"

namespace quillet {

HotkeyManager::HotkeyManager(std::shared_ptr<HotkeyService> hotkeys, std::shared_ptr<KeyboardTap> keyboardTap,
                             std::shared_ptr<Scheduler> scheduler)
    : hotkeys_(std::move(hotkeys)), keyboardTap_(std::move(keyboardTap)), scheduler_(std::move(scheduler)) {}

HotkeyManager::HotkeyManager(const Platform& platform)
    : HotkeyManager(platform.hotkeys, platform.keyboardTap, platform.scheduler) {}

HotkeyManager::~HotkeyManager() { unregisterAll(); }

void HotkeyManager::registerAll(const std::vector<Orbik>& menus) {
    unregisterAll();

    if (!keyboardTapTriggers_) keyboardTapTriggers_ = std::make_unique<KeyboardTapTriggers>(keyboardTap_, scheduler_);
    // The forwarders read the callbacks when they fire, so the shell may set
    // them at any time.
    auto forward = [this, alive = std::weak_ptr<int>(lifetime_)](Callback HotkeyManager::*callback) {
        return [this, alive, callback](const std::vector<std::uint32_t>& indices) {
            if (!alive.lock()) return;
            if (const auto& handler = this->*callback) handler(indices);
        };
    };
    keyboardTapTriggers_->onPressed = forward(&HotkeyManager::onHotkeyPressed);
    keyboardTapTriggers_->onReleased = forward(&HotkeyManager::onHotkeyReleased);
    // The tap starts before any registration because settle() asks it, through works(), whether it
    // is installed and has the keys of a Super+Tab trigger.
    keyboardTapTriggers_->start(menus);

    // Installed ahead of the registrations below, so that a handler is in place once the first
    // combination is registered.
    handlerRef_ = hotkeys_->installHandler(
        [this, alive = std::weak_ptr<int>(lifetime_)](HotkeyService::EventKind kind, std::uint32_t id) {
            if (alive.lock()) handleHotkeyEvent(kind, id);
        });

    for (std::size_t i = 0; i < menus.size(); ++i) {
        const auto& menu = menus[i];
        if (!TriggerRules::isActive(menu) || !TriggerRules::hotkeyServiceCanDeliver(menu.hotkey)) continue;
        const auto index = static_cast<std::uint32_t>(i);
        auto group = std::ranges::find(groups_, menu.hotkey, &Group::hotkey);
        // The id is the position of the first menu in the group. If menus 1 and 4 share a
        // combination, the group gets id 1 and indices {1, 4}; a position belongs to one menu, so
        // two groups never share an id.
        if (group == groups_.end()) group = groups_.insert(groups_.end(), Group{.hotkey = menu.hotkey, .id = index});
        group->indices.push_back(index);
        group->menuNames << menu.name;
    }

    for (Group& group : groups_) {
        settle(group, hotkeys_->registerHotkey(group.hotkey.keyCode, group.hotkey.carbonModifiers, group.id));
        if (group.works) {
            // Reads loggedHeld_ as the previous round left it, so it has to run before
            // logNewlyHeld() replaces that list.
            logFreed(group.hotkey, group.menuNames);
            continue;
        }
        // Nothing is shown now; the settings tell it where the trigger is set.
        if (group.heldElsewhere) continue;
        for (const QString& name : group.menuNames)
            qCWarning(PieLog::hotkey(), "%s cannot be registered here; menu \"%s\" cannot open from it",
                      qPrintable(group.hotkey.displayString(AppLanguage::english)), qPrintable(name));
    }
    logNewlyHeld();
}

// Overwrites the ref, the working state and the hold together from one outcome, so a group never
// mixes the results of two checks. For the Super+Tab family the tap's current answer counts too,
// which is why the tap must be started or checked first.
void HotkeyManager::settle(Group& group, const HotkeyService::Outcome& outcome) {
    group.ref = outcome.ref;
    if (TriggerRules::isCommandTabFamily(group.hotkey)) logBackup(group.hotkey, outcome.ref.has_value());
    group.works = works(group.hotkey, outcome);
    group.heldElsewhere = heldElsewhere(group.hotkey, outcome);
}

bool HotkeyManager::loggedAsHeld(const HotkeyConfig& hotkey, const QString& menuName) const {
    // Matches the combination together with the menu name, so a second menu put on a combination
    // already logged as held still gets its own message.
    return std::ranges::count(loggedHeld_, std::pair{hotkey, menuName}) > 0;
}

void HotkeyManager::logFreed(const HotkeyConfig& hotkey, const QStringList& menuNames) const {
    for (const QString& name : menuNames)
        if (loggedAsHeld(hotkey, name))
            qCInfo(PieLog::hotkey(), "%s is free again; menu \"%s\" opens from it",
                   qPrintable(hotkey.displayString(AppLanguage::english)), qPrintable(name));
}

void HotkeyManager::logNewlyHeld() {
    std::vector<std::pair<HotkeyConfig, QString>> held;
    for (const Group& group : groups_) {
        if (!group.heldElsewhere) continue;
        for (const QString& name : group.menuNames) {
            if (!loggedAsHeld(group.hotkey, name))
                qCWarning(PieLog::hotkey(), "%s is held by another program; menu \"%s\" cannot open from it",
                          qPrintable(group.hotkey.displayString(AppLanguage::english)), qPrintable(name));
            held.emplace_back(group.hotkey, name);
        }
    }
    // Replaced rather than extended: a trigger that is no longer held drops out, and is logged
    // anew if another program takes it later.
    loggedHeld_ = std::move(held);
}

void HotkeyManager::logBackup(const HotkeyConfig& hotkey, bool registered) {
    // One entry per combination holds the last state told. Outcomes true, true, false log twice,
    // at the first and the third.
    auto told = std::ranges::find(loggedBackups_, hotkey, &std::pair<HotkeyConfig, bool>::first);
    if (told != loggedBackups_.end() && told->second == registered) return;
    qCInfo(PieLog::hotkey(), "key grab backing up the Super+Tab trigger registered=%s", registered ? "true" : "false");
    if (told == loggedBackups_.end()) loggedBackups_.emplace_back(hotkey, registered);
    else told->second = registered;
}

bool HotkeyManager::works(const HotkeyConfig& hotkey, const HotkeyService::Outcome& outcome) const {
    // A registration with the service is enough by itself, even when the tap reports the
    // combination as held.
    if (outcome.ref) return true;
    // The tap serves the Super+Tab family; the key grab only backs it up.
    return TriggerRules::isCommandTabFamily(hotkey) && keyboardTapTriggers_ && keyboardTapTriggers_->isInstalled() &&
           !keyboardTapTriggers_->holdOf(hotkey);
}

std::optional<TriggerHold> HotkeyManager::heldElsewhere(const HotkeyConfig& hotkey,
                                                        const HotkeyService::Outcome& outcome) const {
    if (works(hotkey, outcome)) return std::nullopt;
    // Reached only without a ref, so for a family trigger with the tap installed works() can have
    // failed only because holdOf() found a holder. The tap's answer is therefore used in place of
    // the service's.
    if (TriggerRules::isCommandTabFamily(hotkey) && keyboardTapTriggers_ && keyboardTapTriggers_->isInstalled())
        return keyboardTapTriggers_->holdOf(hotkey);
    return outcome.heldElsewhere;
}

std::vector<int> HotkeyManager::failedRegistrationMenuIndices() const {
    std::vector<int> indices;
    // A failed group contributes every menu in it: indices {1, 4} give two entries, not one.
    for (const Group& group : groups_)
        if (!group.works)
            for (const auto index : group.indices) indices.push_back(static_cast<int>(index));
    return indices;
}

std::vector<HeldTrigger> HotkeyManager::heldElsewhere() const {
    std::vector<HeldTrigger> held;
    for (const Group& group : groups_)
        if (group.heldElsewhere) held.push_back({group.hotkey, *group.heldElsewhere});
    return held;
}

void HotkeyManager::checkHolders() {
    // The tap goes first, since settle() below reads the holds that this call brings up to date.
    if (keyboardTapTriggers_) keyboardTapTriggers_->checkHolders();
    for (Group& group : groups_) {
        // Stays empty for a group that works through the tap alone. It has no ref to recheck, and
        // settle() then decides from the tap's answer whether it still works.
        HotkeyService::Outcome outcome;
        if (group.ref) {
            // Asked in place: a trigger that works is never let go, not even
            // for an instant another program could grab it in.
            outcome = hotkeys_->recheck(*group.ref);
        } else if (group.heldElsewhere) {
            // Uses the same id as before, so events from the new registration still find this
            // group and its menus.
            outcome = hotkeys_->registerHotkey(group.hotkey.keyCode, group.hotkey.carbonModifiers, group.id);
        } else if (!group.works) {
            // Refused for another reason than a holder: no later try changes it.
            continue;
        }
        // Taken before settle() overwrites it, so that the freed message is given only when a
        // trigger goes from failing to working.
        const bool worked = group.works;
        settle(group, outcome);
        if (group.works && !worked) logFreed(group.hotkey, group.menuNames);
    }
    logNewlyHeld();
}

// Can be called repeatedly: the groups and the handler ref are emptied after use, so a second call
// releases nothing twice. loggedHeld_ and loggedBackups_ are left alone.
void HotkeyManager::unregisterAll() {
    for (const Group& group : groups_)
        if (group.ref) hotkeys_->unregisterHotkey(*group.ref);
    groups_.clear();
    if (handlerRef_) {
        hotkeys_->removeHandler(*handlerRef_);
        handlerRef_.reset();
    }
    if (keyboardTapTriggers_) keyboardTapTriggers_->stop();
}

void HotkeyManager::handleHotkeyEvent(HotkeyService::EventKind kind, std::uint32_t id) {
    // A copy, so the callback may call registerAll() or unregisterAll(), which clear groups_,
    // without pulling the list from under itself. An id that matches no registered group is
    // reported as a single index.
    std::vector<std::uint32_t> indices{id};
    for (const Group& group : groups_)
        if (group.ref && group.id == id) indices = group.indices;
    const auto& callback = kind == HotkeyService::EventKind::released ? onHotkeyReleased : onHotkeyPressed;
    if (callback) callback(indices);
}

}  // namespace quillet
