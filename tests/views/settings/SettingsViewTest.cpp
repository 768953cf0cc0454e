/*
 * Drives a real SettingsView, built on the state, localizer and file dialogs of a test harness,
 * and checks what it shows and how it answers clicks, keys and failed saves. Most tests follow one
 * path: build() makes the window, a call on h.state changes the model, and the test reads the
 * outcome back through detail(), drawer() or sheet(). The view is null until build() has run, so
 * each test starts with it, after preparing any pane factories of its own. Tests that pass no
 * factory find placeholders in the detail column, while those that must count clicks, refreshes or
 * constructions put a ProbePane there. Sheets and slides depend on the event loop, which is why
 * some checks wait instead of reading at once.
 */
#include "views/settings/SettingsView.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAccessible>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include "support/Artifacts.h"
#include "support/Eventually.h"
#include "support/FileSizeLimit.h"
#include "support/SettingsHarness.h"
#include "views/appearance/MenuPreviewPictures.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/FocusOrder.h"
#include "views/settings/AppearanceDrawerLayer.h"
#include "views/settings/BackupResultSheet.h"
#include "views/settings/EmptyDetailState.h"
#include "views/settings/SettingsPlaceholderPane.h"
#include "views/settings/ClickChildAt.h"

namespace quillet {
namespace {

using testing::SettingsHarness;

// A stand-in editor with one button, counting how often it is re-read.
class ProbePane final : public SettingsPane {
public:
    // The layout makes the button a child of the pane, so the button and its connection go with
    // the pane and the captured pointer does not outlive it.
    explicit ProbePane(QString name) : name(std::move(name)) {
        auto* layout = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Probe"));
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    void refresh() override { ++refreshes; }

    QString name;
    QPushButton* button;
    int refreshes = 0;
    int clicks = 0;
};

// Clicks where a user would: the widget found under the point gets it.
using testing::clickChildAt;

// The order of the members matters: they are destroyed last to first, so the view goes before the
// state and localizer in h that it was given by reference.
struct SettingsViewFixture : ::testing::Test {
    void build(SettingsView::Panes panes = {}) {
        view = std::make_unique<SettingsView>(*h.state, *h.localizer, std::move(panes));
        // With motion reduced the drawer reaches its place within the call that opens or closes
        // it, so tests can read its offset straight away. A test of the slide has to turn motion
        // back on after build().
        view->setReduceMotion(true);
        view->resize(900, 600);
        view->show();
        // Lays the widgets out now, without waiting for the event loop, so that positions and
        // sizes can be read as soon as build() returns.
        view->layout()->activate();
    }
    // Imports a file that is no settings backup, with the window on the
    // screen: the "Import failed" sheet opens over it.
    void importABrokenFile() {
        // A failed ASSERT leaves this helper alone, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on without a sheet.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), testing::otherProcessGuardMs));
        const QString broken = scratch.filePath("broken.json");
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A lone opening brace is JSON cut short, so the import fails while reading the file.
        file.write("{");
        file.close();
        // The path the faked file dialog answers with; it has to be set before the import asks for
        // it.
        h.dialogs->importPath = broken;
        h.state->importSettingsFromFile();
    }
    SettingsHarness h;
    QTemporaryDir scratch;
    std::unique_ptr<SettingsView> view;
};

TEST_F(SettingsViewFixture, TwoColumnsWithTheNarrowestDetailAtTheMinimumSize) {
    build();
    view->resize(640, 520);
    view->layout()->activate();
    EXPECT_EQ(view->minimumWidth(), 640);
    // At the minimum width the columns share 640 as 360 for the sidebar, 1 between them and 279
    // for the detail, which therefore starts at x 361.
    EXPECT_EQ(view->sidebar()->width(), 360);
    EXPECT_EQ(view->detailColumn()->width(), 279);
    EXPECT_EQ(view->detailColumn()->x(), 361);
    view->resize(900, 600);
    view->layout()->activate();
    EXPECT_TRUE(view->grab().save(testing::artifactPath("settings-root.png")));
}

TEST_F(SettingsViewFixture, TheDetailColumnFollowsTheRoutingAndFallsBackToPlaceholders) {
    build();
    using Kind = SettingsDetailRoute::Kind;
    // Asks the view for its detail at each call, since a change of route can replace the widget.
    // Another kind of pane gives a marker text, so the comparison fails readably instead of
    // following a null pointer.
    const auto placeholderTitle = [&] {
        auto* placeholder = dynamic_cast<SettingsPlaceholderPane*>(view->detail());
        return placeholder ? placeholder->title() : QStringLiteral("<not a placeholder>");
    };
    EXPECT_EQ(view->shownRoute().kind, Kind::menu);
    EXPECT_EQ(placeholderTitle(), "Main");

    // Adding an application also selects it: the route changes with no further call.
    h.state->addApp("org.gnome.Terminal");
    EXPECT_EQ(view->shownRoute().kind, Kind::appCommandSet);
    EXPECT_EQ(placeholderTitle(), "org.gnome.Terminal");

    // The preferences take the detail column although the application is still the selection, and
    // they have no appearance drawer.
    h.state->setShowingPreferencesPane(true);
    EXPECT_EQ(placeholderTitle(), "Preferences");
    EXPECT_FALSE(view->drawer());

    // Removing the application's set shows the menu again.
    h.state->setShowingPreferencesPane(false);
    h.state->removeApp("org.gnome.Terminal");
    EXPECT_EQ(view->shownRoute().kind, Kind::menu);

    h.state->setSelectedMenuId(std::nullopt);
    auto* empty = dynamic_cast<EmptyDetailState*>(view->detail());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->titleLabel()->text(), "Select or create a menu");
    EXPECT_EQ(empty->newMenuButton()->text(), "New menu");
    EXPECT_TRUE(view->grab().save(testing::artifactPath("settings-empty-state.png")));
    // The same widget is read again after the change, so the empty state has to change its texts
    // in place rather than count on being rebuilt.
    h.localizer->setLanguage(AppLanguage::german);
    EXPECT_EQ(empty->titleLabel()->text(), LocalizationStore::text(L10nKey::selectOrCreateMenu, AppLanguage::german));
    EXPECT_EQ(empty->newMenuButton()->text(), LocalizationStore::text(L10nKey::newMenu, AppLanguage::german));

    // The new menu is appended to the list and selected at once, so its id is that of the last
    // menu, and it starts with three items.
    empty->newMenuButton()->click();
    EXPECT_EQ(view->shownRoute().kind, Kind::menu);
    EXPECT_EQ(view->shownRoute().menuId, h.state->config().menus.back().id);
    EXPECT_EQ(h.state->config().menus.back().items.size(), 3u);
}

TEST_F(SettingsViewFixture, AnEditorIsBuiltOncePerMenuAndReReadAfterEveryChange) {
    int built = 0;
    SettingsView::Panes panes;
    panes.menuEditor = [&](MenuEditorContext context, LocalizationStore&) {
        ++built;
        // Naming the probe after the menu shows which menu the factory was handed. value() throws
        // if the context carries none.
        return new ProbePane(context.menu.value().name);
    };
    build(std::move(panes));
    auto* first = dynamic_cast<ProbePane*>(view->detail());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Main");
    // The pane may already have been refreshed while it was being shown, so the test compares with
    // this count and not with zero.
    const int refreshes = first->refreshes;
    // The state takes a whole configuration, so the lambda copies the current one, changes a
    // single field and is called on the spot.
    h.state->setConfig([&] {
        PieConfiguration c = h.state->config();
        c.hapticFeedbackEnabled = false;
        return c;
    }());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(view->detail(), first);
    EXPECT_EQ(first->refreshes, refreshes + 1);

    h.state->setSelectedMenuId(h.state->config().menus.at(1).id);
    EXPECT_EQ(built, 2);
    // After the switch the first pane may be gone; its address is compared but nothing is read
    // through it.
    EXPECT_NE(view->detail(), first);
}

TEST_F(SettingsViewFixture, TheOpenDrawerTakesTheClickThatWouldReachTheDetail) {
    SettingsView::Panes panes;
    panes.menuEditor = [](MenuEditorContext, LocalizationStore&) { return new ProbePane("editor"); };
    build(std::move(panes));
    auto* editor = dynamic_cast<ProbePane*>(view->detail());
    ASSERT_TRUE(editor);
    // Taken in the window's coordinates, so the same point can be clicked with the drawer closed
    // and open. It lies in the detail column, to the right of where the drawer's panel will be.
    const QPoint onButton = editor->button->mapTo(view.get(), editor->button->rect().center());

    ASSERT_TRUE(view->drawer());
    EXPECT_FALSE(view->drawer()->isVisible());
    clickChildAt(*view, onButton);
    EXPECT_EQ(editor->clicks, 1);

    h.state->setShowAppearancePanel(true);
    ASSERT_TRUE(view->drawer()->isVisible());
    // At 362 the panel covers the sidebar's 360, the 1 between the columns and the first pixel of
    // the detail, which starts at 361.
    EXPECT_EQ(view->drawer()->panel()->geometry(), QRect(0, 0, 362, view->height()));
    // A click on the drawer itself keeps it open.
    clickChildAt(*view, QPoint(100, view->height() - 10));
    EXPECT_TRUE(h.state->showAppearancePanel());
    // The same point that raised the count to 1 before. The open drawer now uses up the click to
    // close itself, so the count stays at 1.
    clickChildAt(*view, onButton);
    EXPECT_EQ(editor->clicks, 1) << "the click went through the open drawer's catcher";
    EXPECT_FALSE(h.state->showAppearancePanel());
    EXPECT_FALSE(view->drawer()->isVisible());
    // Closed, the panel rests its full width to the left of the window's edge.
    EXPECT_EQ(view->drawer()->offset(), -362);

    // With an application shown the drawer has no place at all.
    h.state->addApp("org.example.App");
    EXPECT_FALSE(view->drawer());
}

TEST_F(SettingsViewFixture, ReturnPressesTheFocusedButtonAndEscapeClosesTheDrawerTheKeyboardOpened) {
    SettingsView::Panes panes;
    panes.menuEditor = [](MenuEditorContext, LocalizationStore&) { return new ProbePane("editor"); };
    build(std::move(panes));
    // Qt reports a focus widget only in the active window, so without this the focus checks below
    // would have nothing to look at.
    QApplication::setActiveWindow(view.get());
    auto* editor = dynamic_cast<ProbePane*>(view->detail());
    ASSERT_TRUE(editor);
    // The Tab reason marks the focus as coming from the keyboard, the condition under which the
    // drawer takes the focus when it opens.
    editor->button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor->button, Qt::Key_Return);
    EXPECT_EQ(editor->clicks, 1);

    // Opened while the keyboard is in use, the drawer takes the focus; the
    // sidebar under it is neither seen nor reached, and keeps its place.
    h.state->setShowAppearancePanel(true);
    ASSERT_TRUE(view->drawer() && view->drawer()->isOpen());
    EXPECT_TRUE(view->drawer()->panel()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_FALSE(view->sidebar()->isVisible());
    EXPECT_EQ(view->detailColumn()->x(), 361);
    const auto stops = FocusOrder::tabStops(view.get());
    EXPECT_TRUE(std::none_of(stops.begin(), stops.end(), [&](QWidget* stop) { return view->sidebar()->isAncestorOf(stop); }));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(h.state->showAppearancePanel());
    EXPECT_TRUE(view->sidebar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), editor->button) << "back where the keyboard was";
}

TEST_F(SettingsViewFixture, TheDrawerSlidesOnItsSpringUnlessMotionIsReduced) {
    build();
    // Undoes what build() set, so that the drawer moves over time and its offset has to be waited
    // for.
    view->setReduceMotion(false);
    h.state->setShowAppearancePanel(true);
    ASSERT_TRUE(view->drawer());
    EXPECT_TRUE(testing::eventually([&] { return view->drawer()->offset() == 0; }));
    h.state->setShowAppearancePanel(false);
    // Read before the event loop runs again, so the slide has only begun: the drawer must still be
    // visible and short of its resting place at -362.
    EXPECT_TRUE(view->drawer()->isVisible()) << "closed at once instead of sliding";
    EXPECT_GT(view->drawer()->offset(), -362);
    EXPECT_TRUE(testing::eventually([&] { return !view->drawer()->isVisible(); }));
    EXPECT_EQ(view->drawer()->offset(), -362);
}

TEST_F(SettingsViewFixture, AResultSheetShowsUntilDismissedAndKeepsItsOwnOk) {
    build();
    // A language other than English tells the translated title apart from the button, which reads
    // "OK" in either.
    h.localizer->setLanguage(AppLanguage::russian);
    ASSERT_NO_FATAL_FAILURE(importABrokenFile());

    BackupResultSheet* sheet = view->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->isSuccess());
    EXPECT_EQ(sheet->title(), LocalizationStore::text(L10nKey::importFailedTitle, AppLanguage::russian));
    EXPECT_EQ(sheet->okButton()->text(), "OK");
    EXPECT_EQ(sheet->width(), 420);

    // One key press clears both the alert in the state and the sheet of the view, with no wait in
    // between.
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_FALSE(h.state->backupAlert());
    EXPECT_FALSE(view->sheet());
}

// A message is read, not edited: its text can be selected with the mouse
// but shows no caret, even once clicked; the keyboard is on its button, and
// a screen reader is given the text.
TEST_F(SettingsViewFixture, AMessageShowsNoCaretAndLeavesTheKeyboardToItsButton) {
    build();
    ASSERT_NO_FATAL_FAILURE(importABrokenFile());
    BackupResultSheet* sheet = view->sheet();
    ASSERT_TRUE(sheet);
    // The focus moves to the sheet only once its window is active, which takes some turns of the
    // event loop.
    ASSERT_TRUE(testing::eventually([&] { return sheet->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), sheet->okButton());
    QTest::keyClick(sheet, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sheet->okButton()) << "Tab leaves the button";

    QTextEdit* message = sheet->messageView();
    // The picture from before the click is the reference: a caret or any other change of pixels
    // makes the later one differ.
    const QImage untouched = message->grab().toImage();
    // Just inside the left edge and half a line down, so on the first line of text: a font 16 high
    // gives the point (2, 8).
    const QPoint start(2, QFontMetrics(message->font()).height() / 2);
    QTest::mouseClick(message->viewport(), Qt::LeftButton, {}, start);
    EXPECT_TRUE(message->grab().toImage() == untouched) << "a caret shows in the message";
    QTest::mousePress(message->viewport(), Qt::LeftButton, {}, start);
    // The drag stays at the same height and runs half the message's width, so it passes over
    // characters of the first line.
    QTest::mouseMove(message->viewport(), start + QPoint(message->width() / 2, 0));
    QTest::mouseRelease(message->viewport(), Qt::LeftButton, {}, start + QPoint(message->width() / 2, 0));
    EXPECT_TRUE(message->textCursor().hasSelection()) << "the message cannot be selected";

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(sheet);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(),
              h.localizer->text(L10nKey::importFailedMessage).toStdString());
}

TEST_F(SettingsViewFixture, ALongExportPathWrapsAndCanBeSelected) {
    build();
    QTemporaryDir folder;
    // The name is 45 characters with its slash, so four of them make a path of 180 without a
    // single space, far too long for one line of the sheet. The closing slash lets the file name
    // be appended directly.
    const QString deep = folder.filePath(QString("a-rather-long-folder-name-without-any-spaces/").repeated(4));
    // The folders have to exist before the export, which is expected to succeed.
    QDir().mkpath(deep);
    h.dialogs->exportPath = deep + "orbik-settings.json";
    h.state->exportSettingsToFile();
    BackupResultSheet* sheet = view->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isSuccess());
    EXPECT_TRUE(sheet->message().contains(deep + "orbik-settings.json"));
    QTextEdit* message = sheet->messageView();
    const int lineHeight = QFontMetrics(message->font()).lineSpacing();
    EXPECT_GE(message->height(), 3 * lineHeight) << "the path did not wrap";
    // The sheet is 420 wide, so with a margin of 20 on either side the text may take 380 at most.
    EXPECT_LE(message->width() + 20 + 20, 420);
    EXPECT_TRUE(message->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(sheet->grab().save(testing::artifactPath("settings-export-result.png")));
    sheet->okButton()->click();
    EXPECT_FALSE(h.state->backupAlert());
}

TEST_F(SettingsViewFixture, GoingAwayWritesAPendingEditAtOnce) {
    build();
    PieConfiguration edited = h.state->config();
    edited.menus.at(0).name = "Written on close";
    h.state->setConfig(edited);
    view->hide();
    // The count is read right after hide(), without a turn of the event loop, so the pending edit
    // has to be written within that call.
    ASSERT_EQ(h.saves.size(), 1u);
    EXPECT_EQ(h.store->configuration().menus.at(0).name, "Written on close");
    view->show();
    view->hide();
    EXPECT_EQ(h.saves.size(), 1u) << "nothing pending, yet saved";
}

TEST_F(SettingsViewFixture, EveryControlHasAnAccessibleName) {
    build();
    h.state->setShowAppearancePanel(true);
    h.state->exportSettingsToFile();  // cancelled: no sheet
    // The ASSERT inside returns from the lambda alone, which is also why the lambda must return
    // nothing.
    const auto checkAll = [](QWidget* root) {
        for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
            // Skips buttons hidden inside the root. Being asked relative to the root, the answer
            // does not depend on whether the root itself is on the screen.
            if (!button->isVisibleTo(root)) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            ASSERT_TRUE(accessible);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << button->metaObject()->className();
        }
    };
    checkAll(view.get());
    // With no menu selected the empty state takes the detail column, so its button is checked as
    // well.
    h.state->setSelectedMenuId(std::nullopt);
    checkAll(view.get());

    QTemporaryDir folder;
    h.dialogs->exportPath = folder.filePath("x.json");
    h.state->exportSettingsToFile();
    ASSERT_TRUE(view->sheet());
    checkAll(view->sheet());
}

// A save that fails while the window is hidden (the pending edit written as
// it closed) is told when the window shows again, over it: once the window
// is on the screen, so that a window manager stacking as asked does not put
// the message under a window that it blocks.
TEST_F(SettingsViewFixture, AFailureWhileTheWindowIsHiddenIsShownWithTheWindow) {
    build();
    PieConfiguration edited = h.state->config();
    edited.menus.at(0).name = "Not on disk";
    h.state->setConfig(edited);
    {
        // No file can grow while this object lives, so the save made by hide() fails. The braces
        // end the limit before the window is shown again.
        testing::FileSizeLimit disk(0);
        view->hide();
    }
    ASSERT_TRUE(h.state->backupAlert());
    // The state holds the alert already, but the view makes no sheet for it while hidden, and the
    // edit stays in memory.
    EXPECT_FALSE(view->sheet());
    EXPECT_EQ(h.state->config().menus.at(0).name, "Not on disk");

    view->show();
    ASSERT_TRUE(view->sheet());
    // show() creates the sheet but leaves it invisible; it appears in a later turn, by when the
    // window is exposed.
    EXPECT_FALSE(view->sheet()->isVisible()) << "shown before the window is on the screen";
    ASSERT_TRUE(testing::eventually([&] { return view->sheet()->isVisible(); }));
    EXPECT_TRUE(view->windowHandle()->isExposed());
    ASSERT_TRUE(view->sheet()->windowHandle());
    // The transient parent tells the window manager which window the sheet belongs to and must
    // stay above.
    EXPECT_EQ(view->sheet()->windowHandle()->transientParent(), view->windowHandle());
    EXPECT_FALSE(view->sheet()->isSuccess());
    EXPECT_EQ(view->sheet()->title(), "Settings not saved");
    view->sheet()->okButton()->click();
    EXPECT_FALSE(h.state->backupAlert());
}

// Notes the paints of a widget and of what lies in it.
class PaintsInside final : public QObject {
public:
    // Installed on the application, because a filter on the area alone would not see the events of
    // the widgets inside it.
    explicit PaintsInside(QWidget* area) : area_(area) { qApp->installEventFilter(this); }
    ~PaintsInside() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast is sound only for widgets, so the type is checked first: windows, which are no
        // widgets, receive paint events too.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == area_ || area_->isAncestorOf(static_cast<QWidget*>(watched))))
            ++paints;
        // Lets the event through, so counting does not change what is painted.
        return false;
    }

private:
    QWidget* area_;
};

TEST_F(SettingsViewFixture, ChoosingAnotherMenuRepaintsTheDetailAloneAndNotTheSidebar) {
    build();
    // Waits until the first menu's drawer exists, so that its making is not counted among the
    // paints below.
    ASSERT_TRUE(testing::eventually([&] { return view->drawer() != nullptr; }));
    // Every paint of the opening done.
    QApplication::processEvents();
    PaintsInside detail(view->detailColumn());
    PaintsInside sidebar(view->sidebar());
    // The window opened on the first menu, so the last one is a real change of selection.
    h.state->setSelectedMenuId(h.state->config().menus.back().id);
    ASSERT_TRUE(testing::eventually([&] { return detail.paints > 0; }));
    // What was let go goes, as it does once the event loop is back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Delivers the repaints that the deletion may have asked for, so a count of zero afterwards
    // covers them too.
    QApplication::processEvents();
    EXPECT_EQ(sidebar.paints, 0) << "the drawer of the menu left behind had the whole window repainted";
}

// Pages without a wheel (the preferences, a placeholder) come between pages
// with one: the pictures of the wheels' sectors stay with the window.
TEST_F(SettingsViewFixture, ThePreviewPicturesLastAsLongAsTheWindow) {
    build();
    h.state->setShowingPreferencesPane(true);
    // A weak pointer watches the cache without keeping it. The shared pointer returned here ends
    // with the statement, so the cache lives on only if the window holds it.
    const std::weak_ptr<PieSegmentPictureCache> pictures = MenuPreviewPictures::shared();
    EXPECT_FALSE(pictures.expired()) << "a window showing no wheel let the pictures go";
    // Destroys the window alone, while the harness lives on, so anything of the harness that held
    // the pictures would show as well.
    view.reset();
    EXPECT_TRUE(pictures.expired()) << "the pictures outlive the window";
}

}  // namespace
}  // namespace quillet
