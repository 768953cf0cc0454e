#include "views/recorders/HotkeyCaptureEngine.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "logging/PieLog.h"

namespace quillet {

HotkeyCaptureEngine::HotkeyCaptureEngine(TriggerSuspension& suspension, QObject* parent)
    : QObject(parent), suspension_(suspension) {}

HotkeyCaptureEngine::~HotkeyCaptureEngine() {
    // Without signals: observers may be half destroyed along with the owner.
    QSignalBlocker quiet(this);
    stop();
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
    application->installEventFilter(this);
    filtering_ = true;
    suspensionHold_ = TriggerSuspension::Hold(suspension_);
}

void HotkeyCaptureEngine::stop() {
    if (!recording_) return;
    if (filtering_) {
        if (auto* application = QCoreApplication::instance()) application->removeEventFilter(this);
        filtering_ = false;
    }
    fnState_ = {};
    suspensionHold_.release();
    setRecording(false);
}

void HotkeyCaptureEngine::setRecording(bool recording) {
    recording_ = recording;
    emit isRecordingChanged(recording);
}

bool HotkeyCaptureEngine::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // Read-only: the press that follows is the one that counts. Accepting
        // the override keeps window shortcuts from taking the key first.
        FnGlobeRecordingState probe = fnState_;
        const auto outcome = readRecordingKey({RecordingKeyEvent::Type::press, key->nativeScanCode(),
                                               key->nativeModifiers()},
                                              probe);
        if (outcome.kind == RecordingKeyOutcome::Kind::passOn) return false;
        event->accept();
        return true;
    }

    const RecordingKeyEvent read{type == QEvent::KeyPress ? RecordingKeyEvent::Type::press
                                                          : RecordingKeyEvent::Type::release,
                                 key->nativeScanCode(), key->nativeModifiers()};
    const RecordingKeyOutcome outcome = readRecordingKey(read, fnState_);
    switch (outcome.kind) {
    case RecordingKeyOutcome::Kind::passOn:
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
            if (recording_ && number == recordingNumber_) stop();
        },
        Qt::QueuedConnection);
}

}  // namespace quillet
