#pragma once

#include <map>
#include <memory>
#include <optional>

#include <QAbstractNativeEventFilter>
#include <QObject>

#include "platform/PieWindowSystem.h"
#include "platform/Scheduler.h"
#include "platform/x11/X11KeyboardHold.h"

typedef struct _XDisplay Display;
typedef struct xcb_connection_t xcb_connection_t;

namespace quillet {

// The pie's keys come through the keyboard grab of X11KeyboardHold, which
// holds them from a trigger on; otherwise the modifiers are read from
// XInput2 raw key events checked against XQueryKeymap. Without an X display
// it offers no keys, no modifiers and no compositor.
class X11PieWindowSystem final : public PieWindowSystem, public QAbstractNativeEventFilter {
public:
    // `freezes`, when given, lets go of the keyboard a hold keeps frozen
    // for a main thread that does not answer.
    explicit X11PieWindowSystem(std::shared_ptr<Scheduler> scheduler,
                                std::shared_ptr<X11FreezeWatch> freezes = nullptr);
    ~X11PieWindowSystem() override;

    std::optional<MonitorToken> addKeyMonitor(std::uint64_t window, KeyHandler handler,
                                              std::function<void()> onLost) override;
    std::optional<MonitorToken> addModifierMonitor(ModifierHandler handler) override;
    void removeMonitor(MonitorToken token) override;
    bool holdKeysForTrigger(std::int64_t keyCode, std::uint64_t modifierFlags) override;
    std::uint64_t currentModifierFlags() const override;
    std::optional<MonitorToken> addScreenChangeObserver(std::function<void()> onChange) override;
    bool isCompositing() const override;
    bool blursBehind() const override;
    void showFirstFrame(std::uint64_t window, const QImage& frame) override;
    void setBlurBehind(std::uint64_t window, const QRegion& region) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    static Display* display();
    void ensureEventFilter();
    void postModifierChange();
    void tellModifierMonitors(std::uint64_t flags);
    static bool setBackground(xcb_connection_t* connection, std::uint32_t window, const QImage& frame);
    std::uint32_t blurAtom(xcb_connection_t* connection) const;

    std::shared_ptr<Scheduler> scheduler_;
    MonitorToken nextToken_ = 1;
    struct KeyMonitor {
        KeyHandler handler;
        std::function<void()> onLost;
    };
    std::map<MonitorToken, KeyMonitor> keyMonitors_;
    std::map<MonitorToken, ModifierHandler> modifierMonitors_;
    std::map<MonitorToken, std::unique_ptr<QObject>> screenObservers_;
    X11KeyboardHold hold_;
    bool subscribedRawKeys_ = false;
    bool filterInstalled_ = false;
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
    // Cleared on destruction so that posted changes of the modifiers find
    // nothing to do.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quillet
