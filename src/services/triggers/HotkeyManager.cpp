#include "services/triggers/HotkeyManager.h"

#include <algorithm>

#include "logging/PieLog.h"
#include "services/triggers/TriggerRules.h"

namespace quillet {

namespace {
struct HotkeyEntry {
    int index = 0;
    std::int64_t keyCode = 0;
    std::int64_t carbonModifiers = 0;
};
}  // namespace

HotkeyManager::HotkeyManager(std::shared_ptr<HotkeyService> hotkeys, std::shared_ptr<KeyboardTap> keyboardTap,
                             std::shared_ptr<Scheduler> scheduler)
    : hotkeys_(std::move(hotkeys)), keyboardTap_(std::move(keyboardTap)), scheduler_(std::move(scheduler)) {}

HotkeyManager::HotkeyManager(const Platform& platform)
    : HotkeyManager(platform.hotkeys, platform.keyboardTap, platform.scheduler) {}

HotkeyManager::~HotkeyManager() { unregisterAll(); }

void HotkeyManager::registerAll(const std::vector<Orbik>& menus) {
    unregisterAll();
    failedRegistrationMenuIndices_.clear();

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
    keyboardTapTriggers_->start(menus);

    handlerRef_ = hotkeys_->installHandler(
        [this, alive = std::weak_ptr<int>(lifetime_)](HotkeyService::EventKind kind, std::uint32_t id) {
            if (alive.lock()) handleHotkeyEvent(kind, id);
        });

    std::vector<std::vector<HotkeyEntry>> groups;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const auto& menu = menus[i];
        if (!TriggerRules::isActive(menu) || !TriggerRules::hotkeyServiceCanDeliver(menu.hotkey)) continue;
        HotkeyEntry entry{static_cast<int>(i), menu.hotkey.keyCode, menu.hotkey.carbonModifiers};
        auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<HotkeyEntry>& g) {
            return g.front().keyCode == entry.keyCode && g.front().carbonModifiers == entry.carbonModifiers;
        });
        if (group != groups.end())
            group->push_back(entry);
        else
            groups.push_back({entry});
    }

    for (const auto& group : groups) {
        const auto id = static_cast<std::uint32_t>(group.front().index);
        std::vector<std::uint32_t> indices;
        QStringList names;
        for (const auto& entry : group) {
            indices.push_back(static_cast<std::uint32_t>(entry.index));
            names << menus[static_cast<std::size_t>(entry.index)].name;
        }
        const HotkeyConfig hotkey{group.front().keyCode, group.front().carbonModifiers};
        const auto outcome = hotkeys_->registerHotkey(hotkey.keyCode, hotkey.carbonModifiers, id);
        if (outcome.ref) hotKeyRefs_[id] = *outcome.ref;
        recordRegistration(outcome, hotkey, id, indices);
        if (works(hotkey, outcome)) {
            logFreed(hotkey, names);
            continue;
        }
        // Nothing is shown now; the settings tell it where the trigger is set.
        if (isHeldElsewhere(hotkey, outcome)) {
            held_.push_back({hotkey, id, std::move(indices), std::move(names)});
            continue;
        }
        for (const QString& name : names)
            qCWarning(PieLog::hotkey(), "%s cannot be registered here; menu \"%s\" cannot open from it",
                      qPrintable(hotkey.displayString(AppLanguage::english)), qPrintable(name));
    }
    logNewlyHeld();
}

bool HotkeyManager::loggedAsHeld(const HotkeyConfig& hotkey, const QString& menuName) const {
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
    for (const HeldGroup& group : held_) {
        for (const QString& name : group.menuNames) {
            if (!loggedAsHeld(group.hotkey, name))
                qCWarning(PieLog::hotkey(), "%s is held by another program; menu \"%s\" cannot open from it",
                          qPrintable(group.hotkey.displayString(AppLanguage::english)), qPrintable(name));
            held.emplace_back(group.hotkey, name);
        }
    }
    loggedHeld_ = std::move(held);
}

void HotkeyManager::recordRegistration(const HotkeyService::Outcome& outcome, const HotkeyConfig& hotkey,
                                       std::uint32_t hotkeyID, const std::vector<std::uint32_t>& menuIndices) {
    if (outcome.ref) hotkeyIDToMenuIndices_[hotkeyID] = menuIndices;
    if (TriggerRules::isCommandTabFamily(hotkey)) logBackup(hotkey, outcome.ref.has_value());
    if (!works(hotkey, outcome))
        for (auto index : menuIndices) failedRegistrationMenuIndices_.push_back(static_cast<int>(index));
}

void HotkeyManager::logBackup(const HotkeyConfig& hotkey, bool registered) {
    auto told = std::ranges::find(loggedBackups_, hotkey, &std::pair<HotkeyConfig, bool>::first);
    if (told != loggedBackups_.end() && told->second == registered) return;
    qCInfo(PieLog::hotkey(), "key grab backing up the Super+Tab trigger registered=%s", registered ? "true" : "false");
    if (told == loggedBackups_.end()) loggedBackups_.emplace_back(hotkey, registered);
    else told->second = registered;
}

bool HotkeyManager::works(const HotkeyConfig& hotkey, const HotkeyService::Outcome& outcome) const {
    if (outcome.ref) return true;
    // The tap serves the Super+Tab family; the key grab only backs it up.
    return TriggerRules::isCommandTabFamily(hotkey) && keyboardTapTriggers_ && keyboardTapTriggers_->isInstalled() &&
           !keyboardTapTriggers_->isHeldElsewhere(hotkey);
}

bool HotkeyManager::isHeldElsewhere(const HotkeyConfig& hotkey, const HotkeyService::Outcome& outcome) const {
    if (works(hotkey, outcome)) return false;
    if (TriggerRules::isCommandTabFamily(hotkey) && keyboardTapTriggers_ && keyboardTapTriggers_->isInstalled())
        return keyboardTapTriggers_->isHeldElsewhere(hotkey);
    return outcome.heldElsewhere;
}

std::vector<HotkeyConfig> HotkeyManager::heldElsewhere() const {
    std::vector<HotkeyConfig> combinations;
    for (const HeldGroup& group : held_) combinations.push_back(group.hotkey);
    return combinations;
}

void HotkeyManager::retryHeld() {
    if (held_.empty()) return;
    if (keyboardTapTriggers_) keyboardTapTriggers_->claimHeld();
    std::erase_if(held_, [this](const HeldGroup& group) {
        // Only what failed is registered again: a trigger that works is never
        // let go, not even for an instant another program could grab it in.
        const auto outcome = hotkeys_->registerHotkey(group.hotkey.keyCode, group.hotkey.carbonModifiers, group.id);
        if (outcome.ref) {
            hotKeyRefs_[group.id] = *outcome.ref;
            hotkeyIDToMenuIndices_[group.id] = group.indices;
        }
        if (!works(group.hotkey, outcome)) return !isHeldElsewhere(group.hotkey, outcome);
        logFreed(group.hotkey, group.menuNames);
        std::erase_if(failedRegistrationMenuIndices_, [&](int index) {
            return std::ranges::count(group.indices, static_cast<std::uint32_t>(index)) > 0;
        });
        return true;
    });
    logNewlyHeld();
}

void HotkeyManager::unregisterAll() {
    for (const auto& [id, ref] : hotKeyRefs_) hotkeys_->unregisterHotkey(ref);
    hotKeyRefs_.clear();
    hotkeyIDToMenuIndices_.clear();
    failedRegistrationMenuIndices_.clear();
    held_.clear();
    if (handlerRef_) {
        hotkeys_->removeHandler(*handlerRef_);
        handlerRef_.reset();
    }
    if (keyboardTapTriggers_) keyboardTapTriggers_->stop();
}

void HotkeyManager::handleHotkeyEvent(HotkeyService::EventKind kind, std::uint32_t id) {
    std::vector<std::uint32_t> indices{id};
    if (auto it = hotkeyIDToMenuIndices_.find(id); it != hotkeyIDToMenuIndices_.end()) indices = it->second;
    const auto& callback = kind == HotkeyService::EventKind::released ? onHotkeyReleased : onHotkeyPressed;
    if (callback) callback(indices);
}

}  // namespace quillet
