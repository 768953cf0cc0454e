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
// hotkeys' passive grabs use). While that grab is taken every key comes here
// in order, and the modifiers are read from the keys themselves; otherwise
// from XInput2 raw key events checked against XQueryKeymap. A trigger's hold
// is a grab that freezes the keyboard: the server keeps what is typed until
// the pie's own grab takes it, or gives it to whoever would have had it when
// the grab goes. Without an X display it offers no keys, no modifiers and no
// compositor.
class X11PieWindowSystem final : public PieWindowSystem, public QAbstractNativeEventFilter {
public:
    explicit X11PieWindowSystem(std::shared_ptr<Scheduler> scheduler);
    ~X11PieWindowSystem() override;

    std::optional<MonitorToken> addKeyMonitor(std::uint64_t window, KeyHandler handler) override;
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

    // The state a key's text is looked up with when its modifiers are to be
    // ignored: Shift and Caps Lock stay, and so does the keyboard layout.
    static unsigned stateIgnoringModifiers(unsigned coreState);

private:
    struct KeyMonitor {
        std::uint64_t window = 0;
        KeyHandler handler;
        ScheduledTask retry;
    };
    // Who the keyboard grab of this client is for.
    enum class Keyboard {
        // No grab: keys go to the focused window.
        free,
        // Frozen for a trigger, until a key monitor's grab takes it.
        held,
        // Grabbed for the key monitor `grabOwner_`.
        monitor,
    };
    // A key that came under the grab, for the monitor it was meant for: the
    // one holding the grab then, or whichever took the hold it came in.
    struct HeldKey {
        PieKeyEvent event;
        std::optional<MonitorToken> monitor;
        std::uint64_t hold = 0;
        // The modifiers once the key has moved, and the grab it came under.
        std::uint64_t modifierFlags = 0;
        std::uint64_t session = 0;
    };

    static Display* display();
    void tryGrab(MonitorToken token, int attemptsLeft);
    // The hold's key monitor is `token`; the keyboard stays frozen until its
    // grab is taken.
    void takeHold(MonitorToken token);
    void endHold(std::uint64_t hold);
    // Lets go of the grab: what the server kept goes where it would have.
    void letGoOfKeyboard();
    // The same once the keys that came under the grab have all been read: a
    // trigger among them holds the keyboard for its pie instead.
    void releaseKeyboard();
    // Sends the server a note that comes back after every event it sent
    // before; false when it cannot.
    bool askForDrainNote(std::uint64_t hold);
    // From here on every key comes here in order, and these are held.
    void startSession(std::uint64_t modifierFlags);
    void ensureEventFilter();
    void postModifierChange();
    void handleCoreKey(const void* event, bool press);
    void deliver(const HeldKey& key);
    void tellModifierMonitors(std::uint64_t flags);
    std::uint64_t modifierFlagsAfter(unsigned keycode, unsigned coreState, bool press) const;
    static bool setBackground(xcb_connection_t* connection, std::uint32_t window, const QImage& frame);
    std::uint32_t blurAtom(xcb_connection_t* connection) const;

    std::shared_ptr<Scheduler> scheduler_;
    MonitorToken nextToken_ = 1;
    std::map<MonitorToken, KeyMonitor> keyMonitors_;
    std::map<MonitorToken, ModifierHandler> modifierMonitors_;
    std::map<MonitorToken, std::unique_ptr<QObject>> screenObservers_;
    Keyboard keyboard_ = Keyboard::free;
    MonitorToken grabOwner_ = 0;
    // The latest hold, whether its trigger's turn is still to come, and the
    // key monitors that took the latest few.
    std::uint64_t hold_ = 0;
    bool holdPending_ = false;
    std::map<std::uint64_t, MonitorToken> holdTakers_;
    // Counts the stretches during which every key comes here.
    std::uint64_t session_ = 0;
    // The modifiers as the keys handed on so far leave them, while they all
    // come here.
    std::optional<std::uint64_t> orderedModifiers_;
    // The window the drain notes are sent to, and their type.
    std::uint32_t noteWindow_ = 0;
    std::uint32_t noteType_ = 0;
    // Core modifier bits of each modifier key; empty until read.
    std::map<unsigned, unsigned> modifierKeys_;
    // The windows key monitors were added for: keys for them are the pie's.
    std::set<std::uint64_t> pieWindows_;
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
