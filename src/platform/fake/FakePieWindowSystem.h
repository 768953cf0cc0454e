#pragma once

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "platform/PieWindowSystem.h"

namespace quillet {

class Scheduler;

// Keys, modifiers and screen changes that a test produces by hand. A hold
// for a trigger keeps them, as the server does, until a key monitor's grab
// takes them on a later turn of `scheduler`, or gives them to the
// applications (`givenBack`); without a scheduler those turns come at once.
class FakePieWindowSystem final : public PieWindowSystem {
public:
    explicit FakePieWindowSystem(std::shared_ptr<Scheduler> scheduler = nullptr);

    std::optional<MonitorToken> addKeyMonitor(std::uint64_t window, KeyHandler handler,
                                              std::function<void()> onLost) override;
    std::optional<MonitorToken> addModifierMonitor(ModifierHandler handler) override;
    void removeMonitor(MonitorToken token) override;
    bool holdKeysForTrigger(std::int64_t keyCode, std::uint64_t modifierFlags) override;
    std::uint64_t currentModifierFlags() const override { return modifiers_; }
    std::optional<MonitorToken> addScreenChangeObserver(std::function<void()> onChange) override;
    bool isCompositing() const override { return compositing; }
    bool blursBehind() const override { return compositing && blurring; }
    void showFirstFrame(std::uint64_t window, const QImage& frame) override { firstFrames[window] = frame; }
    void setBlurBehind(std::uint64_t window, const QRegion& region) override { blurBehind[window] = region; }

    // Delivers a key to the window holding the keyboard, or keeps it while
    // the keys are held.
    void sendKey(const PieKeyEvent& event);
    // Changes the held modifiers and tells the modifier monitors, or keeps
    // the change, in order with the keys, while they are held.
    void setModifiers(std::uint64_t flags);
    void changeScreens();
    // Takes the keyboard from the window holding it, as a main thread that
    // stops does: the monitor is told on a later turn.
    void takeKeyboardAway();

    // The window holding the keyboard, if any.
    std::optional<std::uint64_t> keyboardHolder() const;
    bool holdsKeys() const { return frozen_; }
    std::size_t modifierMonitorCount() const { return modifierMonitors_.size(); }
    std::size_t screenObserverCount() const { return screenObservers_.size(); }

    bool compositing = true;
    // Whether the compositor blurs behind the regions asked for.
    bool blurring = false;
    // The last first frame given to each window.
    std::map<std::uint64_t, QImage> firstFrames;
    // The last region asked to be blurred behind each window.
    std::map<std::uint64_t, QRegion> blurBehind;
    // Makes addKeyMonitor answer none and holdKeysForTrigger hold nothing, as
    // a window system without keys would.
    bool refusesKeys = false;
    // The keys a hold gave back to the applications, in order.
    std::vector<PieKeyEvent> givenBack;
    // The trigger keys and their modifiers' event flags held for so far.
    std::vector<std::pair<std::int64_t, std::uint64_t>> holdsFor;

private:
    struct KeyMonitor {
        std::uint64_t window;
        KeyHandler handler;
        std::function<void()> onLost;
    };
    using Held = std::variant<PieKeyEvent, std::uint64_t>;
    void later(std::function<void()> task);
    void endHold(std::uint64_t hold);
    void thaw(MonitorToken token);
    void giveBack();
    void apply(const Held& held);

    std::shared_ptr<Scheduler> scheduler_;
    MonitorToken nextToken_ = 1;
    std::uint64_t modifiers_ = 0;
    std::map<MonitorToken, KeyMonitor> keyMonitors_;
    std::map<MonitorToken, ModifierHandler> modifierMonitors_;
    std::map<MonitorToken, std::function<void()>> screenObservers_;
    // While frozen, what is typed waits in `held_`; a pending hold waits for
    // its trigger's turn, a taken one for its monitor's grab.
    bool frozen_ = false;
    bool holdPending_ = false;
    std::uint64_t hold_ = 0;
    std::optional<MonitorToken> taker_;
    std::deque<Held> held_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quillet
