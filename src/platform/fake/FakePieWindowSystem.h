#pragma once

#include <map>

#include "platform/PieWindowSystem.h"

namespace quillet {

// Keys, modifiers and screen changes that a test produces by hand.
class FakePieWindowSystem final : public PieWindowSystem {
public:
    std::optional<MonitorToken> addKeyMonitor(std::uint64_t window, KeyHandler handler) override;
    std::optional<MonitorToken> addModifierMonitor(ModifierHandler handler) override;
    void removeMonitor(MonitorToken token) override;
    std::uint64_t currentModifierFlags() const override { return modifiers_; }
    std::optional<MonitorToken> addScreenChangeObserver(std::function<void()> onChange) override;
    bool isCompositing() const override { return compositing; }
    bool blursBehind() const override { return compositing && blurring; }
    void showFirstFrame(std::uint64_t window, const QImage& frame) override { firstFrames[window] = frame; }
    void setBlurBehind(std::uint64_t window, const QRegion& region) override { blurBehind[window] = region; }

    // Delivers a key to the window holding the keyboard.
    void sendKey(const PieKeyEvent& event);
    // Changes the held modifiers and tells the modifier monitors.
    void setModifiers(std::uint64_t flags);
    void changeScreens();

    // The window holding the keyboard, if any.
    std::optional<std::uint64_t> keyboardHolder() const;
    std::size_t modifierMonitorCount() const { return modifierMonitors_.size(); }
    std::size_t screenObserverCount() const { return screenObservers_.size(); }

    bool compositing = true;
    // Whether the compositor blurs behind the regions asked for.
    bool blurring = false;
    // The last first frame given to each window.
    std::map<std::uint64_t, QImage> firstFrames;
    // The last region asked to be blurred behind each window.
    std::map<std::uint64_t, QRegion> blurBehind;
    // Makes addKeyMonitor answer none, as a window system without keys would.
    bool refusesKeys = false;

private:
    struct KeyMonitor {
        std::uint64_t window;
        KeyHandler handler;
    };
    MonitorToken nextToken_ = 1;
    std::uint64_t modifiers_ = 0;
    std::map<MonitorToken, KeyMonitor> keyMonitors_;
    std::map<MonitorToken, ModifierHandler> modifierMonitors_;
    std::map<MonitorToken, std::function<void()>> screenObservers_;
};

}  // namespace quillet
