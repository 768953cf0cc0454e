#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/HotkeyService.h"
#include "platform/KeyboardTap.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "services/triggers/KeyboardTapTriggers.h"
#include "models/Orbik.h"

namespace quillet {

// Turns the triggers of all menus into global keyboard triggers: each distinct
// combination is registered once with the hotkey service, and the triggers it
// cannot deliver go to the keyboard tap. Presses and releases report the
// indices of every menu bound to the combination. Main thread only.
class HotkeyManager final {
public:
    using Callback = std::function<void(const std::vector<std::uint32_t>& indices)>;

    HotkeyManager(std::shared_ptr<HotkeyService> hotkeys, std::shared_ptr<KeyboardTap> keyboardTap,
                  std::shared_ptr<Scheduler> scheduler);
    // With the hotkeys, keyboard tap and main queue of `platform`.
    explicit HotkeyManager(const Platform& platform);
    ~HotkeyManager();
    HotkeyManager(const HotkeyManager&) = delete;
    HotkeyManager& operator=(const HotkeyManager&) = delete;

    // Called synchronously from the hotkey service, through the main queue
    // from the keyboard tap.
    Callback onHotkeyPressed;
    Callback onHotkeyReleased;

    // The menus whose combination the hotkey service refused in the last
    // registerAll(), in registration order.
    const std::vector<int>& failedRegistrationMenuIndices() const { return failedRegistrationMenuIndices_; }

    // Replaces every registration by those of `menus`; reported indices are
    // positions in it.
    void registerAll(const std::vector<Orbik>& menus);
    void unregisterAll();

    // Created by the first registerAll() and kept for the manager's life.
    KeyboardTapTriggers* keyboardTapTriggers() const { return keyboardTapTriggers_.get(); }

private:
    void recordRegistration(bool ok, const HotkeyConfig& hotkey, std::uint32_t hotkeyID,
                            const std::vector<std::uint32_t>& menuIndices);
    void handleHotkeyEvent(HotkeyService::EventKind kind, std::uint32_t id);

    std::shared_ptr<HotkeyService> hotkeys_;
    std::shared_ptr<KeyboardTap> keyboardTap_;
    std::shared_ptr<Scheduler> scheduler_;
    std::vector<int> failedRegistrationMenuIndices_;
    std::map<std::uint32_t, HotkeyService::Ref> hotKeyRefs_;
    std::map<std::uint32_t, std::vector<std::uint32_t>> hotkeyIDToMenuIndices_;
    std::optional<HotkeyService::Ref> handlerRef_;
    std::unique_ptr<KeyboardTapTriggers> keyboardTapTriggers_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace quillet
