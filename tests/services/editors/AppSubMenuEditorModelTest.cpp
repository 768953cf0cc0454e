/*
 * Tests the editing of one application's entry set through a model that reaches its data by
 * callbacks: one reads all sets, one writes them all back, and one gives the general app commands
 * menu. Here they work on the fixture's sets and appCommands, so a test stores a set, edits
 * through the model and looks at set(). A set without a rotation of its own shows that of the
 * general menu, until a new number of entries gives it one. The model's catalog has to be loaded
 * separately, and only tests about the application's own menus do so.
 */
#include "services/editors/AppSubMenuEditorModel.h"

#include <cmath>
#include <limits>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "models/PieConfiguration.h"
#include "platform/fake/FakeDesktop.h"
#include "support/CommandSetEntries.h"

namespace quillet {
namespace {

using Kind = AppSubMenuEntry::Kind;
using Item = AppMenuCatalog::Item;
using Kinds = std::vector<Kind>;
const QString editorId = QStringLiteral("org.example.Editor");
constexpr std::int32_t editorPid = 42;

constexpr auto builtIn = testing::builtInEntry;
using testing::menuCommandEntry;

// Reduces entries to their kinds, so that order can be compared without the ids.
Kinds kinds(const std::vector<AppSubMenuEntry>& entries) {
    Kinds result;
    for (const auto& e : entries) result.push_back(e.kind);
    return result;
}

class AppSubMenuEditorModelTest : public ::testing::Test {
protected:
    void SetUp() override { desktop.install(); }

    // A set stored under another letter case than the editor's identifier.
    void storeSet(std::vector<AppSubMenuEntry> entries, std::optional<double> rotation = std::nullopt) {
        // The foreign set comes first, so the edited one has index 1, and an edit that hit the
        // wrong set would show.
        sets = {AppSubMenu{"com.other.App", {builtIn(Kind::quitApp)}, 10},
                AppSubMenu{"ORG.EXAMPLE.EDITOR", std::move(entries), rotation}};
    }
    // Valid only after storeSet(), as it needs two sets. The reference points into sets, which
    // every write replaces, so fetch it again after an edit.
    const AppSubMenu& set() const { return sets[1]; }

    // The application has to be launched before the load, which would otherwise end without a
    // read. Draining the queue and running the scheduler then complete the load.
    void loadCatalog(const std::vector<FakeAccessibility::Menu>& menus) {
        desktop.accessibility->setMenuBar(editorPid, menus);
        desktop.workspace->launch(editorId, editorPid);
        model.catalog().load(editorId);
        desktop.queues->drainAll();
        desktop.scheduler->runPending();
    }

    FakeDesktop desktop;
    std::vector<AppSubMenu> sets;
    int writes = 0;
    Orbik appCommands = PieConfiguration::templateAppCommandsMenu();
    // Declared last because its callbacks use the members above. The reader hands out a copy, so
    // the model can change the stored sets only through the writer, where each change is counted.
    AppSubMenuEditorModel model{{editorId, [this] { return sets; },
                                 [this](const std::vector<AppSubMenu>& next) {
                                     sets = next;
                                     ++writes;
                                 },
                                 [this] { return appCommands; }}};
};

TEST_F(AppSubMenuEditorModelTest, EditsTheSetStoredUnderAnotherLetterCase) {
    storeSet({builtIn(Kind::tileLeft)});
    EXPECT_EQ(model.subMenuIndex(), 1u);
    model.add(Kind::quitApp);
    EXPECT_EQ(kinds(set().entries), (Kinds{Kind::tileLeft, Kind::quitApp}));
    EXPECT_EQ(kinds(sets[0].entries), (Kinds{Kind::quitApp}));
}

TEST_F(AppSubMenuEditorModelTest, ANewCountGetsARotationOfItsOwnSnappedFromTheMenus) {
    storeSet({builtIn(Kind::tileLeft), builtIn(Kind::tileRight), builtIn(Kind::tileTop)});
    // The set has no rotation yet, so this value comes from appCommands.
    ASSERT_EQ(model.effectiveRotation(), -22.5);
    // The snapping step is half a sector: 360 / 4 / 2 = 45. The start value gives -22.5 / 45 =
    // -0.5, which rounds to -1 and so to -45.
    model.add(Kind::tileBottom);
    // Four sectors snap to multiples of 45°; the half step rounds away from zero.
    EXPECT_EQ(set().rotationDegrees, -45.0);
    EXPECT_EQ(appCommands.rotationDegrees, -22.5);
    // The new entry and the new rotation go out together in a single write.
    EXPECT_EQ(writes, 1);
}

TEST_F(AppSubMenuEditorModelTest, EmptyingOrReorderingKeepsTheRotation) {
    storeSet({builtIn(Kind::tileLeft), builtIn(Kind::tileRight)});
    Orbik wheel = model.previewMenu();
    // The order changes but the count does not, so no rotation is stored and the set keeps
    // following the general menu.
    std::swap(wheel.appCommandsDefaultEntries[0], wheel.appCommandsDefaultEntries[1]);
    model.setPreviewMenu(wheel);
    EXPECT_EQ(kinds(set().entries), (Kinds{Kind::tileRight, Kind::tileLeft}));
    EXPECT_EQ(set().rotationDegrees, std::nullopt);

    storeSet({builtIn(Kind::tileLeft)}, 30.0);
    model.setSelectedEntryId(set().entries[0].id);
    // Removing the last entry leaves no sectors to snap to, so 30 stays, and the selection is
    // cleared with the entry.
    model.removeSelectedEntry();
    EXPECT_TRUE(set().entries.empty());
    EXPECT_EQ(set().rotationDegrees, 30.0);
    EXPECT_EQ(model.selectedEntryId(), std::nullopt);
}

TEST_F(AppSubMenuEditorModelTest, TheWheelShowsTheSetInTheMenusLookAndRotatesTheSetOnly) {
    storeSet({builtIn(Kind::tileLeft), builtIn(Kind::tileRight), builtIn(Kind::tileTop), builtIn(Kind::tileBottom)});
    // The preview is a copy of the general menu with the set's entries and the effective rotation
    // put in.
    Orbik wheel = model.previewMenu();
    EXPECT_EQ(wheel.id, appCommands.id);
    EXPECT_EQ(wheel.menuRadius, appCommands.menuRadius);
    EXPECT_EQ(wheel.appCommandsDefaultEntries, set().entries);
    EXPECT_EQ(wheel.rotationDegrees, -22.5);

    // With the number of entries unchanged, the rotation of the wheel is stored as it comes.
    wheel.rotationDegrees = 45;
    model.setPreviewMenu(wheel);
    EXPECT_EQ(set().rotationDegrees, 45.0);
    EXPECT_EQ(appCommands.rotationDegrees, -22.5);

    // A removal on the wheel snaps from the rotation it brings along.
    wheel.rotationDegrees = 50;
    wheel.appCommandsDefaultEntries.pop_back();
    // Three sectors make the step 360 / 3 / 2 = 60. From 50 that is 50 / 60, about 0.83, which
    // rounds to 1 and gives 60.
    model.setPreviewMenu(wheel);
    EXPECT_EQ(set().entries.size(), 3u);
    EXPECT_EQ(set().rotationDegrees, 60.0);
}

TEST_F(AppSubMenuEditorModelTest, ARotationThatIsNoNumberIsIgnoredWhileTheWheelsOtherChangesApply) {
    for (double rotation : {std::nan(""), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()}) {
        storeSet({builtIn(Kind::tileLeft), builtIn(Kind::tileRight)}, 30.0);
        Orbik wheel = model.previewMenu();
        wheel.rotationDegrees = rotation;
        // The third entry forces a new snap. The unusable rotation is passed over in favour of the
        // stored 30, and 30 / 60 = 0.5 rounds up to 1, giving 60.
        wheel.appCommandsDefaultEntries.push_back(builtIn(Kind::tileTop));
        model.setPreviewMenu(wheel);
        EXPECT_EQ(set().entries.size(), 3u);
        // Snapped for three sectors from the rotation the set had.
        EXPECT_EQ(set().rotationDegrees, 60.0) << rotation;

        // The same bad value without a change of count must leave the stored rotation alone.
        wheel = model.previewMenu();
        wheel.rotationDegrees = rotation;
        model.setPreviewMenu(wheel);
        EXPECT_EQ(set().rotationDegrees, 60.0) << rotation;
    }
}

TEST_F(AppSubMenuEditorModelTest, WithoutASetNothingIsWritten) {
    // Only another application has a set here. The edits must neither create one for the editor
    // nor touch the foreign one.
    sets = {AppSubMenu{"com.other.App", {}, std::nullopt}};
    model.add(Kind::tileLeft);
    model.add(Item{{"File", "Save"}, std::nullopt});
    model.setPreviewMenu(model.previewMenu());
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(model.entries().empty());
    EXPECT_FALSE(model.isAdded(Kind::tileLeft));
    EXPECT_EQ(model.effectiveRotation(), -22.5);
}

TEST_F(AppSubMenuEditorModelTest, AddsAMenuCommandWithItsShortcutAndNoIconOnce) {
    storeSet({});
    const Item save{{"File", "Save As…"}, MenuShortcut{"S", {MenuShortcut::Modifiers::shift}}};
    model.add(save);
    // An ASSERT, because the next line refers to the first entry.
    ASSERT_EQ(set().entries.size(), 1u);
    const AppSubMenuEntry& added = set().entries[0];
    EXPECT_EQ(added.kind, Kind::menuItem);
    EXPECT_EQ(added.menuPath, save.path);
    EXPECT_EQ(added.shortcutCharacter, "S");
    // The shift modifier is stored in the entry as the plain number 1.
    EXPECT_EQ(added.shortcutModifiers, 1);
    EXPECT_EQ(added.icon, std::nullopt);

    // The same path with another shortcut counts as added, and so does a
    // stored path whose titles carry padding.
    EXPECT_TRUE(model.isAdded(Item{save.path, std::nullopt}));
    EXPECT_TRUE(AppSubMenuEditorModel::isAdded(Item{{"File", "Save"}, std::nullopt},
                                               {menuCommandEntry({"File", "Save     "})}));
    // Adding a path or a built-in kind that is already there does nothing, so four calls of add()
    // leave two entries.
    model.add(Item{save.path, std::nullopt});
    model.add(Kind::tileLeft);
    model.add(Kind::tileLeft);
    EXPECT_EQ(kinds(set().entries), (Kinds{Kind::menuItem, Kind::tileLeft}));
    EXPECT_NE(set().entries[0].id, set().entries[1].id);
}

TEST_F(AppSubMenuEditorModelTest, TitlesAndCaptionsEntries) {
    storeSet({});
    // No desktop entry is installed, so the Quit title falls back to the identifier. A menu
    // command is titled by the last element of its path and captioned by those above it; with a
    // single title the caption is empty.
    const struct {
        AppSubMenuEntry entry;
        QString title;
        QString caption;
    } cases[] = {
        {builtIn(Kind::quitApp), "Quit org.example.Editor", "Window and app"},
        {builtIn(Kind::tileLeft), "Tile Left", "Window and app"},
        {menuCommandEntry({"File", "Export", "PDF…"}), "PDF…", QStringLiteral("File \u203A Export")},
        {menuCommandEntry({"File"}), "File", ""},
        // As a GTK program padded them when the command was added.
        {menuCommandEntry({"File   ", "Export ", "PDF…      "}), "PDF…", QStringLiteral("File \u203A Export")},
        {menuCommandEntry({}), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.title(c.entry, AppLanguage::english), c.title);
        EXPECT_EQ(model.caption(c.entry, AppLanguage::english), c.caption);
    }
    EXPECT_EQ(model.caption(builtIn(Kind::hideApp), AppLanguage::russian), "Окно и приложение");
}

TEST_F(AppSubMenuEditorModelTest, NamesTheApplicationAfterItsDesktopEntryWithoutAnEndingDotApp) {
    QTemporaryDir dir;
    const QString path = dir.filePath("org.example.Editor.desktop");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name holds ".app" twice, and only the one at the end is to be dropped.
    file.write("[Desktop Entry]\nType=Application\nName=Text.app Editor.app\nExec=editor\n");
    // Closing writes the buffered text to disk before the name is read from the file.
    file.close();
    EXPECT_EQ(model.applicationName(), editorId);
    desktop.workspace->install(editorId, path);
    EXPECT_EQ(model.applicationName(), "Text.app Editor");
    EXPECT_EQ(model.title(builtIn(Kind::hideApp), AppLanguage::english), "Hide Text.app Editor");
}

TEST_F(AppSubMenuEditorModelTest, MarksAMenuCommandMissingOnlyWhenTheLoadedMenusLackPathAndShortcut) {
    storeSet({});
    const auto saveAs = menuCommandEntry({"File", "Save As…"}, "s");
    // Nothing is loaded yet, so the catalog cannot tell, and an unknown command is not marked as
    // missing.
    EXPECT_FALSE(model.isMissing(saveAs));

    loadCatalog({{"File", {{.title = "Save", .cmdChar = "s"}, {.title = "Close", .cmdChar = "w"}}}});
    EXPECT_FALSE(model.isMissing(saveAs));  // same shortcut
    // Neither the path nor the shortcut is in the menus. The next entry has no shortcut, so its
    // path alone decides.
    EXPECT_TRUE(model.isMissing(menuCommandEntry({"File", "Save As…"}, "d")));
    EXPECT_TRUE(model.isMissing(menuCommandEntry({"File", "Save As…"})));
    EXPECT_FALSE(model.isMissing(menuCommandEntry({"File", "Close"})));
    // Built-in commands do not come from the application's menus, so their absence there means
    // nothing.
    EXPECT_FALSE(model.isMissing(builtIn(Kind::quitApp)));
}

TEST_F(AppSubMenuEditorModelTest, SelectionFollowsTheSet) {
    storeSet({builtIn(Kind::tileLeft), builtIn(Kind::tileRight)});
    const QUuid right = set().entries[1].id;
    model.setSelectedEntryId(right);
    EXPECT_EQ(model.selectedEntry()->kind, Kind::tileRight);
    // The set is replaced without telling the model, and the selected entry goes with it. The id
    // is kept, but selectedEntry() looks it up in the current set and finds nothing.
    storeSet({builtIn(Kind::tileLeft)});
    EXPECT_EQ(model.selectedEntry(), std::nullopt);
    EXPECT_EQ(model.selectedEntryId(), right);
}

TEST_F(AppSubMenuEditorModelTest, TheIconChosenForAnEntryIsStoredWithoutARotationChange) {
    storeSet({builtIn(Kind::quitApp), menuCommandEntry({"File", "Print…"})});
    // The ids are copied as values because setIcon() writes the sets anew.
    const QUuid quit = set().entries[0].id;
    const QUuid print = set().entries[1].id;
    // Neither entry is given an icon here, so these are defaults: one for the built-in kind, one
    // for the Print… command.
    EXPECT_EQ(model.icon(quit), "power");
    EXPECT_EQ(model.icon(print), "printer");
    model.setIcon(print, QStringLiteral("🖨"));
    EXPECT_EQ(set().entries[1].icon, QStringLiteral("🖨"));
    EXPECT_EQ(model.icon(print), QStringLiteral("🖨"));
    EXPECT_EQ(set().rotationDegrees, std::nullopt);
}

TEST_F(AppSubMenuEditorModelTest, TheAddColumnFollowsTheSearch) {
    storeSet({});
    loadCatalog({{"File", {{.title = "Export", .submenu = {{.title = "PDF…"}}}, {.title = "Close Tab"}}},
                 {"Window", {{.title = "Minimize"}}}});
    // The text is trimmed to "window" and compared without regard to case.
    model.setSearchText(" \twindow ");
    EXPECT_EQ(model.filteredBuiltIns(AppLanguage::english), (Kinds{Kind::centerWindow, Kind::closeWindow}));
    // File › Close Tab, Window › Minimize, File › Export › PDF…
    EXPECT_EQ(model.catalogMatches(), (std::vector<std::size_t>{1}));
    model.setSearchText("export");
    EXPECT_TRUE(model.filteredBuiltIns(AppLanguage::english).empty());
    // PDF… matches through the submenu Export above it, which is not in the list itself.
    EXPECT_EQ(model.catalogMatches(), (std::vector<std::size_t>{2}));
}

}  // namespace
}  // namespace quillet
