/*
 * Assembles the environment that AppDelegate runs on. Shared services go in as pointers, while the
 * windows, the hotkeys and the tray icon go in as functions that build them when called. Two
 * shared objects tie the parts together: a slot through which the snippet bubble finds the tray
 * icon, and a menu bar holder that takes the main menu and gives the settings window its actions.
 * The call also switches the shared ConfigManager to background writing, so it does more than
 * return a value.
 */
#include "app/StandardShell.h"

#include <QPointer>
#include <QSystemTrayIcon>

#include "app/MainMenuBar.h"
#include "app/SnippetBubble.h"
#include "app/QtTrayIcon.h"
#include "platform/Platform.h"
#include "platform/SerialQueue.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/AppRelauncher.h"
#include "services/shell/AppTermination.h"
#include "services/shell/PermissionNeeds.h"
#include "services/shell/PermissionsMonitor.h"
#include "services/shell/ResolverAppCommands.h"
#include "services/shell/TriggerServices.h"
#include "services/triggers/NativeAppSwitcher.h"
#include "views/pie/OrbikWindowController.h"
#include "views/settings/PermissionsOnboardingWindowController.h"
#include "views/settings/SettingsWindowController.h"
#include "views/settings/StandardSettingsPanes.h"

namespace quillet::StandardShell {

AppDelegate::Environment environment() {
    Platform& platform = Platform::shared();
    AppDelegate::Environment env;
    env.scheduler = platform.scheduler;
    env.workspace = platform.workspace;
    env.permissions = platform.permissions;
    env.config = &ConfigManager::shared();
    // With thousands of menus, encoding and writing config.json takes longer
    // than the event loop may wait: the settings window's saves are written
    // on a queue of their own.
    env.config->writeInBackground(platform.queues->make(QStringLiteral("config writer")), platform.scheduler);
    env.permissionsMonitor = &PermissionsMonitor::shared();
    env.makeHotkeys = [] { return std::make_unique<HotkeyManagerTriggers>(Platform::shared()); };
    env.trackpad = std::make_unique<TrackpadMonitorTriggers>(platform);
    env.makePie = [] { return std::make_unique<OrbikWindowController>(); };
    env.appCommands = std::make_unique<ResolverAppCommands>();
    // The bubble hangs from the tray icon, which exists from start-up on.
    auto trayIcon = std::make_shared<QPointer<QSystemTrayIcon>>();
    // The slot is empty until makeTrayIcon runs, and QPointer clears it when the icon is
    // destroyed; the bubble then gets a null anchor rather than a dangling one.
    env.snippetPreview = std::make_unique<SnippetBubble>([trayIcon] { return trayIcon->data(); });
    // Each call points the slot at the newest icon, so the bubble moves along if the tray icon is
    // made again.
    env.makeTrayIcon = [trayIcon] {
        auto item = std::make_unique<QtTrayIcon>(Platform::shared().trayColors, Platform::shared().systemTray);
        *trayIcon = item->icon();
        return item;
    };
    // The lambdas below share ownership, so the holder lives as long as one of them does. The
    // panes get a function rather than a list: the actions come from the model installed by the
    // time it is called.
    auto menuBar = std::make_shared<MainMenuBar::WhenAWindowShows>();
    env.makeSettingsWindow = [menuBar] {
        // Where no tray icon shows, the window offers the main menu itself.
        return std::make_unique<SettingsWindowController>(
            LocalizationStore::shared(), ConfigManager::shared(), Platform::shared().scheduler, nullptr,
            standardSettingsPanes([menuBar] { return menuBar->settingsWindowActions(); }));
    };
    env.makeOnboarding = [] {
        return std::make_unique<PermissionsOnboardingWindowController>(
            LocalizationStore::shared(), PermissionsMonitor::shared(), Platform::shared().permissions,
            Platform::shared().scheduler, [] {
                // Reads the configuration at each call, so the answer takes in settings changed
                // after the window was made.
                return PermissionNeeds::of(ConfigManager::shared().configuration(), *Platform::shared().permissions);
            });
    };
    env.installMainMenu = [menuBar](const MainMenuModel& model, std::function<void()> openSettings,
                                    std::function<void()> quit) {
        menuBar->install(model, std::move(openSettings), std::move(quit));
    };
    env.restoreSwitcher = &NativeAppSwitcher::restore;
    env.relaunch = [] { AppRelauncher::relaunch(); };
    env.quit = &AppTermination::terminate;
    env.routing = TriggerRouter::standardEnvironment();
    return env;
}

}  // namespace quillet::StandardShell
