#include "views/appearance/MenuPreviewWheelCanvas.h"

#include <QAccessible>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "PreviewHarness.h"
#include "models/PieConfiguration.h"
#include "services/appearance/MenuPreviewSectors.h"
#include "services/appearance/PreviewTestHost.h"
#include "services/config/OrbikItemClipboard.h"
#include "support/Artifacts.h"
#include "support/Eventually.h"
#include "support/HandEditedConfigurations.h"
#include "support/TestFiles.h"
#include "views/appearance/MenuPreviewPictures.h"
#include "views/design/MenuAppearance.h"
#include "views/pie/PieLegibility.h"
#include "views/pie/PieSegmentPictureCache.h"

namespace quillet {
namespace {

using testing::lettered;
using testing::PreviewHarness;
using testing::titled;
using testing::titlesOf;

// The default ring (radius 150, hole 76) fits the 400-point canvas at full
// size; its middle lies 113 points out.
constexpr double ring = 113;

class MenuPreviewWheelCanvasTest : public ::testing::Test {
protected:
    PreviewHarness harness;

    void SetUp() override { harness.menu = lettered(6); }

    void settle() { harness.desktop.scheduler->advance(1); }
    // The preview open with the keyboard on the wheel's ring, as Shift+Tab
    // brings it there.
    MenuPreviewWheelCanvas& keyboardOnRing() {
        harness.open();
        MenuPreviewWheelCanvas& canvas = harness.canvas();
        QApplication::setActiveWindow(harness.view.get());
        canvas.clearFocus();
        canvas.setFocus(Qt::BacktabFocusReason);
        return canvas;
    }
    std::vector<HapticPattern>& ticks() { return harness.desktop.haptics->performed; }
    long alignmentTicks() { return std::count(ticks().begin(), ticks().end(), HapticPattern::alignment); }
};

TEST_F(MenuPreviewWheelCanvasTest, TheHoveredSectorGrowsAndBrightensAtItsRim) {
    harness.open();
    settle();
    // Just beyond the rim of sector 2 (of six), which grows by 4 % when hovered.
    const QPoint probe = harness.at(150, 152).toPoint();
    const QImage resting = harness.canvas().grab().toImage();
    harness.hover(harness.at(150, ring));
    EXPECT_EQ(harness.canvas().hoveredSectorIndex(), 2);
    settle();
    const QImage hovered = harness.canvas().grab().toImage();
    hovered.save(quillet::testing::artifactPath(QStringLiteral("menu-preview-six-items-hovered.png")));
    EXPECT_NE(resting.pixel(probe), hovered.pixel(probe));
    // The neighbour's rim is unchanged.
    const QPoint neighbour = harness.at(90, 152).toPoint();
    EXPECT_EQ(resting.pixel(neighbour), hovered.pixel(neighbour));
}

TEST_F(MenuPreviewWheelCanvasTest, KeptPicturesOfRestingSectorsMatchTheSectorsDrawnLive) {
    harness.menu.items[1].action = MenuAction::unassigned();
    harness.menu.items[4].icon = QStringLiteral("text:Mail");
    harness.open();
    harness.selection = harness.item("C").id;
    harness.hover(harness.at(330, ring));
    settle();
    auto render = [&](bool kept) {
        QImage image(harness.canvas().size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        auto frame = harness.canvas().frame();
        if (!kept) frame.pictures = nullptr;
        frame.paint(painter, QPalette());
        return image;
    };
    const QImage live = render(false);
    render(true);  // fills the pictures
    const QImage kept = render(true);
    int worst = 0;
    for (int y = 0; y < live.height(); ++y)
        for (int x = 0; x < live.width(); ++x) {
            const QRgb a = live.pixel(x, y), b = kept.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    EXPECT_LE(worst, 3);
}

TEST_F(MenuPreviewWheelCanvasTest, HoverTracksSectorsHubAndDividersAndTicksOnEachNewSector) {
    // Turned by half a sector, so that straight down is the middle of
    // position 2, and points there lie exactly on the circles, wherever the
    // hints' lines in the desktop's font leave the wheel room to draw them.
    harness.menu.rotationDegrees = 30;
    harness.open();
    const double inner = harness.canvas().canvasValues().innerRadius;
    const double outer = harness.canvas().canvasValues().outerRadius;
    struct Step {
        QPointF at;
        std::optional<int> sector;
        bool hub;
    } steps[] = {
        {harness.at(60, ring), 0, false},
        {harness.at(120, ring), 1, false},
        {harness.at(150, ring), std::nullopt, false},  // on the divider
        {harness.at(180, ring), 2, false},
        {harness.centre(), std::nullopt, true},
        {harness.centre() + QPointF(0, inner), 2, false},  // on the inner circle
        {harness.centre() + QPointF(0, outer), 2, false},  // on the outer circle
        {harness.centre() + QPointF(0, outer + 1), std::nullopt, false},
    };
    for (const Step& s : steps) {
        harness.hover(s.at);
        EXPECT_EQ(harness.canvas().hoveredSectorIndex(), s.sector);
        EXPECT_EQ(harness.canvas().isCenterHovered(), s.hub);
    }
    // A tick for 0, 1, 2 and the return to 2 after the hub and the gap.
    EXPECT_EQ(ticks(), std::vector<HapticPattern>(4, HapticPattern::levelChange));

    harness.leave();
    EXPECT_EQ(harness.canvas().hoveredSectorIndex(), std::nullopt);
    EXPECT_FALSE(harness.canvas().isCenterHovered());
    EXPECT_EQ(harness.canvas().pointerForCatEyes(), std::nullopt);

    harness.haptics = false;
    harness.hover(harness.at(15, ring));
    EXPECT_EQ(ticks().size(), 4u);
}

TEST_F(MenuPreviewWheelCanvasTest, ClicksSelectAndAddAndTheDescriptionNamesTheSelection) {
    harness.open();
    harness.click(harness.at(150, ring));
    EXPECT_EQ(harness.selection, harness.item("C").id);
    EXPECT_EQ(harness.canvas().accessibleName(), "Preview");
    EXPECT_EQ(harness.canvas().accessibleDescription(), "C");
    harness.click(harness.centre());
    EXPECT_EQ(harness.addRequests, 1);
    EXPECT_EQ(harness.selection, harness.item("C").id);
    harness.click(harness.at(150, ring));
    EXPECT_EQ(harness.selection, std::nullopt);
    EXPECT_EQ(harness.canvas().accessibleDescription(), "Click a sector to edit");
}

TEST_F(MenuPreviewWheelCanvasTest, AScreenReaderReachesTheHubAndEachSectorAndPressesThemAsClicks) {
    harness.open();
    QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(&harness.canvas());
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->text(QAccessible::Name), "Preview");
    QStringList names;
    for (int i = 0; i < wheel->childCount(); ++i) names << wheel->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, (QStringList{"Add item", "A", "B", "C", "D", "E", "F"}));
    const auto press = [&](int index) {
        QAccessibleInterface* part = wheel->child(index);
        ASSERT_TRUE(part && part->actionInterface());
        part->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    // Each part lies where a click on the same thing lands.
    EXPECT_TRUE(wheel->child(3)->rect().contains(harness.canvas().mapToGlobal(harness.at(150, ring).toPoint())));
    EXPECT_TRUE(wheel->child(0)->rect().contains(harness.canvas().mapToGlobal(harness.centre().toPoint())));

    press(3);
    EXPECT_EQ(harness.selection, harness.item("C").id);
    EXPECT_TRUE(wheel->child(3)->state().selected);
    EXPECT_FALSE(wheel->child(2)->state().selected);
    press(0);
    EXPECT_EQ(harness.addRequests, 1);
    press(3);
    EXPECT_EQ(harness.selection, std::nullopt) << "a second press deselects, as a second click does";
    EXPECT_EQ(wheel->child(3), wheel->child(3)) << "one interface per part";

    harness.menu = lettered(3);
    harness.view->refresh();
    EXPECT_EQ(wheel->childCount(), 4);
}

TEST_F(MenuPreviewWheelCanvasTest, TabReachesTheHubThenTheRingWhoseSectorsTheArrowsGoRound) {
    harness.open();
    MenuPreviewWheelCanvas& canvas = harness.canvas();
    QApplication::setActiveWindow(harness.view.get());
    const auto key = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&canvas, Qt::Key(key), modifiers);
    };
    QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(&canvas);
    const auto heard = [&] {
        QAccessibleInterface* part = wheel->focusChild();
        return part && part->state().focused ? part->text(QAccessible::Name) : QString();
    };

    ASSERT_EQ(canvas.focusPolicy(), Qt::TabFocus);
    canvas.clearFocus();
    canvas.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(canvas.keyboardPart(), -1);
    EXPECT_EQ(heard(), "Add item");
    key(Qt::Key_Return);
    EXPECT_EQ(harness.addRequests, 1);

    // On to the ring, at its first sector while none is selected.
    key(Qt::Key_Tab);
    ASSERT_TRUE(canvas.hasFocus());
    EXPECT_EQ(canvas.keyboardPart(), 0);
    EXPECT_EQ(heard(), "A");
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(heard(), "C");
    key(Qt::Key_Left);
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    EXPECT_EQ(heard(), "F") << "past the first sector the last one";
    key(Qt::Key_Home);
    EXPECT_EQ(canvas.keyboardPart(), 0);
    key(Qt::Key_End);
    EXPECT_EQ(canvas.keyboardPart(), 5);

    // Return opens the sector's item as a click does, and keeps it open.
    key(Qt::Key_Space);
    EXPECT_EQ(harness.selection, harness.item("F").id);
    key(Qt::Key_Return);
    EXPECT_EQ(harness.selection, harness.item("F").id);
    EXPECT_EQ(harness.addRequests, 1);

    // Back: the hub, then out of the wheel.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(canvas.keyboardPart(), -1);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(canvas.hasFocus());
    // Coming back with Shift+Tab lands on the ring, at the selected sector.
    canvas.setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(heard(), "F");
}

TEST_F(MenuPreviewWheelCanvasTest, TheMenuKeyOpensTheContextMenuOfTheSectorTheKeyboardIsOn) {
    MenuPreviewWheelCanvas& canvas = keyboardOnRing();
    QTest::keyClick(&canvas, Qt::Key_Right);
    QTest::keyClick(&canvas, Qt::Key_Right);
    const auto entries = [&] {
        QStringList texts;
        if (QMenu* menu = canvas.contextMenu())
            for (QAction* action : menu->actions()) texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
        return texts;
    };
    QTest::keyClick(&canvas, Qt::Key_Menu);
    EXPECT_EQ(entries(), (QStringList{"Copy item", "—", "Delete item"}));
    harness.choose("Delete item");
    EXPECT_EQ(titlesOf(OrbikItem::sortedBySector(harness.menu.items)), "A B D E F");

    // Shift+F10 as well; on the hub there is no sector to act on.
    QTest::keyClick(&canvas, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(entries(), (QStringList{"Copy item", "—", "Delete item"}));
    harness.choose("Copy item");
    EXPECT_EQ(OrbikItemClipboard::read(*harness.desktop.clipboard)->title, "D");
    QTest::keyClick(&canvas, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(canvas.keyboardPart(), -1);
    QTest::keyClick(&canvas, Qt::Key_Menu);
    EXPECT_TRUE(entries().isEmpty() || !canvas.contextMenu()->isVisible());
}

// The App commands menu as its page shows it: Tile Left, Tile Right, Quit and
// File › Save.
Orbik appCommandsMenu() {
    Orbik menu;
    menu.kind = OrbikKind::appCommands;
    menu.appCommandsDefaultEntries.clear();
    for (const auto kind : {AppSubMenuEntry::Kind::tileLeft, AppSubMenuEntry::Kind::tileRight,
                            AppSubMenuEntry::Kind::quitApp, AppSubMenuEntry::Kind::menuItem}) {
        AppSubMenuEntry entry;
        entry.kind = kind;
        if (kind == AppSubMenuEntry::Kind::menuItem) entry.menuPath = {QStringLiteral("File"), QStringLiteral("Save")};
        menu.appCommandsDefaultEntries.push_back(entry);
    }
    return menu;
}

// Where the wheel shows a menu: the menu editor (with its hub), the App
// commands page, an application's command set.
struct WheelHost {
    const char* name;
    Orbik menu;
    testing::PreviewOptions options;
};

std::vector<WheelHost> wheelHosts() {
    testing::PreviewOptions page;
    page.offersAdding = false;
    testing::PreviewOptions commandSet = page;
    commandSet.appSetId = QStringLiteral("org.example.Editor");
    return {{"standard menu", lettered(4), {}},
            {"App commands page", appCommandsMenu(), page},
            {"command set", appCommandsMenu(), commandSet}};
}

// What a screen reader hears focused in the wheel.
QString heardIn(MenuPreviewWheelCanvas& canvas) {
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(&canvas)->focusChild();
    return part && part->state().focused ? part->text(QAccessible::Name) : QString();
}

// Items the hub added all read "New item", and an item without a title reads
// so too: a screen reader tells them apart by their places in the ring.
TEST_F(MenuPreviewWheelCanvasTest, ItemsOfOneTitleAreToldApartByTheirPlacesInTheRing) {
    harness.menu = lettered(3);
    harness.menu.items.push_back(titled("New item", 3));
    harness.menu.items.push_back(titled("New item", 4));
    harness.menu.items.push_back(titled("", 5));
    harness.open();
    QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(&harness.canvas());
    QStringList names;
    for (int i = 0; i < wheel->childCount(); ++i) names << wheel->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names.join(" | ").toStdString(),
              "Add item | A | B | C | New item, 4 of 6 | New item, 5 of 6 | New item, 6 of 6");
    harness.click(harness.canvas().sectorCentre(4));
    EXPECT_EQ(harness.canvas().accessibleDescription().toStdString(), "New item, 5 of 6");
}

// Two terminals both called "Terminal": a sector that launches one is read
// with its ID, as the item's editor shows it, not as "Terminal, 2 of 4"; a
// title of the user's own and an application of a name of its own stand
// alone, and two sectors of one application still go by their places.
TEST_F(MenuPreviewWheelCanvasTest, LaunchSectorsOfApplicationsOfOneNameAreReadWithTheirIds) {
    harness.installed = {
        {"org.gnome.Terminal", "Terminal"}, {"xfce4-terminal", "Terminal"}, {"org.example.Editor", "Editor"}};
    const auto launching = [](QString title, const QString& app, std::int64_t sector) {
        OrbikItem item = titled(std::move(title), sector);
        item.action = MenuAction::launchApp(app);
        return item;
    };
    harness.menu = lettered(1);
    harness.menu.items.push_back(launching("Terminal", "org.gnome.Terminal", 1));
    harness.menu.items.push_back(launching("Terminal", "xfce4-terminal", 2));
    harness.menu.items.push_back(launching("My shell", "xfce4-terminal", 3));
    harness.menu.items.push_back(launching("Editor", "org.example.Editor", 4));
    harness.menu.items.push_back(launching("Terminal", "xfce4-terminal", 5));
    harness.open();
    QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(&harness.canvas());
    QStringList names;
    for (int i = 0; i < wheel->childCount(); ++i) names << wheel->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names.join(" | ").toStdString(),
              "Add item | A | Terminal (org.gnome.Terminal) | Terminal (xfce4-terminal), 3 of 6 | My shell | Editor | "
              "Terminal (xfce4-terminal), 6 of 6");
}

// However a sector's item is deleted from the keyboard, the keyboard stays in
// the ring on the sector that takes its place: the next one, or the previous
// one for the last sector.
TEST_F(MenuPreviewWheelCanvasTest, TheKeyboardStaysOnTheSectorThatTakesADeletedItemsPlace) {
    MenuPreviewWheelCanvas& canvas = keyboardOnRing();
    struct Case {
        int key;
        bool contextMenu;
        const char* left;
        const char* heard;
    };
    const Case cases[] = {
        {Qt::Key_Right, false, "A C D E F", "C"},
        {Qt::Key_End, false, "A C D E", "E"},
        {Qt::Key_Home, true, "C D E", "C"},
        // Three items are the least a menu keeps.
        {Qt::Key_End, false, "C D E", "E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        QTest::keyClick(&canvas, Qt::Key(c.key));
        if (c.contextMenu) {
            QTest::keyClick(&canvas, Qt::Key_Menu);
            harness.choose("Delete item");
        } else {
            QTest::keyClick(&canvas, Qt::Key_Delete);
        }
        EXPECT_EQ(titlesOf(OrbikItem::sortedBySector(harness.menu.items)), c.left);
        EXPECT_TRUE(canvas.hasFocus());
        EXPECT_EQ(heardIn(canvas).toStdString(), c.heard);
    }

    // In an application's command set Delete removes the command.
    PreviewHarness commands;
    commands.menu = appCommandsMenu();
    testing::PreviewOptions commandSet;
    commandSet.offersAdding = false;
    commandSet.appSetId = QStringLiteral("org.example.Editor");
    commands.open(commandSet);
    QApplication::setActiveWindow(commands.view.get());
    commands.canvas().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&commands.canvas(), Qt::Key_Delete);
    EXPECT_EQ(commands.menu.appCommandsDefaultEntries.size(), 3u);
    EXPECT_EQ(heardIn(commands.canvas()).toStdString(), "Tile Right");
}

// On the App commands page with no application to act on, the cat holds the
// desktop's file manager and the commands are named by it, as the desktop
// finds them; a desktop without a file manager leaves the cat's paws empty
// and the commands name no application. An identifier is never a name.
TEST_F(MenuPreviewWheelCanvasTest, WithNothingToActOnTheCatHoldsTheDesktopsFileManagerNeverAnIdentifier) {
    QTemporaryDir entries;
    const QString filesEntry = entries.path() + "/org.example.Files.desktop";
    ASSERT_TRUE(testing::put(filesEntry, "[Desktop Entry]\nType=Application\nName=Files\nExec=files\n"));
    for (const bool hasFileManager : {true, false}) {
        SCOPED_TRACE(hasFileManager ? "with a file manager" : "without one");
        PreviewHarness shown;
        shown.menu = appCommandsMenu();
        if (hasFileManager) {
            shown.desktop.workspace->defaults[ApplicationRole::fileManager] = "org.example.Files";
            shown.desktop.workspace->install("org.example.Files", filesEntry);
        }
        testing::PreviewOptions page;
        page.offersAdding = false;
        page.standardServices = true;
        shown.open(page);
        QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(&shown.canvas());
        QStringList names;
        for (int i = 0; i < wheel->childCount(); ++i) names << wheel->child(i)->text(QAccessible::Name);
        const QString quit = hasFileManager ? "Quit Files" : "Quit the app";
        EXPECT_EQ(names, (QStringList{"Tile Left", "Tile Right", quit, "Save"}));
        EXPECT_EQ(shown.canvas().frame().heldAppId, hasFileManager ? "org.example.Files" : "");
    }
}

TEST_F(MenuPreviewWheelCanvasTest, TheCommandsOfAnAppCommandsWheelAreReachedAndReadByTheirTitles) {
    for (const WheelHost& host : wheelHosts()) {
        if (host.menu.kind != OrbikKind::appCommands) continue;
        SCOPED_TRACE(host.name);
        const bool selects = host.options.appSetId.has_value();
        PreviewHarness shown;
        shown.menu = host.menu;
        shown.open(host.options);
        MenuPreviewWheelCanvas& canvas = shown.canvas();
        QApplication::setActiveWindow(shown.view.get());
        QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(&canvas);

        // Named as the pie names them for the application the cat holds.
        const QString quit = selects ? "Quit Editor" : "Quit Files";
        QStringList names;
        for (int i = 0; i < wheel->childCount(); ++i) names << wheel->child(i)->text(QAccessible::Name);
        EXPECT_EQ(names, (QStringList{"Tile Left", "Tile Right", quit, "Save"}));

        ASSERT_EQ(canvas.focusPolicy(), Qt::TabFocus);
        canvas.clearFocus();
        canvas.setFocus(Qt::TabFocusReason);
        EXPECT_EQ(heardIn(canvas), "Tile Left");
        QTest::keyClick(&canvas, Qt::Key_Right);
        EXPECT_EQ(heardIn(canvas), "Tile Right");
        QTest::keyClick(&canvas, Qt::Key_End);
        QTest::keyClick(&canvas, Qt::Key_Right);
        EXPECT_EQ(heardIn(canvas), "Tile Left") << "past the last sector the first";

        // On the App commands page a click selects nothing: its sectors are
        // entries a screen reader cannot press, and the wheel says how they
        // move. In a command set they are pressed to edit.
        QAccessibleInterface* first = wheel->child(0);
        EXPECT_EQ(first->role(), selects ? QAccessible::Button : QAccessible::ListItem);
        EXPECT_EQ(first->actionInterface()->actionNames().isEmpty(), !selects);
        EXPECT_EQ(canvas.accessibleDescription(),
                  selects ? "Click a sector to edit" : shown.localizer.text(L10nKey::dragToReorder));
        QTest::keyClick(&canvas, Qt::Key_Return);
        EXPECT_EQ(shown.selection, selects ? std::optional(host.menu.appCommandsDefaultEntries[0].id) : std::nullopt);
        EXPECT_EQ(canvas.accessibleDescription(), selects ? "Tile Left" : shown.localizer.text(L10nKey::dragToReorder));
    }
}

TEST_F(MenuPreviewWheelCanvasTest, AltAndAnArrowMoveTheItemOneSectorAsADragOntoTheNeighbourDoes) {
    for (const WheelHost& host : wheelHosts()) {
        SCOPED_TRACE(host.name);
        PreviewHarness keyed, dragged;
        for (PreviewHarness* h : {&keyed, &dragged}) {
            h->menu = host.menu;
            h->open(host.options);
        }
        dragged.drag(dragged.canvas().sectorCentre(1), {dragged.canvas().sectorCentre(2)});
        ASSERT_NE(dragged.menu, host.menu) << "the drag moved nothing";

        MenuPreviewWheelCanvas& canvas = keyed.canvas();
        QApplication::setActiveWindow(keyed.view.get());
        canvas.clearFocus();
        canvas.setFocus(Qt::BacktabFocusReason);
        QTest::keyClick(&canvas, Qt::Key_Right);
        const QString second = heardIn(canvas);
        QTest::keyClick(&canvas, Qt::Key_Right, Qt::AltModifier);
        EXPECT_EQ(keyed.menu, dragged.menu);
        // The keyboard goes with the item, so that the next press moves it on.
        EXPECT_EQ(canvas.keyboardPart(), 2);
        EXPECT_EQ(heardIn(canvas), second);

        // Round the ring: the first sector's item goes to the last.
        QTest::keyClick(&canvas, Qt::Key_Home);
        const QString firstName = heardIn(canvas);
        QTest::keyClick(&canvas, Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(canvas.keyboardPart(), 3);
        EXPECT_EQ(heardIn(canvas), firstName);
        QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(&canvas);
        ASSERT_GT(wheel->childCount(), 0);
        EXPECT_EQ(wheel->child(wheel->childCount() - 1)->text(QAccessible::Name), firstName);
    }
}

TEST_F(MenuPreviewWheelCanvasTest, WithoutAddingOrSelectingTheWheelOffersNoParts) {
    harness.menu.kind = OrbikKind::runningApps;
    testing::PreviewOptions options;
    options.offersAdding = false;
    harness.open(options);
    QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(&harness.canvas());
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->childCount(), 0);
    EXPECT_EQ(harness.canvas().focusPolicy(), Qt::NoFocus) << "Tab does not stop where nothing can be done";
}

// The window manager takes Alt + button, so a press never arrives with Alt
// held; Ctrl from the press, or Alt pressed after it, turns the wheel.
TEST_F(MenuPreviewWheelCanvasTest, CtrlDragOrAltAfterThePressTurnsTheWheelAndAPlainDragReorders) {
    harness.open();
    std::vector<QPointF> path;
    for (int d = 16; d <= 70; d += 2) path.push_back(harness.at(d, ring));
    struct Case {
        const char* gesture;
        Qt::KeyboardModifiers atPress;
        Qt::KeyboardModifiers whileMoving;
        double rotation;
        const char* order;
        long ticks;
    };
    const Case cases[] = {
        {"Ctrl + drag", Qt::ControlModifier, Qt::ControlModifier, 60, "A B C D E F", 2},
        {"press, then Alt", Qt::NoModifier, Qt::AltModifier, 60, "A B C D E F", 2},
        // The same path takes A half a sector past the divider.
        {"plain drag", Qt::NoModifier, Qt::NoModifier, 0, "B A C D E F", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        harness.menu = lettered(6);
        harness.view->refresh();
        ticks().clear();
        const QPointF from = harness.at(15, ring);
        harness.mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, c.atPress, Qt::LeftButton);
        for (const QPointF& p : path) harness.mouse(QEvent::MouseMove, p, Qt::LeftButton, c.whileMoving);
        harness.mouse(QEvent::MouseButtonRelease, path.back(), Qt::NoButton, c.whileMoving, Qt::LeftButton);
        EXPECT_EQ(harness.menu.rotationDegrees, c.rotation);
        EXPECT_EQ(titlesOf(OrbikItem::sortedBySector(harness.menu.items)), c.order);
        EXPECT_EQ(alignmentTicks(), c.ticks);
    }

    // A Ctrl click is a click: it selects, as it does without Ctrl.
    harness.menu = lettered(6);
    harness.view->refresh();
    harness.mouse(QEvent::MouseButtonPress, harness.at(15, ring), Qt::LeftButton, Qt::ControlModifier, Qt::LeftButton);
    harness.mouse(QEvent::MouseButtonRelease, harness.at(15, ring), Qt::NoButton, Qt::ControlModifier, Qt::LeftButton);
    EXPECT_EQ(harness.selection, harness.item("A").id);
}

TEST_F(MenuPreviewWheelCanvasTest, TheDraggedSectorFollowsThePointerAboveTheOthers) {
    harness.open();
    settle();
    const QPointF from = harness.at(15, ring);
    harness.mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, {}, Qt::LeftButton);
    // Between sectors 1 and 2, where the dragged sector is now centred.
    harness.mouse(QEvent::MouseMove, harness.at(60, ring), Qt::LeftButton);
    const auto frame = harness.canvas().frame();
    EXPECT_EQ(frame.draggedItemId, harness.item("A").id);
    EXPECT_EQ(titlesOf(frame.shownItems), "B A C D E F");
    const QImage image = harness.canvas().grab().toImage();
    // A's blue fills the divider, where no sector reaches at rest.
    const QColor onDivider = image.pixelColor(harness.at(60, ring).toPoint());
    EXPECT_GT(onDivider.alpha(), 100);
    harness.mouse(QEvent::MouseButtonRelease, harness.at(60, ring), Qt::NoButton, {}, Qt::LeftButton);
    EXPECT_EQ(harness.canvas().frame().draggedItemId, std::nullopt);
}

TEST_F(MenuPreviewWheelCanvasTest, TheContextMenuOffersWhatTheSectorUnderThePointerAllows) {
    harness.menu = lettered(4);
    harness.open();
    EXPECT_EQ(harness.contextMenuAt(harness.at(135, ring)), (QStringList{"Copy item", "—", "Delete item"}));
    harness.choose("Copy item");
    EXPECT_EQ(OrbikItemClipboard::read(*harness.desktop.clipboard)->id, harness.item("B").id);
    EXPECT_EQ(harness.contextMenuAt(harness.at(135, ring)),
              (QStringList{"Copy item", "Paste item", "—", "Delete item"}));
    harness.canvas().contextMenu()->close();
    EXPECT_TRUE(harness.contextMenuAt(harness.centre()).isEmpty());
    EXPECT_TRUE(harness.contextMenuAt(harness.at(90, ring)).isEmpty());
}

TEST_F(MenuPreviewWheelCanvasTest, PasteReplacesTheSectorTheMenuWasOpenedOverWhereverThePointerGoes) {
    harness.menu = lettered(4);
    harness.open();
    OrbikItemClipboard::copy(titled("Z", 0), *harness.desktop.clipboard);
    ASSERT_TRUE(harness.contextMenuAt(harness.at(135, ring)).contains("Paste item"));
    // The pointer leaves for the menu, and passes over D on its way.
    harness.leave();
    harness.hover(harness.at(315, ring));
    harness.choose("Paste item");
    EXPECT_EQ(titlesOf(OrbikItem::sortedBySector(harness.menu.items)), "A Z C D");

    harness.contextMenuAt(harness.at(315, ring));
    harness.leave();
    harness.choose("Delete item");
    EXPECT_EQ(titlesOf(OrbikItem::sortedBySector(harness.menu.items)), "A Z C");
}

TEST_F(MenuPreviewWheelCanvasTest, TheHubShowsTheAddButtonTheCatOrTheCatHoldingAnIcon) {
    harness.open();
    // The mean lightness of the hub's middle.
    auto lightness = [&] {
        const QImage image = harness.canvas().grab().toImage();
        const QPoint c = harness.centre().toPoint();
        int sum = 0, count = 0;
        for (int y = -18; y <= 18; ++y)
            for (int x = -18; x <= 18; ++x, ++count) sum += image.pixelColor(c + QPoint(x, y)).lightness();
        return sum / count;
    };
    // The add button's glass is far lighter than the cat's black head that
    // takes its place while the appearance panel is open.
    EXPECT_EQ(harness.canvas().frame().hub, MenuPreviewWheelPainter::Hub::addButton);
    const int addButton = lightness();
    harness.panelVisible = true;
    harness.view->refresh();
    EXPECT_EQ(harness.canvas().frame().hub, MenuPreviewWheelPainter::Hub::catFace);
    EXPECT_LT(lightness(), addButton - 40);

    harness.menu = Orbik();
    harness.menu.kind = OrbikKind::appCommands;
    harness.view->refresh();
    const auto frame = harness.canvas().frame();
    EXPECT_EQ(frame.hub, MenuPreviewWheelPainter::Hub::catHoldingIcon);
    EXPECT_EQ(frame.heldAppId, "org.example.Files");
    EXPECT_TRUE(frame.shownItems.empty());
}

// The wheel is the pie's dark glass in a light settings window as in a dark
// one: the resting sectors, the add button and the hole behind the cat stay
// dark enough for white text.
TEST_F(MenuPreviewWheelCanvasTest, TheWheelStaysDarkInLightAndDarkWindows) {
    harness.open();
    auto luminance = [](const QColor& c) { return 0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue(); };
    for (const bool darkWindow : {false, true}) {
        harness.view->setPalette(appearancePalette(darkWindow));
        harness.view->setAutoFillBackground(true);
        for (const bool panelVisible : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "dark window " << darkWindow << ", panel " << panelVisible);
            harness.panelVisible = panelVisible;
            harness.view->refresh();
            settle();
            const QImage image = harness.view->grab().toImage();
            auto at = [&](QPointF p) {
                return image.pixelColor(harness.canvas().mapTo(harness.view.get(), p.toPoint()));
            };
            ASSERT_EQ(at(harness.at(45, 185)), appearancePalette(darkWindow).color(QPalette::Window));
            // Beside the icon of each of the six sectors.
            for (int i = 0; i < 6; ++i)
                for (const double side : {-18.0, 18.0})
                    EXPECT_LE(luminance(at(harness.at(60 * i + 30 + side, ring))), 110);
            // The add button away from its symbol, or the hole around the cat.
            const double hub = panelVisible ? 58 : 16;
            for (const double degrees : {45.0, 135.0, 225.0, 315.0})
                EXPECT_LE(luminance(at(harness.at(degrees, hub))), 110);
        }
    }
}

// A high-contrast theme fills the wheel's sectors opaque in their items'
// colours, as in the pie: each icon of the default menus stands out from its
// sector then, and keeps its own colour without the theme.
TEST_F(MenuPreviewWheelCanvasTest, EveryDefaultIconReadsOnItsSectorInHighContrastAsInThePie) {
    for (const Orbik& menu : PieConfiguration::defaultConfig().menus) {
        // The running applications it lists are none of the configuration's.
        if (menu.kind == OrbikKind::runningApps) continue;
        harness.menu = menu;
        // The paw rests over the first sector's icon.
        harness.menu.pawDecorationEnabled = false;
        testing::PreviewOptions options;
        options.standardServices = true;
        harness.open(options);
        for (const bool highContrast : {true, false}) {
            SCOPED_TRACE(::testing::Message() << menu.name.toStdString() << ", high contrast " << highContrast);
            harness.desktop.displayAccessibility->setOptions({false, highContrast});
            settle();
            const QImage image = harness.canvas().grab().toImage();
            image.save(testing::artifactPath(QStringLiteral("preview-icons-%1%2.png")
                                                 .arg(menu.name, highContrast ? "-high-contrast" : "")));
            const auto frame = harness.canvas().frame();
            const MenuPreviewCanvasValues& v = frame.canvas;
            const MenuPreviewSectors sectors{static_cast<int>(frame.shownItems.size()), v.appearance.rotationDegrees};
            const auto place = [&](int p) {
                return testing::PieLegibility::SectorIcon{v.center, v.innerRadius, v.outerRadius,
                                                          v.appearance.iconDistance, v.appearance.iconSize,
                                                          sectors.startAngle(p), sectors.endAngle(p)};
            };
            testing::PieLegibility::expectIconsRead(
                frame.shownItems, place, [&](QPointF p) { return image.pixelColor(p.toPoint()); }, highContrast);
        }
    }
}

// Notes the region of every paint of one widget.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

TEST_F(MenuPreviewWheelCanvasTest, AtRestOnlyACatBlinksAndItsBlinkRepaintsOnlyTheHub) {
    harness.open();
    settle();
    QApplication::processEvents();
    const auto v = harness.canvas().canvasValues();
    const QRect hub = QRectF(v.center - QPointF(v.innerRadius, v.innerRadius),
                             QSizeF(2 * v.innerRadius, 2 * v.innerRadius))
                          .toAlignedRect();
    PaintRecorder paints(&harness.canvas());
    // Paints that reach the hub: a blink's, or a repaint of the whole wheel.
    // The toolbar's own brief animations repaint their corner in real time
    // and are not what is counted here.
    // A paint may serve both at once when they fall due together, so the
    // parts of its region are looked at, not what encloses them all.
    auto hubPaints = [&] {
        std::vector<QRect> reaching;
        for (const QRegion& region : paints.regions)
            for (const QRect& part : region)
                if (part.intersects(hub)) reaching.push_back(part);
        return reaching;
    };
    // Long enough for a few blinks, whose frames run on the clock.
    auto rest = [&] {
        for (int second = 0; second < 12; ++second) {
            harness.desktop.scheduler->advance(1);
            QApplication::processEvents();
        }
    };
    rest();
    EXPECT_TRUE(hubPaints().empty()) << "the add button has no eyes to blink";

    harness.panelVisible = true;
    harness.view->refresh();
    QApplication::processEvents();
    // The cat's first picture may wait for the window's update timer; paint
    // now so that it cannot land among the blinks counted next.
    harness.canvas().window()->repaint();
    paints.regions.clear();
    rest();
    // The blink's last frame is asked for by a frame timer of its own.
    ASSERT_TRUE(testing::eventually([&] { return !hubPaints().empty(); })) << "the cat's face blinks";
    for (const QRect& painted : hubPaints())
        EXPECT_TRUE(hub.adjusted(-4, -4, 4, 4).contains(painted))
            << "a blink repainted more than the hub: " << painted.x() << "," << painted.y() << " "
            << painted.width() << "x" << painted.height() << " (hub " << hub.x() << "," << hub.y() << " "
            << hub.width() << "x" << hub.height() << ")";

    harness.panelVisible = false;
    harness.view->refresh();
    QApplication::processEvents();
    // The window's repaint of the new hub may wait for its own update
    // timer; paint now so that it cannot land among the blinks counted next.
    harness.canvas().window()->repaint();
    paints.regions.clear();
    rest();
    EXPECT_TRUE(hubPaints().empty()) << "the cat went away with its blink";
}

TEST_F(MenuPreviewWheelCanvasTest, AMenuThatCannotBeDrawnShowsTheHubAloneAndHitsNothing) {
    for (const auto& broken : testing::brokenGeometries) {
        PreviewHarness h;
        h.menu = lettered(4);
        broken.breaks(h.menu);
        h.open();
        h.canvas().setFixedSize(broken.canvas.toSize());
        QApplication::processEvents();
        if (!broken.canvas.isEmpty()) {
            const QImage image = h.canvas().grab().toImage();
            const QRgb background = image.pixel(0, 0);
            // The hub is drawn; the ring is not.
            EXPECT_NE(image.pixel(h.centre().toPoint() + QPoint(0, 14)), background) << broken.what;
            EXPECT_EQ(image.pixel(h.centre().toPoint() + QPoint(0, -113)), background) << broken.what;
        }
        for (const QPointF& p : {h.centre(), h.centre() + QPointF(80, 80), h.centre() + QPointF(0, -113)}) {
            h.hover(p);
            EXPECT_EQ(h.canvas().hoveredSectorIndex(), std::nullopt) << broken.what;
            h.click(p);
            h.drag(p, {p + QPointF(30, 30)}, Qt::AltModifier);
            h.drag(p, {p + QPointF(30, 30)});
            EXPECT_TRUE(h.contextMenuAt(p).isEmpty()) << broken.what;
        }
        EXPECT_EQ(h.addRequests, 0) << broken.what;
        EXPECT_EQ(h.selection, std::nullopt) << broken.what;
        EXPECT_EQ(titlesOf(h.menu.items), "A B C D") << broken.what;
    }
}

// Whatever numbers a hand-edited file holds, the preview draws a ring no
// larger than its canvas, and pointing at it finds nothing unreasonable.
TEST_F(MenuPreviewWheelCanvasTest, EveryStoredNumberDrawsWithinTheCanvas) {
    for (const auto& c : testing::hostileMenus()) {
        SCOPED_TRACE(c.name);
        PreviewHarness h;
        h.menu = c.menu;
        h.open();
        const MenuPreviewCanvasValues v = h.canvas().canvasValues();
        const QSizeF canvas(h.canvas().size());
        EXPECT_LE(2 * v.appearance.radius, std::max(canvas.width(), canvas.height()));
        EXPECT_LE(v.appearance.iconSize, 2 * std::max(canvas.width(), canvas.height()));
        EXPECT_FALSE(h.canvas().grab().isNull());
        for (const QPointF& p : {h.centre(), h.centre() + QPointF(60, 60), h.centre() + QPointF(0, -113)}) {
            h.hover(p);
            h.contextMenuAt(p);
        }
    }
}

// The settings window makes a new wheel for each menu chosen: one chosen
// again shows the pictures its sectors were drawn in before; they go with the
// last wheel, and while the window is closed only about one menu's stay.
TEST_F(MenuPreviewWheelCanvasTest, AWheelMadeAgainShowsItsMenuWithoutDrawingItAnew) {
    harness.open();
    const QImage first = harness.canvas().grab().toImage();
    const std::size_t drawn = MenuPreviewPictures::shared()->size();
    ASSERT_GT(drawn, 0u);
    {
        PreviewHarness again;
        again.menu = harness.menu;
        again.open();
        EXPECT_EQ(again.canvas().grab().toImage(), first);
        EXPECT_EQ(MenuPreviewPictures::shared()->size(), drawn) << "the second wheel drew its sectors again";
    }

    // Menus of sectors of their own colours, each chosen in turn.
    for (const char* colour : {"#FF3B30", "#34C759", "#FF9500", "#AF52DE"}) {
        PreviewHarness other;
        other.menu = lettered(6);
        for (OrbikItem& item : other.menu.items) item.color = QString::fromLatin1(colour);
        other.open();
        other.canvas().grab();
    }
    harness.canvas().grab();
    ASSERT_GT(MenuPreviewPictures::shared()->size(), 24u);
    MenuPreviewPictures::trimWhileClosed();
    const std::size_t kept = MenuPreviewPictures::shared()->size();
    EXPECT_LE(kept, 24u);
    EXPECT_EQ(harness.canvas().grab().toImage(), first);
    EXPECT_EQ(MenuPreviewPictures::shared()->size(), kept) << "the shown wheel's pictures were let go";

    harness.view.reset();
    EXPECT_EQ(MenuPreviewPictures::shared()->size(), 0u) << "the pictures outlive the last wheel";
}

}  // namespace
}  // namespace quillet
