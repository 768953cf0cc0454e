/*
 * Shows a menu's trigger and changes it. A captured key, Escape, the clear button and the presets
 * all go through setHotkey, which writes the binding and then refreshes the field. The view keeps
 * no copy of the trigger: text, width, note and button visibility are worked out from the binding
 * when asked for. The base class runs the capture engine and calls refreshControls as part of each
 * refresh, so both buttons must exist before the first one.
 */
#include "views/recorders/HotkeyRecorderView.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QHBoxLayout>

#include "extensions/SystemColors.h"
#include "services/l10n/LocalizationStore.h"
#include "services/triggers/HotkeyRecording.h"
#include "views/design/DS.h"
#include "views/design/FieldClearButton.h"
#include "views/design/SidebarAppMenuPickerChevronLabel.h"
#include "views/design/SymbolGlyphs.h"
#include "views/design/PullDownOverlay.h"

namespace quillet {

HotkeyRecorderView::HotkeyRecorderView(Binding<HotkeyConfig> hotkey, bool seesFnKey, LocalizationStore& localizer,
                                       QWidget* parent)
    : ShortcutRecorderField(localizer, L10nKey::hotkey, parent), hotkey_(std::move(hotkey)), seesFnKey_(seesFnKey) {
    row()->addStretch(1);
    clearButton_ = new FieldClearButton(localizer, [this] { setHotkey(HotkeyRecording::unassigned); });
    clearButton_->setField(this);
    row()->addWidget(clearButton_, 0, Qt::AlignVCenter);

    auto* chevron = new SidebarAppMenuPickerChevronLabel(false);
    presetsButton_ = chevron;
    presetsMenu_ = new PullDownOverlay(QString(), [this] { return presetEntries(); }, nullptr, chevron);
    presetsMenu_->setCursor(Qt::PointingHandCursor);
    presetsMenu_->setGeometry(chevron->rect());
    row()->addWidget(chevron, 0, Qt::AlignVCenter);

    // These two come last and cannot move to the base constructor: refresh() calls virtual
    // functions that this class overrides, and they use the buttons created above.
    configureEngine();
    refresh();
}

void HotkeyRecorderView::configureEngine() {
    engine().onCaptured = [this](std::int64_t keyCode, std::int64_t carbonModifiers, bool fnHeld) {
        // The engine still counts as recording here, so this refresh keeps the prompt; the new
        // trigger appears with the refresh that follows when the recording ends.
        setHotkey(HotkeyRecording::fromCapture({keyCode, carbonModifiers, fnHeld}));
    };
    // Here Escape clears the trigger rather than cancelling the recording.
    engine().onEscape = [this] { setHotkey(HotkeyRecording::unassigned); };
}

void HotkeyRecorderView::setHotkey(const HotkeyConfig& hotkey) {
    hotkey_.set(hotkey);
    refresh();
}

QSize HotkeyRecorderView::sizeHint() const {
    const QSize least = ShortcutRecorderField::sizeHint();
    // widthShowing counts each control it is given, visible or not, so the clear button is passed
    // only when there is a trigger to clear. The base width of 200 is the floor: a need of 150
    // gives 200, a need of 260 gives 260.
    const int needed = hasValue() ? widthShowing(valueText(), {clearButton_, presetsButton_})
                                  : widthShowing(valueText(), {presetsButton_});
    return {std::max(least.width(), needed), least.height()};
}

QString HotkeyRecorderView::valueText() const { return hotkey_.get().displayString(localizer().language()); }

void HotkeyRecorderView::setHeldElsewhere(HeldTriggers::Reader holdOf) {
    holdOf_ = std::move(holdOf);
    refresh();
}

// The Fn check comes first, so a trigger that fails both tests gets only that note. Without a
// reader in holdOf_ the trigger counts as not held elsewhere.
QString HotkeyRecorderView::cannotWorkNote() const {
    const HotkeyConfig& hotkey = hotkey_.get();
    if (HotkeyRecording::cannotWorkHere(hotkey, seesFnKey_)) return localizer().text(L10nKey::fnTriggerCannotWork);
    if (const auto hold = holdOf_ ? holdOf_(hotkey) : std::nullopt) return localizer().text(HeldTriggers::noteOf(*hold));
    return {};
}

QString HotkeyRecorderView::accessibleValueText() const {
    const QString note = cannotWorkNote();
    return note.isEmpty() ? valueText() : valueText() + u'\n' + note;
}

// With both buttons hidden during a recording, textArea() finds no control and the prompt gets the
// full width.
void HotkeyRecorderView::refreshControls() {
    const bool recording = engine().isRecording();
    clearButton_->setVisible(!recording && hasValue());
    clearButton_->setToolTip(localizer().text(L10nKey::reset));
    presetsButton_->setVisible(!recording);
    // The name says what the button does; the note on what the menu holds
    // is read after it.
    const QString note = localizer().text(L10nKey::commandTabRecordingNote);
    presetsMenu_->setAccessibilityLabel(localizer().text(L10nKey::hotkeyPresets));
    presetsMenu_->setAccessibleDescription(note);
    presetsMenu_->setToolTip(note);
}

std::vector<PullDownMenuEntry> HotkeyRecorderView::presetEntries() {
    std::vector<PullDownMenuEntry> entries;
    const QIcon switcher = SymbolGlyphs::icon(u"arrow.left.arrow.right", QFontMetricsF(DS::Typography::body()).height(),
                                              SystemColors::primaryLabel(palette()));
    for (const HotkeyConfig& preset : HotkeyRecording::switcherPresets) {
        entries.push_back({preset.displayString(localizer().language()), switcher, [this, preset] { setHotkey(preset); }});
    }
    entries.push_back({});
    for (const std::int64_t keyCode : HotkeyRecording::offeredKeyPresets(seesFnKey_)) {
        entries.push_back({HotkeyConfig::keyCodeToString(keyCode), QIcon(), [this, keyCode] {
                               // The current trigger is read when the entry is chosen, not when
                               // the menu is built, so the key is applied to whatever the binding
                               // holds by then.
                               setHotkey(HotkeyRecording::applyingKeyPreset(hotkey_.get(), keyCode));
                           }});
    }
    return entries;
}

}  // namespace quillet
