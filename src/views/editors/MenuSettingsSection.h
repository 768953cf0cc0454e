#pragma once

#include <cstdint>

#include <QWidget>

#include "views/design/DSPopUpPicker.h"
#include "views/editors/MenuEditorServices.h"
#include "views/panes/SettingsPaneContexts.h"

namespace quillet {

class DSLabel;
class HotkeyRecorderView;
class LocalizationStore;
class MenuRunningAppsExclusions;
class SettingsRow;

// The upper part of the menu editor: a section header and a card that
// depend on the menu's kind. Every kind has the hotkey and the trackpad tap;
// the running-apps menu adds its exclusions, and the app-commands menu a
// two-line note under the card. Built in the interface language of the moment.
class MenuSettingsSection final : public QWidget {
    Q_OBJECT
public:
    MenuSettingsSection(const MenuEditorContext& context, LocalizationStore& localizer,
                        const MenuEditorServices& services, QWidget* parent = nullptr);

    // Re-reads the hotkey, the tap's choices and the exclusions.
    void refresh();

    HotkeyRecorderView* hotkeyRecorder() const { return hotkeyRecorder_; }
    // Under the hotkey's title, shown only for a trigger that cannot fire here.
    DSLabel* hotkeyNote() const { return hotkeyNote_; }
    DSPopUpPicker<std::int64_t>* trackpadPicker() const { return trackpadPicker_; }
    SettingsRow* trackpadRow() const { return trackpadRow_; }
    // Only for the running-apps menu.
    MenuRunningAppsExclusions* exclusions() const { return exclusions_; }
    // Only for the app-commands menu.
    QWidget* appCommandsFootnote() const { return footnote_; }

private:
    std::vector<DSPopUpPicker<std::int64_t>::Option> trackpadOptions() const;
    void refreshHotkeyNote();

    MenuEditorContext context_;
    LocalizationStore& localizer_;
    HotkeyRecorderView* hotkeyRecorder_ = nullptr;
    DSLabel* hotkeyNote_ = nullptr;
    DSPopUpPicker<std::int64_t>* trackpadPicker_ = nullptr;
    SettingsRow* trackpadRow_ = nullptr;
    MenuRunningAppsExclusions* exclusions_ = nullptr;
    QWidget* footnote_ = nullptr;
};

}  // namespace quillet
