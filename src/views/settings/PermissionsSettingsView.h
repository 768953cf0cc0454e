#pragma once

#include <functional>

#include <QScrollArea>

#include "models/AppLanguage.h"
#include "services/shell/PermissionNeeds.h"
#include "views/design/Binding.h"

namespace quillet {

class DSFieldButton;
class DSSectionHeader;
class LocalizationStore;
class NarrowStacking;
class OpenAtLoginState;
class PermissionAccessCard;
class PermissionsMonitor;
class PopUpPickerBase;
class SettingsRow;
class SettingsSwitch;

// The program-wide preferences: the live permission card, the interface
// language and opening at login, haptic feedback where the desktop can give
// it, and the backup of the whole configuration. Language and haptics are values of the edited configuration
// and arrive as bindings; export and import are the window's actions. The
// open-at-login switch shows the login item as it is on disk. The content
// scrolls vertically and stays at the leading edge; its window decides the
// direction it is laid out in.
class PermissionsSettingsView final : public QScrollArea {
    Q_OBJECT
public:
    PermissionsSettingsView(LocalizationStore& localizer, PermissionsMonitor& monitor, Binding<AppLanguage> appLanguage,
                            Binding<bool> hapticFeedbackEnabled, std::function<void()> onExportSettings,
                            std::function<void()> onImportSettings, bool hapticFeedbackAvailable,
                            PermissionNeeds::Reader neededGrants = nullptr, QWidget* parent = nullptr);

    // Re-reads the bindings, and what the edited menus need.
    void refresh();

    PermissionAccessCard* permissionCard() const { return card_; }
    PopUpPickerBase* languagePicker() const { return languagePicker_; }
    SettingsSwitch* openAtLoginSwitch() const { return openAtLoginSwitch_; }
    SettingsSwitch* hapticSwitch() const { return hapticSwitch_; }
    SettingsRow* hapticRow() const { return hapticRow_; }
    DSFieldButton* exportButton() const { return exportButton_; }
    DSFieldButton* importButton() const { return importButton_; }
    SettingsRow* languageRow() const { return languageRow_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeGeneralCard(Binding<AppLanguage> appLanguage);
    QWidget* makeMenuAndBackupCard(Binding<bool> hapticFeedbackEnabled, bool hapticFeedbackAvailable,
                                   std::function<void()> onExportSettings, std::function<void()> onImportSettings);
    void retranslate();

    LocalizationStore& localizer_;
    OpenAtLoginState* openAtLogin_;
    DSSectionHeader* privacyHeader_;
    PermissionAccessCard* card_;
    DSSectionHeader* generalHeader_;
    SettingsRow* languageRow_;
    PopUpPickerBase* languagePicker_;
    SettingsRow* openAtLoginRow_;
    SettingsSwitch* openAtLoginSwitch_;
    DSSectionHeader* menuAndBackupHeader_;
    SettingsRow* hapticRow_;
    SettingsSwitch* hapticSwitch_;
    SettingsRow* configurationRow_;
    DSFieldButton* exportButton_;
    DSFieldButton* importButton_;
    NarrowStacking* backupStacking_;
};

}  // namespace quillet
