#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include <QAbstractNativeEventFilter>
#include <QObject>

#include "platform/PieWindowSystem.h"
#include "platform/Scheduler.h"

typedef struct _XDisplay Display;
typedef struct xcb_connection_t xcb_connection_t;

namespace quillet {

// Keys through an active keyboard grab on Qt's own X connection (the one the
// hotkeys' passive grabs use), modifiers from XInput2 raw key events checked
// against XQueryKeymap. Without an X display it offers no keys, no modifiers
// and no compositor.
class X11PieWindowSystem final : public PieWindowSystem, public QAbstractNativeEventFilter {
public:
    explicit X11PieWindowSystem(std::shared_ptr<Scheduler> scheduler);
    ~X11PieWindowSystem() override;

    std::optional<MonitorToken> addKeyMonitor(std::uint64_t window, KeyHandler handler) override;
    std::optional<MonitorToken> addModifierMonitor(ModifierHandler handler) override;
    void removeMonitor(MonitorToken token) override;
    std::uint64_t currentModifierFlags() const override;
    std::optional<MonitorToken> addScreenChangeObserver(std::function<void()> onChange) override;
    bool isCompositing() const override;
    bool blursBehind() const override;
    void showFirstFrame(std::uint64_t window, const QImage& frame) override;
    void setBlurBehind(std::uint64_t window, const QRegion& region) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The state a key's text is looked up with when its modifiers are to be
    // ignored: Shift and Caps Lock stay, and so does the keyboard layout.
    static unsigned stateIgnoringModifiers(unsigned coreState);

private:
    struct KeyMonitor {
        std::uint64_t window = 0;
        KeyHandler handler;
        bool holdsGrab = false;
        ScheduledTask retry;
    };

    static Display* display();
    void tryGrab(MonitorToken token, int attemptsLeft);
    void ensureEventFilter();
    void postModifierChange();
    void handleCoreKey(const void* event, bool press);
    static bool setBackground(xcb_connection_t* connection, std::uint32_t window, const QImage& frame);
    std::uint32_t blurAtom(xcb_connection_t* connection) const;

    std::shared_ptr<Scheduler> scheduler_;
    MonitorToken nextToken_ = 1;
    std::map<MonitorToken, KeyMonitor> keyMonitors_;
    std::map<MonitorToken, ModifierHandler> modifierMonitors_;
    std::map<MonitorToken, std::unique_ptr<QObject>> screenObservers_;
    std::set<unsigned> pressedKeycodes_;
    bool subscribedRawKeys_ = false;
    bool filterInstalled_ = false;
    bool detectableAutoRepeat_ = false;
    // The window whose background is the frame of this key.
    std::uint64_t framedWindow_ = 0;
    qint64 frameKey_ = 0;
    // The region last asked to be blurred, and the window it is on.
    std::uint64_t blurredWindow_ = 0;
    QRegion blurredRegion_;
    mutable std::uint32_t blurAtom_ = 0;
    // Whether the compositor blurs, kept once the root's properties are watched.
    mutable std::optional<bool> blurring_;
    mutable std::uint32_t watchedRoot_ = 0;
    // Whether a compositor runs, kept once its selection is watched.
    mutable std::optional<bool> compositing_;
    mutable std::uint32_t compositorSelection_ = 0;
    mutable std::uint8_t xfixesFirstEvent_ = 0;
    // Cleared on destruction so that posted deliveries find nothing to do.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quillet
