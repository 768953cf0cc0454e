#include "app/AppDelegate.h"

#include <utility>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "app/ToolTipDelay.h"
#include "platform/Permissions.h"
#include "services/actions/RunningAppsActivationHistory.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/l10n/QtTranslations.h"
#include "logging/PieLog.h"
#include "services/shell/AppCommandsService.h"
#include "services/shell/AppLaunchState.h"
#include "services/shell/HotkeyTriggers.h"
#include "services/shell/TrayIconStatus.h"
#include "services/shell/PermissionNeeds.h"
#include "services/shell/PermissionsMonitor.h"
#include "services/shell/PermissionsOnboarding.h"
#include "services/shell/PieMenuWindow.h"
#include "services/shell/SettingsWindow.h"
#include "services/shell/SnippetPreview.h"
#include "services/shell/TrayIcon.h"
#include "services/shell/TrackpadTriggers.h"

namespace quillet {

AppDelegate::AppDelegate(Environment environment, QObject* parent) : QObject(parent), env_(std::move(environment)) {}

AppDelegate::~AppDelegate() {
    if (appActivationObserver_) env_.workspace->removeActivationObserver(*appActivationObserver_);
}

void AppDelegate::later(std::function<void(AppDelegate&)> work) {
    std::weak_ptr<int> alive = lifetime_;
    env_.scheduler->post([this, alive, work = std::move(work)] {
        if (alive.lock()) work(*this);
    });
}

void AppDelegate::start() {
    // The tool tips' delay, under the key the program's settings have always
    // kept it by; a value that is no number of milliseconds leaves the
    // style's own delay, and the setting as it is.
    QSettings& defaults = AppLaunchState::settings();
    if (!defaults.contains(QStringLiteral("NSInitialToolTipDelay")))
        defaults.setValue(QStringLiteral("NSInitialToolTipDelay"), initialToolTipDelay);
    bool isDelay = false;
    const QVariant storedDelay = defaults.value(QStringLiteral("NSInitialToolTipDelay"));
    const int toolTipDelay = storedDelay.toInt(&isDelay);
    if (isDelay && toolTipDelay >= 0) ToolTipDelay::apply(toolTipDelay);
    else
        qCWarning(PieLog::ui(), "NSInitialToolTipDelay \"%s\" is no number of milliseconds: tool tips wait as the "
                                "style has them wait", qUtf8Printable(storedDelay.toString()));
    AppLaunchState::applySettingsAutoOpenMigrationForExistingInstallsIfNeeded();
    RunningAppsActivationHistory::startObservingIfNeeded();
    // The first use of the store loads config.json; following it sets the
    // language at once, before any menu is titled.
    LocalizationStore::shared().follow(*env_.config);
    qtTranslations_ = std::make_unique<QtTranslations>(LocalizationStore::shared());
    setupMainMenu();
    // The steps that take long each have a turn of the event loop to
    // themselves, in their order: a signal or a request made meanwhile waits
    // for one of them at most.
    later([](AppDelegate& self) {
        // The tray icon is how the program shows itself while none of its
        // windows is open.
        self.setupStatusBar();
        self.later([](AppDelegate& self) { self.finishLaunching(); });
    });
}

void AppDelegate::finishLaunching() {
    setupOrbik();
    setupHotkeys();

    connect(env_.config, &ConfigManager::configurationDidChange, this, [this] {
        later([](AppDelegate& self) {
            self.refreshLocalizedTitles();
            self.setupHotkeys();
            // The settings are on disk at last: the new instance starts from them.
            if (self.relaunchPutOff_ && !self.env_.config->whyNotOnDisk()) self.relaunch();
        });
    });
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) return;
            later([](AppDelegate& self) {
                self.presentSettingsOnceIfFirstLaunchPermissionsComplete();
                self.evaluateTrayIconVisibility(false);
            });
        });
    }
    // Only later, distinct readings count: the one current now is skipped.
    lastPermissions_ = env_.permissionsMonitor->snapshot();
    connect(env_.permissionsMonitor, &PermissionsMonitor::snapshotChanged, this,
            [this](const PermissionsSnapshot& snapshot) {
                if (snapshot == lastPermissions_) return;
                lastPermissions_ = snapshot;
                handlePermissionsChange(snapshot);
            });
    std::weak_ptr<int> alive = lifetime_;
    appActivationObserver_ = env_.workspace->addActivationObserver([this, alive](const RunningApplication& app) {
        if (!alive.lock()) return;
        later([app](AppDelegate& self) { self.router_->frontApplicationChanged(app); });
    });
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const auto screensChanged = [this] {
            later([](AppDelegate& self) { self.evaluateTrayIconVisibility(false); });
        };
        // A panel that starts or ends may change a screen's available area.
        const auto watchScreen = [this, screensChanged](QScreen* screen) {
            connect(screen, &QScreen::geometryChanged, this, screensChanged);
            connect(screen, &QScreen::availableGeometryChanged, this, screensChanged);
        };
        for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
        connect(app, &QGuiApplication::screenAdded, this, [screensChanged, watchScreen](QScreen* screen) {
            watchScreen(screen);
            screensChanged();
        });
        connect(app, &QGuiApplication::screenRemoved, this, screensChanged);
        connect(app, &QGuiApplication::primaryScreenChanged, this, screensChanged);
    }
    env_.appCommands->prepare();
    // The application already in front gives no notice of coming forward.
    later([](AppDelegate& self) {
        if (auto front = self.env_.workspace->frontmostApplication()) self.router_->frontApplicationChanged(*front);
    });
    later([](AppDelegate& self) { self.presentFirstLaunchPermissionsIfNeeded(); });
    const StartupTrayCheck::Tray tray{
        [this] { return trayIcon_ && trayIcon_->trayHostPresent(); },
        [this] { return !trayIconProblem(); }};
    trayCheck_ = std::make_unique<StartupTrayCheck>(env_.scheduler, env_.startedBySession, tray,
                                                    [this] { evaluateTrayIconVisibility(true); });
    trayCheck_->start();
}

void AppDelegate::aboutToQuit() {
    // First, while everything a save announces itself to is still there.
    // A quit the user asked for has saved, or been told it could not;
    // whatever ends the program otherwise (a signal) has no one to ask.
    if (const auto failure = saveSettings())
        qCCritical(PieLog::config(), "quitting without the latest settings, which could not be saved: %s",
                   qUtf8Printable(*failure));
    if (hotkeyManager_) hotkeyManager_->unregisterAll();
    env_.trackpad->stop();
    env_.restoreSwitcher();
}

void AppDelegate::openSettings() {
    // The user comes to see why a trigger does nothing: a key another
    // program has let go of since works now, one it has taken since is
    // told, and the window says so.
    if (hotkeyManager_) hotkeyManager_->checkHolders();
    if (!settingsWindow_) settingsWindow_ = env_.makeSettingsWindow();
    settingsWindow_->show();
}

std::optional<QString> AppDelegate::saveSettings() {
    SettingsWindow* settings = settingsToSave();
    return settings ? settings->flushPendingSave() : std::nullopt;
}

SettingsWindow* AppDelegate::settingsToSave() {
    // A configuration the disk refused is the settings window's to write,
    // whatever made it.
    if (!settingsWindow_ && env_.config->whyNotOnDisk()) settingsWindow_ = env_.makeSettingsWindow();
    return settingsWindow_.get();
}

void AppDelegate::quitApp() {
    if (!settingsToSave()) {
        env_.quit();
        return;
    }
    std::weak_ptr<int> alive = lifetime_;
    settingsWindow_->saveThenQuit([this, alive] {
        if (alive.lock()) env_.quit();
    });
}

void AppDelegate::setupMainMenu() {
    const LocalizationStore& l10n = LocalizationStore::shared();
    const QString name = QCoreApplication::applicationName();
    const QString appName = MainMenuModel::appName(std::nullopt, name.isEmpty() ? std::nullopt : std::optional(name));
    mainMenu_ = MainMenuModel::build(appName, l10n.language(), l10n.text(L10nKey::settings));
    if (!env_.installMainMenu) return;
    std::weak_ptr<int> alive = lifetime_;
    env_.installMainMenu(
        mainMenu_,
        [this, alive] {
            if (alive.lock()) openSettings();
        },
        [this, alive] {
            if (alive.lock()) quitApp();
        });
}

void AppDelegate::setupStatusBar() {
    trayIcon_ = env_.makeTrayIcon();
    std::weak_ptr<int> alive = lifetime_;
    trayIcon_->onOpenSettings = [this, alive] {
        if (alive.lock()) openSettings();
    };
    trayIcon_->onQuit = [this, alive] {
        if (alive.lock()) quitApp();
    };
    // A panel that starts after the program, or ends, is told by the tray
    // itself, whether or not it changes a screen's area.
    trayIcon_->onVisibilityChanged = [this] {
        later([](AppDelegate& self) {
            if (self.trayCheck_) self.trayCheck_->trayChanged();
            self.evaluateTrayIconVisibility(false);
        });
    };
    const LocalizationStore& l10n = LocalizationStore::shared();
    trayIcon_->setMenuTitles(l10n.text(L10nKey::settings), l10n.text(L10nKey::quit));
}

void AppDelegate::refreshLocalizedTitles() {
    const LocalizationStore& l10n = LocalizationStore::shared();
    if (trayIcon_) trayIcon_->setMenuTitles(l10n.text(L10nKey::settings), l10n.text(L10nKey::quit));
    setupMainMenu();
}

void AppDelegate::setupOrbik() {
    orbikWindow_ = env_.makePie();
    // The router answers the pie's callbacks itself.
    router_ = std::make_unique<TriggerRouter>(*orbikWindow_, *env_.appCommands, *env_.trackpad, *env_.snippetPreview,
                                              env_.routing);
}

void AppDelegate::setupHotkeys() {
    if (hotkeyManager_) hotkeyManager_->unregisterAll();
    else hotkeyManager_ = env_.makeHotkeys();
    // Routing never runs inside the hotkey service's own callback; presses
    // and releases keep their order on the main queue.
    hotkeyManager_->onHotkeyPressed = [this](const std::vector<std::uint32_t>& indices) {
        later([indices](AppDelegate& self) { self.router_->handleHotkeyPressed(indices); });
    };
    hotkeyManager_->onHotkeyReleased = [this](const std::vector<std::uint32_t>& indices) {
        later([indices](AppDelegate& self) { self.router_->handleHotkeyReleased(indices); });
    };
    // Nothing below saves, so the store's own configuration serves as is: a
    // copy would cost as much again as registering with many menus.
    const PieConfiguration& configuration = env_.config->configuration();
    hotkeyManager_->registerAll(configuration.menus);
    router_->setupTrackpadGesture(configuration);
    router_->dismissRunningAppsMenuIfDisabled(configuration);
}

void AppDelegate::handlePermissionsChange(const PermissionsSnapshot& snapshot) {
    setupHotkeys();
    if (!snapshot.accessibilityTrusted) return;
    if (snapshot.inputMonitoringGranted) {
        if (onboarding_) onboarding_->finishIfPresented();
        // A tap made before input access was granted stays deaf for the
        // life of the process.
        if (hotkeyManager_->tapInstalledButDeaf()) relaunch();
        return;
    }
    if (onboarding_ && !env_.permissions->isInputMonitoringGranted()) env_.permissions->requestInputMonitoring();
}

// The new instance starts from config.json: the settings are written
// first. Those the disk refuses would be lost with this instance, which
// stays rather, until a later save writes them.
void AppDelegate::relaunch() {
    if (const auto failure = saveSettings()) {
        if (!std::exchange(relaunchPutOff_, true))
            qCCritical(PieLog::ui(), "relaunch put off until the settings can be saved: %s", qUtf8Printable(*failure));
        return;
    }
    relaunchPutOff_ = false;
    env_.relaunch();
}

void AppDelegate::presentFirstLaunchPermissionsIfNeeded() {
    // Only a grant that a configured feature needs on this desktop counts.
    const Grants needed = PermissionNeeds::of(env_.config->configuration(), *env_.permissions);
    const bool granted = PermissionNeeds::areMet(needed, env_.permissionsMonitor->snapshot());
    if (!AppLaunchState::shouldShowPermissionsOnboarding(granted, needed.any())) {
        presentSettingsOnceIfFirstLaunchPermissionsComplete();
        return;
    }
    onboarding_ = env_.makeOnboarding();
    std::weak_ptr<int> alive = lifetime_;
    onboarding_->present([this, alive] {
        if (!alive.lock()) return;
        // The controller is inside its own finishing step: drop it on a later
        // turn. The delegate keeps it meanwhile, never the posted task: a
        // quit before that turn leaves the task unrun, and a window destroyed
        // along with the application's queue of posted events hangs the exit.
        finishedOnboarding_ = std::move(onboarding_);
        later([](AppDelegate& self) { self.finishedOnboarding_.reset(); });
        presentSettingsOnceIfFirstLaunchPermissionsComplete();
    });
}

void AppDelegate::presentSettingsOnceIfFirstLaunchPermissionsComplete() {
    if (AppLaunchState::flag(AppLaunchState::hasAutoOpenedSettingsKey)) return;
    if (!AppLaunchState::flag(AppLaunchState::hasSeenPermissionIntroKey)) return;
    const PermissionsSnapshot now{env_.permissions->isAccessibilityTrusted(),
                                  env_.permissions->isInputMonitoringGranted()};
    if (!PermissionNeeds::areMet(PermissionNeeds::of(env_.config->configuration(), *env_.permissions), now)) return;
    AppLaunchState::setFlag(AppLaunchState::hasAutoOpenedSettingsKey);
    openSettings();
}

std::optional<TrayIconStatus::Problem> AppDelegate::trayIconProblem() const {
    return TrayIconStatus::detectProblem(trayIcon_ != nullptr, trayIcon_ && trayIcon_->isVisible(),
                                         trayIcon_ && trayIcon_->trayHostPresent());
}

void AppDelegate::evaluateTrayIconVisibility(bool openSettingsIfHidden) {
    TrayIconStatus& status = TrayIconStatus::shared();
    status.setProblem(trayIconProblem());
    const auto problem = status.problem();
    // While a start by the session waits for the desktop's panel, an icon
    // not shown yet is no news; the look at the end of the wait tells.
    const bool waitingForTray = trayCheck_ && trayCheck_->isWaitingForTray();
    // Checked at every activation and change of the screens: told when it
    // changes, not at each check.
    if (!waitingForTray && problem != loggedTrayProblem_) {
        if (problem)
            qCCritical(PieLog::ui(), "tray icon not visible: %s", qUtf8Printable(TrayIconStatus::name(*problem)));
        else
            qCInfo(PieLog::ui(), "tray icon visible again");
        loggedTrayProblem_ = problem;
    }
    if (!problem) {
        if (openSettingsIfHidden && trayCheck_ && trayCheck_->waited())
            qCInfo(PieLog::ui(), "tray icon shown once the panel came");
        return;
    }
    if (openSettingsIfHidden && !onboarding_) openSettings();
}

}  // namespace quillet
