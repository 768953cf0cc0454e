#include "views/recorders/KeystrokeRecorderView.h"

#include <QHBoxLayout>

#include "models/HotkeyConfig.h"
#include "services/l10n/LocalizationStore.h"
#include "services/triggers/KeystrokeRecording.h"

namespace quillet {

KeystrokeRecorderView::KeystrokeRecorderView(Binding<std::int64_t> keyCode, Binding<std::int64_t> modifiers,
                                             LocalizationStore& localizer, QWidget* parent)
    : ShortcutRecorderField(localizer, L10nKey::keyCombination, parent), keyCode_(std::move(keyCode)),
      modifiers_(std::move(modifiers)) {
    row()->addStretch(1);
    engine().onCaptured = [this](std::int64_t keyCode, std::int64_t carbonModifiers, bool fnHeld) {
        const auto keystroke = KeystrokeRecording::fromCapture({keyCode, carbonModifiers, fnHeld});
        keyCode_.set(keystroke.keyCode);
        modifiers_.set(keystroke.modifiers);
        refresh();
    };
    // Escape only ends the recording: the keystroke stays as it was. It is
    // also how the keyboard leaves a recording, since Tab is recorded.
    engine().onEscape = nullptr;
    engine().tabKeys = RecordingTabKeys::record;
    refresh();
}

QString KeystrokeRecorderView::valueText() const {
    return HotkeyConfig::keystrokeDisplayString(keyCode_.get(), modifiers_.get(), localizer().language());
}

bool KeystrokeRecorderView::hasValue() const { return !KeystrokeRecording::isEmpty(keyCode_.get(), modifiers_.get()); }

}  // namespace quillet
