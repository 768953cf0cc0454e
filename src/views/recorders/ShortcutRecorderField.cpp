#include "views/recorders/ShortcutRecorderField.h"

#include <QEvent>

#include "services/l10n/LocalizationStore.h"

namespace quillet {

ShortcutRecorderField::ShortcutRecorderField(LocalizationStore& localizer, L10nKey name, QWidget* parent)
    : RecorderFieldChrome(true, parent), localizer_(localizer), name_(name) {
    // Keyboard users reach the field with Tab and start it with Space.
    setFocusPolicy(Qt::StrongFocus);
    engine_.setField(this);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (engine_.isRecording()) engine_.stop();
        else engine_.start();
    });
    connect(&engine_, &HotkeyCaptureEngine::isRecordingChanged, this, [this](bool recording) {
        setRecording(recording);
        refresh();
    });
    connect(&localizer_, &LocalizationStore::languageChanged, this, [this] { refresh(); });
}

void ShortcutRecorderField::refresh() {
    setAccessibleName(localizer_.text(name_));
    setAccessibleDescription(engine_.isRecording() ? localizer_.text(L10nKey::pressKeyCombinationPrompt)
                                                   : accessibleValueText());
    refreshControls();
    // A longer value may need a wider or taller field.
    fitHeight();
    updateGeometry();
    update();
}

RecorderFieldChrome::Leading ShortcutRecorderField::leading() const {
    if (engine_.isRecording())
        return {u"record.circle.fill", Tone::accent, localizer_.text(L10nKey::pressKeyCombinationPrompt), Tone::accent,
                QString()};
    return {idleSymbol(), Tone::secondary, valueText(), hasValue() ? Tone::primary : Tone::secondary,
            compactValueText()};
}

void ShortcutRecorderField::hideEvent(QHideEvent* event) {
    engine_.stop();
    RecorderFieldChrome::hideEvent(event);
}

bool ShortcutRecorderField::event(QEvent* event) {
    // Keys typed into another window never reach this one, and the triggers
    // must not stay suspended while the user works elsewhere.
    if (event->type() == QEvent::WindowDeactivate) engine_.stop();
    return RecorderFieldChrome::event(event);
}

}  // namespace quillet
