/*
 * Exercises the editor of one application's command set against a fake desktop, whose menus,
 * running applications, work queues and clock the tests control. The view works on the fixture's
 * sets through a binding; showing it starts a read of the application's menus, and that read stays
 * unfinished until a test drains the queues, so both moments can be looked at. Clicks in the list
 * of commands, on the wheel and in the footer must end up in the stored set, which is read back
 * directly. The last test runs the editor inside the settings window, down to what is saved.
 */
#include "views/editors/AppSubMenuEditorView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "extensions/SystemColors.h"
#include "models/PieConfiguration.h"
#include "platform/fake/FakeDesktop.h"
#include "services/editors/AppSubMenuEditorModel.h"
#include "services/l10n/LocalizationStore.h"
#include "support/Artifacts.h"
#include "support/CommandSetEntries.h"
#include "support/Eventually.h"
#include "support/SettingsHarness.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/appearance/MenuPreviewWheelCanvas.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/DesignTestSupport.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/GlyphLabel.h"
#include "views/design/HotkeyCaption.h"
#include "views/design/IconView.h"
#include "views/design/ModernTextField.h"
#include "views/editors/AvailableCommandRow.h"
#include "views/editors/AvailableCommandsColumn.h"
#include "views/editors/ChosenCommandsColumn.h"
#include "views/editors/CommandSelectionFooter.h"
#include "views/editors/IconPickerEmojiTab.h"
#include "views/editors/IconPickerPopover.h"
#include "views/editors/IconPickerView.h"
#include "views/settings/SettingsView.h"
#include "views/settings/StandardSettingsPanes.h"
#include "views/settings/WindowLayoutDirection.h"

namespace quillet {
namespace {

using Kind = AppSubMenuEntry::Kind;
const QString editor = QStringLiteral("org.example.Editor");
constexpr std::int32_t pid = 42;

constexpr auto builtIn = testing::builtInEntry;
using testing::menuCommandEntry;

// Types `text` as one key press, as an input method delivers text that no
// key of the keyboard has.
void typeText(QWidget* field, const QString& text) {
    // The whole string comes in one event, so a search of several characters is one edit of the
    // field.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
}

// One running application with two menus, and one stored set for it that is still empty. The views
// made here refer to sets, resets and localizer, so a view must not outlive the fixture; the tests
// keep theirs in local variables.
class AppSubMenuEditorViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop.install();
        // These menus offer four commands: New, Save, PDF… and Undo. Export is not one of them,
        // since it opens a submenu. Tests that count four rows depend on this.
        desktop.accessibility->setMenuBar(
            pid, {{"File",
                   {{.title = "New", .cmdChar = "n"},
                    {.title = "Save", .cmdChar = "s"},
                    {.title = "Export", .submenu = {{.title = "PDF…"}}}}},
                  {"Edit", {{.title = "Undo", .cmdChar = "z"}}}});
        // Ties the application's ID to the process whose menu bar was set above; the view is given
        // the ID alone.
        desktop.workspace->launch(editor, pid, "Editor");
        // The ID is stored in another letter case than the one the view is opened with, so the
        // tests also need the two to match regardless of case. The rotation starts unset, which is
        // not the same as 0.
        sets = {AppSubMenu{"ORG.example.editor", {}, std::nullopt}};
    }

    // Makes the view without showing it, so no menus are read yet. Reverting only counts in resets
    // and leaves the set in place, because removing it is the business of whoever supplies the
    // callback.
    std::unique_ptr<AppSubMenuEditorView> makeView() {
        AppSubMenuEditorContext context{editor, Binding<std::vector<AppSubMenu>>::to(sets),
                                        [] { return PieConfiguration::templateAppCommandsMenu(); },
                                        [] { return true; }, [this] { ++resets; }};
        auto view = std::make_unique<AppSubMenuEditorView>(std::move(context), localizer);
        view->resize(900, 620);
        return view;
    }

    // Shows the view, which reads the menus; the reads finish here.
    void showAndRead(AppSubMenuEditorView& view) {
        view.show();
        finishReads();
    }
    // Runs the queued reads first and the scheduled work after them, so that what a read schedules
    // on finishing is done as well. In the other order it would be left waiting.
    void finishReads() {
        desktop.queues->drainAll();
        desktop.scheduler->runPending();
    }

    static AvailableCommandsColumn& available(AppSubMenuEditorView& view) { return *view.availableColumn(); }
    static CommandSelectionFooter& footer(AppSubMenuEditorView& view) { return *view.chosenColumn()->footer(); }

    // A row can exist and be hidden, as the built-in ones are when a search leaves them out, so
    // tests count the rows that would show in their window, whether or not the window itself is
    // shown.
    static std::vector<AvailableCommandRow*> shownRows(const std::vector<AvailableCommandRow*>& rows) {
        std::vector<AvailableCommandRow*> shown;
        for (auto* row : rows)
            if (row->isVisibleTo(row->window())) shown.push_back(row);
        return shown;
    }
    static QStringList titles(const std::vector<AvailableCommandRow*>& rows) {
        QStringList result;
        for (auto* row : shownRows(rows)) result << row->command().title;
        return result;
    }
    // Selecting the old text first makes the new one replace it instead of adding to it. An empty
    // text cannot be typed, so Backspace removes the selection.
    static void search(AppSubMenuEditorView& view, const QString& text) {
        auto* field = available(view).searchField()->textField();
        field->selectAll();
        if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
        else typeText(field, text);
    }
    static MenuPreviewWheelCanvas& wheel(AppSubMenuEditorView& view) {
        return *view.chosenColumn()->preview()->canvas();
    }
    // A click on a sector selects its entry, and a click on the one already selected lets go of
    // it, so a test must know what is selected before calling this.
    static void clickSector(AppSubMenuEditorView& view, int index) {
        QTest::mouseClick(&wheel(view), Qt::LeftButton, {}, wheel(view).sectorCentre(index).toPoint());
    }
    // A press on `from`, moves through `path` with `modifiers` held, and a
    // release at its end, on the wheel.
    static void dragOnWheel(AppSubMenuEditorView& view, QPointF from, const std::vector<QPointF>& path,
                            Qt::KeyboardModifiers modifiers = {}) {
        MenuPreviewWheelCanvas& canvas = wheel(view);
        // Follows Qt's account of the buttons: a press has the left button both as its cause and
        // held, a move has no cause but the button held, and a release has it as its cause and no
        // longer held.
        const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, at, canvas.mapToGlobal(at), button, held, modifiers);
            QApplication::sendEvent(&canvas, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (const QPointF& point : path) send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, path.empty() ? from : path.back(), Qt::LeftButton, Qt::NoButton);
    }
    // The point on the middle of the ring at `degrees` clockwise from twelve
    // o'clock.
    static QPointF onRing(AppSubMenuEditorView& view, double degrees) {
        // Angles in cos and sin start at three o'clock, and y grows downwards on the screen, so
        // taking 90 off puts zero at the top and keeps the direction clockwise. For 90 degrees a
        // is 0, which gives the point straight to the right of the centre, halfway between the
        // inner and outer radius.
        const MenuPreviewCanvasValues v = wheel(view).canvasValues();
        const double a = (degrees - 90) * M_PI / 180;
        return v.center + (v.innerRadius + v.outerRadius) / 2 * QPointF(std::cos(a), std::sin(a));
    }
    // Gives a point every 5 degrees, the last one included when the steps reach it: 50 to 225
    // makes 36 points. The drag thus passes over the sectors between instead of jumping to its
    // end.
    static std::vector<QPointF> arc(AppSubMenuEditorView& view, double from, double to) {
        std::vector<QPointF> points;
        for (double d = from; d <= to; d += 5) points.push_back(onRing(view, d));
        return points;
    }
    // An entry keeps its ID when it moves, so lists of IDs show the order even when entries look
    // alike.
    std::vector<QUuid> entryIds() {
        std::vector<QUuid> ids;
        for (const auto& entry : set().entries) ids.push_back(entry.id);
        return ids;
    }
    AppSubMenu& set() { return sets[0]; }

    FakeDesktop desktop;
    LocalizationStore localizer{AppLanguage::english};
    std::vector<AppSubMenu> sets;
    int resets = 0;
};

TEST_F(AppSubMenuEditorViewTest, HeaderNamesTheApplicationAndRevertsOnce) {
    // The application is running but not installed here, so there is no desktop entry to name it.
    // The title falls back to the ID, not to the name "Editor" it was launched with, and no icon
    // is shown.
    auto unknown = makeView();
    EXPECT_EQ(unknown->title()->text(), "Commands: org.example.Editor");
    EXPECT_FALSE(unknown->appIcon()->isVisibleTo(unknown.get()));

    QTemporaryDir dir;
    QFile file(dir.filePath("org.example.Editor.desktop"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name has ".app" in its middle, so it also shows that the title keeps the name whole and
    // cuts nothing that looks like a file ending.
    file.write("[Desktop Entry]\nType=Application\nName=My.appTool Suite\nExec=editor\n");
    file.close();
    desktop.workspace->install(editor, file.fileName());
    // A new view is made because the application was installed after the first one was built.
    auto view = makeView();
    EXPECT_EQ(view->title()->text(), "Commands: My.appTool Suite");
    EXPECT_EQ(view->revertButton()->text(), "Revert to automatic");
    EXPECT_EQ(view->revertButton()->toolTip(),
              "Remove this set: the app goes back to automatically picked commands.");
    QTest::mouseClick(view->revertButton(), Qt::LeftButton);
    EXPECT_EQ(resets, 1);
}

// The header is one row while the title's words fit beside the button: a
// title longer than its room goes on over its lines there, and the button
// keeps its own line and height; with less room the button goes below.
TEST_F(AppSubMenuEditorViewTest, ALongTitleWrapsBesideTheButtonWhichKeepsItsLine) {
    auto view = makeView();
    showAndRead(*view);
    const DSLabel* title = view->title();
    const DSFieldButton* revert = view->revertButton();
    // At the width of its size hint the title fits on one line, so this is the height that a
    // wrapped title must exceed.
    const int oneLine = title->heightForWidth(title->sizeHint().width());
    bool wrappedBeside = false, stacked = false;
    // Goes through 27 widths, from 520 down to 260, to pass both layouts on the way: a wrapped
    // title beside the button, then the button below it. The flags record that each was really
    // met, since the checks in the loop would also hold if one never came up.
    for (int width = 520; width >= 260; width -= 10) {
        view->resize(width, 620);
        QApplication::processEvents();
        // A new width changes the height the title needs, which calls for another layout pass, so
        // this waits until the two agree before measuring anything.
        ASSERT_TRUE(testing::eventually([&] { return title->height() == title->heightForWidth(title->width()); }));
        SCOPED_TRACE(width);
        EXPECT_EQ(revert->size(), revert->sizeHint()) << "the button keeps its own line";
        // Both rectangles are mapped to the view, so they can be compared whatever widgets the
        // title and the button sit in.
        const QRect titleAt(title->mapTo(view.get(), QPoint()), title->size());
        const QRect revertAt(revert->mapTo(view.get(), QPoint()), revert->size());
        // The button starts below the title's last row, so it has its own row and the checks on
        // sharing one do not apply.
        if (revertAt.top() > titleAt.bottom()) {
            stacked = true;
            continue;
        }
        EXPECT_GE(title->width(), title->narrowestWidth()) << "no word of the title is broken or cut";
        wrappedBeside = wrappedBeside || title->height() > oneLine;
    }
    EXPECT_TRUE(wrappedBeside) << "the title never took a second line beside the button";
    EXPECT_TRUE(stacked) << "the button never went below the title";
}

// Another application of the name can be added too: the title names this
// one by its ID as well.
TEST_F(AppSubMenuEditorViewTest, TheTitleTellsApartAnApplicationOfAnothersName) {
    desktop.workspace->install(editor, qEnvironmentVariable("QUILLET_TEST_DATA") + "/desktop-entries/qa-dup-a.desktop");
    desktop.workspace->menuApplications = {{editor, "QA Dup"}, {"qa-dup-b", "QA Dup"}};
    EXPECT_EQ(makeView()->title()->text(), "Commands: QA Dup (org.example.Editor)");
    // Only the list of applications changes: once no other has the name, the ID is left out again.
    desktop.workspace->menuApplications = {{editor, "QA Dup"}};
    EXPECT_EQ(makeView()->title()->text(), "Commands: QA Dup");
}

TEST_F(AppSubMenuEditorViewTest, ListsTheMenusCommandsOnceShownAndAddsTheOneClicked) {
    auto view = makeView();
    // Before the view is shown no read has been made, and the column says that it is reading
    // rather than that it found nothing.
    EXPECT_EQ(available(*view).shownStatus(), "Reading menus…");
    EXPECT_TRUE(available(*view).catalogRows().empty());
    showAndRead(*view);

    EXPECT_EQ(available(*view).shownStatus(), "");
    EXPECT_EQ(available(*view).shownGroupTitles(), (QStringList{"File", "Edit"}));
    const auto rows = available(*view).catalogRows();
    // In the reader's order: the first menu level, then the second.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(titles(rows), (QStringList{"New", "Save", "Undo", "PDF…"}));
    AvailableCommandRow* pdf = rows[3];
    EXPECT_EQ(pdf->command().title, "PDF…");
    EXPECT_EQ(pdf->command().caption, QStringLiteral("File \u203A Export"));
    // The menu gives its key as a lower case "s"; the command, and the entry stored from it below,
    // have it in upper case.
    EXPECT_EQ(rows[1]->command().shortcut, (MenuShortcut{"S", {0}}));
    EXPECT_EQ(rows[1]->command().icon, "square.and.arrow.down");
    EXPECT_EQ(rows[1]->toolTip(), "Add");
    // Each row says what it adds; its menus and shortcut describe it.
    EXPECT_EQ(rows[1]->accessibleName(), "Add Save");
    EXPECT_EQ(rows[1]->accessibleDescription(), "File, " + (MenuShortcut{"S", {0}}.displayString()));

    QTest::mouseClick(rows[1], Qt::LeftButton);
    ASSERT_EQ(set().entries.size(), 1u);
    EXPECT_EQ(set().entries[0].menuPath, (std::vector<QString>{"File", "Save"}));
    EXPECT_EQ(set().entries[0].shortcutCharacter, "S");
    EXPECT_EQ(set().entries[0].shortcutModifiers, 0);
    EXPECT_TRUE(rows[1]->command().isAdded);
    EXPECT_FALSE(rows[1]->isEnabled());
    // The row stays in the list but disabled, so a second click adds no duplicate.
    QTest::mouseClick(rows[1], Qt::LeftButton);
    EXPECT_EQ(set().entries.size(), 1u);
    // Adding a command does not select it, so the footer does not turn to an entry the user has
    // not picked on the wheel.
    EXPECT_EQ(view->model().selectedEntryId(), std::nullopt);
}

TEST_F(AppSubMenuEditorViewTest, TheSearchFiltersBuiltInsAndMenusAndHidesEmptySections) {
    auto view = makeView();
    showAndRead(*view);
    auto& column = available(*view);
    EXPECT_EQ(shownRows(column.builtInRows()).size(), 11u);

    // The space and the tab around the word are ignored, and so is its letter case.
    search(*view, " window\t");
    EXPECT_EQ(titles(column.builtInRows()), (QStringList{"Center Window", "Close Window"}));
    EXPECT_TRUE(column.builtInsHeader()->isVisibleTo(view.get()));
    // The status speaks for the application's menus alone: built-in commands do match this search.
    EXPECT_EQ(column.shownStatus(), "Nothing found");

    // "Export" is not in any command's title. PDF… is found by the menu it sits in.
    search(*view, "export");
    EXPECT_TRUE(shownRows(column.builtInRows()).empty());
    EXPECT_FALSE(column.builtInsHeader()->isVisibleTo(view.get()));
    EXPECT_TRUE(column.appMenusHeader()->isVisibleTo(view.get()));
    EXPECT_EQ(titles(column.catalogRows()), QStringList{"PDF…"});
    EXPECT_EQ(column.shownGroupTitles(), QStringList{"File"});

    // The Edit group comes first when its command is the first match.
    search(*view, "o");
    EXPECT_EQ(column.shownGroupTitles(), (QStringList{"Edit", "File"}));
    // A command is also found by its shortcut, typed the way the row displays it.
    search(*view, MenuShortcut{"Z", {0}}.displayString());
    EXPECT_EQ(titles(column.catalogRows()), QStringList{"Undo"});

    // A search of spaces alone counts as no search, so both sections come back in full.
    search(*view, "    ");
    EXPECT_EQ(shownRows(column.builtInRows()).size(), 11u);
    EXPECT_EQ(shownRows(column.catalogRows()).size(), 4u);
}

// A large application's commands: rows exist near the view only, are made
// as it scrolls, and each acts on its own command.
TEST_F(AppSubMenuEditorViewTest, MakesTheRowsOfALargeApplicationAsTheyScrollIntoView) {
    std::vector<FakeAccessibility::Menu> menus;
    for (int m = 0; m < 20; ++m) {
        FakeAccessibility::Menu menu{QStringLiteral("Menu %1").arg(m), {}};
        // Twenty menus of a hundred make 2000 commands, so the limit of 200 rows checked below is
        // a tenth of them.
        for (int i = 0; i < 100; ++i) menu.items.push_back({.title = QStringLiteral("Command %1.%2").arg(m).arg(i)});
        menus.push_back(menu);
    }
    desktop.accessibility->setMenuBar(pid, menus);
    auto view = makeView();
    showAndRead(*view);
    auto& column = available(*view);
    auto* scroll = column.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    const auto made = [&] { return titles(column.catalogRows()); };

    EXPECT_TRUE(made().contains("Command 0.0"));
    EXPECT_FALSE(made().contains("Command 10.0"));
    EXPECT_LT(made().size(), 200);

    QApplication::processEvents();  // the list laid out at its full height
    // The end of the list is reached in one jump, so the rows there must be made without those in
    // between having been passed.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_TRUE(made().contains("Command 19.99")) << made().join(", ").toStdString();
    EXPECT_TRUE(made().contains("Command 19.90"));
    EXPECT_LT(made().size(), 200);
    AvailableCommandRow* row = nullptr;
    // The rows are asked for anew after the scroll, because those made for the old position do not
    // stay. A row pointer should not be kept across a scroll or a search.
    for (auto* shown : column.catalogRows())
        if (shown->command().title == "Command 19.90") row = shown;
    ASSERT_TRUE(row);
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_EQ(set().entries.size(), 1u);
    EXPECT_EQ(set().entries[0].menuPath, (std::vector<QString>{"Menu 19", "Command 19.90"}));

    // A search lists its few matches in full; the one added says so when
    // its row is made again.
    search(*view, "19.9");
    const QStringList matches{"Command 19.9",  "Command 19.90", "Command 19.91", "Command 19.92",
                              "Command 19.93", "Command 19.94", "Command 19.95", "Command 19.96",
                              "Command 19.97", "Command 19.98", "Command 19.99"};
    // Once laid out at its new height.
    EXPECT_TRUE(testing::eventually([&] { return made() == matches; })) << made().join(", ").toStdString();
    // The added command is disabled in a row made after it was added, so the row takes this from
    // the stored set and not from the click.
    for (auto* shown : column.catalogRows())
        EXPECT_EQ(shown->isEnabled(), shown->command().title != "Command 19.90") << shown->command().title.toStdString();
    search(*view, "");
    scroll->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(made().contains("Command 19.90"));
}

TEST_F(AppSubMenuEditorViewTest, AddsABuiltInOnceAndKeepsItListed) {
    auto view = makeView();
    // The view is not shown in this test: built-in commands are listed and can be added without
    // the application's menus.
    auto* tileLeft = available(*view).builtInRows()[1];
    EXPECT_EQ(tileLeft->command().title, "Tile Left");
    QTest::mouseClick(tileLeft, Qt::LeftButton);
    QTest::mouseClick(tileLeft, Qt::LeftButton);
    ASSERT_EQ(set().entries.size(), 1u);
    EXPECT_EQ(set().entries[0].kind, Kind::tileLeft);
    // A built-in command is known by its kind, so it is stored with an empty menu path.
    EXPECT_EQ(set().entries[0].menuPath, std::vector<QString>{});
    EXPECT_FALSE(tileLeft->isEnabled());
    EXPECT_TRUE(tileLeft->isVisibleTo(view.get()));
}

TEST_F(AppSubMenuEditorViewTest, SaysWhyThereAreNoMenusAndOpensTheApplication) {
    // Set before the view is shown, so the first read already fails. The built-in commands are
    // still offered then.
    desktop.accessibility->menusReadable = false;
    auto view = makeView();
    showAndRead(*view);
    auto& column = available(*view);
    EXPECT_EQ(column.shownStatus(), "To read app menus, Quillet needs the desktop’s accessibility support: switch it on under Preferences → Permissions.");
    EXPECT_FALSE(column.openAppButton()->isVisibleTo(view.get()));
    EXPECT_EQ(shownRows(column.builtInRows()).size(), 11u);

    desktop.accessibility->menusReadable = true;
    desktop.workspace->running.clear();
    // The desktop changed without a word to the view, so the new reason appears only once the
    // menus are asked for again.
    QTest::mouseClick(column.reloadButton(), Qt::LeftButton);
    EXPECT_EQ(column.shownStatus(), "The app isn't running. Open it to pick commands from its menus.");
    ASSERT_TRUE(column.openAppButton()->isVisibleTo(view.get()));
    EXPECT_EQ(column.openAppButton()->text(), "Open App");

    // Gives the application a desktop entry, whose path is what the button is expected to open.
    desktop.workspace->install(editor, "/apps/org.example.Editor.desktop");
    QTest::mouseClick(column.openAppButton(), Qt::LeftButton);
    // The column goes back to reading as soon as the opening is asked for, though the application
    // is not running yet.
    EXPECT_EQ(column.shownStatus(), "Reading menus…");
    EXPECT_EQ(desktop.workspace->openedApplications, QStringList{"/apps/org.example.Editor.desktop"});
    // The application starts only after the button was clicked, so the view has to look for it
    // again by itself. Moving the clock on by 1.0 lets that happen, and the read it starts is then
    // finished as usual.
    desktop.workspace->launch(editor, pid);
    desktop.scheduler->advance(1.0);
    finishReads();
    EXPECT_EQ(shownRows(column.catalogRows()).size(), 4u);
}

// In place of "Nothing found", which is for a search, the list says why the
// application's menus offer no command, in the interface's language; a
// stored command is then not marked missing.
TEST_F(AppSubMenuEditorViewTest, SaysWhyTheApplicationsMenusOfferNoCommand) {
    set().entries = {menuCommandEntry({"File", "New Window"}, "n")};
    // The state of the application's menus, with the text expected in the list and the shorter one
    // expected in the footer. Only the application not listed on the bus sets the last member to
    // false.
    const struct Case {
        const char* situation;
        // No value leaves the menus of the case before in place, so the stopped application
        // differs from it only in not answering. An empty list is something else: an application
        // with no menu bar.
        std::optional<std::vector<FakeAccessibility::Menu>> menus;
        bool answers;
        L10nKey why;
        // What the footer says of the stored command.
        L10nKey whyNotThisOne;
        bool listed = true;
    } cases[] = {
        {"menus filled as they open", std::vector<FakeAccessibility::Menu>{{"File", {}}, {"Edit", {}}}, true,
         L10nKey::whyNoCommandsMenusFilledWhenOpened, L10nKey::commandInMenuFilledWhenOpened},
        {"stopped", std::nullopt, false, L10nKey::whyNoCommandsNoAnswer, L10nKey::whyNoCommandsNoAnswerShort},
        {"not listed on the bus", std::vector<FakeAccessibility::Menu>{{"File", {{.title = "New Window"}}}}, true,
         L10nKey::whyNoCommandsNotListed, L10nKey::whyNoCommandsNotListedShort, false},
        {"no menu bar", std::vector<FakeAccessibility::Menu>{}, true, L10nKey::whyNoCommandsNoMenuBar,
         L10nKey::whyNoCommandsNoMenuBarShort},
    };
    auto view = makeView();
    showAndRead(*view);
    auto& column = available(*view);
    // The stored command is selected once, before the loop, so in each case the footer must follow
    // the reload by itself. Another click would let go of it.
    clickSector(*view, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        if (c.menus) desktop.accessibility->setMenuBar(pid, *c.menus);
        desktop.accessibility->setAnswering(pid, c.answers);
        desktop.accessibility->setListed(pid, c.listed);
        QTest::mouseClick(column.reloadButton(), Qt::LeftButton);
        finishReads();
        EXPECT_EQ(column.shownStatus(), localizer.text(c.why));
        EXPECT_EQ(shownRows(column.builtInRows()).size(), 11u);
        EXPECT_TRUE(footer(*view).showsMissing());
        EXPECT_EQ(footer(*view).captionLabel()->text(), localizer.text(c.whyNotThisOne));
        // With no commands to search, a search that matches nothing must still show the reason and
        // not "Nothing found".
        search(*view, "zzz");
        EXPECT_EQ(column.shownStatus(), localizer.text(c.why));
        search(*view, "");
    }
    // No reload follows, so the reason found last, that there is no menu bar, has to be put into
    // the new language as it stands.
    localizer.setLanguage(AppLanguage::russian);
    EXPECT_EQ(column.shownStatus(), LocalizationStore::text(L10nKey::whyNoCommandsNoMenuBar, AppLanguage::russian));
    EXPECT_EQ(footer(*view).captionLabel()->text(),
              LocalizationStore::text(L10nKey::whyNoCommandsNoMenuBarShort, AppLanguage::russian));
}

// A command stored from a menu the application fills only as it opens
// (Konsole's New Tab; every menu of Thunar's) says so in the footer, apart
// from one simply missing; selected again once the user has opened that
// menu, it is looked for and found. A look is made once each time it is
// selected.
TEST_F(AppSubMenuEditorViewTest, AStoredCommandOfAMenuFilledAsItOpensSaysSoAndIsFoundOnceOpened) {
    using Menus = std::vector<FakeAccessibility::Menu>;
    const QString filledWhenOpened = QStringLiteral("Its menu fills only when opened in the app");
    // Each case gives the menus before and after the user opens them in the application, and a
    // second stored command whose note must stay the same through both.
    const struct Case {
        const char* what;
        Menus unopened;
        std::vector<QString> stored;
        // Another stored command, and what the footer says of it.
        std::vector<QString> neighbour;
        // In the first case File has been read and lacks the command, so it is simply missing. In
        // the second the Edit menu is itself still empty, so the neighbour gets the same note as
        // the first command.
        QString neighbourNote;
        Menus opened;
        QString caption;
    } cases[] = {
        {"a submenu filled as it opens",
         {{"File", {{.title = "New", .cmdChar = "n"}, {.title = "New Tab", .hasSubmenu = true}}}},
         {"File", "New Tab", "Default profile"},
         {"File", "Gone"},
         "Not in the app's menus right now",
         {{"File", {{.title = "New", .cmdChar = "n"}, {.title = "New Tab", .submenu = {{.title = "Default profile"}}}}}},
         "File \u203A New Tab"},
        {"every menu filled as it opens",
         {{"File", {}}, {"Edit", {}}},
         {"File", "New Window"},
         {"Edit", "Paste"},
         filledWhenOpened,
         {{"File", {{.title = "New Window", .cmdChar = "n"}}}, {"Edit", {}}},
         "File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.accessibility->setMenuBar(pid, c.unopened);
        set().entries = {menuCommandEntry(c.stored), menuCommandEntry(c.neighbour)};
        // Each case makes a new view, so nothing read or selected in the case before carries over.
        auto view = makeView();
        showAndRead(*view);
        auto& bottom = footer(*view);

        clickSector(*view, 0);
        finishReads();
        EXPECT_TRUE(bottom.showsMissing());
        EXPECT_EQ(bottom.captionLabel()->text(), filledWhenOpened);
        localizer.setLanguage(AppLanguage::indonesian);
        EXPECT_EQ(bottom.captionLabel()->text(),
                  LocalizationStore::text(L10nKey::commandInMenuFilledWhenOpened, AppLanguage::indonesian));
        localizer.setLanguage(AppLanguage::english);
        // drainAll returns how many jobs it ran. None may be waiting here: neither the finished
        // look nor the two language changes may start another.
        EXPECT_EQ(desktop.queues->drainAll(), 0u) << "looked again while it stayed selected";
        clickSector(*view, 1);
        finishReads();
        EXPECT_EQ(bottom.captionLabel()->text(), c.neighbourNote);

        // The menus change without a reload. Selecting the first command again, after the
        // neighbour, is what makes the view look once more.
        desktop.accessibility->setMenuBar(pid, c.opened);
        clickSector(*view, 0);
        finishReads();
        EXPECT_FALSE(bottom.showsMissing());
        EXPECT_EQ(bottom.captionLabel()->text(), c.caption);
        // The neighbour's menu is as it was.
        clickSector(*view, 1);
        EXPECT_EQ(bottom.captionLabel()->text(), c.neighbourNote);
    }
}

// Mousepad pads its titles to line up their keys: the list shows them
// trimmed and adds them trimmed, and a command stored padded counts as added.
TEST_F(AppSubMenuEditorViewTest, ListsAndAddsPaddedCommandsTrimmed) {
    // Both the menu's and the commands' titles end in spaces, and the stored entry below has the
    // same padding in its path.
    desktop.accessibility->setMenuBar(
        pid, {{"File  ", {{.title = "Save      ", .cmdChar = "s"}, {.title = "Close     ", .cmdChar = "w"}}}});
    set().entries = {menuCommandEntry({"File  ", "Close     "}, "w")};
    auto view = makeView();
    showAndRead(*view);
    auto& column = available(*view);
    EXPECT_EQ(column.shownGroupTitles(), QStringList{"File"});
    const auto rows = column.catalogRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(titles(rows), (QStringList{"Save", "Close"}));
    EXPECT_TRUE(rows[1]->command().isAdded);
    QTest::mouseClick(rows[0], Qt::LeftButton);
    ASSERT_EQ(set().entries.size(), 2u);
    EXPECT_EQ(set().entries[1].menuPath, (std::vector<QString>{"File", "Save"}));

    // The stored path keeps its padding while the list is trimmed, so the two must be compared
    // trimmed for the command not to be marked missing.
    clickSector(*view, 0);
    EXPECT_EQ(footer(*view).titleLabel()->text(), "Close");
    EXPECT_EQ(footer(*view).captionLabel()->text(), "File");
    EXPECT_FALSE(footer(*view).showsMissing());
}

TEST_F(AppSubMenuEditorViewTest, AnEmptySetShowsItsHintAndAFilledOneItsWheel) {
    auto view = makeView();
    auto* chosen = view->chosenColumn();
    // The view is not on the screen, so visibility is asked relative to it: what would show if the
    // view did.
    EXPECT_TRUE(chosen->emptyHint()->isVisibleTo(view.get()));
    EXPECT_EQ(chosen->emptyHint()->text(), "Empty — add commands from the list.");
    QTest::mouseClick(available(*view).builtInRows()[0], Qt::LeftButton);
    EXPECT_FALSE(chosen->emptyHint()->isVisibleTo(view.get()));
    EXPECT_TRUE(chosen->preview()->isVisibleTo(view.get()));
    EXPECT_EQ(footer(*view).hint()->text(), "Click a sector to edit");
}

TEST_F(AppSubMenuEditorViewTest, TheFooterShowsTheSelectedEntryAndMarksAMissingCommand) {
    set().entries = {builtIn(Kind::quitApp), menuCommandEntry({"File", "Save As…"}, "s"),
                     menuCommandEntry({"File", "Close"}, "w")};
    auto view = makeView();
    // Shown without finishing the read, so the footer can first be checked while it is not yet
    // known which commands the menus have.
    view->show();
    auto& bottom = footer(*view);

    clickSector(*view, 0);
    EXPECT_EQ(view->model().selectedEntryId(), set().entries[0].id);
    EXPECT_EQ(bottom.titleLabel()->text(), "Quit org.example.Editor");
    EXPECT_EQ(bottom.captionLabel()->text(), "Window and app");
    EXPECT_EQ(bottom.iconLabel()->icon(), "power");
    // Quitting is marked in red, taken from the footer's own palette so that it suits a light or a
    // dark one.
    EXPECT_EQ(bottom.iconLabel()->colour(), SystemColors::systemRed(bottom.palette()));
    EXPECT_FALSE(bottom.shortcutCaption()->isVisibleTo(view.get()));

    // While the menus are still being read nothing is marked.
    clickSector(*view, 2);
    EXPECT_EQ(bottom.titleLabel()->text(), "Close");
    EXPECT_EQ(bottom.captionLabel()->text(), "File");
    EXPECT_EQ(bottom.shortcutCaption()->text(), (MenuShortcut{"W", {0}}.displayString()));
    EXPECT_FALSE(bottom.showsMissing());

    // The selection has not changed: the end of the read alone must bring the footer of the
    // selected command up to date.
    finishReads();
    EXPECT_TRUE(bottom.showsMissing());
    EXPECT_EQ(bottom.captionLabel()->text(), "Not in the app's menus right now");
    // Save As… shares its shortcut with Save, so it counts as present.
    clickSector(*view, 1);
    EXPECT_FALSE(bottom.showsMissing());
    EXPECT_EQ(bottom.captionLabel()->text(), "File");

    // A second click lets go of the sector.
    clickSector(*view, 1);
    EXPECT_EQ(view->model().selectedEntryId(), std::nullopt);
    EXPECT_TRUE(bottom.hint()->isVisibleTo(view.get()));
}

TEST_F(AppSubMenuEditorViewTest, TheWheelReordersTurnsAndRemovesTheEntriesOfTheSet) {
    set().entries = {builtIn(Kind::tileLeft), builtIn(Kind::tileRight), builtIn(Kind::quitApp),
                     menuCommandEntry({"File", "Save"}, "s")};
    set().rotationDegrees = 0;
    // Four entries at rotation 0 take a quarter of the ring each from twelve o'clock on, so 45 and
    // 225 degrees are the middles of the first and the third sector.
    auto view = makeView();
    view->show();
    // The IDs in their first order. The expectations below are written as indices into this list,
    // so {2, 1, 0, 3} means that the first and third have changed places.
    const std::vector<QUuid> before = entryIds();

    // Dragged from the first quarter to the third, only those two change places.
    dragOnWheel(*view, onRing(*view, 45), arc(*view, 50, 225));
    EXPECT_EQ(entryIds(), (std::vector<QUuid>{before[2], before[1], before[0], before[3]}));
    EXPECT_EQ(set().rotationDegrees, 0.0);

    // With Alt held the ring turns in half-sector steps and the order stays.
    dragOnWheel(*view, onRing(*view, 45), arc(*view, 50, 100), Qt::AltModifier);
    // Sectors of 90 degrees give steps of 45. The drag covers 55 degrees, from 45 to 100, which is
    // nearer to one step than to two.
    EXPECT_EQ(set().rotationDegrees, 45.0);
    EXPECT_EQ(entryIds(), (std::vector<QUuid>{before[2], before[1], before[0], before[3]}));

    // The context menu removes the entry it was opened over, selected or not.
    clickSector(*view, 1);
    ASSERT_EQ(view->model().selectedEntryId(), before[1]);
    const QPoint second = wheel(*view).sectorCentre(1).toPoint();
    // The pointer moves over the sector before the menu is asked for, as it does before a real
    // right click.
    QMouseEvent hover(QEvent::MouseMove, second, wheel(*view).mapToGlobal(second), Qt::NoButton, {}, {});
    QApplication::sendEvent(&wheel(*view), &hover);
    QContextMenuEvent request(QContextMenuEvent::Mouse, second, wheel(*view).mapToGlobal(second));
    QApplication::sendEvent(&wheel(*view), &request);
    QMenu* menu = wheel(*view).contextMenu();
    ASSERT_TRUE(menu);
    QAction* remove = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == localizer.text(L10nKey::removeCommand)) remove = action;
    ASSERT_TRUE(remove);
    // Triggering the action does not dismiss the menu, so it is closed separately.
    remove->trigger();
    menu->close();
    EXPECT_EQ(entryIds(), (std::vector<QUuid>{before[2], before[0], before[3]}));
    // The entry removed was the selected one, so the selection has to go too; the model must not
    // keep an ID that the set no longer has.
    EXPECT_EQ(view->model().selectedEntryId(), std::nullopt);
    EXPECT_TRUE(footer(*view).hint()->isVisibleTo(view.get()));

    // Alt and an arrow move the entry the keyboard is on, as a drag does.
    const auto turned = set().rotationDegrees;
    QApplication::setActiveWindow(view.get());
    // The keyboard starts on the first entry, so Alt with the right arrow changes it with the
    // second: {2, 0, 3} becomes {0, 2, 3}.
    wheel(*view).setFocus(Qt::TabFocusReason);
    QTest::keyClick(&wheel(*view), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(entryIds(), (std::vector<QUuid>{before[0], before[2], before[3]}));
    EXPECT_EQ(set().rotationDegrees, turned);
}

TEST_F(AppSubMenuEditorViewTest, RemovingTheSelectedEntryClearsTheSelection) {
    set().entries = {builtIn(Kind::tileLeft), builtIn(Kind::tileRight)};
    auto view = makeView();
    view->show();
    clickSector(*view, 1);
    QTest::mouseClick(footer(*view).removeButton(), Qt::LeftButton);
    ASSERT_EQ(set().entries.size(), 1u);
    EXPECT_EQ(set().entries[0].kind, Kind::tileLeft);
    EXPECT_EQ(set().rotationDegrees, 0.0);  // −22.5 snapped for one sector
    EXPECT_EQ(view->model().selectedEntryId(), std::nullopt);
    EXPECT_TRUE(footer(*view).hint()->isVisibleTo(view.get()));

    clickSector(*view, 0);
    QTest::mouseClick(footer(*view).removeButton(), Qt::LeftButton);
    EXPECT_TRUE(set().entries.empty());
    // With the last entry gone the rotation stays at 0 and does not go back to unset.
    EXPECT_EQ(set().rotationDegrees, 0.0);
    EXPECT_TRUE(view->chosenColumn()->emptyHint()->isVisibleTo(view.get()));
}

TEST_F(AppSubMenuEditorViewTest, TheIconButtonOpensThePickerOnTheEntrysIcon) {
    set().entries = {menuCommandEntry({"File", "Print…"}), builtIn(Kind::tileLeft)};
    auto view = makeView();
    view->show();
    clickSector(*view, 0);
    auto& bottom = footer(*view);
    EXPECT_EQ(bottom.iconButton()->accessibleName(), "Change icon");
    EXPECT_EQ(bottom.iconLabel()->icon(), "printer");

    QTest::mouseClick(bottom.iconButton(), Qt::LeftButton);
    // A QPointer becomes null when its object is deleted, which lets the test see below that the
    // popover is gone without touching freed memory.
    QPointer<IconPickerPopover> popover = view->iconPopover();
    ASSERT_TRUE(popover);
    EXPECT_EQ(view->iconPickerEntryId(), set().entries[0].id);
    EXPECT_EQ(popover->picker()->preview()->icon(), "printer");

    popover->picker()->emojiTab()->applyEmojiFromInput(QStringLiteral("🖨"));
    EXPECT_EQ(set().entries[0].icon, QStringLiteral("🖨"));
    EXPECT_EQ(bottom.iconLabel()->icon(), QStringLiteral("🖨"));
    // Choosing an icon applies it at once and leaves the picker open, so the user can try another.
    EXPECT_TRUE(popover->isVisible());
    // Changing an icon must not write a rotation into a set that has none of its own.
    EXPECT_EQ(set().rotationDegrees, std::nullopt);

    // Another entry selected: the picker of the first one goes.
    clickSector(*view, 1);
    // An object given to deleteLater is deleted when its posted event is delivered. No event loop
    // runs here, so these events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popover);
    EXPECT_EQ(view->iconPickerEntryId(), std::nullopt);
}

TEST_F(AppSubMenuEditorViewTest, EveryControlHasAnAccessibleNameInEveryLanguageShown) {
    set().entries = {builtIn(Kind::tileLeft), menuCommandEntry({"File", "Save"}, "s")};
    auto view = makeView();
    showAndRead(*view);
    clickSector(*view, 1);
    // Russian comes last and stays set, so the texts checked after the loop are the Russian ones.
    for (AppLanguage language : {AppLanguage::english, AppLanguage::russian}) {
        localizer.setLanguage(language);
        for (QWidget* control : view->findChildren<QWidget*>()) {
            // Takes in the buttons, the text fields and the wheel. Labels and plain containers are
            // passed over, as they may rightly have no name of their own.
            const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                                   qobject_cast<MenuPreviewWheelCanvas*>(control);
            if (!isControl || !control->isVisibleTo(view.get())) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_TRUE(accessible);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control->metaObject()->className();
        }
    }
    EXPECT_EQ(view->title()->text(), "Команды: org.example.Editor");
    EXPECT_EQ(available(*view).searchField()->textField()->placeholderText(), "Поиск по меню");
}

TEST_F(AppSubMenuEditorViewTest, KeepsAPictureOfTheEditorWithASelectedCommand) {
    set().entries = AppSubMenuEntry::automaticBuiltIns();
    set().entries.push_back(menuCommandEntry({"File", "Save"}, "s"));
    auto view = makeView();
    // Tall enough for the built-ins and the menus' commands together.
    view->resize(900, 860);
    showAndRead(*view);
    // The automatic built-in commands take sectors 0 to 7, so the command added after them is
    // sector 8. The check that follows stops the test if their number changes, since the
    // comparison of colours below relies on it too.
    clickSector(*view, 8);
    ASSERT_EQ(footer(*view).titleLabel()->text(), "Save");
    // Layouts settle on a later turn of the event loop.
    QCoreApplication::processEvents();
    const QImage shot = view->grab().toImage();
    EXPECT_TRUE(shot.save(testing::artifactPath(QStringLiteral("app-command-set-editor.png"))));

    // The selected sector is drawn unlike its neighbour.
    MenuPreviewWheelCanvas& canvas = wheel(*view);
    const QImage ring = canvas.grab().toImage();
    const auto probe = [&](int index) {
        const QPointF centre = canvas.canvasValues().center;
        const QPointF icon = canvas.sectorCentre(index);
        // Between the icon and the ring's outer edge, clear of the icon.
        const QPointF point = icon + (icon - centre) * 0.16;
        // Goes outward from the icon by 16% of its distance from the centre: with the icon 100
        // from the centre, the point is 116 from it.
        return ring.pixelColor(point.toPoint());
    };
    EXPECT_NE(probe(8), probe(7));

    // Dark, and right to left in Arabic: the rows mirror, the ring does not.
    view->setPalette(testing::darkPalette());
    // Ties the direction of the view to the language, so that the change to Arabic below is enough
    // to mirror it.
    WindowLayoutDirection::follow(view.get(), localizer);
    localizer.setLanguage(AppLanguage::arabic);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(view->grab().save(testing::artifactPath(QStringLiteral("app-command-set-editor-ar-dark.png"))));
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

TEST(AppSubMenuEditorInSettingsTest, TheSettingsWindowEditsAnApplicationsSetHereAndSavesIt) {
    FakeDesktop desktop;
    desktop.install();
    testing::SettingsHarness h;
    SettingsView view(*h.state, *h.localizer, standardSettingsPanes());
    view.resize(1100, 640);
    view.show();

    // Adding the application also opens its editor in the window's detail area, where the next
    // line finds it.
    h.state->addApp("org.example.Editor");
    auto* editorView = dynamic_cast<AppSubMenuEditorView*>(view.detail());
    ASSERT_TRUE(editorView);
    EXPECT_EQ(editorView->title()->text(), "Commands: org.example.Editor");
    // A new set starts with the app-commands menu's defaults.
    EXPECT_FALSE(editorView->chosenColumn()->emptyHint()->isVisibleTo(editorView));

    // The row is taken by its place in the list and its title checked straight after, so a change
    // in the order stops the test here instead of adding another command.
    auto* minimize = editorView->availableColumn()->builtInRows()[7];
    ASSERT_EQ(minimize->command().title, "Minimize");
    QTest::mouseClick(minimize, Qt::LeftButton);
    EXPECT_FALSE(minimize->isEnabled());
    // The change goes through the settings state and comes back to the window, which must keep
    // this editor. Building a new one would lose the search and selection, and leave editorView
    // pointing at a widget no longer in use.
    EXPECT_EQ(view.detail(), editorView);
    // Saving waits for the scheduler, so the clock is moved on before the saves are looked at.
    h.scheduler->advance(0.22);
    ASSERT_FALSE(h.saves.empty());
    const auto saved = h.saves.back().configuration.appSubMenu("org.example.Editor");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->entries.back().kind, AppSubMenuEntry::Kind::minimizeWindow);

    // Here reverting really removes the set. With nothing left to edit, the window leaves the
    // editor for the menu's page, so editorView is not to be used after this click.
    QTest::mouseClick(editorView->revertButton(), Qt::LeftButton);
    EXPECT_FALSE(h.state->config().appSubMenu("org.example.Editor"));
    EXPECT_EQ(view.shownRoute().kind, SettingsDetailRoute::Kind::menu);
}

}  // namespace
}  // namespace quillet
