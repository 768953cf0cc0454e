/*
 * Runs a real AppDelegate through start-up, permission changes, saves and quitting, among fakes
 * that write what is asked of them to one log, so that a test can compare the order of effects.
 * Shell builds the fakes, passes them in as the delegate's Environment and keeps plain pointers to
 * them. Deferred work runs only when a test drives the fake scheduler, which lets it check both
 * sides of a turn. Flags and configuration that start-up reads have to be set before launch();
 * many tests then clear the log and look at one event.
 */
#include "app/AppDelegate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>

#include "../services/shell/ShellFakes.h"
#include "platform/fake/FakeDesktop.h"
#include "services/actions/RunningAppsActivationHistory.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "models/MenuTitles.h"
#include "models/ModifierMasks.h"
#include "services/shell/AppLaunchState.h"
#include "services/shell/TrayIconStatus.h"
#include "services/shell/PermissionsMonitor.h"
#include "services/shell/PermissionsOnboarding.h"
#include "services/shell/SettingsWindow.h"
#include "services/shell/TrayIcon.h"
#include "services/shell/TriggerServices.h"
#include "services/settings/ConfigSaveDebouncer.h"
#include "services/settings/SettingsState.h"
#include "views/design/DSFieldButton.h"
#include "views/settings/BackupResultSheet.h"
#include "views/settings/SettingsWindowController.h"
#include "support/FakeSettingsFileDialogs.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

using namespace quillet::testing;

// The tray host is read through a reference to the Shell's flag, so a test can take the panel away
// after the icon is made. The icon calls itself visible throughout, which leaves the host to
// decide the problem found in these tests.
class FakeTrayIcon final : public TrayIcon {
public:
    explicit FakeTrayIcon(bool& trayHost) : trayHost_(trayHost) {}
    void setMenuTitles(const QString& settings, const QString& quit) override { titles = {settings, quit}; }
    bool isVisible() const override { return true; }
    bool trayHostPresent() const override { return trayHost_; }
    QStringList titles;

private:
    bool& trayHost_;
};

// Both references lead to the Shell: entries join its shared log, and a save failure set after the
// window was made is seen at the next flush.
class FakeSettingsWindow final : public SettingsWindow {
public:
    FakeSettingsWindow(QStringList& log, std::optional<QString>& saveFailure) : log_(log), saveFailure_(saveFailure) {}
    void show() override { log_ << QStringLiteral("settings.show"); }
    std::optional<QString> flushPendingSave() override {
        log_ << QStringLiteral("settings.flush");
        return saveFailure_;
    }
    // Holds the quit until the test lets it go, as while the user answers.
    void saveThenQuit(std::function<void()> quit) override {
        log_ << QStringLiteral("settings.saveThenQuit");
        letQuit = std::move(quit);
    }
    std::function<void()> letQuit;

private:
    QStringList& log_;
    std::optional<QString>& saveFailure_;
};

// `finish` is set exactly while the introduction is on show, so it doubles as the sign that there
// is something to finish.
class FakeOnboarding final : public PermissionsOnboarding {
public:
    explicit FakeOnboarding(QStringList& log) : log_(log) {}
    void present(std::function<void()> onFinished) override {
        log_ << QStringLiteral("onboarding.present");
        finish = std::move(onFinished);
    }
    void finishIfPresented() override {
        if (!finish) return;
        log_ << QStringLiteral("onboarding.finish");
        AppLaunchState::setFlag(AppLaunchState::hasSeenPermissionIntroKey);
        // Emptied before it is called: the callback may lead back here, and a second finish would
        // then find nothing to do.
        std::exchange(finish, nullptr)();
    }
    std::function<void()> finish;

private:
    QStringList& log_;
};

// Everything one test needs around its delegate. The delegate is made in the constructor but not
// started, so a test can still change the configuration, flags and grants, while a change to the
// Environment itself has to go through `adapt`.
struct Shell {
    // `adapt` changes the parts the delegate is given before it is made.
    explicit Shell(const std::function<void(Shell&, AppDelegate::Environment&)>& adapt = {}) {
        // The flags, the first launch variable and the activation history belong to the whole
        // process; a test would otherwise start with what the one before it left.
        AppLaunchState::settings().clear();
        qunsetenv(AppLaunchState::firstLaunchVariable);
        RunningAppsActivationHistory::reset();
        desktop.install();
        config.emplace(folder.path(), [] { return 800000000.0; });
        monitor.emplace(desktop.permissions, desktop.scheduler);

        AppDelegate::Environment env;
        env.scheduler = desktop.scheduler;
        env.workspace = desktop.workspace;
        env.permissions = desktop.permissions;
        // Lent, not given: the Shell keeps the configuration store and the monitor, and declares
        // them before the delegate so that they outlive it.
        env.config = &*config;
        env.permissionsMonitor = &*monitor;
        // The factories run during start-up or later, and a log entry shows when. The delegate
        // owns what they return; the pointer kept here is good for as long as it keeps that part.
        env.makeHotkeys = [this] {
            log << "hotkeys.create";
            auto made = std::make_unique<FakeHotkeys>();
            made->log = &log;
            made->deafTap = deafTap;
            hotkeys = made.get();
            return made;
        };
        auto madeTrackpad = std::make_unique<FakeTrackpad>();
        madeTrackpad->log = &log;
        trackpad = madeTrackpad.get();
        env.trackpad = std::move(madeTrackpad);
        env.makePie = [this] {
            log << "pie.create";
            auto made = std::make_unique<FakePie>();
            pie = made.get();
            return made;
        };
        auto madeCommands = std::make_unique<FakeAppCommands>();
        appCommands = madeCommands.get();
        env.appCommands = std::move(madeCommands);
        env.snippetPreview = std::make_unique<FakeSnippetPreview>();
        env.makeTrayIcon = [this] {
            log << "trayIcon.create";
            auto made = std::make_unique<FakeTrayIcon>(trayHost);
            trayIcon = made.get();
            return made;
        };
        env.makeSettingsWindow = [this] {
            auto made = std::make_unique<FakeSettingsWindow>(log, settingsSaveFailure);
            settingsWindow = made.get();
            return made;
        };
        env.makeOnboarding = [this] {
            auto made = std::make_unique<FakeOnboarding>(log);
            onboarding = made.get();
            return made;
        };
        env.installMainMenu = [this](const MainMenuModel& menu, auto, auto) {
            // The second submenu is Edit, whose title shows the language the menu was built in:
            // "mainMenu Правка" for Russian.
            log << "mainMenu " + menu.submenus.at(1).title;
        };
        env.restoreSwitcher = [this] { log << "switcher.restore"; };
        env.relaunch = [this] { log << "relaunch"; };
        env.quit = [this] { log << "quit"; };
        env.routing = TriggerRouter::standardEnvironment();
        env.routing.configuration = [this]() -> const PieConfiguration& { return config->configuration(); };
        // Last before the move, so that `adapt` can replace whatever was set above. It sees a
        // Shell whose delegate does not exist yet.
        if (adapt) adapt(*this, env);
        delegate.emplace(std::move(env));
    }
    ~Shell() { RunningAppsActivationHistory::reset(); }

    // Start-up, over the turns of the event loop it takes.
    void launch() {
        // start() does the first step itself and leaves the rest to later turns. They run one by
        // one until the router exists, so work queued behind that, such as the introduction, still
        // waits for the test; runNext() giving false ends the loop if start-up stalls.
        delegate->start();
        while (!delegate->router() && desktop.scheduler->runNext()) {
        }
    }
    // Makes the coming start one of a program already introduced, whose settings have opened by
    // themselves once. Without it a start presents the introduction on the turn after launch().
    void introduce() {
        AppLaunchState::setFlag(AppLaunchState::hasSeenPermissionIntroKey);
        AppLaunchState::setFlag(AppLaunchState::hasAutoOpenedSettingsKey);
    }
    // Both readings are set before the one refresh, so the monitor reports a single change. The
    // delegate reacts inside this call: tests read the log right after it.
    void grant(bool accessibility, bool input) {
        desktop.permissions->accessibilityTrusted = accessibility;
        desktop.permissions->inputMonitoringGranted = input;
        monitor->refresh();
    }

    QTemporaryDir folder;
    FakeDesktop desktop;
    std::optional<ConfigManager> config;
    std::optional<PermissionsMonitor> monitor;
    bool trayHost = true;
    bool deafTap = false;
    QStringList log;
    // Null until the delegate calls the factory, and for good where `adapt` puts another factory
    // in place; `trackpad` and `appCommands` are set by the constructor instead.
    FakeHotkeys* hotkeys = nullptr;
    FakeTrackpad* trackpad = nullptr;
    FakePie* pie = nullptr;
    FakeAppCommands* appCommands = nullptr;
    FakeTrayIcon* trayIcon = nullptr;
    FakeOnboarding* onboarding = nullptr;
    FakeSettingsWindow* settingsWindow = nullptr;
    // Why the settings window's saves fail, while they do.
    std::optional<QString> settingsSaveFailure;
    // Declared last, so destroyed first: it holds pointers to the store and the monitor, and its
    // parts write to the log.
    std::optional<AppDelegate> delegate;
};

// A fresh install in Russian, with a menu on a touchpad tap and no tray host. The configuration is
// saved before launch(), as the first log entry already has to be in its language.
TEST(AppDelegateTest, StartsUpInOrder) {
    Shell shell;
    shell.trayHost = false;
    PieConfiguration russian = shell.config->configuration();
    russian.language = AppLanguage::russian;
    // A tap of three fingers gives the trackpad something to listen for; with the default menus
    // "trackpad.start" is not logged.
    russian.menus[0].trackpadFingerCount = 3;
    shell.config->save(russian);
    LogCapture logs;

    shell.launch();
    EXPECT_EQ(shell.log, (QStringList{"mainMenu Правка", "trayIcon.create", "pie.create", "hotkeys.create",
                                      "hotkeys.registerAll", "trackpad.start"}));
    // Nothing was stored, so start-up writes its default of 500 and gives the style the same
    // delay.
    EXPECT_EQ(AppLaunchState::settings().value("NSInitialToolTipDelay").toInt(), 500);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    EXPECT_TRUE(AppLaunchState::flag(AppLaunchState::migrationDoneKey));
    EXPECT_EQ(shell.trayIcon->titles, (QStringList{LocalizationStore::text(L10nKey::settings, AppLanguage::russian),
                                                      LocalizationStore::text(L10nKey::quit, AppLanguage::russian)}));

    shell.log.clear();
    shell.desktop.scheduler->runPending();  // the next turn: a fresh install is introduced
    EXPECT_EQ(shell.log, QStringList{"onboarding.present"});
    shell.desktop.scheduler->advance(AppDelegate::trayIconCheckDelay);
    EXPECT_TRUE(logs.contains("quillet.ui: tray icon not visible: notPlacedBySystem"));
    EXPECT_EQ(TrayIconStatus::shared().problem(), TrayIconStatus::Problem::notPlacedBySystem);
    // The onboarding is open, so the settings wait.
    EXPECT_EQ(shell.log, QStringList{"onboarding.present"});
}

// introduce() has marked the settings as opened once, so what opens them here is the missing icon.
// The delay is approached to within 0.01 s and then completed, which pins the moment from both
// sides.
TEST(AppDelegateTest, WithoutATrayHostTheSettingsOpenOneSecondAfterStart) {
    Shell shell;
    shell.introduce();
    shell.trayHost = false;
    AppLaunchState::settings().setValue("NSInitialToolTipDelay", "slow");
    LogCapture logs;
    shell.launch();
    shell.log.clear();
    shell.desktop.scheduler->advance(AppDelegate::trayIconCheckDelay - 0.01);
    EXPECT_TRUE(shell.log.isEmpty());
    shell.desktop.scheduler->advance(0.01);
    EXPECT_EQ(shell.log, (QStringList{"hotkeys.checkHolders", "settings.show"}));
    EXPECT_TRUE(logs.contains("quillet.ui: tray icon not visible: notPlacedBySystem"));
    EXPECT_EQ(AppLaunchState::settings().value("NSInitialToolTipDelay").toString(), "slow");
}

// The delay the settings keep is the one tool tips wait, also one the user
// set there, and 0 shows them at once. A value that is no number of
// milliseconds is told, and leaves both the delay and the setting as they
// were.
TEST(AppDelegateTest, ToolTipsWaitTheDelayTheSettingsKeep) {
    // An empty `delay` means the stored value is refused. The text "250" counts as a number, while
    // "slow" and -1 do not give a delay.
    struct Case {
        QVariant stored;
        std::optional<int> delay;
    };
    const Case cases[] = {
        {900, 900}, {0, 0}, {500, 500}, {QStringLiteral("250"), 250}, {QStringLiteral("slow"), {}}, {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        Shell shell;
        AppLaunchState::settings().setValue("NSInitialToolTipDelay", c.stored);
        // Read anew for each case, as the style belongs to the application and may still have the
        // delay an earlier case gave it.
        const int before = QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
        LogCapture logs;
        shell.launch();
        EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), c.delay.value_or(before));
        EXPECT_EQ(AppLaunchState::settings().value("NSInitialToolTipDelay").toString(), c.stored.toString());
        const QString told = QStringLiteral("quillet.ui: NSInitialToolTipDelay \"%1\" is no number of milliseconds: "
                                            "tool tips wait as the style has them wait")
                                 .arg(c.stored.toString());
        // Asks whether a delay is expected, not how long: for the stored 0 `!c.delay` is false, so
        // no complaint may be logged.
        EXPECT_EQ(logs.contains(told), !c.delay) << logs.lines().join('\n').toStdString();
    }
}

// At login the panel often comes seconds after the programs the session
// starts: a start by the session gives it time, telling nothing of the icon
// meanwhile, and opens the settings only where none comes.
TEST(AppDelegateTest, AStartByTheSessionOpensTheSettingsOnlyWhereNoPanelComes) {
    for (const bool panelComes : {true, false}) {
        SCOPED_TRACE(panelComes ? "a panel 3 s later" : "no panel");
        Shell shell([](Shell&, AppDelegate::Environment& env) { env.startedBySession = true; });
        shell.introduce();
        shell.trayHost = false;
        LogCapture logs;
        shell.launch();
        shell.log.clear();
        shell.desktop.scheduler->advance(3.0);
        EXPECT_TRUE(shell.log.isEmpty()) << shell.log.join(", ").toStdString();
        if (panelComes) {
            shell.trayHost = true;
            shell.trayIcon->onVisibilityChanged();
        }
        // The whole bound on top of the 3 s already gone, so the wait for a panel is over even
        // when counted from the end of start-up.
        shell.desktop.scheduler->advance(StartupTrayCheck::sessionBound);
        const QStringList opened{"hotkeys.checkHolders", "settings.show"};
        EXPECT_EQ(shell.log, panelComes ? QStringList() : opened);
        // One line in either round: the icon was not reported missing during the wait, so the
        // panel's coming is told as such and not as "visible again".
        EXPECT_EQ(logs.takeLinesWith({"tray icon"}),
                  std::vector<std::string>{panelComes ? "quillet.ui: tray icon shown once the panel came"
                                                      : "quillet.ui: tray icon not visible: notPlacedBySystem"});
    }
}

// A panel that starts or ends is told by the tray icon itself, and may
// change a screen's area as well: either has the icon checked again, once,
// on a later turn, and the log tells only what changed.
TEST(AppDelegateTest, APanelComingOrGoingChecksTheTrayIconAgain) {
    // One Shell goes through the cases in turn, each starting where the last ended: hidden after
    // the first check, then shown, unchanged, hidden, shown, hidden.
    Shell shell;
    shell.introduce();
    shell.trayHost = false;
    shell.launch();
    shell.desktop.scheduler->advance(AppDelegate::trayIconCheckDelay);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const std::function<void()> iconNotice = [&] { shell.trayIcon->onVisibilityChanged(); };
    // Emits the screen's own signal by hand, as no real screen changes in the test. The inner
    // function copies `change`, which would be gone by the time it is called.
    const auto screenNotice = [&](void (QScreen::*change)(const QRect&)) -> std::function<void()> {
        return [=] { emit(screen->*change)(QRect(0, 0, 1280, 800)); };
    };
    const std::string shown = "quillet.ui: tray icon visible again";
    const std::string hidden = "quillet.ui: tray icon not visible: notPlacedBySystem";
    const auto notPlaced = TrayIconStatus::Problem::notPlacedBySystem;
    struct Case {
        const char* notice;
        std::function<void()> tell;
        bool trayHost;
        std::optional<TrayIconStatus::Problem> problem;
        std::vector<std::string> lines;
    };
    const Case cases[]{
        {"the icon: a panel took it in", iconNotice, true, std::nullopt, {shown}},
        {"the icon: nothing changed", iconNotice, true, std::nullopt, {}},
        {"the icon: the panel ended", iconNotice, false, notPlaced, {hidden}},
        {"a screen's geometry", screenNotice(&QScreen::geometryChanged), true, std::nullopt, {shown}},
        {"a screen's available area", screenNotice(&QScreen::availableGeometryChanged), false, notPlaced, {hidden}},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.notice);
        LogCapture logs;
        QSignalSpy changes(&TrayIconStatus::shared(), &TrayIconStatus::problemChanged);
        shell.trayHost = step.trayHost;
        step.tell();
        EXPECT_EQ(changes.size(), 0);  // not inside the notice
        shell.desktop.scheduler->runPending();
        EXPECT_EQ(TrayIconStatus::shared().problem(), step.problem);
        EXPECT_EQ(logs.takeLinesWith({"tray icon"}), step.lines);
        // One check, one signal, also in the second case, where the problem stays the same and the
        // log gets no line: the signal tells of a check, the log of a change.
        EXPECT_EQ(changes.size(), 1);
    }
}

// Every pie and every opening of the settings makes the program active, and
// each activation checks the tray icon again: the banner shows what the last
// check found, the log tells only what changed.
TEST(AppDelegateTest, AMissingTrayIsLoggedWhenItChangesNotAtEveryActivation) {
    Shell shell;
    shell.introduce();
    shell.trayHost = false;
    LogCapture logs;
    shell.launch();
    shell.desktop.scheduler->advance(AppDelegate::trayIconCheckDelay);
    const auto activations = [&](int count) {
        for (int activation = 0; activation < count; ++activation) {
            emit qApp->applicationStateChanged(Qt::ApplicationActive);
            shell.desktop.scheduler->runPending();
        }
    };
    // Ten pies, three openings of the settings.
    activations(10);
    for (int opening = 0; opening < 3; ++opening) {
        shell.delegate->openSettings();
        activations(1);
    }
    EXPECT_EQ(TrayIconStatus::shared().problem(), TrayIconStatus::Problem::notPlacedBySystem);
    // takeLinesWith() also removes what it returns, so the two later comparisons see only new
    // lines. Thirteen activations so far have left the one line of the first check.
    EXPECT_EQ(logs.takeLinesWith({"tray icon"}),
              std::vector<std::string>{"quillet.ui: tray icon not visible: notPlacedBySystem"});

    shell.trayHost = true;
    activations(3);
    EXPECT_EQ(TrayIconStatus::shared().problem(), std::nullopt);
    EXPECT_EQ(logs.takeLinesWith({"tray icon"}), std::vector<std::string>{"quillet.ui: tray icon visible again"});
    shell.trayHost = false;
    activations(3);
    EXPECT_EQ(logs.takeLinesWith({"tray icon"}),
              std::vector<std::string>{"quillet.ui: tray icon not visible: notPlacedBySystem"});
}

// With the flags set and both grants given there is no other reason for the introduction. The
// value "01" is 1 as a number, and shows that the variable is compared as text.
TEST(AppDelegateTest, FirstLaunchVariableForcesTheOnboardingOnlyWhenExactlyOne) {
    for (const char* value : {"1", "01"}) {
        SCOPED_TRACE(value);
        Shell shell;
        shell.introduce();
        shell.grant(true, true);
        qputenv(AppLaunchState::firstLaunchVariable, value);
        shell.launch();
        shell.desktop.scheduler->runPending();
        EXPECT_EQ(shell.delegate->isOnboardingPresented(), QByteArray(value) == "1");
        qunsetenv(AppLaunchState::firstLaunchVariable);
    }
}

// Of what the App commands menu shows, only a command of another
// application's menus reads them through the accessibility bus: window
// commands, hide and quit bring no introduction back.
TEST(AppDelegateTest, TheIntroductionComesBackOnlyForAGrantAConfiguredFeatureNeeds) {
    struct Case {
        const char* situation;
        std::function<void(PieConfiguration&)> configure;
        bool accessibility;
        bool input;
        bool shows;
        // The keyboard tap's needs on a desktop where its triggers need grants.
        std::optional<Grants> tapNeeds = std::nullopt;
    };
    // Puts the App commands menu on a tap of `fingers`, or on a hotkey when there is none, and
    // with `menuCommand` adds a command from another application's File menu. That command is what
    // makes accessibility a need, as the second and third cases show: they differ in nothing else.
    const auto appCommandsOn = [](std::optional<std::int64_t> fingers, bool menuCommand) {
        return [fingers, menuCommand](PieConfiguration& config) {
            for (Orbik& menu : config.menus) {
                if (menu.kind != OrbikKind::appCommands) continue;
                if (fingers) menu.trackpadFingerCount = *fingers;
                else menu.hotkey = {40, 0x1800};
            }
            if (!menuCommand) return;
            AppSubMenu set;
            set.bundleIdentifier = QStringLiteral("org.example.Editor");
            set.entries.resize(1);
            set.entries[0].kind = AppSubMenuEntry::Kind::menuItem;
            set.entries[0].menuPath = {QStringLiteral("File"), QStringLiteral("Save")};
            config.appSubMenus.push_back(set);
        };
    };
    // A tap needs the touchpad to be readable, and nothing of accessibility: the two cases with it
    // have opposite grants, and the introduction shows for missing input only.
    const auto mainOnATap = [](PieConfiguration& config) { config.menus.at(0).trackpadFingerCount = 3; };
    const auto unchanged = [](PieConfiguration&) {};
    const Case cases[] = {
        {"default menus: Super+Tab is a key grab", unchanged, false, false, false},
        {"App commands on a hotkey, window commands only, no accessibility", appCommandsOn(std::nullopt, false), false,
         true, false},
        {"App commands on a hotkey, an application's menu command, no accessibility",
         appCommandsOn(std::nullopt, true), false, true, true},
        {"App commands on a hotkey, an application's menu command, accessibility on",
         appCommandsOn(std::nullopt, true), true, false, false},
        {"App commands on a tap, no touchpad access", appCommandsOn(4, false), true, false, true},
        {"a tap, no touchpad access", mainOnATap, true, false, true},
        {"a tap, touchpad readable", mainOnATap, false, true, false},
        {"a desktop whose tap needs both grants", unchanged, true, false, true, Grants{true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Shell shell;
        shell.introduce();
        // Only the last case sets this: its missing input grant then matters to the default menus,
        // which need no grant in the first case.
        if (c.tapNeeds) shell.desktop.permissions->needs[PermissionFeature::keyboardTap] = *c.tapNeeds;
        PieConfiguration config = shell.config->configuration();
        c.configure(config);
        shell.config->save(config);
        shell.grant(c.accessibility, c.input);
        shell.launch();
        shell.desktop.scheduler->runPending();
        EXPECT_EQ(shell.delegate->isOnboardingPresented(), c.shows);
    }
}

// No grants are set here, so the cases differ only in what the configuration needs.
TEST(AppDelegateTest, SettingsOpenAfterTheIntroductionWhenNoNeededGrantIsMissing) {
    const struct {
        const char* situation;
        bool appCommandsOnAHotkey;
        bool menuCommand;
        bool opens;
    } cases[] = {
        {"the default menus", false, false, true},
        {"App commands on a hotkey with window commands", true, false, true},
        {"App commands on a hotkey with a menu command", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        Shell shell;
        PieConfiguration config = shell.config->configuration();
        for (Orbik& menu : config.menus) {
            if (menu.kind != OrbikKind::appCommands) continue;
            if (c.appCommandsOnAHotkey) menu.hotkey = {40, 0x1800};
            if (c.menuCommand) {
                // Turns the last default entry into a menu command, where the test above adds a
                // set for one application: either place makes accessibility a need. The list must
                // not be empty for back().
                menu.appCommandsDefaultEntries.back().kind = AppSubMenuEntry::Kind::menuItem;
                menu.appCommandsDefaultEntries.back().menuPath = {QStringLiteral("Edit"), QStringLiteral("Copy")};
            }
        }
        shell.config->save(config);
        shell.launch();
        shell.desktop.scheduler->runPending();
        ASSERT_TRUE(shell.delegate->isOnboardingPresented());  // a first launch is always introduced
        shell.log.clear();
        shell.onboarding->finishIfPresented();  // Skip, with the accessibility bus still off
        EXPECT_EQ(shell.log, (c.opens ? QStringList{"onboarding.finish", "hotkeys.checkHolders", "settings.show"}
                                      : QStringList{"onboarding.finish"}));
        EXPECT_EQ(AppLaunchState::flag(AppLaunchState::hasAutoOpenedSettingsKey), c.opens);
    }
}

// The settings window was never made, so no flush is logged. The trackpad is stopped although the
// default menus did not start it.
TEST(AppDelegateTest, TeardownUnregistersStopsTheTrackpadAndRestoresTheSwitcherInOrder) {
    Shell shell;
    shell.introduce();
    shell.launch();
    shell.log.clear();
    shell.delegate->aboutToQuit();
    EXPECT_EQ(shell.log, (QStringList{"hotkeys.unregisterAll", "trackpad.stop", "switcher.restore"}));
}

TEST(AppDelegateTest, QuittingWritesAPendingSettingsEditBeforeAnythingElse) {
    Shell shell;
    shell.introduce();
    shell.launch();
    shell.delegate->openSettings();
    shell.log.clear();
    shell.delegate->aboutToQuit();
    EXPECT_EQ(shell.log,
              (QStringList{"settings.flush", "hotkeys.unregisterAll", "trackpad.stop", "switcher.restore"}));
}

// Every Quit command of the menus waits for the settings window, which saves
// first and may ask the user; without that window there is nothing to wait for.
TEST(AppDelegateTest, QuitEndsTheProgramOnlyOnceTheSettingsWindowLetsIt) {
    Shell shell;
    shell.introduce();
    shell.launch();
    shell.log.clear();
    shell.delegate->quitApp();
    // No settings window was made, so quitApp() ends the program within the call.
    EXPECT_EQ(shell.log, (QStringList{"quit"}));

    shell.delegate->openSettings();
    shell.log.clear();
    shell.delegate->quitApp();
    // The fake holds the callback, so there is no "quit" yet: the delegate must leave ending the
    // program to the window.
    EXPECT_EQ(shell.log, (QStringList{"settings.saveThenQuit"}));
    ASSERT_TRUE(shell.settingsWindow->letQuit);
    shell.settingsWindow->letQuit();
    EXPECT_EQ(shell.log, (QStringList{"settings.saveThenQuit", "quit"}));
}

// A configuration the disk refused is the settings window's to write and to
// ask about, whatever made it and whether that window was ever made.
TEST(AppDelegateTest, QuitWaitsForTheSettingsWindowWhileTheStoreHoldsWhatTheDiskRefused) {
    Shell shell;
    shell.introduce();
    shell.launch();
    PieConfiguration edited = shell.config->configuration();
    edited.hapticFeedbackEnabled = !edited.hapticFeedbackEnabled;
    {
        // A limit of 0 makes the write fail, yet save() gives true: the store takes the edit and
        // remembers that the disk does not have it. The limit ends with the block, before the
        // quit.
        FileSizeLimit disk(0);
        ASSERT_TRUE(shell.config->save(edited));
    }
    shell.log.clear();
    shell.delegate->quitApp();
    // The entry comes from a window made for this quit, as openSettings() was not called.
    EXPECT_EQ(shell.log, (QStringList{"settings.saveThenQuit"}));
}

// The disk refuses the settings, and what the user made works all the same:
// a new menu's hotkey is registered and opens that menu's pie. Quitting
// asks, with the settings window open or closed since.
TEST(AppDelegateTest, WhatTheDiskRefusedWorksAndQuittingAsksAboutIt) {
    const HotkeyConfig ctrlAltW{13, HotkeyMask::control | HotkeyMask::option};
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "window closed" : "window open");
        // Declared before the Shell: the hotkeys made below refer to both, and so have to go
        // first.
        TriggerSuspension suspension;
        HeldTriggers held;
        SettingsWindowController* settings = nullptr;
        // Real hotkeys and a real settings window replace the fakes, so the edit, the refused
        // save, the registration and the question run through the program's own code.
        // shell.hotkeys and shell.settingsWindow stay null; `settings` takes the place of the
        // latter. The factories use `fixture` only later, once the Shell is complete.
        Shell shell([&](Shell& fixture, AppDelegate::Environment& env) {
            env.makeHotkeys = [&] {
                return std::make_unique<HotkeyManagerTriggers>(fixture.desktop.platform(), suspension, held);
            };
            env.makeSettingsWindow = [&] {
                auto made = std::make_unique<SettingsWindowController>(
                    LocalizationStore::shared(), *fixture.config, fixture.desktop.scheduler,
                    [](QWidget*) { return std::make_shared<FakeSettingsFileDialogs>(); });
                settings = made.get();
                return made;
            };
        });
        shell.introduce();
        shell.launch();
        shell.delegate->openSettings();
        shell.desktop.scheduler->runPending();
        ASSERT_TRUE(settings && settings->view());
        SettingsState& state = settings->view()->state();

        // In force to the end of the round, so quitting cannot write the settings either.
        FileSizeLimit disk(0);
        state.addMenu();
        const QUuid added = state.config().menus.back().id;
        Orbik menu = state.menu(added);
        menu.hotkey = ctrlAltW;
        state.setMenu(added, menu);
        if (closed) settings->window()->close();
        shell.desktop.scheduler->advance(ConfigSaveDebouncer::delay);
        // Without this the rest could pass on a menu that was saved after all.
        ASSERT_TRUE(shell.config->whyNotOnDisk());

        // press() tells whether the combination is registered, which it can only be if the refused
        // configuration was put to use.
        ASSERT_TRUE(shell.desktop.hotkeys->press(ctrlAltW.keyCode, ctrlAltW.carbonModifiers))
            << "the new menu's hotkey is not registered";
        shell.desktop.scheduler->runPending();
        ASSERT_TRUE(shell.pie->visible);
        EXPECT_EQ(shell.pie->shown.back().menu.id, added);
        shell.desktop.hotkeys->release(ctrlAltW.keyCode, ctrlAltW.carbonModifiers);
        shell.desktop.scheduler->runPending();

        shell.log.clear();
        shell.delegate->quitApp();
        // The question is there after quitApp(), and the window with it, also in the round that
        // closed it; the program goes on until an answer.
        ASSERT_TRUE(settings->quitQuestion());
        EXPECT_TRUE(settings->window()->isVisible());
        EXPECT_FALSE(shell.log.contains("quit"));
        settings->quitQuestion()->buttons()[0]->click();  // Quit without saving
        EXPECT_TRUE(shell.log.contains("quit"));
    }
}

// Ended with no one to ask (a signal), the program still tries to save, and
// says clearly in the log what it could not.
TEST(AppDelegateTest, SettingsThatCannotBeSavedOnTheWayOutAreLogged) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the save fails" : "the save is written");
        Shell shell;
        shell.introduce();
        shell.launch();
        shell.delegate->openSettings();
        if (fails) shell.settingsSaveFailure = QStringLiteral("/data/Quillet/config.json: No space left on device");
        LogCapture logs;
        shell.delegate->aboutToQuit();
        const QString expected = "quillet.config: quitting without the latest settings, which could not be saved: "
                                 "/data/Quillet/config.json: No space left on device";
        // The whole log is compared, so a save that works must leave no line at all.
        EXPECT_EQ(logs.lines().join('\n').toStdString(), fails ? expected.toStdString() : "");
    }
}

TEST(AppDelegateTest, ASavedConfigurationRetitlesThenReregisters) {
    Shell shell;
    shell.introduce();
    shell.launch();
    shell.desktop.scheduler->runPending();
    shell.log.clear();
    PieConfiguration changed = shell.config->configuration();
    changed.language = AppLanguage::german;
    shell.config->save(changed);
    EXPECT_TRUE(shell.log.isEmpty());  // handled on the next turn, not inside the save
    shell.desktop.scheduler->runPending();
    EXPECT_EQ(shell.log, (QStringList{"mainMenu " + MenuTitles::edit(AppLanguage::german), "hotkeys.unregisterAll",
                                      "hotkeys.registerAll"}));
    EXPECT_EQ(shell.trayIcon->titles.at(1), LocalizationStore::text(L10nKey::quit, AppLanguage::german));
}

// Qt's own dialogs (the colour dialog, Open and Save, their buttons) speak
// the interface language from the start and follow a change of it; a
// language Qt has no translation of keeps Qt's English and says so. Qt's
// translation turns no window right to left: each window follows the
// interface language itself.
TEST(AppDelegateTest, QtsOwnDialogsSpeakTheInterfaceLanguage) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    ASSERT_TRUE(QFile::exists(qtFolder + "/qtbase_de.qm"))
        << "scripts/setup installs Qt's translations";
    // Looks the words up under the contexts Qt's own classes use; translate() gives the source
    // text back when there is no translation.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(); };
    const auto hue = [] { return QCoreApplication::translate("QColorDialog", "Hu&e:").toStdString(); };
    Shell shell;
    shell.introduce();
    PieConfiguration configuration = shell.config->configuration();
    configuration.language = AppLanguage::german;
    shell.config->save(configuration);
    shell.launch();
    EXPECT_EQ(cancel(), "Abbrechen");
    EXPECT_NE(hue(), "Hu&e:");

    const std::pair<AppLanguage, const char*> languages[] = {
        {AppLanguage::russian, "Отмена"},      {AppLanguage::french, "Annuler"},  {AppLanguage::japanese, "キャンセル"},
        {AppLanguage::chinese, "取消"},        {AppLanguage::portuguese, "Cancelar"}, {AppLanguage::arabic, "ألغِ"},
        {AppLanguage::hindi, "Cancel"},        {AppLanguage::english, "Cancel"},
    };
    for (const auto& [language, word] : languages) {
        SCOPED_TRACE(toRaw(language).toStdString());
        LogCapture logs;
        configuration.language = language;
        shell.config->save(configuration);
        // No turn is run after the save: Qt's translation changes inside it, while the menu titles
        // wait for the next turn.
        EXPECT_EQ(cancel(), word);
        // The source text comes back for Hindi, which has no Qt translation, and for English,
        // which needs none. A translation left over from the language before would show up here.
        EXPECT_EQ(hue() == "Hu&e:", language == AppLanguage::hindi || language == AppLanguage::english);
        // Arabic is the case that counts: Qt can take the application's direction from an
        // installed translation.
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        const QString missing = "quillet.ui: no Qt translation qtbase_hi.qm in " + qtFolder +
                                " (Debian's qt6-translations-l10n carries them): Qt's own dialogs and buttons stay "
                                "in English";
        // Only Hindi is reported: English leaves Qt's text as it is without anything missing.
        EXPECT_EQ(logs.contains(missing), language == AppLanguage::hindi) << logs.lines().join("\n").toStdString();
    }
}

// A new instance would start from config.json without what the disk
// refused: this one stays, says why in the log, and relaunches once a later
// save has written the settings.
TEST(AppDelegateTest, NoRelaunchWhileTheSettingsCannotBeWritten) {
    Shell shell;
    // Read as the hotkeys are made, so set before launch(). With it, both grants arriving later
    // lead to a relaunch.
    shell.deafTap = true;
    shell.introduce();
    shell.launch();
    shell.delegate->openSettings();
    shell.settingsSaveFailure = QStringLiteral("/data/Quillet/config.json: No space left on device");
    shell.log.clear();
    LogCapture logs;
    shell.grant(true, true);
    EXPECT_EQ(shell.log, (QStringList{"hotkeys.unregisterAll", "hotkeys.registerAll", "settings.flush"}));
    EXPECT_TRUE(logs.contains("quillet.ui: relaunch put off until the settings can be saved: "
                              "/data/Quillet/config.json: No space left on device"))
        << logs.lines().join('\n').toStdString();

    // Flips a setting so that each save differs from the last, and runs the turn on which the
    // delegate handles it.
    const auto edit = [&] {
        PieConfiguration edited = shell.config->configuration();
        edited.hapticFeedbackEnabled = !edited.hapticFeedbackEnabled;
        shell.config->save(edited);
        shell.desktop.scheduler->runPending();
    };
    // What the settings window holds is still not written.
    edit();
    EXPECT_FALSE(shell.log.contains("relaunch"));

    // Once the flush succeeds, the next save carries out the relaunch that was put off.
    shell.settingsSaveFailure.reset();
    edit();
    EXPECT_EQ(shell.log.count("relaunch"), 1) << shell.log.join(",").toStdString();
    // The relaunch put off is spent: a further save must not start a second one.
    edit();
    EXPECT_EQ(shell.log.count("relaunch"), 1);
}

TEST(AppDelegateTest, PermissionChangesReregisterAndFinishTheIntroduction) {
    Shell shell;
    shell.deafTap = true;
    shell.launch();
    shell.desktop.scheduler->runPending();
    ASSERT_TRUE(shell.delegate->isOnboardingPresented());
    shell.log.clear();

    shell.monitor->refresh();  // the same reading again: nothing
    EXPECT_TRUE(shell.log.isEmpty());
    // One grant of two: the triggers are registered again, but the introduction stays and nothing
    // relaunches. The missing input access is asked for once.
    shell.grant(true, false);
    EXPECT_EQ(shell.log, (QStringList{"hotkeys.unregisterAll", "hotkeys.registerAll"}));
    EXPECT_EQ(shell.desktop.permissions->inputMonitoringRequests, 1);

    shell.log.clear();
    shell.grant(true, true);
    // Finishing the introduction opens the settings, and that window is then flushed before the
    // relaunch, so the new instance reads the latest configuration.
    EXPECT_EQ(shell.log, (QStringList{"hotkeys.unregisterAll", "hotkeys.registerAll", "onboarding.finish",
                                      "hotkeys.checkHolders", "settings.show", "settings.flush", "relaunch"}));
    EXPECT_FALSE(shell.delegate->isOnboardingPresented());
    EXPECT_TRUE(AppLaunchState::flag(AppLaunchState::hasAutoOpenedSettingsKey));
}

// A signal or a request that comes during start-up waits for one long step
// at most, not for all of them.
TEST(AppDelegateTest, TheTrayIconAndThePieEachComeOnATurnOfTheirOwn) {
    Shell shell;
    shell.introduce();
    // start() rather than launch(), so that the test can run the turns one at a time.
    shell.delegate->start();
    ASSERT_EQ(shell.log.size(), 1);
    EXPECT_TRUE(shell.log[0].startsWith("mainMenu "));
    ASSERT_TRUE(shell.desktop.scheduler->runNext());
    EXPECT_EQ(shell.log.mid(1), QStringList{"trayIcon.create"});
    ASSERT_TRUE(shell.desktop.scheduler->runNext());
    EXPECT_EQ(shell.log.mid(2), (QStringList{"pie.create", "hotkeys.create", "hotkeys.registerAll"}));
}

TEST(AppDelegateTest, HotkeysAreRoutedOnALaterTurn) {
    Shell shell;
    shell.introduce();
    shell.launch();
    shell.desktop.scheduler->runPending();
    // Pressing {0} opens the menu named Main; the press itself only queues the work, and the pie
    // shows on the next turn.
    shell.hotkeys->onHotkeyPressed({0});
    EXPECT_FALSE(shell.pie->visible);
    shell.desktop.scheduler->runPending();
    ASSERT_TRUE(shell.pie->visible);
    EXPECT_EQ(shell.pie->shown.back().menu.name, "Main");
}

TEST(AppDelegateTest, TheApplicationInFrontAndEachComingForwardHaveTheirCommandsReadAhead) {
    Shell shell;
    shell.introduce();
    PieConfiguration withCommands = shell.config->configuration();
    for (Orbik& menu : withCommands.menus)
        if (menu.kind == OrbikKind::appCommands) menu.hotkey = {40, 0};
    shell.config->save(withCommands);
    // In front before launch(): start-up has to read its commands ahead without an activation
    // coming after it.
    const RunningApplication terminal = shell.desktop.workspace->launch("org.terminal", 7, "Terminal");
    shell.desktop.workspace->activate(7);
    shell.launch();
    shell.desktop.scheduler->runPending();
    ASSERT_EQ(shell.appCommands->prefetched.size(), 1u);
    EXPECT_EQ(shell.appCommands->prefetched[0], terminal);

    RunningApplication editor;
    editor.processIdentifier = 42;
    editor.bundleIdentifier = QStringLiteral("org.editor");
    shell.desktop.workspace->announceActivation(editor);
    EXPECT_EQ(shell.appCommands->prefetched.size(), 1u);  // not inside the notice
    shell.desktop.scheduler->runPending();
    ASSERT_EQ(shell.appCommands->prefetched.size(), 2u);
    EXPECT_EQ(shell.appCommands->prefetched[1], editor);
}

// The pie takes no focus: closing it gives the focus back only to an
// application that is no longer in front.
TEST(AppDelegateTest, ClosingThePieActivatesTheApplicationItOpenedOverOnlyWhenItLeftTheFront) {
    Shell shell;
    shell.introduce();
    PieConfiguration withoutModifiers = shell.config->configuration();
    withoutModifiers.menus.front().hotkey = {49, 0};
    shell.config->save(withoutModifiers);
    shell.desktop.workspace->launch("org.terminal", 7, "Terminal");
    // Window 70 belongs to process 7: it is the number expected at the end, where the terminal
    // gets the focus back.
    shell.desktop.windowStack->addWindow(70, 7, 0);
    shell.desktop.workspace->activate(7);
    shell.launch();
    shell.desktop.scheduler->runPending();
    // A failed ASSERT leaves only this function, not the test around it, which then goes on to its
    // own checks.
    auto openAndClose = [&] {
        shell.hotkeys->onHotkeyPressed({0});
        shell.desktop.scheduler->runPending();
        ASSERT_TRUE(shell.pie->visible);
        shell.hotkeys->onHotkeyReleased({0});
        shell.desktop.scheduler->runPending();
        ASSERT_FALSE(shell.pie->visible);
    };

    openAndClose();
    EXPECT_TRUE(shell.desktop.windowStack->activated.empty());

    shell.hotkeys->onHotkeyPressed({0});
    shell.desktop.scheduler->runPending();
    shell.desktop.workspace->launch("org.editor", 8, "Editor");
    shell.desktop.workspace->activate(8);
    shell.hotkeys->onHotkeyReleased({0});
    shell.desktop.scheduler->runPending();
    // One activation, of the window the pie was opened over, not of the editor that came forward
    // since.
    EXPECT_EQ(shell.desktop.windowStack->activated, std::vector<WindowNumber>{70});
}

}  // namespace
}  // namespace quillet
