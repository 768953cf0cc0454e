#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include "models/HeldTrigger.h"
#include "models/PieConfiguration.h"
#include "services/l10n/L10nKey.h"
#include "services/settings/BackupAlert.h"
#include "services/settings/ConfigSaveDebouncer.h"
#include "services/settings/SettingsDetailRoute.h"

namespace quillet {

class ConfigManager;
class HeldTriggers;
class LocalizationStore;
class Scheduler;
class SettingsFileDialogs;

// Everything the settings window edits, without a widget: the edited copy of
// the configuration, which menu or application is selected, which panes are
// open, the save 0.22 s after the last edit, the take-over of configurations
// the store announces, the operations on menus and command sets, and export
// and import. Views read it and call it; it tells them with `changed` after
// each step, once. Main thread only.
class SettingsState final : public QObject {
    Q_OBJECT

public:
    // A menu as the lists of other menus show it.
    struct MenuTarget {
        QUuid id;
        QString title;
        bool operator==(const MenuTarget&) const = default;
    };

    // Starts from the store's configuration with its first menu selected.
    SettingsState(ConfigManager& store, LocalizationStore& localizer, std::shared_ptr<Scheduler> scheduler,
                  std::shared_ptr<SettingsFileDialogs> dialogs, QObject* parent = nullptr);
    ~SettingsState() override;

    // The edited copy. Every edit goes through setConfig, which saves it after
    // the pause and hands a new language to the interface at once.
    const PieConfiguration& config() const { return *config_; }
    // The same, shared: it stays as it is whatever is edited after. Every
    // change of the copy is a new one, so two are the same copy when they
    // are the same pointer.
    const std::shared_ptr<const PieConfiguration>& configSnapshot() const { return config_; }
    void setConfig(PieConfiguration configuration);
    // Takes a new copy as it is given, unless it equals the copy.
    void setConfig(std::shared_ptr<const PieConfiguration> configuration);
    // Counts the changes of the edited copy: while it stays, so does the
    // copy, and a view that keeps one of its own need not read it again.
    std::uint64_t configRevision() const { return configRevision_; }

    const std::optional<QUuid>& selectedMenuId() const { return selectedMenuId_; }
    void setSelectedMenuId(const std::optional<QUuid>& menuId);
    const std::optional<QString>& selectedAppId() const { return selectedAppId_; }
    void setSelectedAppId(const std::optional<QString>& bundleIdentifier);
    bool showingPreferencesPane() const { return showingPreferencesPane_; }
    void setShowingPreferencesPane(bool showing);
    // The appearance drawer. Selecting another menu closes it.
    bool showAppearancePanel() const { return showAppearancePanel_; }
    void setShowAppearancePanel(bool open);

    // What another program holds that keeps `hotkey` from opening a menu,
    // as the triggers were last registered or checked; none while it works,
    // and never before followHeldTriggers().
    std::optional<TriggerHold> holdOf(const HotkeyConfig& hotkey) const;
    // Reads which triggers are held from `held`, and tells the views when
    // that changes, from now on.
    void followHeldTriggers(const HeldTriggers& held);

    const std::optional<BackupAlert>& backupAlert() const { return backupAlert_; }
    void dismissBackupAlert();
    // Tells in the window, unless it does already, that the store's
    // configuration is not on disk, while it is not.
    void tellIfNotOnDisk();

    // Hands a pending edit to the store now, or else writes again the
    // configuration the disk refused: when the window goes away.
    void flushPendingConfigSave();
    // The same, then waits until every save of the window's is written or
    // refused: when the program quits, and when the user tries again. Why
    // the store's configuration is not on disk, if it is not; the edits
    // then stay, as after any save the disk refuses, and a failure meanwhile
    // is left to the caller to tell.
    std::optional<QString> finishSaving();
    // The program quits without the edits that could not be saved.
    void discardUnsavedEdits();
    bool isSavePending() const { return saver_.isPending(); }
    // While true (a slider is being dragged) edits wait; they are saved
    // together after the usual pause once it turns false again.
    void holdConfigSaves(bool hold);

    // Routing of the detail column and the drawer.
    std::optional<std::size_t> menuIndex() const;
    SettingsDetailRoute detailRoute() const;
    bool drawerLayersExist() const;

    // A menu binding: reads the menu with `id`, or a fresh unsaved stand-in
    // once it is gone; writing replaces it, or does nothing once it is gone.
    Orbik menu(const QUuid& id) const;
    void setMenu(const QUuid& id, const Orbik& menu);

    // A menu's trackpad tap; giving it a count takes that count from any
    // other menu.
    std::int64_t trackpadFingerCount(const QUuid& menuId) const;
    void setTrackpadFingerCount(const QUuid& menuId, std::int64_t fingerCount);
    // Count → title of the other menu with that tap.
    std::map<std::int64_t, QString> trackpadFingerCountOwners(const QUuid& excludingMenuId) const;

    // Every menu but `editedMenuId`, in stored order, titled in the interface
    // language: the menus a style can be copied to.
    std::vector<MenuTarget> styleCopyTargets(const QUuid& editedMenuId) const;
    // Whether any menu but `editedMenuId` exists.
    bool hasOtherMenus(const QUuid& editedMenuId) const;
    // Copies the look of the menu with `fromMenuId`, as it is now, to the
    // menus in `toMenuIds`. Nothing happens when that menu is gone.
    void applySharedVisualSettings(const QUuid& fromMenuId, const QSet<QUuid>& toMenuIds);

    // The app-commands menu a command-set editor takes as reference: the
    // configuration's own, else a fresh template.
    Orbik appCommandsMenu() const;

    // Appends a new standard menu and selects it.
    void addMenu();
    // Removes a standard menu; built-in menus stay.
    void removeMenu(const QUuid& menuId);
    // Creates the application's command set when it has none; selects it.
    void addApp(const QString& bundleIdentifier);
    // Lets the user pick an application, then adds it.
    void chooseApp();
    // Removes the application's command set (any letter case); when it was
    // the selected one, the app-commands menu is selected instead.
    void removeApp(const QString& bundleIdentifier);

    // Export writes the stored configuration; import saves at once and
    // replaces the copy, with the first imported menu selected and the
    // preferences left open. Both report in backupAlert.
    void exportSettingsToFile();
    void importSettingsFromFile();

signals:
    // Something the views show has changed; sent once per step.
    void changed();

private:
    class Step;

    void replaceConfig(std::shared_ptr<const PieConfiguration> configuration);
    // Makes `configuration` the copy, with what is known of the old one forgotten.
    void takeCopy(std::shared_ptr<const PieConfiguration> configuration);
    std::optional<std::size_t> indexOfMenu(const QUuid& id) const;
    void save(std::shared_ptr<const PieConfiguration> configuration);
    // Tells, or withdraws once they are written, edits the disk refused.
    void tellNotSaved(const QString& reason);
    void withdrawNotSaved();
    void ownSaveLanded(const std::shared_ptr<const PieConfiguration>& saved, bool keptAsGiven);
    void storeAnnounced();
    void takeOverStoredConfiguration();
    void showAlert(BackupAlert::Kind kind, QString title, QString message);
    // Shows a failure to save, unless one of the same kind is on show.
    void showSaveFailure(const QString& reason, L10nKey title = L10nKey::saveFailedTitle,
                         L10nKey messageFormat = L10nKey::saveFailedMessageFormat);

    ConfigManager& store_;
    LocalizationStore& localizer_;
    std::shared_ptr<SettingsFileDialogs> dialogs_;
    ConfigSaveDebouncer saver_;
    QPointer<const HeldTriggers> heldTriggers_;

    std::shared_ptr<const PieConfiguration> config_;
    std::uint64_t configRevision_ = 0;
    std::optional<QUuid> selectedMenuId_;
    std::optional<QString> selectedAppId_;
    bool showingPreferencesPane_ = false;
    std::optional<BackupAlert> backupAlert_;
    bool showAppearancePanel_ = false;
    bool skipNextConfigSave_ = false;
    // The window's saves handed to the store and not yet written.
    int savesInFlight_ = 0;
    // The "Settings not saved" that tells of edits the disk refused, until
    // they are written.
    std::optional<QUuid> notSavedAlertId_;
    // While finishSaving waits, a failed save tells nothing itself: the
    // program asks the user instead.
    bool finishing_ = false;
    // Set while the store announces a save of the window's own: what was
    // saved, and whether the store kept it as it was (the time stamp aside).
    struct OwnSave {
        std::shared_ptr<const PieConfiguration> saved;
        bool keptAsGiven = false;
    };
    std::optional<OwnSave> announcedOwnSave_;
    // The last menu looked up in the copy, and where: an editor reads its
    // menu hundreds of times a change, and thousands of menus are too many
    // to go through each time. Forgotten with the copy.
    mutable std::optional<std::pair<QUuid, std::size_t>> lastMenuFound_;

    // Bookkeeping of the step in progress.
    int stepDepth_ = 0;
    bool stepChanged_ = false;
    std::optional<QUuid> menuIdAtStepStart_;
};

}  // namespace quillet
