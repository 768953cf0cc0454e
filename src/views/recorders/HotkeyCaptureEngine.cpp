#include "views/recorders/HotkeyCaptureEngine.h"

#include <utility>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include "logging/PieLog.h"
#include "platform/Platform.h"

namespace quillet {

HotkeyCaptureEngine::HotkeyCaptureEngine(TriggerSuspension& suspension, std::shared_ptr<Scheduler> scheduler,
                                         std::shared_ptr<KeyboardGrab> keyboard, QObject* parent)
    : QObject(parent), suspension_(suspension), scheduler_(std::move(scheduler)), keyboard_(std::move(keyboard)) {}

HotkeyCaptureEngine::~HotkeyCaptureEngine() {
    // Without signals: observers may be half destroyed along with the owner.
    QSignalBlocker quiet(this);
    stop();
    endReleaseWait();
}

void HotkeyCaptureEngine::start() {
    if (recording_) return;
    setRecording(true);
    auto* application = QCoreApplication::instance();
    if (!application) {
        setRecording(false);
        return;
    }
    ++recordingNumber_;
    fnState_ = {};
    // A wait left from the last recording ends: this one holds the triggers.
    releaseLimit_.cancel();
    capturedKeys_.reset();
    if (!filtering_) application->installEventFilter(this);
    filtering_ = true;
    if (!suspensionHold_.isHolding()) suspensionHold_ = TriggerSuspension::Hold(suspension_);
    // A wait left from the last recording still has the keyboard, unless
    // another field's recording has taken it over since.
    if (!keyboardHold_.isHolding()) takeKeyboard();
}

void HotkeyCaptureEngine::takeKeyboard() {
    std::shared_ptr<KeyboardGrab> keyboard = keyboard_;
    if (!keyboard && Platform::isInstalled()) keyboard = Platform::shared().keyboardGrab;
    if (!keyboard || !field_ || !field_->isVisible()) return;
    const WId window = field_->window()->internalWinId();
    if (!window) return;
    // As a click elsewhere in the program: the user has gone on, with nothing
    // recorded, and the keys a release wait follows go up where this program
    // no longer sees them.
    KeyboardGrab::Hold hold = keyboard->take(window, [this] {
        if (recording_) stop();
        else endReleaseWait();
    });
    // Refused, the recording goes on with the keys that reach the window.
    if (!hold.isHolding()) return;
    keyboardHold_ = std::move(hold);
    heldKeyboard_ = std::move(keyboard);
}

void HotkeyCaptureEngine::letGo() {
    suspensionHold_.release();
    keyboardHold_.release();
    heldKeyboard_ = nullptr;
}

void HotkeyCaptureEngine::stop() { finish(false); }

void HotkeyCaptureEngine::finish(bool waitForRelease) {
    if (!recording_) return;
    fnState_ = {};
    if (waitForRelease && capturedKeys_ && !capturedKeys_->isReleased()) waitForReleaseWithin(releaseWaitLimit);
    else endReleaseWait();
    setRecording(false);
}

void HotkeyCaptureEngine::waitForReleaseWithin(double seconds) {
    // Only the triggers and the keyboard come back at the limit: the held
    // key's repeats and release are still kept from the field until they are
    // over.
    auto expire = [this, number = recordingNumber_] {
        if (!recording_ && number == recordingNumber_) letGo();
    };
    std::shared_ptr<Scheduler> scheduler = scheduler_;
    if (!scheduler && Platform::isInstalled()) scheduler = Platform::shared().scheduler;
    if (scheduler) releaseLimit_ = scheduler->postAfter(seconds, std::move(expire));
    else QTimer::singleShot(int(seconds * 1000), this, std::move(expire));
}

void HotkeyCaptureEngine::endReleaseWait() {
    releaseLimit_.cancel();
    capturedKeys_.reset();
    if (filtering_) {
        if (auto* application = QCoreApplication::instance()) application->removeEventFilter(this);
        filtering_ = false;
    }
    letGo();
}

void HotkeyCaptureEngine::setRecording(bool recording) {
    recording_ = recording;
    emit isRecordingChanged(recording);
}

bool HotkeyCaptureEngine::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationStateChange) {
        // Keys go to another program now: those still followed may go up
        // unseen, and nothing of their hold comes here any more.
        if (!recording_ &&
            static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
            endReleaseWait();
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonPress) {
        // The click goes on to where it was aimed.
        if (recording_ && field_ && watched->isWidgetType() && watched != field_ &&
            !field_->isAncestorOf(static_cast<QWidget*>(watched)))
            stop();
        return QObject::eventFilter(watched, event);
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    const RecordingKeyEvent read{type == QEvent::KeyRelease ? RecordingKeyEvent::Type::release
                                                            : RecordingKeyEvent::Type::press,
                                 key->nativeScanCode(), key->nativeModifiers()};
    const bool ofCapturedKey = capturedKeys_ && capturedKeys_->isOfCapturedKey(read);
    // Releases the toolkit makes up between auto-repeated presses are no
    // key going up.
    if (capturedKeys_ && type != QEvent::ShortcutOverride && !(type == QEvent::KeyRelease && key->isAutoRepeat()))
        capturedKeys_->read(read);
    if (!recording_) {
        if (capturedKeys_ && capturedKeys_->isReleased()) endReleaseWait();
        // Other keys go where they always go. The captured key's repeats
        // (X11 delivers them as fresh presses) and its release would reach
        // the focused field, a button: a Space among them clicks it into a
        // recording of whatever is pressed next. Accepting the override lets
        // the press come here to be dropped.
        if (!ofCapturedKey) return false;
        event->accept();
        return true;
    }
    if (type == QEvent::ShortcutOverride) {
        // Read-only: the press that follows is the one that counts. Accepting
        // the override keeps window shortcuts from taking the key first.
        FnGlobeRecordingState probe = fnState_;
        const auto outcome = readRecordingKey(read, probe, tabKeys);
        if (outcome.kind == RecordingKeyOutcome::Kind::passOn || outcome.kind == RecordingKeyOutcome::Kind::moveFocus)
            return false;
        event->accept();
        return true;
    }

    const RecordingKeyOutcome outcome = readRecordingKey(read, fnState_, tabKeys);
    switch (outcome.kind) {
    case RecordingKeyOutcome::Kind::passOn:
        return false;
    case RecordingKeyOutcome::Kind::moveFocus:
        // The key walks the focus on as anywhere else; the recording, which
        // the field would no longer show, ends with the trigger unchanged.
        stop();
        return false;
    case RecordingKeyOutcome::Kind::swallow:
        return true;
    case RecordingKeyOutcome::Kind::refuse:
        qCWarning(PieLog::hotkey(), "key with X keycode %u has no virtual key code; not recorded", read.xKeycode);
        return true;
    case RecordingKeyOutcome::Kind::escape:
        deliverLater([this] {
            if (onEscape) onEscape();
        });
        return true;
    case RecordingKeyOutcome::Kind::capture:
        if (!capturedKeys_) capturedKeys_.emplace(outcome.key);
        deliverLater([this, captured = outcome.key] {
            if (onCaptured) onCaptured(captured.keyCode, captured.carbonModifiers, captured.fnHeld);
        });
        return true;
    }
    return false;
}

void HotkeyCaptureEngine::deliverLater(std::function<void()> deliver) {
    // A second key pressed before the first is delivered would otherwise
    // arrive after the recording ended and overwrite what it recorded.
    QMetaObject::invokeMethod(
        this,
        [this, number = recordingNumber_, deliver = std::move(deliver)] {
            if (!recording_ || number != recordingNumber_) return;
            deliver();
            if (recording_ && number == recordingNumber_) finish(true);
        },
        Qt::QueuedConnection);
}

}  // namespace quillet
