#include "views/editors/MenuSettingsSection.h"

#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "services/editors/MenuTrackpadGestureOptions.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/SettingsCard.h"
#include "views/design/SettingsRow.h"
#include "views/design/SettingsRowDivider.h"
#include "views/editors/MenuRunningAppsExclusions.h"
#include "views/recorders/HotkeyRecorderView.h"

namespace quillet {

namespace {

L10nKey headerKey(OrbikKind kind) {
    switch (kind) {
    case OrbikKind::standard: return L10nKey::sectionOpenWith;
    case OrbikKind::runningApps: return L10nKey::sectionRunningApps;
    case OrbikKind::appCommands: return L10nKey::sectionAppCommands;
    }
    return L10nKey::sectionOpenWith;
}

DSLabel* footnoteLine(const QString& text) {
    auto* label = new DSLabel(text, DS::Typography::label(), &SystemColors::secondaryLabel);
    label->setWordWrap(true);
    return label;
}

}  // namespace

MenuSettingsSection::MenuSettingsSection(const MenuEditorContext& context, LocalizationStore& localizer,
                                         const MenuEditorServices& services, QWidget* parent)
    : QWidget(parent), context_(context), localizer_(localizer) {
    const OrbikKind kind = context_.menu.get().kind;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DS::Metrics::spacingS);
    layout->addWidget(new DSSectionHeader(localizer_.text(headerKey(kind)), DS::Metrics::sectionHeaderTopInset));

    auto* rows = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(DS::Metrics::spacingS);

    // The recorder writes the whole trigger, a reset included; several menus
    // may share one, which the shell sorts out when the key is pressed.
    const Binding<Orbik> menu = context_.menu;
    hotkeyRecorder_ = new HotkeyRecorderView(
        Binding<HotkeyConfig>{[menu] { return menu.get().hotkey; },
                              [menu](const HotkeyConfig& hotkey) {
                                  Orbik next = menu.get();
                                  next.hotkey = hotkey;
                                  menu.set(next);
                              }},
        services.seesFnKey, localizer_);
    hotkeyRecorder_->setHeldElsewhere(context_.holdOf);
    // Wider than the row's other controls where the window has the room and
    // the trigger needs it, so that its keys show whole.
    hotkeyRecorder_->setMinimumWidth(DS::Metrics::settingsControlWidth);
    hotkeyRecorder_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A trigger that cannot fire here (one brought in by an imported file,
    // or one another program holds) says so under the title; the field
    // reads the same to a screen reader.
    auto* hotkeyRow = new SettingsRow(localizer_.text(L10nKey::hotkey), QString(), hotkeyRecorder_);
    hotkeyNote_ = hotkeyRow->subtitleLabel();
    refreshHotkeyNote();
    rowsLayout->addWidget(hotkeyRow);
    rowsLayout->addWidget(new SettingsRowDivider);

    trackpadPicker_ = new DSPopUpPicker<std::int64_t>(context_.trackpadFingerCount, trackpadOptions(),
                                                       DS::Metrics::settingsControlWidth,
                                                       localizer_.text(L10nKey::trackpadGesture));
    trackpadRow_ = new SettingsRow(localizer_.text(L10nKey::trackpadGesture), std::nullopt, trackpadPicker_);
    trackpadRow_->setToolTip(localizer_.text(L10nKey::trackpadGestureHelp));
    rowsLayout->addWidget(trackpadRow_);

    if (kind == OrbikKind::runningApps) {
        rowsLayout->addWidget(new SettingsRowDivider);
        exclusions_ = new MenuRunningAppsExclusions(menu, localizer_, services.chooseApplicationToExclude,
                                                    services.itemEnvironment.installedAppName, services.namesakes);
        rowsLayout->addWidget(exclusions_);
    }
    layout->addWidget(new SettingsCard(rows, true));

    if (kind == OrbikKind::appCommands) {
        footnote_ = new QWidget;
        auto* lines = new QVBoxLayout(footnote_);
        lines->setContentsMargins(DS::Metrics::spacingM, 0, DS::Metrics::spacingM, 0);
        lines->setSpacing(DS::Metrics::spacingXXS);
        lines->addWidget(footnoteLine(localizer_.text(L10nKey::appCommandsDescription)));
        lines->addWidget(footnoteLine(localizer_.text(L10nKey::appCommandsFootnote)));
        layout->addWidget(footnote_);
    }
    // As high as its content at the width it gets: wrapped notes take more
    // lines in a narrow window.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

std::vector<DSPopUpPicker<std::int64_t>::Option> MenuSettingsSection::trackpadOptions() const {
    std::vector<DSPopUpPicker<std::int64_t>::Option> options;
    for (auto& option : MenuTrackpadGestureOptions::options(context_.trackpadFingerCountOwners(),
                                                            localizer_.language(),
                                                            localizer_.text(L10nKey::trackpadGestureOff)))
        options.push_back({option.value, option.title});
    return options;
}

void MenuSettingsSection::refreshHotkeyNote() {
    const QString note = hotkeyRecorder_->cannotWorkNote();
    hotkeyNote_->setText(note);
    hotkeyNote_->setVisible(!note.isEmpty());
}

void MenuSettingsSection::refresh() {
    hotkeyRecorder_->refresh();
    refreshHotkeyNote();
    // Another menu may have taken a count or been renamed meanwhile.
    trackpadPicker_->setOptions(trackpadOptions());
    if (exclusions_) exclusions_->refresh();
}

}  // namespace quillet
