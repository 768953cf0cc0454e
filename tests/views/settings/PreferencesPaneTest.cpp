/*
 * Drives the preferences pane with clicks and key presses over a fake desktop, and compares what
 * the controls show with what the settings state, the stored configuration or the disk holds. The
 * first fixture shows the pane alone on a harness state. A second one derives from it and swaps
 * the fake login items for the real autostart implementation, and a third struct opens the whole
 * settings window over its own configuration store. The fake desktop must be installed before a
 * pane is built, and its clock moves when a test advances the scheduler, so delayed saves are
 * stepped through rather than waited for. Layout needs real turns of the event loop, hence the
 * polling before positions are compared.
 */
#include "views/settings/PreferencesView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <QAccessible>
#include <QAbstractButton>
#include <QPointer>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "platform/fake/FakeDesktop.h"
#include "platform/x11/XdgAutostartLoginItems.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/ConfigSaveDebouncer.h"
#include "services/settings/SettingsState.h"
#include "services/shell/PermissionsMonitor.h"
#include "support/Artifacts.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/SettingsHarness.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/PopUpPickerBase.h"
#include "views/design/SettingsRow.h"
#include "views/design/SettingsSwitch.h"
#include "views/settings/PermissionAccessCard.h"
#include "views/settings/PermissionsSettingsView.h"
#include "views/settings/SettingsView.h"
#include "views/settings/SettingsWindowController.h"
#include "views/settings/StandardSettingsPanes.h"
#include "views/settings/WindowLayoutDirection.h"

namespace quillet {
namespace {

using testing::SettingsHarness;

// The position of Arabic in the language picker. The language names test checks the title at this
// index, so reordering the languages fails there and not just in the tests that select by it.
constexpr int arabicIndex = 5;

// The preferences as the settings window shows them, on a harness state.
struct PreferencesFixture : ::testing::Test {
    PreferencesFixture() {
        // A trackpad that ticks, so that the haptics row is there.
        desktop.haptics->available = true;
        // Runs after the members are built. The monitor does not depend on it, since it gets its
        // fakes straight from `desktop`, but the pane is created later, in build(), and so finds
        // the fake platform in place.
        desktop.install();
    }

    // Each call replaces the previous pane and destroys it, together with every widget pointer
    // taken from it. A test that builds in a loop must fetch the view and its controls again on
    // each pass.
    PermissionsSettingsView* build(QSize size = {560, 760}) {
        pane = std::make_unique<PreferencesView>(SettingsPaneContexts::preferences(*h.state), *h.localizer,
                                                       monitor);
        // The pane is the window here, and the window takes the direction.
        WindowLayoutDirection::follow(pane.get(), *h.localizer);
        pane->resize(size);
        pane->show();
        QCoreApplication::processEvents();  // the layout of a pane shown just now
        return pane->preferences();
    }
    // A wrapped subtitle that takes a second line grows its row a few turns
    // of the event loop later.
    void settle() const {
        // The rows are collected once, so this must follow build(). A row counts as settled when
        // it is at least as high as its size hint; it may be higher, because a layout can hand out
        // spare space. A timeout is reported as a failure, but the test goes on.
        const auto rows = pane->findChildren<SettingsRow*>();
        EXPECT_TRUE(testing::eventually([&] {
            return std::all_of(rows.begin(), rows.end(),
                               [](const SettingsRow* row) { return row->height() >= row->sizeHint().height(); });
        }));
    }
    // Left edge of `widget` in the pane's coordinates.
    int leftOf(const QWidget* widget) const { return widget->mapTo(pane.get(), QPoint()).x(); }

    // The order of the members matters: the monitor is initialised from `desktop`, and the pane
    // comes last so that it is destroyed first, while the monitor, the localizer and the state it
    // uses still exist.
    FakeDesktop desktop;
    PermissionsMonitor monitor{desktop.permissions, desktop.scheduler};
    SettingsHarness h;
    std::unique_ptr<PreferencesView> pane;
};

TEST_F(PreferencesFixture, TheSwitchesAndButtonsWriteTheirBindingsAndRunTheirActions) {
    PermissionsSettingsView* view = build();
    const bool haptics = h.state->config().hapticFeedbackEnabled;
    QTest::mouseClick(view->hapticSwitch(), Qt::LeftButton);
    EXPECT_EQ(h.state->config().hapticFeedbackEnabled, !haptics);
    EXPECT_EQ(view->hapticSwitch()->isOn(), !haptics);
    // The click has changed the state at once, but nothing is saved yet. The save appears when the
    // scheduler has advanced by the debouncer's full delay.
    EXPECT_TRUE(h.saves.empty());
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    ASSERT_EQ(h.saves.size(), 1u);
    EXPECT_EQ(h.saves.back().configuration.hapticFeedbackEnabled, !haptics);

    view->exportButton()->click();
    view->importButton()->click();
    EXPECT_EQ(h.dialogs->asked, QStringList({"export orbik-settings.json", "import"}));
    EXPECT_EQ(h.saves.size(), 1u) << "both choosers were cancelled";
}

// The card follows the edited menus: a menu command the App commands menu
// can show makes Accessibility required at once, the removal of the last one
// takes that back; window commands and a menu without trigger need nothing.
TEST_F(PreferencesFixture, ThePermissionCardCallsRequiredOnlyWhatTheEditedMenusNeed) {
    PermissionsSettingsView* view = build();
    const auto& ax = view->permissionCard()->accessibilityRow();
    EXPECT_TRUE(ax.status->isHidden()) << "the default menus need no grant";
    // Changes a copy and sets it whole, then refreshes the pane by hand, as the pane stands here
    // without the settings window. The window tests below set the state without such a call.
    const auto edit = [&](const std::function<void(PieConfiguration&)>& change) {
        PieConfiguration next = h.state->config();
        change(next);
        h.state->setConfig(next);
        pane->refresh();
    };
    // Returns a reference into the configuration passed in, good only while its menus are not
    // added to or removed. The search result is used unchecked, so the configuration must hold an
    // appCommands menu.
    const auto appCommands = [](PieConfiguration& config) -> Orbik& {
        return *std::find_if(config.menus.begin(), config.menus.end(),
                             [](const Orbik& menu) { return menu.kind == OrbikKind::appCommands; });
    };
    // The hotkey comes first, on its own: the menu now has a trigger, so the status staying hidden
    // is due to its commands and not to the menu being out of reach.
    edit([&](PieConfiguration& config) { appCommands(config).hotkey = {0, 0x100}; });
    EXPECT_TRUE(ax.status->isHidden()) << "window commands need no grant";
    edit([&](PieConfiguration& config) {
        // Turns the last default entry into a menu command instead of adding one, so this single
        // entry is what makes the grant necessary.
        appCommands(config).appCommandsDefaultEntries.back().kind = AppSubMenuEntry::Kind::menuItem;
        appCommands(config).appCommandsDefaultEntries.back().menuPath = {"Edit", "Copy"};
    });
    EXPECT_FALSE(ax.status->isHidden());
    EXPECT_EQ(ax.status->text(), "Required");
    EXPECT_TRUE(view->permissionCard()->inputMonitoringRow().status->isHidden());
    // The menu command from the step before is still there. Clearing the hotkey alone must hide
    // the status, which shows that the trigger counts as well as the command.
    edit([&](PieConfiguration& config) { appCommands(config).hotkey = {}; });
    EXPECT_TRUE(ax.status->isHidden()) << "a menu without trigger opens nowhere";
}

// No Linux device gives haptic feedback: its switch would do nothing, so it
// is not shown, and the stored value stays as it was.
TEST_F(PreferencesFixture, HapticFeedbackIsOfferedOnlyWhereTheDesktopCanGiveIt) {
    // Availability is set before each build, so each pane is created with the value under test.
    // The export button serves as a control: it must be visible in both passes, so a hidden
    // haptics row cannot be the result of a pane that never showed.
    for (const bool available : {false, true}) {
        SCOPED_TRACE(available);
        desktop.haptics->available = available;
        PermissionsSettingsView* view = build();
        settle();
        EXPECT_EQ(view->hapticRow()->isVisible(), available);
        EXPECT_EQ(view->hapticSwitch()->isVisible(), available);
        EXPECT_TRUE(view->exportButton()->isVisible());
    }
    // Neither pass may touch the setting: hiding the row is a matter of display, and the stored
    // value must outlive a desktop without haptics.
    EXPECT_TRUE(h.state->config().hapticFeedbackEnabled);
    EXPECT_TRUE(h.saves.empty());
}

TEST_F(PreferencesFixture, TheLanguagesKeepTheirOwnNamesInEveryInterfaceLanguage) {
    PermissionsSettingsView* view = build();
    const QStringList english = view->languagePicker()->titles();
    ASSERT_EQ(english.size(), 13);
    EXPECT_EQ(english[0], "Русский");
    EXPECT_EQ(english[1], "English");
    EXPECT_EQ(english[10], "Bahasa Indonesia");
    EXPECT_EQ(english[arabicIndex], "العربية (Arabic)");

    // Calls the picker's handler directly, without opening its list. The titles read before the
    // change are then the expected ones after it, which fails if a language name gets translated.
    view->languagePicker()->onSelect(arabicIndex);
    EXPECT_EQ(h.state->config().language, AppLanguage::arabic);
    EXPECT_EQ(view->languagePicker()->selectedIndex(), arabicIndex);
    EXPECT_EQ(view->languagePicker()->titles(), english);
}

TEST_F(PreferencesFixture, ArabicMirrorsTheRowsAndEnglishDoesNot) {
    h.localizer->setLanguage(AppLanguage::english);
    PermissionsSettingsView* view = build();
    SettingsRow* row = view->languageRow();
    // Positions grow to the right in the pane's coordinates, so a title before its control has the
    // smaller value here and the larger one once the row is mirrored.
    EXPECT_LT(leftOf(row->titleLabel()), leftOf(view->languagePicker()));
    EXPECT_LT(leftOf(row->titleLabel()), leftOf(view->hapticSwitch()));
    settle();
    EXPECT_TRUE(pane->grab().save(testing::artifactPath("preferences-pane-en.png")));

    view->languagePicker()->onSelect(arabicIndex);
    EXPECT_EQ(view->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(row->titleLabel()->text(), LocalizationStore::text(L10nKey::language, AppLanguage::arabic));
    // The layouts follow the new direction on a later turn of the event loop.
    EXPECT_TRUE(testing::eventually([&] { return leftOf(row->titleLabel()) > leftOf(view->languagePicker()); }));
    EXPECT_GT(leftOf(row->titleLabel()), leftOf(view->hapticSwitch()));
    settle();
    EXPECT_TRUE(pane->grab().save(testing::artifactPath("preferences-pane-ar.png")));
}

TEST_F(PreferencesFixture, AShortPaneScrollsWhileTheSectionsKeepTheFullWidth) {
    PermissionsSettingsView* view = build({560, 300});
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    // The content must be exactly as wide as the viewport: the visible scroll bar may neither
    // cover the sections nor make them overflow sideways.
    EXPECT_EQ(view->widget()->width(), view->viewport()->width());
    EXPECT_EQ(leftOf(view->permissionCard()), DS::Metrics::spacingL);
}

TEST_F(PreferencesFixture, TheBackupButtonsStandSideBySideWhereTheyFitAndOneAboveTheOtherWhereNot) {
    PermissionsSettingsView* view = build();
    const QAbstractButton* exporting = view->exportButton();
    const QAbstractButton* importing = view->importButton();
    // A button narrower than its size hint would cut its caption, so being in the right place is
    // not enough.
    const auto whole = [](const QAbstractButton* button) { return button->width() >= button->sizeHint().width(); };
    for (const AppLanguage language : {AppLanguage::english, AppLanguage::russian}) {
        h.localizer->setLanguage(language);
        // The width returns to 560 at the end to show that the buttons also go back side by side,
        // and do not stay stacked after the narrow step.
        for (const int width : {560, 280, 560}) {
            SCOPED_TRACE(::testing::Message() << "language " << int(language) << " at " << width);
            pane->resize(width, pane->height());
            const bool sideBySide = width > 280;
            EXPECT_TRUE(testing::eventually([&] {
                // At 560 the two must share the same y with export on the left. At 280 import must
                // start at or below the bottom edge of export: with export at y 100 and 30 high,
                // import needs a y of 130 or more.
                const bool placed = sideBySide ? exporting->y() == importing->y() && exporting->x() < importing->x()
                                               : importing->y() >= exporting->y() + exporting->height();
                return placed && whole(exporting) && whole(importing);
            })) << exporting->width() << " and " << importing->width() << " wide, at " << exporting->y() << " and "
                << importing->y();
        }
    }
}

TEST_F(PreferencesFixture, EveryControlHasAnAccessibleName) {
    PermissionsSettingsView* view = build();
    for (const AppLanguage language : {AppLanguage::english, AppLanguage::japanese}) {
        h.localizer->setLanguage(language);
        for (QWidget* control : view->findChildren<QWidget*>()) {
            // Labels and plain containers are children too, and are skipped; what remains is the
            // buttons and the pickers, which a user operates.
            if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<PopUpPickerBase*>(control)) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_TRUE(accessible);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control->metaObject()->className();
        }
    }
    // The loop ends on Japanese and the view is not rebuilt, so this name must have followed the
    // language change.
    EXPECT_EQ(view->hapticSwitch()->accessibleName(),
              LocalizationStore::text(L10nKey::hapticFeedback, AppLanguage::japanese));
}

// Open at login over a real autostart folder under a temporary
// XDG_CONFIG_HOME: whatever the write does, the switch shows the file.
struct OpenAtLoginFixture : PreferencesFixture {
    // The base fixture has already installed the fake desktop. The old variable is kept before the
    // body overwrites it, and the body sets the new value before it creates the login items, so
    // their entry lies under the temporary folder. The platform is then installed again with just
    // the login items replaced.
    OpenAtLoginFixture() : previousConfigHome(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        Platform platform = desktop.platform();
        items = std::make_shared<XdgAutostartLoginItems>();
        platform.loginItems = items;
        Platform::install(platform);
    }
    ~OpenAtLoginFixture() override {
        // Gives back the write permission that a test may have taken away, because QTemporaryDir
        // deletes its contents after this body has run and cannot remove entries from a read-only
        // folder. If the folder does not exist, chmod fails and nothing else happens.
        chmod(QFile::encodeName(home.filePath("autostart")).constData(), 0755);
        qputenv("XDG_CONFIG_HOME", previousConfigHome);
    }
    // Tells whether the file exists, not whether it is in force: an entry holding Hidden=true
    // counts as on disk although the switch shows off. It therefore suits tests where the switch
    // itself writes the entry.
    bool onDisk() const { return QFileInfo(items->entryPath()).isFile(); }

    QTemporaryDir home;
    QByteArray previousConfigHome;
    std::shared_ptr<XdgAutostartLoginItems> items;
};

TEST_F(OpenAtLoginFixture, TheSwitchShowsTheAutostartFileAfterEveryWrite) {
    const QString folder = home.filePath("autostart");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool writeCanFail;
    };
    const Case cases[] = {
        {"writable folder", [] {}, false},
        // Root writes into a read-only folder all the same; the switch then
        // shows the entry it wrote.
        {"read-only folder",
         [&] {
             // Mode 0555 allows listing and entering the folder but not creating a file in it,
             // which makes the write fail for an ordinary user.
             QDir().mkpath(folder);
             chmod(QFile::encodeName(folder).constData(), 0555);
         },
         true},
        {"a file where the folder belongs",
         [&] {
             // Opening for writing creates a plain file under the folder's name, so the folder
             // cannot be made. A failed assertion here leaves this lambda only; the case itself
             // runs on, marked as failed.
             QFile file(folder);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears whatever the previous case left. The permission comes back first, since a
        // read-only folder keeps its entries; then one call removes a folder and the other a plain
        // file, and the one that does not apply does nothing.
        chmod(QFile::encodeName(folder).constData(), 0755);
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        c.arrange();

        PermissionsSettingsView* view = build();
        SettingsSwitch* toggle = view->openAtLoginSwitch();
        EXPECT_FALSE(toggle->isOn());
        for (int click = 0; click < 2; ++click) {
            // Taken from the switch before each click, so it adapts to failures. In a writable
            // folder the clicks request on, then off. Where the write fails, the switch falls back
            // to off and the second click requests on again.
            const bool requested = !toggle->isOn();
            // A new capture for each click keeps the count below to that click: one message if the
            // disk did not end up as requested, none if it did.
            testing::LogCapture logs;
            QTest::mouseClick(toggle, Qt::LeftButton);
            EXPECT_EQ(toggle->isOn(), onDisk()) << "requested " << requested;
            const bool failed = onDisk() != requested;
            // Permits a failure without demanding one, which lets the same case pass for a user
            // whom the folder's mode does not stop.
            EXPECT_TRUE(!failed || c.writeCanFail);
            EXPECT_EQ(logs.lines().filter("Could not turn open at login").size(), failed ? 1 : 0);
        }
        if (!c.writeCanFail) {
            EXPECT_FALSE(QFileInfo::exists(items->entryPath()));
        }
    }
}

// The session's own tool switches the entry off without removing it.
TEST_F(OpenAtLoginFixture, AnEntryTheSessionSwitchedOffShowsOffAndTheSwitchTurnsItOnAgain) {
    for (const char* off : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
        SCOPED_TRACE(off);
        // A false result means success here: the entry is read back right after. On the second
        // pass this also writes a fresh entry over the one the first pass edited.
        ASSERT_FALSE(items->registerApp());
        QFile entry(items->entryPath());
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        // The line that enables the entry is taken out before the new one is appended, so the
        // second case does not leave the same key in the file twice with opposite values.
        QByteArray text = entry.readAll().replace("X-GNOME-Autostart-enabled=true\n", "") + off + "\n";
        entry.close();
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entry.write(text);
        entry.close();

        PermissionsSettingsView* view = build();
        SettingsSwitch* toggle = view->openAtLoginSwitch();
        EXPECT_FALSE(toggle->isOn());
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_TRUE(toggle->isOn());
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        // The file existed all along, so its presence proves nothing; the line that switched it
        // off must be gone.
        EXPECT_FALSE(entry.readAll().contains(off));
        entry.close();
    }
}

TEST_F(OpenAtLoginFixture, TheSwitchPicksUpAnEntryWrittenElsewhereWhenThePaneShows) {
    PermissionsSettingsView* view = build();
    EXPECT_FALSE(view->openAtLoginSwitch()->isOn());
    pane->hide();
    // Writes the entry behind the switch's back while the pane is hidden. Showing the pane again
    // must be enough to read it, with no click and no turn of the event loop.
    ASSERT_FALSE(items->registerApp());
    pane->show();
    EXPECT_TRUE(view->openAtLoginSwitch()->isOn());
}

// The settings window showing the preferences beside the sidebar, over a
// store of its own holding `initial` when one is given.
struct PreferencesWindow {
    explicit PreferencesWindow(const std::optional<PieConfiguration>& initial = std::nullopt) {
        // Saved before the localizer follows the store and before the controller exists, so both
        // start from this configuration.
        if (initial) config.save(*initial);
        localizer.follow(config);
        SettingsView::Panes panes;
        panes.sidebar = standardSettingsPanes().sidebar;
        // The sidebar is the standard one, but the preferences are made here so that they use this
        // struct's monitor, which the tests refresh. The lambda keeps `this`, so the struct must
        // stay where it was built.
        panes.preferences = [this](PreferencesContext context, LocalizationStore& store) -> SettingsPane* {
            return new PreferencesView(std::move(context), store, monitor);
        };
        controller.emplace(
            localizer, config, desktop.scheduler,
            [](QWidget*) { return std::make_shared<testing::FakeSettingsFileDialogs>(); }, panes);
        controller->show();
        // Runs what showing the window has scheduled before the preferences are chosen.
        desktop.scheduler->runPending();
        controller->view()->state().setShowingPreferencesPane(true);
    }
    // Null when the detail shows some other pane, which is why the tests assert it before use.
    PreferencesView* pane() const { return qobject_cast<PreferencesView*>(controller->view()->detail()); }

    FakeDesktop desktop;
    // Always true; the member exists for its initialiser, which installs the fake desktop before
    // the members declared after it are built.
    bool installed = (desktop.install(), true);
    PermissionsMonitor monitor{desktop.permissions, desktop.scheduler};
    QTemporaryDir folder;
    ConfigManager config{folder.path(), [this] { return desktop.scheduler->now(); }};
    LocalizationStore localizer{AppLanguage::english};
    // Optional so that it can be built at the end of the constructor, once the panes are put
    // together. Declared last, it is also destroyed first, before the store, localizer and monitor
    // it works with.
    std::optional<SettingsWindowController> controller;
};

// Edits made anywhere while the preferences show, an import, say, reach the
// card without reopening the pane: a menu command in an application's set
// marks Accessibility required, the removal of the last one takes it back.
TEST(PreferencesWindowTest, ThePermissionCardFollowsEditsOfTheCommandSetsLive) {
    PieConfiguration onAHotkey = PieConfiguration::defaultConfig();
    for (Orbik& menu : onAHotkey.menus)
        if (menu.kind == OrbikKind::appCommands) menu.hotkey = {0, 0x100};
    PreferencesWindow w(onAHotkey);
    // Looks the label up again on each call, so no pointer is kept across an edit that might
    // replace the pane.
    const auto accessibilityStatus = [&]() -> const DSLabel* {
        return w.pane() ? w.pane()->preferences()->permissionCard()->accessibilityRow().status : nullptr;
    };
    ASSERT_TRUE(accessibilityStatus());
    EXPECT_TRUE(accessibilityStatus()->isHidden()) << "window commands need no grant";

    // Makes the set for one application. Only a menu command gets a path; the window commands are
    // told apart by their kind alone.
    const auto setOf = [](std::vector<AppSubMenuEntry::Kind> kinds) {
        AppSubMenu set;
        set.bundleIdentifier = QStringLiteral("org.example.Editor");
        for (const auto kind : kinds) {
            AppSubMenuEntry entry;
            entry.kind = kind;
            if (kind == AppSubMenuEntry::Kind::menuItem) entry.menuPath = {"File", "Save"};
            set.entries.push_back(entry);
        }
        return set;
    };
    using Kind = AppSubMenuEntry::Kind;
    const struct {
        const char* edit;
        std::vector<Kind> commands;
        bool required;
    } edits[] = {
        {"a set of window commands", {Kind::tileLeft, Kind::quitApp}, false},
        {"a menu command added", {Kind::tileLeft, Kind::quitApp, Kind::menuItem}, true},
        {"the last menu command removed", {Kind::tileLeft, Kind::quitApp}, false},
    };
    SettingsState& state = w.controller->view()->state();
    for (const auto& e : edits) {
        SCOPED_TRACE(e.edit);
        PieConfiguration next = state.config();
        // Replaces all sets with a single one, so each step stands for the full list of commands
        // and not for an addition. No refresh follows: the card must react to the state by itself.
        next.appSubMenus = {setOf(e.commands)};
        state.setConfig(next);
        ASSERT_TRUE(accessibilityStatus());
        EXPECT_EQ(accessibilityStatus()->isHidden(), !e.required);
        if (e.required) {
            EXPECT_EQ(accessibilityStatus()->text(), "Required");
        }
    }
}

// Allow, pressed with the keyboard or clicked, has the keyboard when the
// grant comes and goes away: the keyboard moves on within the preferences,
// which stay on show, rather than to the window's first control, a menu's
// row, which would select that menu.
TEST(PreferencesWindowTest, TheGrantThatTakesAwayAFocusedAllowLeavesThePreferencesOnShow) {
    PieConfiguration onAHotkey = PieConfiguration::defaultConfig();
    for (Orbik& menu : onAHotkey.menus)
        if (menu.kind == OrbikKind::appCommands) {
            menu.hotkey = {0, 0x100};
            AppSubMenu set;
            set.bundleIdentifier = QStringLiteral("org.example.Editor");
            AppSubMenuEntry command;
            command.kind = AppSubMenuEntry::Kind::menuItem;
            command.menuPath = {"File", "Save"};
            set.entries = {command};
            onAHotkey.appSubMenus = {set};
        }
    PreferencesWindow w(onAHotkey);
    QWidget* window = w.controller->window();
    // A widget gets the keyboard focus only in an active window, so setting it earlier would make
    // the checks below meaningless.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QPointer<PreferencesView> pane = w.pane();
    ASSERT_TRUE(pane);
    DSFieldButton* allow = pane->preferences()->permissionCard()->accessibilityRow().allow;
    ASSERT_TRUE(allow && allow->isVisible());
    allow->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(allow->hasFocus());

    QTest::keyClick(allow, Qt::Key_Space);
    EXPECT_EQ(w.desktop.permissions->accessibilityPrompts, 1);
    // The key press merely asks. The grant is set by hand afterwards, and the refresh makes the
    // monitor read it, which hides the button while it still has the focus.
    w.desktop.permissions->accessibilityTrusted = true;
    w.monitor.refresh();
    ASSERT_TRUE(allow->isHidden());
    // A row that takes the focus from Tab selects itself a turn later.
    QCoreApplication::processEvents();
    // A second turn lets work queued during the first one run, so a late selection in the sidebar
    // would show in the checks below.
    QCoreApplication::processEvents();

    const SettingsState& state = w.controller->view()->state();
    EXPECT_TRUE(state.showingPreferencesPane());
    ASSERT_EQ(w.pane(), pane.data());
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && pane->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "no focus");
}

TEST(PreferencesWindowTest, ALanguageReTitlesPaneAndWindowAtOnceAndIsSavedAfterThePause) {
    PreferencesWindow w;
    SettingsWindowController& controller = *w.controller;
    FakeDesktop& desktop = w.desktop;
    ConfigManager& config = w.config;
    PreferencesView* pane = w.pane();
    ASSERT_TRUE(pane);

    pane->preferences()->languagePicker()->onSelect(arabicIndex);
    // No event is processed between the selection and these checks, so the titles must change
    // within the call itself.
    EXPECT_EQ(controller.window()->windowTitle(),
              LocalizationStore::text(L10nKey::settingsWindowTitle, AppLanguage::arabic));
    EXPECT_EQ(pane->preferences()->languageRow()->titleLabel()->text(),
              LocalizationStore::text(L10nKey::language, AppLanguage::arabic));
    EXPECT_EQ(pane->preferences()->exportButton()->text(),
              LocalizationStore::text(L10nKey::exportSettings, AppLanguage::arabic));

    // Brackets the delay: 0.01 short of it the store still holds English, although the window is
    // already in Arabic, and the remaining 0.01 brings the save.
    desktop.scheduler->advance(ConfigSaveDebouncer::delay - 0.01);
    EXPECT_EQ(config.configuration().language, AppLanguage::english);
    desktop.scheduler->advance(0.01);
    EXPECT_EQ(config.configuration().language, AppLanguage::arabic);
}

}  // namespace
}  // namespace quillet
