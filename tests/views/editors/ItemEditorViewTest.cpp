/*
 * Tests the inspector that edits one menu item: its action, icon, colours and quick key. Each test
 * puts an item into the settings state with open(), works the controls, and reads the result from
 * two sides: item() gives what is stored, view() what is shown. Applications, fetched icons, the
 * colour chooser and the icon picker are fakes that a test loads beforehand and questions
 * afterwards. A change goes from a control to the stored menu and comes back to the view, so tests
 * call settle() before reading what is shown.
 */
#include "views/editors/ItemEditorView.h"

#include <QTest>

#include <gtest/gtest.h>

#include "../design/DesignTestSupport.h"
#include "EditorTestSupport.h"
#include "extensions/WithoutAnimation.h"
#include "services/editors/MenuItemOperations.h"
#include "support/Artifacts.h"
#include "support/ContrastRatio.h"
#include "views/appearance/SectorColorPickerView.h"
#include "views/appearance/SectorColorSwatch.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/ModernTextField.h"
#include "views/editors/IconPickerPopover.h"
#include "views/editors/ItemApplicationButton.h"
#include "views/editors/ItemIconButton.h"
#include "views/editors/ItemIconColorWell.h"
#include "views/editors/SnippetEditingTextView.h"
#include "views/editors/SnippetTextEditor.h"
#include "views/recorders/ShortcutDigitKeyField.h"

namespace quillet {
namespace {

using ActionType = ItemEditorState::ActionType;

// The Main menu's first item, made to do `action`, open in the inspector.
struct ItemEditorViewTest : testing::MenuEditorFixture {
    // Stores the item first, then builds the editor for its menu and selects it, because both need
    // the menu to be there. `adjust` runs after the defaults and can override any of them. A test
    // may call open() again; it should then go through view() and not use a reference from an
    // earlier call.
    ItemEditorView& open(MenuAction action, std::function<void(OrbikItem&)> adjust = nullptr) {
        Orbik main = menuOfKind(OrbikKind::standard);
        OrbikItem& item = main.items[0];
        item.action = std::move(action);
        item.title = QStringLiteral("First");
        item.icon = QStringLiteral("star.fill");
        item.color = QStringLiteral("#FF9500");
        item.iconColor = std::nullopt;
        if (adjust) adjust(item);
        h.state->setMenu(main.id, main);
        itemId = item.id;
        build(main.id);
        withoutAnimation([&] { editor->setSelectedItemId(itemId); });
        settle();
        return *editor->itemEditor();
    }
    // Reads the stored menu anew on each call. A missing item fails the test but gives an empty
    // item back, so the caller never opens an empty optional.
    OrbikItem item() const {
        const auto found = MenuItemOperations::item(menu(), itemId);
        EXPECT_TRUE(found);
        return found.value_or(OrbikItem{});
    }
    ItemEditorView& view() const { return *editor->itemEditor(); }

    // The item of the latest open(). item() looks it up, and a test that builds its own editor
    // selects it again.
    QUuid itemId;
};

// An action's own section comes between "Icon" and "Sector color". An unassigned item has none,
// and an application launch shows "Application" in place of "Icon".
TEST_F(ItemEditorViewTest, EachActionKindShowsItsSectionsAndIsKeptAsAPicture) {
    struct Case {
        MenuAction action;
        QStringList sections;
        const char* artefact;
    };
    const Case cases[] = {
        {MenuAction::unassigned(), {"Action type", "Icon", "Sector color", "Quick key"}, "item-editor-unassigned.png"},
        {MenuAction::launchApp("org.example.Gone"), {"Action type", "Application", "Sector color", "Quick key"},
         "item-editor-launch-app.png"},
        {MenuAction::openURL("https://example.org"), {"Action type", "Icon", "URL", "Sector color", "Quick key"},
         "item-editor-open-url.png"},
        {MenuAction::keystroke(17, 0x100000), {"Action type", "Icon", "Key combination", "Sector color", "Quick key"},
         "item-editor-keystroke.png"},
        {MenuAction::systemShortcut(SystemActionKind::windowOverview),
         {"Action type", "Icon", "Action", "Sector color", "Quick key"}, "item-editor-system-action.png"},
        {MenuAction::snippet("Kind regards,\nQuillet"), {"Action type", "Icon", "Snippet text", "Sector color", "Quick key"},
         "item-editor-snippet.png"},
    };
    for (const auto& c : cases) {
        ItemEditorView& editorView = open(c.action);
        EXPECT_EQ(editorView.sectionLabels(), c.sections) << c.artefact;
        testing::expectAccessibleNames(editor.get());
        EXPECT_TRUE(editor->grab().save(testing::artifactPath(c.artefact)));
    }
}

TEST_F(ItemEditorViewTest, ChangingTheKindSwapsTheSectionsAndBringsTheIconBack) {
    open(MenuAction::launchApp("org.example.Gone"));
    // Calls the picker's handler directly with the index of a kind: 0 is unassigned, 1 an
    // application, 2 a URL.
    view().actionTypePicker()->onSelect(2);  // URL
    settle();
    EXPECT_EQ(view().sectionLabels(), (QStringList{"Action type", "Icon", "URL", "Sector color", "Quick key"}));
    // The launch kind showed no icon section, but the item's icon must still be there when the
    // section returns.
    EXPECT_EQ(view().iconButton()->iconString(), "star.fill");
    EXPECT_TRUE(view().urlField());
    EXPECT_FALSE(view().applicationButton());
    // The new kind starts empty; nothing of the application's ID is carried into the URL.
    EXPECT_EQ(item().action, MenuAction::openURL(""));
    view().actionTypePicker()->onSelect(0);
    settle();
    EXPECT_EQ(view().sectionLabels(), (QStringList{"Action type", "Icon", "Sector color", "Quick key"}));
}

// A desktop without an overview and without xdg-screensaver carries out no
// system action: none is offered, but an item that has one keeps its own.
TEST_F(ItemEditorViewTest, NoSystemActionIsOfferedWhereTheDesktopCarriesOutNone) {
    // Has to be set before open(), which builds the editor that asks for the offered actions.
    fakes.offeredSystemActions = std::vector<SystemActionKind>{};
    const QString systemAction = h.localizer->text(L10nKey::systemAction);
    open(MenuAction::unassigned());
    EXPECT_FALSE(view().actionTypePicker()->titles().contains(systemAction));
    // The item's own action is the one entry its list may hold. Without it the picker could not
    // show what the item does now.
    open(MenuAction::systemShortcut(SystemActionKind::startScreenSaver));
    EXPECT_TRUE(view().actionTypePicker()->titles().contains(systemAction));
    EXPECT_EQ(view().systemActionPicker()->titles(), QStringList{"Start Screen Saver"});
}

TEST_F(ItemEditorViewTest, TheApplicationChooserShowsWhatIsChosenAndChoosesThroughTheSharedChooser) {
    open(MenuAction::launchApp("org.example.Gone"));
    ASSERT_TRUE(view().applicationButton());
    // Not installed: a stand-in symbol and the item's title.
    EXPECT_FALSE(view().applicationButton()->showsApplicationIcon());
    EXPECT_EQ(view().applicationButton()->shownText(), "First");

    fakes.installed["org.gnome.Terminal"] = "Terminal";
    // Answers for the clicks below, used in order: the first click is cancelled, the second
    // chooses.
    fakes.chosenApplications = {std::nullopt, AppDescriptor{"org.gnome.Terminal", "GNOME Terminal"}};
    view().applicationButton()->click();  // cancelled
    EXPECT_EQ(item().action, MenuAction::launchApp("org.example.Gone"));
    view().applicationButton()->click();
    settle();
    EXPECT_EQ(item().action, MenuAction::launchApp("org.gnome.Terminal"));
    // The item takes the name under which the application is installed, while the button shows the
    // name the chooser gave. The two differ here, which tells the sources apart.
    EXPECT_EQ(item().title, "Terminal");
    EXPECT_EQ(item().icon, "app:org.gnome.Terminal");
    EXPECT_EQ(view().applicationButton()->shownText(), "GNOME Terminal");

    open(MenuAction::unassigned());
    view().actionTypePicker()->onSelect(1);
    settle();
    // Changed to the launch kind without an application, the button shows a prompt and not the
    // item's title.
    EXPECT_EQ(view().applicationButton()->shownText(), "Choose application");
}

// Two applications of one name: the field shows the chosen one's ID beside
// the name, and reads so; a name of its own stands alone.
TEST_F(ItemEditorViewTest, TheApplicationFieldTellsApartApplicationsOfOneName) {
    // The first two entries share a name and differ only in their ID; the third has a name of its
    // own.
    fakes.choices = {{"qa-dup-a", "QA Dup"}, {"qa-dup-b", "QA Dup"}, {"org.example.Editor", "Editor"}};
    fakes.installed = {{"qa-dup-a", "QA Dup"}, {"qa-dup-b", "QA Dup"}, {"org.example.Editor", "Editor"}};
    open(MenuAction::launchApp("qa-dup-b"));
    EXPECT_EQ(view().applicationButton()->shownText(), "QA Dup (qa-dup-b)");
    // Read through the accessibility interface, because a reader that heard the name alone could
    // not tell the two apart either.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view().applicationButton())->text(QAccessible::Name),
              "QA Dup (qa-dup-b)");
    // A single entry in the list means the offers were read one time, although the text was needed
    // for both the drawing and the reader.
    EXPECT_EQ(fakes.namesakeOffers, std::vector{ApplicationChoices::Offer::installed})
        << "among what the item's chooser offers, read once";

    fakes.chosenApplications = {AppDescriptor{"qa-dup-a", "QA Dup"}};
    view().applicationButton()->click();
    settle();
    EXPECT_EQ(view().applicationButton()->shownText(), "QA Dup (qa-dup-a)");
    EXPECT_EQ(item().title, "QA Dup") << "the item keeps the name alone";

    open(MenuAction::launchApp("org.example.Editor"));
    EXPECT_EQ(view().applicationButton()->shownText(), "Editor");
}

// A screen reader meets the sections in the order they are drawn, the
// action's own, made after the others, included.
TEST_F(ItemEditorViewTest, AScreenReaderMeetsTheSectionsInTheOrderTheyAreDrawn) {
    // Index 1 selects the kind the item already has; 2 and 3 swap in another section after the
    // rest were made.
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        open(MenuAction::launchApp("org.example.Editor"));
        view().actionTypePicker()->onSelect(kind);
        settle();
        // The picker sits in its section, and the section's parent is the column that holds all of
        // them.
        QWidget* section = view().actionTypePicker()->parentWidget();
        QAccessibleInterface* column = QAccessible::queryAccessibleInterface(section->parentWidget());
        ASSERT_TRUE(column);
        std::vector<int> tops;
        for (int i = 0; i < column->childCount(); ++i) {
            QAccessibleInterface* child = column->child(i);
            // Children marked invisible are left out, so that the count can be compared with the
            // sections shown.
            if (!child->state().invisible) tops.push_back(child->rect().top());
        }
        EXPECT_EQ(tops.size(), view().sectionLabels().size());
        // The children come in reading order, so tops that grow steadily mean the reader goes down
        // the column as it is drawn.
        EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
    }
}

// The default Main menu names applications of the former platform; where no
// application of the desktop plays the same role, the chooser says what the
// item is for and that nothing does it here, not a name this desktop lacks.
// The item keeps its stored title.
TEST_F(ItemEditorViewTest, AnItemWhoseRoleHasNoApplicationHereShowsTheRoleNotAFormerPlatformsName) {
    // The last case has an ID that stands for no known role, so its own title is shown. The other
    // cases show the role in the language of the case.
    const struct {
        const char* appId;
        const char* title;
        AppLanguage language;
        const char* shown;
    } cases[] = {
        {"com.apple.Safari", "Safari", AppLanguage::english, "Web browser — none installed"},
        {"com.apple.finder", "Finder", AppLanguage::english, "File manager — none installed"},
        {"com.apple.Music", "Music", AppLanguage::english, "Music player — none installed"},
        {"com.apple.Safari", "Safari", AppLanguage::german, "Webbrowser — keine Anwendung installiert"},
        {"com.apple.Notes", "Notes", AppLanguage::russian, "Текстовый редактор — нет установленного приложения"},
        {"org.example.Gone", "Gone", AppLanguage::english, "Gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appId);
        // Set before open(), so that the editor is built in the language of the case.
        h.localizer->setLanguage(c.language);
        open(MenuAction::launchApp(c.appId), [&](OrbikItem& item) { item.title = c.title; });
        EXPECT_EQ(view().applicationButton()->shownText().toStdString(), c.shown);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(view().applicationButton())->text(QAccessible::Name),
                  QString::fromUtf8(c.shown));
        // Away to a URL and back: the item is still titled as stored.
        view().actionTypePicker()->onSelect(2);
        settle();
        view().actionTypePicker()->onSelect(1);
        settle();
        // Switching kinds must not store the shown text as the title: "Web browser — none
        // installed" is for display and "Safari" stays in the item.
        EXPECT_EQ(item().title, c.title);
        EXPECT_EQ(view().applicationButton()->shownText().toStdString(), c.shown);
    }
    h.localizer->setLanguage(AppLanguage::english);
    // Where the desktop has an application for the role, it is named.
    fakes.installed["com.apple.Safari"] = "Firefox";
    open(MenuAction::launchApp("com.apple.Safari"), [](OrbikItem& item) { item.title = "Safari"; });
    EXPECT_EQ(view().applicationButton()->shownText(), "Firefox");
}

TEST_F(ItemEditorViewTest, AURLCountsOnlyOnceEditingEnds) {
    open(MenuAction::openURL(""));
    FocusTrackingTextField* field = view().urlField()->textField();
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClicks(field, "example.org/docs");
    // Neither the item nor the network may follow each keystroke: a half-typed address is not
    // stored, and no icon is fetched for it.
    EXPECT_EQ(item().action, MenuAction::openURL(""));
    EXPECT_TRUE(fakes.fetches.empty());

    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_EQ(item().action, MenuAction::openURL("example.org/docs"));
    ASSERT_EQ(fakes.fetches.size(), 1u);
    // The domain is taken from an address without a scheme, and its path is dropped.
    EXPECT_EQ(fakes.fetches[0].domain, "example.org");
    // The fake holds on to the callback, so the test decides when the fetch is finished and the
    // icon arrives.
    fakes.fetches[0].completion("/cache/example.org.png");
    settle();
    EXPECT_EQ(item().icon, "file:/cache/example.org.png");
    EXPECT_EQ(view().iconButton()->iconString(), "file:/cache/example.org.png");

    // Moving the focus away commits as well.
    view().urlField()->textField()->setFocus(Qt::OtherFocusReason);
    // Added behind the text already in the field, which gives "example.org/docs/more" after the
    // commit.
    QTest::keyClicks(field, "/more");
    view().quickKeyField()->textField()->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_EQ(item().action, MenuAction::openURL("example.org/docs/more"));
    // The second commit starts a fetch of its own, although the domain is the same.
    EXPECT_EQ(fakes.fetches.size(), 2u);
}

TEST_F(ItemEditorViewTest, TheIconIsDrawnInTheSectorColourUntilAnIconColourIsPicked) {
    open(MenuAction::unassigned());
    // 0xFF, 0x95, 0x00 is the "#FF9500" that open() gives the sector. The colour is only borrowed
    // for display: the item's own icon colour stays unset.
    EXPECT_EQ(view().iconButton()->colour(), QColor(0xFF, 0x95, 0x00));
    EXPECT_EQ(view().iconColorWell()->colour(), QColor(0xFF, 0x95, 0x00));
    EXPECT_EQ(item().iconColor, std::nullopt);

    fakes.chosenColour = QColor(0x22, 0x88, 0xCC);
    view().iconColorWell()->click();
    settle();
    // The chooser has to start from the colour on show, even though the item has none stored for
    // its icon.
    EXPECT_EQ(fakes.colourChooserStart, QColor(0xFF, 0x95, 0x00));
    EXPECT_EQ(item().iconColor, "#2288CC");
    EXPECT_EQ(view().iconButton()->colour(), QColor(0x22, 0x88, 0xCC));
}

TEST_F(ItemEditorViewTest, ASectorColourSwatchColoursTheItemAndItsIcon) {
    open(MenuAction::unassigned());
    view().sectorColorPicker()->swatches()[4]->click();
    settle();
    EXPECT_EQ(item().color, "#FF2D55");
    EXPECT_EQ(view().iconButton()->colour(), QColor(0xFF, 0x2D, 0x55)) << "no icon colour of its own yet";
}

// Checks the drawn picture pixel by pixel. An icon colour too close to the tile, such as white on
// the light one, is replaced by black or white, while a colour that reads well is kept as it is.
TEST_F(ItemEditorViewTest, AnIconColouredLikeItsTileStaysReadable) {
    struct Case {
        const char* name;
        QPalette palette;
        const char* iconColour;
        // The colour the icon is drawn in: its own where it reads on the tile.
        QColor drawn;
    };
    const Case cases[] = {
        {"white on the light tile", testing::lightPalette(), "#FFFFFF", Qt::black},
        {"black on the dark tile", testing::darkPalette(), "#000000", Qt::white},
        {"blue on the light tile", testing::lightPalette(), "#007AFF", QColor(0x00, 0x7A, 0xFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(MenuAction::unassigned(), [&](OrbikItem& item) { item.iconColor = QString(c.iconColour); });
        ItemIconButton& button = *view().iconButton();
        button.setPalette(c.palette);
        const QImage picture = button.grab().toImage();
        // The file name takes the colour without its "#": "#FFFFFF" gives
        // item-icon-tile-FFFFFF.png.
        EXPECT_TRUE(picture.save(testing::artifactPath(QString("item-icon-tile-%1.png").arg(QString(c.iconColour).mid(1)))));
        // Beside the icon, inside the tile's rounded corners.
        const QColor tile = picture.pixelColor(4, picture.height() / 2);
        // Counts pixels that stand out from the tile by a contrast of at least 3. An icon drawn in
        // the tile's own colour would have a contrast of 1 and add none.
        const int readable = testing::countPixels(
            picture, [&](const QColor& pixel) { return testing::contrastRatio(pixel, tile) >= 3; });
        // Contrast alone would accept any strong colour, so this also counts pixels close to the
        // expected one, with a tolerance of 8.
        const int inDrawnColour =
            testing::countPixels(picture, [&](const QColor& pixel) { return testing::near(pixel, c.drawn, 8); });
        EXPECT_GE(readable, 20) << "the tile is " << tile.name().toStdString();
        EXPECT_GE(inDrawnColour, 20);
    }
}

TEST_F(ItemEditorViewTest, TheIconButtonOpensThePickerOnTheItemsIcon) {
    open(MenuAction::unassigned());
    view().iconButton()->click();
    // The fake picker opens no window. It keeps the binding it was given, through which the test
    // reads and writes the icon as a real picker would.
    ASSERT_EQ(fakes.iconPickerOpenings, 1);
    ASSERT_TRUE(fakes.iconBinding);
    EXPECT_EQ(fakes.iconBinding->get(), "star.fill");
    fakes.iconBinding->set("text:Hi");
    settle();
    // A write through the binding has to reach the stored item as well as the button that opened
    // the picker.
    EXPECT_EQ(item().icon, "text:Hi");
    EXPECT_EQ(view().iconButton()->iconString(), "text:Hi");
}

TEST_F(ItemEditorViewTest, TheIconButtonOpensTheIconPickerAndASecondClickClosesIt) {
    open(MenuAction::unassigned());
    // The real picker in place of the fake.
    MenuEditorServices services = fakes.services(*h.localizer);
    services.openIconPicker = MenuEditorServices::standard(*h.localizer).openIconPicker;
    // Services are handed over when an editor is made, so changing them takes a new editor in
    // place of the one open() built.
    editor = std::make_unique<MenuEditorView>(SettingsPaneContexts::menuEditor(*h.state, menuId), *h.localizer,
                                              services);
    // This editor is made by hand, so the test connects it to the state itself; this is what makes
    // it refresh when the stored menu changes.
    QObject::connect(h.state.get(), &SettingsState::changed, editor.get(), [this] { editor->refresh(); });
    editor->resize(640, 760);
    editor->show();
    // The new editor starts without the selection that open() made, and there is no item editor
    // until an item is selected.
    withoutAnimation([&] { editor->setSelectedItemId(itemId); });
    settle();
    // Counts visible popovers among the application's windows. One that is closed but not yet
    // deleted is hidden and does not count.
    const auto pickers = [] {
        int open = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && qobject_cast<IconPickerPopover*>(window)) ++open;
        return open;
    };
    QTest::mouseClick(view().iconButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(pickers(), 1);
    // The press closes the picker, which is gone before the button is let go.
    QTest::mousePress(view().iconButton(), Qt::LeftButton);
    settle();
    QTest::mouseRelease(view().iconButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(pickers(), 0);
    // The closing click must leave nothing behind that would swallow the next one.
    QTest::mouseClick(view().iconButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(pickers(), 1);
    // From here on view() must not be called, since it reads through `editor`.
    editor.reset();
    settle();
    EXPECT_EQ(pickers(), 0) << "the picker goes with its button";
}

// Each key typed replaces the one before, and letters are stored in upper case: "k" gives "K",
// then "x" gives "X" and not "KX". A character that cannot be a quick key, such as "#", empties
// both the field and the stored key.
TEST_F(ItemEditorViewTest, TheQuickKeyFieldShowsTheOneKeyStored) {
    open(MenuAction::unassigned());
    FocusTrackingTextField* field = view().quickKeyField()->textField();
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(field, "k");
    EXPECT_EQ(item().customShortcut, "K");
    EXPECT_EQ(field->text(), "K");
    QTest::keyClicks(field, "x");
    EXPECT_EQ(item().customShortcut, "X");
    EXPECT_EQ(field->text(), "X");
    QTest::keyClicks(field, "#");
    EXPECT_EQ(item().customShortcut, std::nullopt);
    EXPECT_EQ(field->text(), "");
}

// Going from a snippet to a URL stores an action that has no snippet text, so the editor has to
// remember the text itself and put it back when the kind returns.
TEST_F(ItemEditorViewTest, ASnippetSurvivesATripThroughAnotherKind) {
    open(MenuAction::snippet("remember me"));
    view().actionTypePicker()->onSelect(2);  // URL
    settle();
    view().actionTypePicker()->onSelect(5);  // snippet
    settle();
    EXPECT_EQ(item().action, MenuAction::snippet("remember me"));
    ASSERT_TRUE(view().snippetEditor());
    EXPECT_EQ(view().snippetEditor()->textView()->toPlainText(), "remember me");
    QTest::keyClicks(view().snippetEditor()->textView(), "!");
    // "remember me" has 11 characters, and the typed one makes 12. Unlike a URL, a snippet is
    // stored as it is typed, without waiting for the field to lose the focus.
    EXPECT_EQ(item().action.as<MenuAction::Snippet>()->text.size(), 12);
}

}  // namespace
}  // namespace quillet
