#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "platform/Scheduler.h"
#include "platform/Workspace.h"
#include "services/shell/AppCommandsService.h"
#include "services/shell/HotkeyTriggers.h"
#include "services/shell/MainMenuModel.h"
#include "services/shell/PermissionsOnboarding.h"
#include "services/shell/PermissionsSnapshot.h"
#include "services/shell/PieMenuWindow.h"
#include "services/shell/SettingsWindow.h"
#include "services/shell/SnippetPreview.h"
#include "services/shell/StartupTrayCheck.h"
#include "services/shell/TrayIcon.h"
#include "services/shell/TrayIconStatus.h"
#include "services/shell/TrackpadTriggers.h"
#include "services/shell/TriggerRouter.h"

namespace quillet {

class ConfigManager;
class Permissions;
class PermissionsMonitor;
class QtTranslations;

// Starts everything in order, owns the shell's run-time objects (triggers,
// pie, status item, settings and onboarding windows, observers), routes
// triggers and choices through its TriggerRouter, and gives the system its
// shortcuts back when the program quits. Main thread only.
class AppDelegate final : public QObject {
    Q_OBJECT

public:
    // Everything the delegate makes or talks to; tests pass fakes.
    struct Environment {
        std::shared_ptr<Scheduler> scheduler;
        std::shared_ptr<Workspace> workspace;
        std::shared_ptr<Permissions> permissions;
        ConfigManager* config = nullptr;
        PermissionsMonitor* permissionsMonitor = nullptr;
        std::function<std::unique_ptr<HotkeyTriggers>()> makeHotkeys;
        std::unique_ptr<TrackpadTriggers> trackpad;
        std::function<std::unique_ptr<PieMenuWindow>()> makePie;
        std::unique_ptr<AppCommandsService> appCommands;
        std::unique_ptr<SnippetPreview> snippetPreview;
        std::function<std::unique_ptr<TrayIcon>()> makeTrayIcon;
        std::function<std::unique_ptr<SettingsWindow>()> makeSettingsWindow;
        std::function<std::unique_ptr<PermissionsOnboarding>()> makeOnboarding;
        // Installs the main menu; its settings and quit entries call the two
        // functions given.
        std::function<void(const MainMenuModel&, std::function<void()> openSettings, std::function<void()> quit)>
            installMainMenu;
        // Switches the system's own application switcher on again.
        std::function<void()> restoreSwitcher;
        std::function<void()> relaunch;
        std::function<void()> quit;
        TriggerRouter::Environment routing;
        // Started by the session (at login, or restoring the last one),
        // which may bring the desktop's panel up only later.
        bool startedBySession = false;
    };

    // The tool-tip delay in milliseconds a fresh installation gets.
    static constexpr int initialToolTipDelay = 500;
    // How long after start-up the status item is checked; after a start by
    // the session with no panel yet, up to StartupTrayCheck::sessionBound.
    static constexpr double trayIconCheckDelay = StartupTrayCheck::delay;

    explicit AppDelegate(Environment environment, QObject* parent = nullptr);
    ~AppDelegate() override;

    void start();
    void aboutToQuit();
    // Another start of the program while this one runs.
    void openSettingsOnSecondStart() { openSettings(); }

    void openSettings();
    // The Quit command, wherever the user gives it: the program ends once
    // the settings window has saved, or the user chose to quit without.
    void quitApp();

    const MainMenuModel& mainMenu() const { return mainMenu_; }
    TriggerRouter* router() const { return router_.get(); }
    bool isOnboardingPresented() const { return onboarding_ != nullptr; }

private:
    // Start-up from the pie on, a turn after the status item.
    void finishLaunching();
    void setupMainMenu();
    void setupStatusBar();
    void refreshLocalizedTitles();
    void setupOrbik();
    void setupHotkeys();
    void handlePermissionsChange(const PermissionsSnapshot& snapshot);
    // The settings window when it has something to write, made if need be.
    SettingsWindow* settingsToSave();
    // Writes what it has, and waits for it; why it could not, if it could not.
    std::optional<QString> saveSettings();
    // Starts a new instance in place of this one, once the settings are
    // written: at once, or after the next save the disk takes.
    void relaunch();
    void presentFirstLaunchPermissionsIfNeeded();
    void presentSettingsOnceIfFirstLaunchPermissionsComplete();
    std::optional<TrayIconStatus::Problem> trayIconProblem() const;
    void evaluateTrayIconVisibility(bool openSettingsIfHidden);
    // Runs `work` on a later turn of the main queue, if the delegate is still there.
    void later(std::function<void(AppDelegate&)> work);

    Environment env_;
    // Qt's own dialogs in the interface language.
    std::unique_ptr<QtTranslations> qtTranslations_;
    std::unique_ptr<TrayIcon> trayIcon_;
    std::unique_ptr<HotkeyTriggers> hotkeyManager_;
    std::unique_ptr<PieMenuWindow> orbikWindow_;
    std::unique_ptr<TriggerRouter> router_;
    std::unique_ptr<SettingsWindow> settingsWindow_;
    std::unique_ptr<PermissionsOnboarding> onboarding_;
    // Finished, and released on the next turn of the main queue.
    std::unique_ptr<PermissionsOnboarding> finishedOnboarding_;
    MainMenuModel mainMenu_;
    std::optional<PermissionsSnapshot> lastPermissions_;
    std::optional<int> appActivationObserver_;
    // The look at the tray icon once start-up is done.
    std::unique_ptr<StartupTrayCheck> trayCheck_;
    // What the log last said of the tray icon: a problem, or none.
    std::optional<TrayIconStatus::Problem> loggedTrayProblem_;
    // A relaunch waits for a save the disk takes.
    bool relaunchPutOff_ = false;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace quillet
