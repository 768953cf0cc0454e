/*
 * Drives a SettingsState, the settings window's working copy of the configuration, against a
 * store, a fake clock and fake file dialogs. An edit changes the copy at once, waits for
 * ConfigSaveDebouncer::delay, goes to the store as a save, and the stored form comes back into the
 * copy. Tests move time with scheduler->advance; after writeInBackground, a write also has to land
 * through landWrites or finishSaving before its result shows. A FileSizeLimit makes the disk
 * refuse writes while it is in scope, and h.saves lists the saves with their times and
 * configurations.
 */
#include "models/json/Json.h"
#include "services/settings/SettingsState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/FileSizeLimit.h"
#include "support/HandEditedConfigurations.h"
#include "support/LogCapture.h"
#include "support/SettingsHarness.h"
#include "support/TestFiles.h"
#include "services/settings/SettingsBackup.h"
#include "services/settings/SettingsMenuFactory.h"

namespace quillet {
namespace {

using testing::SettingsHarness;

// Returns a reference into the configuration passed in, so that configuration has to outlive its
// use; the callers here copy the id at once. It throws when the kind is missing, so a
// configuration without it fails the test at the lookup and not at some later check.
const Orbik& menuOfKind(const PieConfiguration& configuration, OrbikKind kind) {
    for (const auto& menu : configuration.menus)
        if (menu.kind == kind) return menu;
    throw std::logic_error("no menu of that kind");
}

// Takes the configuration by value and hands back the changed copy, so the caller's stays as it
// was. It needs at least one menu, since at(0) throws on an empty list. Many tests use the first
// menu's name as the mark that tells one edit from another.
PieConfiguration renamed(PieConfiguration configuration, const QString& name) {
    configuration.menus.at(0).name = name;
    return configuration;
}

// --- saving -----------------------------------------------------------------

TEST(SettingsStateSavingTest, ABurstOfEditsIsOneSaveAfterTheLastWithTheLastValue) {
    SettingsHarness h;
    const double start = h.scheduler->uptime();
    for (int i = 1; i <= 10; ++i) {
        h.state->setConfig(renamed(h.state->config(), QStringLiteral("Edit %1").arg(i)));
        h.scheduler->advance(0.01);
    }
    // The loop leaves the clock at start + 0.10, one step after the last edit at start + 0.09.
    // Advancing 0.2 makes 0.30, which is 0.21 after that edit and must still be too early; 0.05
    // more makes 0.35, 0.26 after it, and the save must have run. The wait is thus counted from
    // the last edit, not the first, or it would have ended before 0.30.
    const double lastEdit = start + 0.09;
    h.scheduler->advance(0.2);
    EXPECT_TRUE(h.saves.empty()) << "saved before the pause was over";
    h.scheduler->advance(0.05);
    ASSERT_EQ(h.saves.size(), 1u);
    EXPECT_NEAR(h.saves[0].at - lastEdit, ConfigSaveDebouncer::delay, 1e-6);
    EXPECT_EQ(h.saves[0].configuration.menus.at(0).name, "Edit 10");

    // The copy takes over the stored value (new time stamp) without saving it again.
    EXPECT_EQ(h.state->config(), h.store->configuration());
    EXPECT_FALSE(h.state->isSavePending());
    // Five seconds is many times the delay. If taking over the stored value counted as an edit, a
    // second save would show up here, and its new time stamp would lead to yet another.
    h.scheduler->advance(5);
    EXPECT_EQ(h.saves.size(), 1u);

    // The take-over consumed its skip: the next edit is saved as usual.
    h.state->setConfig(renamed(h.state->config(), "Again"));
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    EXPECT_EQ(h.saves.size(), 2u);
}

TEST(SettingsStateSavingTest, FlushWritesAPendingEditAtOnceAndNothingOtherwise) {
    SettingsHarness h;
    h.state->flushPendingConfigSave();
    EXPECT_TRUE(h.saves.empty());

    h.state->setConfig(renamed(h.state->config(), "Closing"));
    h.state->flushPendingConfigSave();
    ASSERT_EQ(h.saves.size(), 1u);
    EXPECT_EQ(h.store->configuration().menus.at(0).name, "Closing");
    h.scheduler->advance(1);
    EXPECT_EQ(h.saves.size(), 1u) << "the cancelled wait fired anyway";
}

TEST(SettingsStateSavingTest, EditsMadeWhileHeldAreOneSaveAfterTheReleaseAndAFlushStillWrites) {
    SettingsHarness h;
    h.state->holdConfigSaves(true);
    for (int i = 1; i <= 10; ++i) {
        h.state->setConfig(renamed(h.state->config(), QStringLiteral("Drag %1").arg(i)));
        h.scheduler->advance(0.5);  // a slow drag: longer pauses than the save's
    }
    EXPECT_TRUE(h.saves.empty()) << "saved while held";
    // The pause is counted from the release. The last edit is already 0.5 old by now, so a wait
    // measured from the edit would have saved at once.
    const double released = h.scheduler->uptime();
    h.state->holdConfigSaves(false);
    h.scheduler->advance(1);
    ASSERT_EQ(h.saves.size(), 1u);
    EXPECT_NEAR(h.saves[0].at - released, ConfigSaveDebouncer::delay, 1e-6);
    EXPECT_EQ(h.saves[0].configuration.menus.at(0).name, "Drag 10");

    // A release without an edit saves nothing; closing the window mid-drag still writes.
    h.state->holdConfigSaves(true);
    h.state->holdConfigSaves(false);
    h.scheduler->advance(1);
    EXPECT_EQ(h.saves.size(), 1u);
    h.state->holdConfigSaves(true);
    h.state->setConfig(renamed(h.state->config(), "Closing"));
    h.state->flushPendingConfigSave();
    EXPECT_EQ(h.saves.size(), 2u);
    // The flush went past the hold and used up the pending edit, so this release finds nothing
    // left to save and the count stays at 2.
    h.state->holdConfigSaves(false);
    h.scheduler->advance(1);
    EXPECT_EQ(h.saves.size(), 2u);
}

TEST(SettingsStateSavingTest, AnOutsideSaveReplacesTheCopyAndLeavesAPendingEditInPlace) {
    SettingsHarness h;
    h.state->setConfig(renamed(h.state->config(), "Mine"));

    PieConfiguration outside = h.store->configuration();
    outside.hapticFeedbackEnabled = false;
    h.store->save(outside);
    EXPECT_FALSE(h.state->config().hapticFeedbackEnabled);
    EXPECT_EQ(h.state->config(), h.store->configuration());
    EXPECT_TRUE(h.state->isSavePending());

    // The copy was just replaced by a configuration taken from the store before "Mine" was saved,
    // so the name has to come from the edit that was still waiting. The outside save is the first
    // of the two entries.
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    ASSERT_EQ(h.saves.size(), 2u);
    EXPECT_EQ(h.saves.back().configuration.menus.at(0).name, "Mine");
}

TEST(SettingsStateSavingTest, ALanguageReachesTheInterfaceBeforeTheFile) {
    SettingsHarness h;
    PieConfiguration german = h.state->config();
    german.language = AppLanguage::german;
    h.state->setConfig(german);
    EXPECT_EQ(h.localizer->language(), AppLanguage::german);
    // The store still holds English at this point, so the localizer cannot have learnt of German
    // from a save; it has to follow the edit itself.
    EXPECT_EQ(h.store->configuration().language, AppLanguage::english);
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    EXPECT_EQ(h.store->configuration().language, AppLanguage::german);
}

// --- selection repair after a take-over -------------------------------------

TEST(SettingsStateTakeOverTest, ARemovedMenuSelectionMovesToTheFirstMenu) {
    SettingsHarness h;
    // addMenu also selects the new menu, which is what the outside save then removes. The advance
    // has to come first: the store must hold the menu before a copy of its configuration can drop
    // it.
    h.state->addMenu();
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    const QUuid added = h.state->config().menus.back().id;
    ASSERT_EQ(h.state->selectedMenuId(), added);

    PieConfiguration outside = h.store->configuration();
    outside.menus.pop_back();
    h.store->save(outside);
    EXPECT_EQ(h.state->selectedMenuId(), h.store->configuration().menus.front().id);

    // A selection that still exists, and no selection, stay as they are.
    const QUuid second = h.store->configuration().menus.at(1).id;
    h.state->setSelectedMenuId(second);
    // The new names matter: a save that changed nothing might not be announced, and the selection
    // would then stay merely because there was no take-over.
    h.store->save(renamed(h.store->configuration(), "Outside"));
    EXPECT_EQ(h.state->selectedMenuId(), second);
    h.state->setSelectedMenuId(std::nullopt);
    h.store->save(renamed(h.store->configuration(), "Outside again"));
    EXPECT_EQ(h.state->selectedMenuId(), std::nullopt);
}

TEST(SettingsStateTakeOverTest, AnApplicationKeepsItsSelectionInAnyCaseAndLosesItWithItsSet) {
    SettingsHarness h;
    h.state->addApp("org.gnome.Terminal");
    h.scheduler->advance(ConfigSaveDebouncer::delay);

    PieConfiguration outside = h.store->configuration();
    // The set stays but its identifier changes case. The selection is matched without regard to
    // case and keeps the spelling it was made with; once the list is empty, nothing matches and
    // the selection is dropped.
    outside.appSubMenus.at(0).bundleIdentifier = "ORG.GNOME.TERMINAL";
    h.store->save(outside);
    EXPECT_EQ(h.state->selectedAppId(), "org.gnome.Terminal");

    outside.appSubMenus.clear();
    h.store->save(outside);
    EXPECT_EQ(h.state->selectedAppId(), std::nullopt);
}

// --- menus and command sets -------------------------------------------------

TEST(SettingsStateOperationsTest, ANewMenuOnTheDefaultConfiguration) {
    SettingsHarness h;
    // The first menu gets a radius and a rotation of its own to show what a new menu takes over
    // from it: the radius of 180 is copied, the rotation of 45 is not and starts at 0.
    PieConfiguration styled = h.state->config();
    styled.menus.at(0).name = "mAiN";
    styled.menus.at(0).menuRadius = 180;
    styled.menus.at(0).rotationDegrees = 45;
    h.state->setConfig(styled);
    h.state->setShowingPreferencesPane(true);
    h.state->addMenu();

    // This is a reference into the state's menu list, valid only until the list changes. The calls
    // below it just read, so it holds to the end of the test.
    const Orbik& added = h.state->config().menus.back();
    // The number is the count of menus plus one: the three default menus give "Menu 4", and the
    // two left in the next test give "Menu 3".
    EXPECT_EQ(added.name, "Menu 4");
    EXPECT_EQ(added.kind, OrbikKind::standard);
    EXPECT_EQ(added.hotkey, (HotkeyConfig{49, 0x1800}));
    EXPECT_EQ(added.menuRadius, 180) << "the template's radius";
    EXPECT_EQ(added.rotationDegrees, 0);
    EXPECT_EQ(added.globalSidebarIconColorHex, "#28CD41");
    ASSERT_EQ(added.items.size(), 3u);
    QSet<QString> icons;
    for (int i = 0; i < 3; ++i) {
        const OrbikItem& item = added.items[std::size_t(i)];
        EXPECT_EQ(item.title, QStringLiteral("New item %1").arg(i + 1));
        EXPECT_EQ(item.sectorIndex, i);
        EXPECT_EQ(item.color, OrbikItem::sectorPalette()[std::size_t(i)]);
        EXPECT_EQ(item.action, MenuAction::unassigned());
        icons.insert(item.icon);
    }
    // The set drops repeats, so a size of 3 means that the three items have three different icons.
    EXPECT_EQ(icons.size(), 3);

    EXPECT_EQ(h.state->selectedMenuId(), added.id);
    EXPECT_FALSE(h.state->showingPreferencesPane());
    EXPECT_EQ(h.state->detailRoute().kind, SettingsDetailRoute::Kind::menu);
}

TEST(SettingsStateOperationsTest, SidebarColoursWrapAndWithoutAStandardMenuTheStyleIsTheDefault) {
    SettingsHarness h;
    PieConfiguration eight = h.state->config();
    // The copies keep the first menu's kind, so there are now eight standard menus among ten in
    // all. Their colour is the same "#007AFF" that a configuration without a standard menu gets
    // below, while one standard menu gave "#28CD41" in the test above. The copies also share an id
    // until the next line gives each menu its own.
    for (int i = 0; i < 7; ++i) eight.menus.push_back(eight.menus.at(0));
    for (auto& menu : eight.menus) menu.id = QUuid::createUuid();
    EXPECT_EQ(SettingsMenuFactory::newMenu(eight, AppLanguage::english).globalSidebarIconColorHex, "#007AFF");

    PieConfiguration builtInOnly = h.state->config();
    builtInOnly.menus.erase(builtInOnly.menus.begin());
    // With the standard menu erased, the first menu is a built-in one. Its radius of 200 must not
    // serve as the template, so the expected radius is that of a default Orbik.
    builtInOnly.menus.at(0).menuRadius = 200;
    const Orbik plain = SettingsMenuFactory::newMenu(builtInOnly, AppLanguage::english);
    EXPECT_EQ(plain.menuRadius, Orbik{}.menuRadius);
    EXPECT_EQ(plain.globalSidebarIconColorHex, "#007AFF");
    EXPECT_EQ(plain.name, "Menu 3");
}

TEST(SettingsStateOperationsTest, RemovingMenus) {
    SettingsHarness h;
    const QUuid main = h.state->config().menus.at(0).id;
    const QUuid appCommands = menuOfKind(h.state->config(), OrbikKind::appCommands).id;
    h.state->addMenu();
    const QUuid added = h.state->selectedMenuId().value();

    h.state->removeMenu(appCommands);
    EXPECT_EQ(h.state->config().menus.size(), 4u) << "a built-in menu was removed";

    h.state->removeMenu(main);
    EXPECT_EQ(h.state->selectedMenuId(), added) << "an unselected menu's removal moved the selection";

    // With main gone, this is the last standard menu, and it can be removed all the same. The two
    // built-in menus are left, and the selection moves to the front one because the selected menu
    // is the one that went.
    h.state->removeMenu(added);
    EXPECT_EQ(h.state->selectedMenuId(), h.state->config().menus.front().id);
    EXPECT_EQ(h.state->config().menus.size(), 2u);
}

TEST(SettingsStateOperationsTest, AddingAnApplicationAndItsCaseVariant) {
    SettingsHarness h;
    const QUuid selectedMenu = h.state->selectedMenuId().value();
    h.state->setShowAppearancePanel(true);
    h.state->addApp("org.gnome.Terminal");
    ASSERT_EQ(h.state->config().appSubMenus.size(), 1u);
    const AppSubMenu& set = h.state->config().appSubMenus[0];
    const auto defaults = h.state->config().defaultAppCommands();
    ASSERT_EQ(set.entries.size(), defaults.size());
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        // The new set has the default commands' kinds in the same order, but ids of its own.
        // Entries that shared an id with the defaults could not be told apart by it.
        EXPECT_NE(set.entries[i].id, defaults[i].id);
        EXPECT_EQ(set.entries[i].kind, defaults[i].kind);
    }
    EXPECT_FALSE(h.state->showAppearancePanel());
    EXPECT_EQ(h.state->selectedMenuId(), selectedMenu);

    // The case variant adds no second set but still becomes the selection, in the spelling given
    // here. The route then has to find the existing set under the other spelling.
    h.state->addApp("ORG.gnome.terminal");
    EXPECT_EQ(h.state->config().appSubMenus.size(), 1u);
    EXPECT_EQ(h.state->selectedAppId(), "ORG.gnome.terminal");
    const SettingsDetailRoute route = h.state->detailRoute();
    EXPECT_EQ(route.kind, SettingsDetailRoute::Kind::appCommandSet);
    EXPECT_FALSE(h.state->drawerLayersExist());
}

TEST(SettingsStateOperationsTest, RemovingAnApplication) {
    SettingsHarness h;
    const QUuid appCommands = menuOfKind(h.state->config(), OrbikKind::appCommands).id;
    h.state->addApp("org.example.One");
    h.state->addApp("org.example.Two");

    // Two was added last and is therefore selected. Removing One, matched in another case, has to
    // leave that selection alone.
    h.state->removeApp("org.example.one");
    EXPECT_EQ(h.state->config().appSubMenus.size(), 1u) << "a case variant should remove the stored set";
    EXPECT_EQ(h.state->selectedAppId(), "org.example.Two");

    // This time the selected application goes. Its selection is cleared and the app commands menu
    // is selected in its place, so the window is not left without a selection.
    h.state->removeApp("ORG.EXAMPLE.TWO");
    EXPECT_TRUE(h.state->config().appSubMenus.empty());
    EXPECT_EQ(h.state->selectedAppId(), std::nullopt);
    EXPECT_EQ(h.state->selectedMenuId(), appCommands);
}

TEST(SettingsStateOperationsTest, ChoosingAnApplication) {
    SettingsHarness h;
    h.state->chooseApp();  // cancelled
    // The recorded question shows that the dialog did open, so the empty list below comes from the
    // cancelled answer and not from a call that did nothing.
    EXPECT_EQ(h.dialogs->asked, QStringList{"application"});
    EXPECT_TRUE(h.state->config().appSubMenus.empty());
    EXPECT_FALSE(h.state->isSavePending());

    h.dialogs->application = "org.example.Editor";
    h.state->chooseApp();
    ASSERT_EQ(h.state->config().appSubMenus.size(), 1u);
    EXPECT_EQ(h.state->config().appSubMenus[0].bundleIdentifier, "org.example.Editor");
    EXPECT_EQ(h.state->selectedAppId(), "org.example.Editor");
}

TEST(SettingsStateOperationsTest, AnOperationIsOneChangeAndOneSave) {
    SettingsHarness h;
    int changes = 0;
    // addMenu changes both the menu list and the selection. A signal for each would let a listener
    // read the state between the two, with the new menu there but not yet selected, so the whole
    // operation has to give one.
    QObject::connect(h.state.get(), &SettingsState::changed, [&] { ++changes; });
    h.state->addMenu();
    EXPECT_EQ(changes, 1);
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    EXPECT_EQ(h.saves.size(), 1u);
}

// --- what the editors are handed -------------------------------------------

TEST(SettingsStateBindingsTest, AMenuBindingOutlivesItsMenu) {
    SettingsHarness h;
    const QUuid gone = QUuid::createUuid();
    const Orbik standIn = h.state->menu(gone);
    EXPECT_EQ(standIn.name, "New menu");
    EXPECT_TRUE(standIn.items.empty());
    EXPECT_NE(standIn.id, h.state->menu(gone).id) << "a stand-in is new at every read";

    const PieConfiguration before = h.state->config();
    h.state->setMenu(gone, standIn);
    EXPECT_EQ(h.state->config(), before);
    EXPECT_FALSE(h.state->isSavePending());

    Orbik main = h.state->config().menus.at(0);
    main.name = "Renamed";
    h.state->setMenu(main.id, main);
    EXPECT_EQ(h.state->config().menus.at(0).name, "Renamed");
}

TEST(SettingsStateBindingsTest, TrackpadTapsMoveBetweenMenusAndNameTheirOwners) {
    PieConfiguration config = PieConfiguration::defaultConfig();
    // Builds a menu from the default first one with an id, name and finger count of its own. A
    // count of 0 means that the menu has no tap, which is why C is missing from the owners below.
    const auto standard = [&](const char* name, std::int64_t fingerCount) {
        Orbik menu = config.menus.at(0);
        menu.id = QUuid::createUuid();
        menu.name = name;
        menu.trackpadFingerCount = fingerCount;
        return menu;
    };
    const Orbik a = standard("A", 3), b = standard("B", 4), c = standard("C", 0);
    config.menus = {a, b, c, config.menus.at(1), config.menus.at(2)};
    config.menus.at(3).trackpadFingerCount = 5;  // running apps
    SettingsHarness h(config);

    // The menu asked about is left out too, so B's own 4 does not appear. What remains is A with 3
    // and the running apps menu with 5, which goes by its title in the lists.
    EXPECT_EQ(h.state->trackpadFingerCountOwners(b.id),
              (std::map<std::int64_t, QString>{{3, "A"}, {5, "Active apps"}}));
    // A finger count belongs to one menu at a time: giving 3 to C takes it from A, which falls to
    // 0. Setting 6 afterwards leaves C with 0, not with its earlier 3, and an id that no menu has
    // reads as 0 as well.
    h.state->setTrackpadFingerCount(c.id, 3);
    EXPECT_EQ(h.state->trackpadFingerCount(c.id), 3);
    EXPECT_EQ(h.state->trackpadFingerCount(a.id), 0);
    h.state->setTrackpadFingerCount(c.id, 6);
    EXPECT_EQ(h.state->trackpadFingerCount(c.id), 0);
    EXPECT_EQ(h.state->trackpadFingerCount(QUuid::createUuid()), 0);
}

TEST(SettingsStateBindingsTest, BuiltInMenusHaveTitlesOfTheirOwnInTheLists) {
    SettingsHarness h;
    const QUuid main = h.state->config().menus.at(0).id;
    struct Case {
        AppLanguage language;
        QString runningApps;
        QString appCommands;
    };
    for (const Case& c : {Case{AppLanguage::german, "Active apps", "App-Befehle"},
                          Case{AppLanguage::russian, "Активные приложения", "Команды приложения"}}) {
        h.localizer->setLanguage(c.language);
        // The source is not offered as its own target, so the three default menus leave the two
        // built-in ones. Only the localizer's language changed between the rounds, not the
        // configuration, so the titles have to be looked up at each call.
        const auto targets = h.state->styleCopyTargets(main);
        ASSERT_EQ(targets.size(), 2u);
        EXPECT_EQ(targets[0].title, c.runningApps);
        EXPECT_EQ(targets[1].title, c.appCommands);
    }
}

TEST(SettingsStateBindingsTest, AStyleCopyFindsItsSourceByIdentifierWhenItRuns) {
    SettingsHarness h;
    h.state->addMenu();
    const QUuid source = h.state->config().menus.at(0).id;
    const QUuid target = h.state->config().menus.back().id;
    PieConfiguration edited = h.state->config();
    edited.menus.at(0).menuRadius = 100;
    edited.menus.at(0).innerRadius = 90;
    edited.menus.back().rotationDegrees = 30;
    // The source moves to another position after the editor was built.
    std::rotate(edited.menus.begin(), edited.menus.begin() + 1, edited.menus.end());
    // Rotating by one moved the source from the first position to the last, so a copy that went by
    // the old index would now read another menu's style.
    h.state->setConfig(edited);

    h.state->applySharedVisualSettings(source, {target});
    const Orbik copied = h.state->menu(target);
    EXPECT_EQ(copied.menuRadius, 100);
    // The source has an inner radius of 90, but the target ends up with 78 beside the radius of
    // 100. The inner radius is brought down to suit the outer one, so it cannot be expected to
    // arrive unchanged.
    EXPECT_EQ(copied.innerRadius, 78);
    // The rotation and the items are the target's own and not part of the shared style: its 30
    // degrees and its three items from addMenu stay.
    EXPECT_EQ(copied.rotationDegrees, 30);
    EXPECT_EQ(copied.items.size(), 3u);

    // A source removed meanwhile copies nothing.
    h.state->removeMenu(source);
    const PieConfiguration before = h.state->config();
    h.state->applySharedVisualSettings(source, {target});
    EXPECT_EQ(h.state->config(), before);
}

TEST(SettingsStateBindingsTest, SelectingAnotherMenuClosesTheDrawer) {
    SettingsHarness h;
    h.state->setShowAppearancePanel(true);
    EXPECT_TRUE(h.state->drawerLayersExist());
    h.state->setSelectedMenuId(h.state->config().menus.at(1).id);
    EXPECT_FALSE(h.state->showAppearancePanel());

    // The panel has to be opened again because the selection above closed it. This half goes
    // through addMenu, which changes the selection by itself.
    h.state->setShowAppearancePanel(true);
    h.state->addMenu();
    EXPECT_FALSE(h.state->showAppearancePanel()) << "a new menu opened with the old menu's drawer";
}

// --- export and import ------------------------------------------------------

TEST(SettingsStateBackupTest, ExportThenImportGivesEverythingBackButTheTimeStamp) {
    SettingsHarness h;
    h.state->addMenu();
    h.state->addApp("org.example.App");
    // An export writes what the store holds, not what the window shows. Without this flush the
    // added menu and application would be missing from the backup.
    h.state->flushPendingConfigSave();
    const PieConfiguration exported = h.store->configuration();

    QTemporaryDir folder;
    h.dialogs->exportPath = folder.filePath("backup.json");
    h.state->exportSettingsToFile();
    EXPECT_EQ(h.dialogs->asked.back(), "export orbik-settings.json");
    ASSERT_TRUE(h.state->backupAlert());
    EXPECT_EQ(h.state->backupAlert()->kind, BackupAlert::Kind::success);
    EXPECT_EQ(h.state->backupAlert()->title, "Settings saved");
    EXPECT_EQ(h.state->backupAlert()->message, "Settings were saved to " + folder.filePath("backup.json") + ".");
    h.state->dismissBackupAlert();

    // Time has to move so that the import gets a later stamp than the export. The rename that
    // follows gives the import something to undo.
    h.scheduler->advance(10);
    h.state->setConfig(renamed(h.state->config(), "Changed since"));
    h.state->setShowingPreferencesPane(true);
    h.dialogs->importPath = folder.filePath("backup.json");
    h.state->importSettingsFromFile();
    PieConfiguration imported = h.store->configuration();
    EXPECT_GT(imported.lastModified, exported.lastModified);
    imported.lastModified = exported.lastModified;
    EXPECT_EQ(imported, exported);
    EXPECT_EQ(h.state->config(), h.store->configuration());
    // The import leaves the preferences pane open but resets the selections beneath it: the
    // application chosen by addApp is dropped and the first imported menu is selected.
    EXPECT_TRUE(h.state->showingPreferencesPane());
    EXPECT_EQ(h.state->selectedAppId(), std::nullopt);
    EXPECT_EQ(h.state->selectedMenuId(), imported.menus.front().id);
    ASSERT_TRUE(h.state->backupAlert());
    EXPECT_EQ(h.state->backupAlert()->title, "Import complete");
    EXPECT_EQ(h.state->backupAlert()->message, "Settings were loaded from backup.json.");
}

TEST(SettingsStateBackupTest, AnEditWaitingForItsSaveNeverOverwritesAnImport) {
    SettingsHarness h;
    QTemporaryDir folder;
    const QString path = folder.filePath("backup.json");
    PieConfiguration backup = renamed(h.store->configuration(), "From the backup");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json::writeBytes(backup.toJson(), json::Style::Pretty));
    file.close();

    // This edit is still in its delay when the import runs. The import has to drop the waiting
    // save, or the advance of one second would write "Typed just before" over the imported
    // settings. The single save counted at the end is the import's own.
    h.state->setConfig(renamed(h.state->config(), "Typed just before"));
    h.dialogs->importPath = path;
    h.state->importSettingsFromFile();
    h.scheduler->advance(1);
    EXPECT_EQ(h.store->configuration().menus.at(0).name, "From the backup");
    EXPECT_EQ(h.state->config().menus.at(0).name, "From the backup");
    EXPECT_EQ(h.saves.size(), 1u);
}

TEST(SettingsStateBackupTest, AnUnreadableFileChangesNothing) {
    struct Case {
        const char* name;
        QByteArray content;
    };
    const QByteArray valid = json::writeBytes(PieConfiguration::defaultConfig().toJson(), json::Style::Pretty);
    // Text that does not parse and well-formed JSON with a string where the menus belong have to
    // end the same way: one message, no save, and the selection as it was.
    const Case cases[] = {
        {"malformed", "{ this is not json"},
        {"truncated", valid.left(valid.size() / 2)},
        {"wrongly typed", R"({"menus": "none"})"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsHarness h;
        // Gives the state something to lose. The flush that follows settles the edit, so no
        // waiting save can add to the count taken before the import.
        h.state->addApp("org.example.Kept");
        h.state->flushPendingConfigSave();
        const std::size_t savesBefore = h.saves.size();
        const PieConfiguration before = h.state->config();
        QTemporaryDir folder;
        QFile file(folder.filePath("broken.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();

        h.dialogs->importPath = file.fileName();
        h.state->importSettingsFromFile();
        ASSERT_TRUE(h.state->backupAlert());
        EXPECT_EQ(h.state->backupAlert()->kind, BackupAlert::Kind::failure);
        EXPECT_EQ(h.state->backupAlert()->title, "Import failed");
        EXPECT_EQ(h.state->backupAlert()->message, "Couldn't read this file. Please choose a valid settings backup.");
        EXPECT_EQ(h.saves.size(), savesBefore);
        EXPECT_EQ(h.state->config(), before);
        EXPECT_EQ(h.state->selectedAppId(), "org.example.Kept");
    }
}

// Older versions wrote every item of a menu in one colour, and reading spreads
// such items over the palette; a user who gives every sector one colour now
// keeps it, at the next start and through an export and import alike.
TEST(SettingsStateBackupTest, ItemsInOneColourKeepItUnlessTheFileIsOfAnOlderVersion) {
    const std::vector<std::string> oneColour(6, "#FF2D55");
    std::vector<std::string> palette;
    for (std::int64_t i = 0; i < 6; ++i) palette.push_back(OrbikItem::sectorPaletteColor(i).toStdString());
    const json::Json current = [] {
        json::Json value = PieConfiguration::defaultConfig().toJson();
        for (json::Json& item : value["menus"][0]["items"]) item["color"] = "#FF2D55";
        return value;
    }();
    // Editing the JSON directly lets a file claim another version than the one toJson writes;
    // erasing the key gives a file that names no version at all.
    const auto ofVersion = [&](std::optional<int> version) {
        json::Json value = current;
        if (version) value["schemaVersion"] = *version;
        else value.erase("schemaVersion");
        return value;
    };
    // In this layout the items, hotkey and sizes stand at the top level, with no list of menus
    // around them and no version.
    json::Json singleMenu = json::Json::object();
    singleMenu["items"] = current["menus"][0]["items"];
    singleMenu["hotkey"] = current["menus"][0]["hotkey"];
    singleMenu["menuRadius"] = 150;
    singleMenu["animationDuration"] = 0.2;
    struct Case {
        const char* name;
        json::Json file;
        std::vector<std::string> colours;
    };
    // The version decides: 3 and the newer 7 keep the one colour, while 2 and a missing version
    // are spread over the palette. The single-menu layout names no version either, but it has to
    // be told apart from those files and keeps its colour.
    const Case cases[] = {
        {"current version", ofVersion(3), oneColour},
        {"a newer version", ofVersion(7), oneColour},
        {"version 2", ofVersion(2), palette},
        {"no version", ofVersion(std::nullopt), palette},
        {"the single-menu layout", singleMenu, oneColour},
    };
    const auto coloursOfMain = [](const PieConfiguration& configuration) {
        std::vector<std::string> colours;
        for (const OrbikItem& item : configuration.menus.at(0).items) colours.push_back(item.color.toStdString());
        return colours;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = json::writeBytes(c.file, json::Style::Pretty);

        QTemporaryDir folder;
        ASSERT_TRUE(testing::put(folder.filePath("config.json"), bytes));
        const ConfigManager started(folder.path(), [] { return 0.0; });
        EXPECT_EQ(coloursOfMain(started.configuration()), c.colours) << "at start";
        // The constructor has read the file and may have written it back. Reading the bytes once
        // more shows that the result is stable: a palette stays a palette, and one colour kept at
        // the start is not spread at the next.
        const QByteArray written = testing::contentOf(folder.filePath("config.json"));
        EXPECT_EQ(coloursOfMain(PieConfiguration::fromJson(json::parse(written))), c.colours)
            << "in the file written back";

        SettingsHarness h;
        // The same bytes now go through an import into a separate harness, since reading at start
        // and importing must agree on the colours.
        h.dialogs->importPath = folder.filePath("backup.json");
        ASSERT_TRUE(testing::put(*h.dialogs->importPath, bytes));
        h.state->importSettingsFromFile();
        EXPECT_EQ(coloursOfMain(h.store->configuration()), c.colours) << "imported";
        EXPECT_EQ(coloursOfMain(h.state->config()), c.colours) << "in the window";
    }
}

TEST(SettingsStateBackupTest, AnExportHoldsTheStoredConfigurationAndReportsAFailedWrite) {
    SettingsHarness h;
    QTemporaryDir folder;
    h.state->setConfig(renamed(h.state->config(), "Not saved yet"));
    h.dialogs->exportPath = folder.filePath("early.json");
    // No flush comes before this export, so the store still holds the default name "Main" and the
    // file gets that, although the window already shows the new name.
    h.state->exportSettingsToFile();
    const auto early = SettingsBackup::read(folder.filePath("early.json"));
    ASSERT_TRUE(early);
    EXPECT_EQ(early->menus.at(0).name, "Main");

    // The folder in this path was not created, so the file cannot be opened for writing and the
    // export has to fail.
    h.dialogs->exportPath = folder.filePath("missing folder/backup.json");
    h.state->exportSettingsToFile();
    ASSERT_TRUE(h.state->backupAlert());
    EXPECT_EQ(h.state->backupAlert()->kind, BackupAlert::Kind::failure);
    EXPECT_EQ(h.state->backupAlert()->title, "Export failed");
    EXPECT_FALSE(h.state->backupAlert()->message.isEmpty());

    // A dialog without a path counts as cancelled. The alert of the failed export has to be
    // dismissed first, or the last check would find that one.
    h.dialogs->exportPath.reset();
    h.state->dismissBackupAlert();
    h.state->exportSettingsToFile();
    EXPECT_FALSE(h.state->backupAlert()) << "a cancelled export reported something";
}

// --- saves that fail ------------------------------------------------------

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, just like a file with nothing in it,
    // so two unreadable files would compare equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "New menu", then the name given; the menu's id.
QUuid addMenuNamed(SettingsHarness& h, const QString& name) {
    // The menu goes in through addMenu and is then replaced by a renamed copy with the same id.
    // Both steps are edits in the window whose save is still waiting on return, so the caller
    // decides when the delay passes and how much room the disk has then.
    h.state->addMenu();
    const QUuid id = h.state->config().menus.back().id;
    Orbik menu = h.state->menu(id);
    menu.name = name;
    h.state->setMenu(id, menu);
    return id;
}

// An import the disk refuses changes nothing: the window keeps what it had,
// an edit still waiting for its save included.
TEST(SettingsStateSaveFailureTest, AnImportOntoAFullDiskSaysSoAndChangesNothing) {
    SettingsHarness h;
    QTemporaryDir folder;
    const QString path = folder.filePath("backup.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json::writeBytes(renamed(h.store->configuration(), "From the backup").toJson(), json::Style::Pretty));
    file.close();
    const QByteArray onDisk = contentsOf(h.store->configPath());
    h.state->setShowingPreferencesPane(true);
    h.state->setConfig(renamed(h.state->config(), "Typed just before"));

    h.dialogs->importPath = path;
    {
        // The limit stops writing, not reading. The backup is read as usual and the store's own
        // write fails, which is why the message speaks of saving and not of an unreadable file.
        testing::FileSizeLimit disk(0);
        h.state->importSettingsFromFile();
    }
    ASSERT_TRUE(h.state->backupAlert());
    EXPECT_EQ(h.state->backupAlert()->kind, BackupAlert::Kind::failure);
    EXPECT_EQ(h.state->backupAlert()->title, "Import failed");
    const QString message = h.state->backupAlert()->message;
    EXPECT_TRUE(message.startsWith("The imported settings could not be saved, so nothing was changed. "))
        << message.toStdString();
    EXPECT_TRUE(message.contains("config.json")) << message.toStdString();
    EXPECT_EQ(contentsOf(h.store->configPath()), onDisk);
    EXPECT_EQ(h.state->config().menus.at(0).name, "Typed just before");
    EXPECT_TRUE(h.state->showingPreferencesPane());
    // The edit made before the import must still be waiting. An import that succeeds drops such an
    // edit, but one that fails must not have cancelled it, or nothing would be written here. The
    // refused import itself is not among the saves.
    h.scheduler->advance(1);
    ASSERT_EQ(h.saves.size(), 1u);
    EXPECT_EQ(h.saves[0].configuration.menus.at(0).name, "Typed just before");
}

// A save the disk refuses takes nothing back: the edits stay in the window,
// which tells the failure once however often it repeats, and the next edit,
// the window's closing or the user's try again writes them once there is
// room, and withdraws the message. Nothing is tried on its own meanwhile.
TEST(SettingsStateSaveFailureTest, AFailedSaveKeepsTheEditsAndTheNextTryWritesThem) {
    enum class NextTry { edit, windowCloses, tryAgain };
    for (const bool inBackground : {false, true}) {
        // Two ways of writing and three ways of trying again make six runs, each with a harness of
        // its own so that no alert or refused edit carries over.
        for (const NextTry next : {NextTry::edit, NextTry::windowCloses, NextTry::tryAgain}) {
            SCOPED_TRACE(::testing::Message() << (inBackground ? "in background, " : "at once, ") << int(next));
            SettingsHarness h;
            if (inBackground) h.writeInBackground();
            const QByteArray onDisk = contentsOf(h.store->configPath());
            {
                testing::FileSizeLimit disk(0);
                h.state->addMenu();
                h.scheduler->advance(ConfigSaveDebouncer::delay);
                // In the background runs the refusal reaches the window only when the write lands,
                // so the checks on the alert have to come after this call.
                h.landWrites();
                ASSERT_TRUE(h.state->backupAlert());
                EXPECT_EQ(h.state->backupAlert()->kind, BackupAlert::Kind::failure);
                EXPECT_EQ(h.state->backupAlert()->title, "Settings not saved");
                EXPECT_TRUE(h.state->backupAlert()->message.startsWith(
                    "The settings could not be saved. Your changes are kept, and Quillet tries again to save them "
                    "with your next change. " +
                    h.store->configPath() + ": "))
                    << h.state->backupAlert()->message.toStdString();
                EXPECT_EQ(h.state->config().menus.size(), 4u) << "the edits were taken back";
                // The store keeps the refused configuration although the file does not have it.
                // whyNotOnDisk marks that gap, and the later tries rely on it to write these
                // edits.
                EXPECT_EQ(h.store->configuration().menus.size(), 4u);
                EXPECT_TRUE(h.store->whyNotOnDisk());

                // The disk is still full: the same failure is not told again.
                const QUuid told = h.state->backupAlert()->id;
                h.state->setConfig(renamed(h.state->config(), "Renamed"));
                h.scheduler->advance(ConfigSaveDebouncer::delay);
                h.landWrites();
                EXPECT_EQ(h.state->backupAlert()->id, told);
                // No edit is waiting for its delay here, but a flush also retries what the disk
                // refused, as the windowCloses case below shows. On the full disk it fails again
                // and has to leave the same alert standing.
                h.state->flushPendingConfigSave();
                h.landWrites();
                EXPECT_EQ(h.state->backupAlert()->id, told);
            }
            h.scheduler->advance(5);
            h.landWrites();
            EXPECT_EQ(contentsOf(h.store->configPath()), onDisk);
            EXPECT_EQ(h.state->config().menus.size(), 4u);
            EXPECT_EQ(h.state->config().menus.at(0).name, "Renamed");

            switch (next) {
            case NextTry::edit: {
                PieConfiguration edited = h.state->config();
                // The edit touches a field that the refused edits did not, so the name and the
                // menu count checked below show that those are written along with it.
                edited.hapticFeedbackEnabled = !edited.hapticFeedbackEnabled;
                h.state->setConfig(edited);
                h.scheduler->advance(ConfigSaveDebouncer::delay);
                h.landWrites();
                break;
            }
            case NextTry::windowCloses:
                h.state->flushPendingConfigSave();
                h.landWrites();
                break;
            case NextTry::tryAgain:
                // finishSaving returns the text of a failure, so no value means that the settings
                // are on disk. It needs no landWrites after it because it sees the writes through
                // itself.
                EXPECT_FALSE(h.state->finishSaving());
                break;
            }
            const auto written = PieConfiguration::fromJson(json::parse(contentsOf(h.store->configPath())));
            EXPECT_EQ(written.menus.size(), 4u);
            EXPECT_EQ(written.menus.at(0).name, "Renamed");
            EXPECT_FALSE(h.state->backupAlert()) << "still told after it was written";
            EXPECT_FALSE(h.store->whyNotOnDisk());
            EXPECT_EQ(h.state->config(), h.store->configuration());
        }
    }
}

// Edits the disk refused are the store's configuration: a change made
// elsewhere starts from them, and the window takes it over with them.
TEST(SettingsStateSaveFailureTest, AnOutsideChangeCarriesTheEditsTheDiskRefused) {
    SettingsHarness h;
    // There is room for the file as it stands and 1000 bytes more. A configuration with a name of
    // 20000 characters cannot fit, while one without it would. If the store had dropped the
    // refused edit, the outside save below would succeed and give that away.
    const rlim_t room = rlim_t(contentsOf(h.store->configPath()).size()) + 1000;
    const QUuid added = [&] {
        testing::FileSizeLimit disk(room);
        const QUuid id = addMenuNamed(h, QString(20000, u'x'));
        h.scheduler->advance(ConfigSaveDebouncer::delay);
        // The copy comes from the store, so it already contains the long name that the disk
        // refused, and changing one flag in it keeps that name.
        PieConfiguration outside = h.store->configuration();
        outside.hapticFeedbackEnabled = false;
        EXPECT_TRUE(h.store->save(outside)) << "written without the long name";
        return id;
    }();
    ASSERT_TRUE(h.store->whyNotOnDisk());
    EXPECT_EQ(h.state->menu(added).name.size(), 20000);
    EXPECT_FALSE(h.state->config().hapticFeedbackEnabled);

    h.state->flushPendingConfigSave();
    const auto written = PieConfiguration::fromJson(json::parse(contentsOf(h.store->configPath())));
    EXPECT_EQ(written.menus.back().name.size(), 20000);
    EXPECT_FALSE(written.hapticFeedbackEnabled);
    EXPECT_EQ(h.state->config(), h.store->configuration());
}

// Quitting, a save the disk refuses tells nothing itself: the program asks
// the user. The edits stay in the window, unsaved, however often the quit
// fails and whatever the clock does meanwhile: written by another try once
// there is room, dropped by quitting without them, or kept for a later try
// when the program goes on.
TEST(SettingsStateSaveFailureTest, AQuitWhoseSaveFailsKeepsTheEditsUntilTheUserAnswers) {
    enum class Answer { tryAgainOnceThereIsRoom, quitWithoutSaving, goOn };
    for (const Answer answer : {Answer::tryAgainOnceThereIsRoom, Answer::quitWithoutSaving, Answer::goOn}) {
        SCOPED_TRACE(int(answer));
        SettingsHarness h;
        h.writeInBackground();
        const QByteArray onDisk = contentsOf(h.store->configPath());
        h.state->addMenu();
        {
            testing::FileSizeLimit disk(0);
            // The added menu is still in its delay, with nothing handed to the writer yet.
            // finishSaving has to hand it over, wait for the write and return its failure instead
            // of raising an alert.
            const auto failure = h.state->finishSaving();
            ASSERT_TRUE(failure);
            EXPECT_TRUE(failure->startsWith(h.store->configPath() + ": ")) << failure->toStdString();
            EXPECT_FALSE(h.state->backupAlert());
            h.scheduler->advance(5);
            h.landWrites();
            EXPECT_EQ(h.state->config().menus.size(), 4u) << "the edits were taken back";
            EXPECT_FALSE(h.state->backupAlert());
            // Asked again on a disk still full.
            EXPECT_TRUE(h.state->finishSaving());
            EXPECT_EQ(h.state->config().menus.size(), 4u);
            EXPECT_FALSE(h.state->backupAlert());
        }
        EXPECT_EQ(contentsOf(h.store->configPath()), onDisk);
        switch (answer) {
        case Answer::tryAgainOnceThereIsRoom:
            EXPECT_FALSE(h.state->finishSaving());
            break;
        case Answer::quitWithoutSaving:
            // Once the edits are discarded there is nothing left to write, so finishing reports no
            // failure although the file did not receive the added menu. This is the one answer
            // that ends with three menus on disk.
            h.state->discardUnsavedEdits();
            EXPECT_FALSE(h.state->finishSaving());
            break;
        case Answer::goOn:
            // Going on must not write by itself as time passes; the file changes with the flush
            // below, which retries the refused save.
            h.scheduler->advance(5);
            h.landWrites();
            EXPECT_EQ(contentsOf(h.store->configPath()), onDisk);
            h.state->flushPendingConfigSave();
            h.landWrites();
            break;
        }
        const auto written = PieConfiguration::fromJson(json::parse(contentsOf(h.store->configPath())));
        EXPECT_EQ(written.menus.size(), answer == Answer::quitWithoutSaving ? 3u : 4u);
        EXPECT_FALSE(h.state->backupAlert());
        EXPECT_FALSE(h.state->isSavePending());
        EXPECT_FALSE(h.store->whyNotOnDisk());
    }
}

// A save refused while the window is edited is told there; one handed over
// before that, with the same edits and more, is refused as the program
// quits: the window and the store still hold them all.
TEST(SettingsStateSaveFailureTest, AQuitAfterAnEarlierFailureKeepsTheNewestEdits) {
    SettingsHarness h;
    h.writeInBackground();
    testing::FileSizeLimit disk(0);
    h.state->addMenu();
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    // Draining carries out the write but does not yet tell the window; that comes with runPending
    // below. The newer edit is handed over in between, so the first refusal is told while a second
    // save is already under way.
    h.writer->drain();
    h.state->setConfig(renamed(h.state->config(), "Newest"));
    h.state->flushPendingConfigSave();
    h.scheduler->runPending();
    ASSERT_TRUE(h.state->backupAlert());
    EXPECT_EQ(h.state->config().menus.size(), 4u);

    // The second save is refused as well. Neither the window nor the store may fall back to what
    // the first one held, so both still have four menus and the name "Newest".
    ASSERT_TRUE(h.state->finishSaving());
    EXPECT_EQ(h.state->config().menus.size(), 4u);
    EXPECT_EQ(h.state->config().menus.at(0).name, "Newest");
    EXPECT_EQ(h.state->config(), h.store->configuration());
    EXPECT_TRUE(h.store->whyNotOnDisk());
}

// The write-back at start that the disk refuses loses nothing: config.json
// holds what was read, and is read the same at the next start. The window
// tells nothing of it and quitting has nothing to ask; the first change the
// disk refuses is told as the user's.
TEST(SettingsStateSaveFailureTest, AWriteBackAtStartThatFailsIsNotToldAsUnsavedChanges) {
    QTemporaryDir folder;
    json::Json older = PieConfiguration::defaultConfig().toJson();
    older["schemaVersion"] = 2;  // written back at every start
    QFile file(folder.filePath("config.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json::writeBytes(older, json::Style::Pretty));
    file.close();
    auto scheduler = std::make_shared<FakeScheduler>();
    // The limit has to be in place before the store is built, because the write-back takes place
    // in the store's constructor. The older file itself is written above, while there is still
    // room.
    testing::FileSizeLimit disk(0);
    ConfigManager store(folder.path(), [&] { return scheduler->now(); });
    LocalizationStore localizer(AppLanguage::english);
    SettingsState state(store, localizer, scheduler, std::make_shared<testing::FakeSettingsFileDialogs>());

    EXPECT_FALSE(state.backupAlert()) << state.backupAlert()->message.toStdString();
    EXPECT_FALSE(state.finishSaving());
    state.addMenu();
    scheduler->advance(ConfigSaveDebouncer::delay);
    ASSERT_TRUE(state.backupAlert());
    EXPECT_TRUE(state.backupAlert()->message.contains("Your changes are kept")) << state.backupAlert()->message.toStdString();
    // The added menu is a change that the file does not have, so the same call that found nothing
    // to report before the edit now returns a failure.
    EXPECT_TRUE(state.finishSaving());
}

TEST(SettingsStateSaveFailureTest, AConfigurationThatWasNotReadIsToldWithWhereItsCopyIs) {
    QTemporaryDir folder;
    const QString configPath = folder.filePath("config.json");
    QFile file(configPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json::writeBytes(renamed(PieConfiguration::defaultConfig(), "Mine").toJson(), json::Style::Pretty));
    file.close();
    auto scheduler = std::make_shared<FakeScheduler>();
    // The file itself is a well-formed configuration. The third argument is what makes the store
    // leave it unread here, put a copy aside and record a reason, all before the window exists.
    ConfigManager store(folder.path(), [&] { return scheduler->now(); }, 100);
    ASSERT_TRUE(store.unreadConfig() && store.unreadConfig()->copyPath);
    LocalizationStore localizer(AppLanguage::german);
    SettingsState state(store, localizer, scheduler, std::make_shared<testing::FakeSettingsFileDialogs>());

    ASSERT_TRUE(state.backupAlert());
    EXPECT_EQ(state.backupAlert()->kind, BackupAlert::Kind::failure);
    EXPECT_EQ(state.backupAlert()->title, "Konfiguration nicht gelesen");
    // The message has three parts: the localized text with the copy's path put in, a blank line,
    // and the reason given by the store.
    EXPECT_EQ(state.backupAlert()->message,
              LocalizationStore::format(localizer.text(L10nKey::configNotReadCopiedMessageFormat),
                                        *store.unreadConfig()->copyPath) +
                  "\n\n" + store.unreadConfig()->reason);
    // The comparison above builds its text from the same format, so it would still hold if the
    // German text had no place for the path. This check would not.
    EXPECT_TRUE(state.backupAlert()->message.contains(*store.unreadConfig()->copyPath));
}

// --- menus and items that shared an identifier ---------------------------------

TEST(SettingsStateRepeatedIdsTest, MenusThatSharedAnIdAreSelectedRenamedAndDeletedApart) {
    const PieConfiguration file = testing::withRepeatedIds();
    const Orbik& first = file.menus[0];
    QTemporaryDir folder;
    QFile out(folder.filePath("config.json"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(json::writeBytes(file.toJson(), json::Style::Pretty));
    out.close();
    auto scheduler = std::make_shared<FakeScheduler>();
    ConfigManager store(folder.path(), [&] { return scheduler->now(); });
    LocalizationStore localizer(AppLanguage::english);
    SettingsState state(store, localizer, scheduler, std::make_shared<testing::FakeSettingsFileDialogs>());

    // The file gives two menus the same id, and reading it gives the second a new one. The id
    // therefore has to be taken from the state, since the one in the file would lead to the first
    // menu.
    const QUuid secondId = state.config().menus.at(1).id;
    ASSERT_NE(secondId, first.id);
    state.setSelectedMenuId(secondId);
    EXPECT_EQ(state.menu(secondId).items.size(), 2u);
    Orbik renamedSecond = state.menu(secondId);
    renamedSecond.name = "Renamed";
    state.setMenu(secondId, renamedSecond);
    // One second is longer than the save delay, so the checks below see what reached the store and
    // not just the window's copy.
    scheduler->advance(1);
    EXPECT_EQ(store.configuration().menus.at(0).name, "First Dup");
    EXPECT_EQ(store.configuration().menus.at(1).name, "Renamed");

    state.removeMenu(secondId);
    scheduler->advance(1);
    ASSERT_EQ(store.configuration().menus.size(), 3u);
    EXPECT_EQ(store.configuration().menus.at(0).name, "First Dup");
    // The first menu had one item and the second had two, so this shows that the right one of the
    // pair was removed.
    EXPECT_EQ(store.configuration().menus.at(0).items.size(), 1u);
}

// --- saves written off the main thread --------------------------------------

// While a save is written, the window goes on being edited; the save's
// landing takes nothing back, and the edit is saved after it.
TEST(SettingsStateBackgroundSaveTest, AnEditMadeWhileTheLastIsWrittenStaysAndIsSavedNext) {
    SettingsHarness h;
    h.writeInBackground();
    h.state->setConfig(renamed(h.state->config(), "First"));
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    // The edit stops being pending as soon as it is handed over, before the write has landed.
    // Pending means waiting for the delay, not being written.
    EXPECT_FALSE(h.state->isSavePending());
    EXPECT_TRUE(h.saves.empty()) << "written on the main thread";

    h.state->setConfig(renamed(h.state->config(), "Second"));
    h.landWrites();
    ASSERT_EQ(h.saves.size(), 1u);
    EXPECT_EQ(h.saves[0].configuration.menus.at(0).name, "First");
    EXPECT_EQ(h.state->config().menus.at(0).name, "Second") << "the landing took a newer edit back";
    EXPECT_TRUE(h.state->isSavePending());

    h.scheduler->advance(ConfigSaveDebouncer::delay);
    h.landWrites();
    ASSERT_EQ(h.saves.size(), 2u);
    EXPECT_EQ(h.saves[1].configuration.menus.at(0).name, "Second");
    EXPECT_EQ(h.state->config(), h.store->configuration());
    // The window's own save is not an edit to save again.
    h.scheduler->advance(5);
    h.landWrites();
    EXPECT_EQ(h.saves.size(), 2u);
    EXPECT_FALSE(h.state->isSavePending());
}

// A save that changes nothing the store holds is not announced; a change
// from outside that comes after it is the outside's, and the views hear it.
TEST(SettingsStateBackgroundSaveTest, AnOutsideChangeAfterASaveThatChangedNothingReachesTheViews) {
    SettingsHarness h;
    h.writeInBackground();
    h.state->setConfig(renamed(h.state->config(), "First"));
    h.state->flushPendingConfigSave();
    h.landWrites();
    ASSERT_EQ(h.store->configuration().menus.at(0).name, "First");
    // Away and back within the same moment: the same file, the same stamp.
    h.state->setConfig(renamed(h.state->config(), "Passing"));
    h.state->setConfig(renamed(h.state->config(), "First"));
    h.state->flushPendingConfigSave();
    h.landWrites();

    int told = 0;
    // The connection is made only now, so the count covers the outside save alone. If the window
    // were still set to skip the announcement of its own save, which did not come, it would skip
    // this one instead and the count would stay at 0.
    QObject::connect(h.state.get(), &SettingsState::changed, [&] { ++told; });
    ASSERT_FALSE(h.store->save(renamed(h.store->configuration(), "Outside")));
    EXPECT_EQ(h.state->config().menus.at(0).name, "Outside");
    EXPECT_EQ(told, 1);
}

// What the store changes in a save (here a second running-apps menu it
// drops) comes back to the window, written off the main thread or not.
TEST(SettingsStateBackgroundSaveTest, TheStoresFormOfASaveComesBackToTheWindow) {
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "in background" : "at once");
        SettingsHarness h;
        if (inBackground) h.writeInBackground();
        PieConfiguration twoRunningApps = h.state->config();
        // The default configuration already has a running apps menu, so this adds a second one as
        // the fourth menu. The store drops it, and the window has to go back to three.
        twoRunningApps.menus.push_back(PieConfiguration::templateRunningAppsMenu());
        h.state->setConfig(twoRunningApps);
        h.scheduler->advance(ConfigSaveDebouncer::delay);
        h.landWrites();
        ASSERT_EQ(h.saves.size(), 1u);
        EXPECT_EQ(h.state->config().menus.size(), 3u);
        EXPECT_EQ(h.state->config(), h.store->configuration());
        // Taking over the shorter list changes the window's copy, but it must not count as an
        // edit, or a second save would follow here.
        h.scheduler->advance(5);
        h.landWrites();
        EXPECT_EQ(h.saves.size(), 1u);
    }
}

// At quit the edit still waiting for its pause and the save being written
// are both on disk, in that order, before the window lets the program go.
TEST(SettingsStateBackgroundSaveTest, QuittingWritesTheSaveInFlightAndThePendingEdit) {
    SettingsHarness h;
    h.writeInBackground();
    h.state->setConfig(renamed(h.state->config(), "Being written"));
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    h.state->setConfig(renamed(h.state->config(), "Waiting"));
    ASSERT_TRUE(h.state->isSavePending());

    // The save in flight has to be finished before the waiting edit is written. In the other order
    // "Being written" would land last and remain in the file.
    EXPECT_FALSE(h.state->finishSaving());
    ASSERT_EQ(h.saves.size(), 2u);
    EXPECT_EQ(h.saves[0].configuration.menus.at(0).name, "Being written");
    EXPECT_EQ(h.saves[1].configuration.menus.at(0).name, "Waiting");
    EXPECT_EQ(PieConfiguration::fromJson(json::parse(contentsOf(h.store->configPath()))).menus.at(0).name, "Waiting");
    EXPECT_EQ(h.state->config(), h.store->configuration());
    EXPECT_FALSE(h.state->isSavePending());
    // What the writer and the clock still hold changes nothing.
    h.scheduler->advance(5);
    h.landWrites();
    EXPECT_EQ(h.saves.size(), 2u);
}

// A save the disk refused may be followed by one already handed over that
// carries the same edits and takes less room, which the disk accepts: once
// it is written, the message no longer says the edits are lost.
TEST(SettingsStateBackgroundSaveTest, AFailureIsWithdrawnOnceALaterSaveHasWrittenItsEdits) {
    SettingsHarness h;
    h.writeInBackground();
    const QUuid added = addMenuNamed(h, QString(20000, u'x'));
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    Orbik menu = h.state->menu(added);
    menu.name = "Short";
    h.state->setMenu(added, menu);
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    // The window now holds the short name, so the limit is the size of that configuration plus
    // 10000 bytes. The second save fits, while the first, with 20000 characters in one name, does
    // not. Both are still unwritten at this point, so the limit applies to both when they land.
    const rlim_t room = rlim_t(json::writeBytes(h.state->config(), json::Style::Pretty).size()) + 10000;
    testing::LogCapture log;
    {
        testing::FileSizeLimit disk(room);
        h.landWrites();
    }
    ASSERT_EQ(log.lines().size(), 1) << "the disk took the long name";
    EXPECT_TRUE(log.lines()[0].startsWith("quillet.config: writeLocal failed: "));
    // The refused save is counted as well: the store took both configurations, although only the
    // second reached the file.
    ASSERT_EQ(h.saves.size(), 2u);
    EXPECT_FALSE(h.store->whyNotOnDisk());
    EXPECT_FALSE(h.state->backupAlert()) << h.state->backupAlert()->title.toStdString();
    ASSERT_EQ(h.state->config().menus.size(), 4u);
    EXPECT_EQ(h.state->config().menus.back().name, "Short");
    EXPECT_EQ(PieConfiguration::fromJson(json::parse(contentsOf(h.store->configPath()))).menus.back().name, "Short");
}

TEST(SettingsStateBackgroundSaveTest, AWriteThatFailsIsToldWhenItLandsAndTheWindowKeepsTheEdit) {
    SettingsHarness h;
    h.writeInBackground();
    const QString configPath = h.store->configPath();
    QFile::remove(configPath);
    QDir().mkpath(configPath);  // nothing can replace a folder
    h.state->setConfig(renamed(h.state->config(), "Kept"));
    h.scheduler->advance(ConfigSaveDebouncer::delay);
    // The write has been handed over but has not landed, so the window cannot know of the failure
    // yet.
    EXPECT_FALSE(h.state->backupAlert());

    h.landWrites();
    ASSERT_TRUE(h.state->backupAlert());
    EXPECT_EQ(h.state->backupAlert()->title, "Settings not saved");
    EXPECT_EQ(h.state->config().menus.at(0).name, "Kept");
    // The failed write still appears as a save, because the store keeps the configuration it was
    // given. The missing file is reported through whyNotOnDisk, not by leaving the save out.
    ASSERT_EQ(h.saves.size(), 1u);
    EXPECT_EQ(h.saves[0].configuration.menus.at(0).name, "Kept");
    EXPECT_TRUE(h.store->whyNotOnDisk());
}

}  // namespace
}  // namespace quillet
