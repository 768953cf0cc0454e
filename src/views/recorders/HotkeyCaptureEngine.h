#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/KeyboardGrab.h"
#include "platform/Scheduler.h"
#include "services/triggers/ShortcutCapture.h"
#include "services/triggers/TriggerSuspension.h"

namespace quillet {

// Records one key combination from the key events that reach this
// application. While recording, an application-wide event filter keeps every
// key press and release (modifier keys aside) from the focused control and
// from shortcuts, and Quillet's own global triggers are suspended, so a
// combination that is also a menu's trigger reaches the field. The window of
// the field that records takes the whole keyboard meanwhile, so a
// combination the window manager or another program holds reaches it too;
// where the system refuses that, such a combination is not seen.
//
// The first key pressed is delivered to `onCaptured`, Escape to `onEscape`,
// each on a later turn of the event loop; the recording ends right after the
// delivery, so the receiver still sees isRecording() true. Tab or Shift-Tab
// alone is recorded or, as `tabKeys` says, ends the recording undelivered
// and moves the focus on. A click anywhere but on the field ends the
// recording too, on another program's window or the desktop as well. After
// a delivered key, until every key of its combination is up, the key's own
// presses, repeats and release reach no control (a Space would click the
// field into the next recording), and the triggers
// stay suspended and the keyboard taken, for at most releaseWaitLimit: a
// trigger on the combination just recorded, or the other program's binding
// of it, would otherwise take the held key's auto-repeat and act on it. A
// click outside Quillet ends that wait at once; a recording that starts
// meanwhile, in this field or another, takes the keyboard over. One engine
// per recording field. Main thread only.
class HotkeyCaptureEngine final : public QObject {
    Q_OBJECT
public:
    using CapturedCallback = std::function<void(std::int64_t keyCode, std::int64_t carbonModifiers, bool fnHeld)>;

    // Long enough to let go of a combination, short enough that a release
    // the application never saw costs little.
    static constexpr double releaseWaitLimit = 3.0;

    // Without a scheduler or a keyboard, the installed platform's serve: its
    // scheduler runs the wait's limit.
    explicit HotkeyCaptureEngine(TriggerSuspension& suspension = TriggerSuspension::shared(),
                                 std::shared_ptr<Scheduler> scheduler = nullptr,
                                 std::shared_ptr<KeyboardGrab> keyboard = nullptr, QObject* parent = nullptr);
    ~HotkeyCaptureEngine() override;

    CapturedCallback onCaptured;
    std::function<void()> onEscape;
    RecordingTabKeys tabKeys = RecordingTabKeys::walkFocus;

    bool isRecording() const { return recording_; }

    // The field that records, whose window takes the keyboard and outside
    // which a click ends the recording; without one, neither happens.
    void setField(QWidget* field) { field_ = field; }

    // Begins a recording unless one runs.
    void start();
    // Ends a running recording; does nothing when idle.
    void stop();

signals:
    void isRecordingChanged(bool isRecording);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setRecording(bool recording);
    // Ends a running recording; with `waitForRelease` the triggers and the
    // captured key stay away until the captured keys are up.
    void finish(bool waitForRelease);
    void waitForReleaseWithin(double seconds);
    void endReleaseWait();
    void takeKeyboard();
    // Gives the triggers and the keyboard back.
    void letGo();
    // Runs `deliver` on a later turn, then ends the recording, unless this
    // recording has ended by then.
    void deliverLater(std::function<void()> deliver);

    TriggerSuspension& suspension_;
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<KeyboardGrab> keyboard_;
    QPointer<QWidget> field_;
    bool recording_ = false;
    bool filtering_ = false;
    // Tells a delivery which recording it belongs to.
    std::uint64_t recordingNumber_ = 0;
    FnGlobeRecordingState fnState_;
    TriggerSuspension::Hold suspensionHold_;
    // The keyboard this engine has taken, kept for as long as its hold.
    std::shared_ptr<KeyboardGrab> heldKeyboard_;
    KeyboardGrab::Hold keyboardHold_;
    // The first key captured in this recording, followed until it is up.
    std::optional<CapturedKeysRelease> capturedKeys_;
    ScheduledTask releaseLimit_;
};

}  // namespace quillet
