/*
 * Drives a menu editor built on a real settings state and checks both directions: what the card,
 * preview and inspector show for a stored menu, and what a click, key or callback writes back. A
 * typical test changes the state, calls build, acts on the editor, calls settle to let pending
 * updates land, then reads the menu or the widgets again. Preview behaviour is tested in two ways,
 * by clicking the live wheel or, with probePreview set, by calling the inputs the editor hands its
 * preview. Widgets are looked up anew after build, since they belong to the editor it makes.
 */
#include "views/editors/MenuEditorView.h"

#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "extensions/WithoutAnimation.h"
#include "support/Artifacts.h"
#include "support/Eventually.h"
#include "views/design/ToolbarButton.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/appearance/MenuPreviewWheelCanvas.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/FieldClearButton.h"
#include "views/design/FocusOrder.h"
#include "views/design/SettingsRow.h"
#include "views/editors/ApplySharedMenuSettingsSheet.h"
#include "views/editors/ItemDeleteButton.h"
#include "views/editors/ItemEditorView.h"
#include "views/editors/MenuItemInspectorLayer.h"
#include "views/editors/MenuPreviewSection.h"
#include "views/editors/MenuRunningAppsExclusions.h"
#include "views/editors/MenuSettingsSection.h"
#include "models/ModifierMasks.h"
#include "services/triggers/HeldTriggers.h"
#include "views/recorders/HotkeyRecorderView.h"
#include "views/settings/SettingsView.h"

namespace quillet {
namespace {

using testing::MenuEditorFixture;

// Visibility is asked relative to root, so a label counts even when no window is on screen, while
// one hidden inside the card is left out. The order matters to callers: the card's header is
// expected at index 0.
QStringList labelTexts(QWidget* root) {
    QStringList texts;
    for (auto* label : root->findChildren<DSLabel*>())
        if (label->isVisibleTo(root)) texts << label->text();
    return texts;
}

// The position of a title here is the index that the picker's onSelect takes: 0 is "Off" and index
// 1 is the three-finger tap.
QStringList pickerTitles(const MenuEditorView& editor) {
    return editor.settingsSection()->trackpadPicker()->titles();
}

// A number left out of the list leaves that sector free: {0, 1, 3} gives three items with a gap at
// 2, which the adding tests then expect to be filled. Titles carry the sector number, so "Item 3"
// can be recognised after others are deleted.
std::vector<OrbikItem> itemsInSectors(std::initializer_list<std::int64_t> sectors) {
    std::vector<OrbikItem> items;
    for (const auto sector : sectors) {
        OrbikItem item;
        item.title = QStringLiteral("Item %1").arg(sector);
        item.icon = QStringLiteral("star");
        item.sectorIndex = sector;
        items.push_back(item);
    }
    return items;
}

// Adds shortcuts for the Main menu and the live wheel to the shared fixture. Helpers that go
// through editor or preview() need a build call first; mainWith works on the state alone and so
// comes before build.
struct MenuEditorViewTest : MenuEditorFixture {
    // The Main menu with `items`, rotated by `rotation`.
    QUuid mainWith(std::vector<OrbikItem> items, double rotation = 0) {
        // This is a copy, so the changes below reach the state only through setMenu.
        Orbik main = menuOfKind(OrbikKind::standard);
        main.items = std::move(items);
        main.rotationDegrees = rotation;
        h.state->setMenu(main.id, main);
        return main.id;
    }
    MenuItemInspectorLayer* inspector() const { return editor->previewSection()->inspector(); }
    QWidget* area() const { return editor->previewSection()->area(); }

    // Throwing makes a test that needs the wheel fail with a readable message where another kind
    // of preview is in place, instead of crashing on a null pointer.
    MenuPreviewView& preview() const {
        auto* live = dynamic_cast<MenuPreviewView*>(editor->preview());
        if (!live) throw std::logic_error("the editor shows no live preview");
        return *live;
    }
    // Clicks the wheel at a point of its canvas, through whatever lies over
    // it, as a user would.
    void clickWheel(QPointF point) {
        MenuPreviewWheelCanvas* canvas = preview().canvas();
        // The point is mapped to editor coordinates and the click starts from the editor, so an
        // open inspector lying over the wheel gets it first. The tests for clicks beside the panel
        // depend on this.
        testing::clickAt(*editor, canvas->mapTo(editor.get(), point.toPoint()));
        settle();
    }
    // The position counts sectors as the wheel shows them, the same index as in shownIds(), and
    // not the item's place in the menu's list.
    void clickSector(int position) { clickWheel(preview().canvas()->sectorCentre(position)); }
    void clickHub() { clickWheel(preview().canvas()->canvasValues().center); }
    // The items in the order the wheel shows them.
    std::vector<QUuid> shownIds() const {
        // Read from the canvas and not from the menu, so comparing the two shows whether the wheel
        // has caught up with the state and how it orders the items.
        std::vector<QUuid> ids;
        for (const auto& item : preview().canvas()->content().previewItems) ids.push_back(item.id);
        return ids;
    }
};

TEST_F(MenuEditorViewTest, EachKindShowsItsOwnCardAndIsKeptAsAPicture) {
    struct Case {
        OrbikKind kind;
        const char* header;
        bool exclusions;
        bool footnote;
        const char* artefact;
    };
    // The exclusions and footnote flags are checked both ways, so a part that turns up on the
    // wrong kind of menu fails just like one that is absent.
    const Case cases[] = {
        {OrbikKind::standard, "Open with", false, false, "menu-editor-standard.png"},
        {OrbikKind::runningApps, "Running apps", true, false, "menu-editor-running-apps.png"},
        {OrbikKind::appCommands, "App commands", false, true, "menu-editor-app-commands.png"},
    };
    for (const auto& c : cases) {
        build(c.kind);
        const QStringList texts = labelTexts(editor->settingsSection());
        // value(0) gives an empty string for an empty list, so a card without labels fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(texts.value(0), c.header);
        EXPECT_TRUE(texts.contains("Hotkey"));
        EXPECT_TRUE(texts.contains("Trackpad gesture"));
        EXPECT_EQ(texts.contains("Exclusions"), c.exclusions);
        EXPECT_EQ(editor->settingsSection()->exclusions() != nullptr, c.exclusions);
        EXPECT_EQ(texts.contains("Commands for the app you're working in."), c.footnote);
        EXPECT_EQ(texts.contains("Custom commands for an app: add it under Apps."), c.footnote);
        EXPECT_EQ(editor->settingsSection()->trackpadRow()->toolTip(),
                  h.localizer->text(L10nKey::trackpadGestureHelp));
        EXPECT_TRUE(editor->grab().save(testing::artifactPath(c.artefact)));
    }
}

// A tap with a given number of fingers can open one menu at a time, so giving it to a second menu
// has to take it from the first.
TEST_F(MenuEditorViewTest, ATapCountBelongsToOneMenuAndChoosingItMovesIt) {
    const QUuid mainId = menuOfKind(OrbikKind::standard).id;
    h.state->setTrackpadFingerCount(mainId, 3);
    const QUuid runningId = menuOfKind(OrbikKind::runningApps).id;
    build(runningId);
    // Main holds the three-finger tap, so the running apps menu sees Main's name beside that
    // choice but can still pick it.
    EXPECT_EQ(pickerTitles(*editor), (QStringList{"Off", "3-finger tap \u2014 Main", "4-finger tap", "5-finger tap"}));

    // Index 1 stands for three fingers, as "Off" takes index 0 and the taps start at three.
    // Afterwards the running menu has 3, Main is back at 0, and the title loses its "Main" suffix
    // because the tap is now this menu's own.
    editor->settingsSection()->trackpadPicker()->onSelect(1);
    EXPECT_EQ(h.state->trackpadFingerCount(runningId), 3);
    EXPECT_EQ(h.state->trackpadFingerCount(mainId), 0);
    EXPECT_EQ(pickerTitles(*editor)[1], "3-finger tap");
    EXPECT_EQ(editor->settingsSection()->trackpadPicker()->selectedIndex(), 1);

    // Taken after the move, so the loop below compares against a state in which Main has already
    // lost its tap. Turning the tap off must not hand it back or alter another menu.
    const auto before = h.state->config().menus;
    editor->settingsSection()->trackpadPicker()->onSelect(0);
    EXPECT_EQ(h.state->trackpadFingerCount(runningId), 0);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].id != runningId) {
            EXPECT_EQ(h.state->config().menus[i], before[i]);
        }
    }
}

TEST_F(MenuEditorViewTest, AnotherInterfaceLanguageRewritesTheCard) {
    build(OrbikKind::standard);
    PieConfiguration german = h.state->config();
    german.language = AppLanguage::german;
    // The language changes under an editor that is already built, and there is no second build:
    // the card has to rewrite its existing texts.
    h.state->setConfig(german);
    settle();
    EXPECT_EQ(pickerTitles(*editor)[1], "Mit 3 Fingern tippen");
    const QStringList texts = labelTexts(editor->settingsSection());
    EXPECT_TRUE(texts.contains(LocalizationStore::text(L10nKey::hotkey, AppLanguage::german)));
    EXPECT_TRUE(texts.contains(LocalizationStore::text(L10nKey::sectionOpenWith, AppLanguage::german)));
}

TEST_F(MenuEditorViewTest, TheHotkeyRecorderWritesIntoTheMenu) {
    build(OrbikKind::standard);
    // A combination another menu already has is taken without a word.
    const HotkeyConfig shared = menuOfKind(OrbikKind::runningApps).hotkey;
    auto* recorder = editor->settingsSection()->hotkeyRecorder();
    ASSERT_TRUE(recorder);
    recorder->clearButton()->click();
    // The cleared hotkey is read from the menu straight after the click, without settle, so the
    // recorder has to write during the click.
    EXPECT_FALSE(menu().hotkey.isAssigned());
    Orbik edited = menu();
    edited.hotkey = shared;
    // The hotkey shared with the running apps menu is set through the state here. The recorder
    // must follow a change it did not make itself, which shows in its clear button coming back.
    h.state->setMenu(menuId, edited);
    settle();
    EXPECT_TRUE(recorder->clearButton()->isVisibleTo(editor.get()));
}

// A trigger on the Fn/Globe key, brought in by an imported file, where the
// keyboard tap never sees that key.
TEST_F(MenuEditorViewTest, AStoredFnTriggerThatCannotFireHereSaysSoUnderTheHotkey) {
    PieConfiguration config = h.state->config();
    config.language = AppLanguage::german;
    h.state->setConfig(config);
    Orbik main = menuOfKind(OrbikKind::standard);
    main.hotkey = {63, HotkeyMask::control | HotkeyMask::option};
    h.state->setMenu(main.id, main);
    const QString note = LocalizationStore::text(L10nKey::fnTriggerCannotWork, AppLanguage::german);

    // The flag is set before build here and again further down, so the editor under test is made
    // with it already in place.
    fakes.seesFnKey = false;
    build(main.id);
    EXPECT_TRUE(labelTexts(editor->settingsSection()).contains(note));
    EXPECT_TRUE(editor->grab().save(testing::artifactPath("menu-editor-fn-trigger.png")));
    // A screen reader finds it in the card and hears it on the field.
    DSLabel* shown = editor->settingsSection()->hotkeyNote();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), note);
    HotkeyRecorderView* recorder = editor->settingsSection()->hotkeyRecorder();
    // The description starts with the trigger itself, so only its end is compared with the note.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(recorder)->text(QAccessible::Description).endsWith(note));
    // A preset the keyboard tap could not see must not be offered, even though the stored trigger
    // uses that key.
    for (const auto& entry : recorder->presetEntries()) EXPECT_NE(entry.title, "Fn");

    // A trigger that works here needs no note.
    recorder->clearButton()->click();
    settle();
    EXPECT_FALSE(menu().hotkey.isAssigned());
    EXPECT_FALSE(labelTexts(editor->settingsSection()).contains(note));

    // Nor does the Fn trigger where the tap sees the key.
    h.state->setMenu(main.id, main);
    fakes.seesFnKey = true;
    build(main.id);
    EXPECT_FALSE(labelTexts(editor->settingsSection()).contains(note));
}

// IceWM binds Ctrl+Alt+Space for its address bar; GNOME's overview holds the
// Super key alone, which takes every combination with Super. The note under
// the hotkey's title says which, whole within the detail column at the
// window's smallest size (279 wide) in every language, and is read after the
// trigger; it goes once the combination is free or another one is set.
TEST_F(MenuEditorViewTest, AHotkeyAnotherProgramHoldsSaysSoUnderTheHotkey) {
    HeldTriggers held;
    // The state follows this object from here on, so each later held.set changes what the editor
    // shows without touching the menu.
    h.state->followHeldTriggers(held);
    const Orbik main = menuOfKind(OrbikKind::standard);
    const struct {
        TriggerHold hold;
        L10nKey note;
    } holds[] = {{TriggerHold::combination, L10nKey::triggerHeldElsewhere},
                 {TriggerHold::superKeyAlone, L10nKey::triggerHeldBySuperKeyAlone}};
    for (const auto& [hold, noteKey] : holds) {
        for (const AppLanguage language : allCases<AppLanguage>()) {
            // The same hotkey is reported held in both rounds; only the kind of hold differs, and
            // that alone decides which of the two notes is expected.
            held.set({{main.hotkey, hold}});
            PieConfiguration config = h.state->config();
            config.language = language;
            h.state->setConfig(config);
            build(main.id, {279, 520});
            const QString note = LocalizationStore::text(noteKey, language);
            const std::string label =
                toRaw(language).toStdString() + (hold == TriggerHold::superKeyAlone ? " Super key" : "");
            DSLabel* shown = editor->settingsSection()->hotkeyNote();
            ASSERT_TRUE(shown->isVisible()) << label;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), note) << label;
            // The label's right edge, in editor coordinates, must not pass the editor's width; at
            // 279 wide a long translation has to wrap.
            EXPECT_LE(shown->mapTo(editor.get(), QPoint(shown->width(), 0)).x(), editor->width()) << label;
            // heightForWidth is the height the wrapped text needs at the label's present width. A
            // smaller height would hide the last lines although the label counts as visible and
            // its accessible name is complete.
            EXPECT_GE(shown->height(), shown->heightForWidth(shown->width())) << label << ": lines cut off";
            HotkeyRecorderView* field = editor->settingsSection()->hotkeyRecorder();
            // Compared whole and not just by its end: first the trigger in the interface language,
            // then a line break, then the note.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description),
                      main.hotkey.displayString(language) + u'\n' + note)
                << label;
            if (language == AppLanguage::german) {
                EXPECT_TRUE(editor->grab().save(testing::artifactPath(
                    hold == TriggerHold::combination ? "menu-editor-held-trigger.png" : "menu-editor-held-super-key.png")));
            }
        }
    }
    DSLabel* shown = editor->settingsSection()->hotkeyNote();
    // There is no build or settle after this, so the note has to react to the change in held at
    // once.
    held.set({});
    EXPECT_FALSE(shown->isVisible());

    // The entry leaves out the kind of hold, which takes its default; all that matters here is
    // that the note comes back.
    held.set({{main.hotkey}});
    ASSERT_TRUE(shown->isVisible());
    // The old combination stays in held. The note must go because the menu's hotkey no longer
    // matches that entry, not because the list was emptied.
    Orbik recorded = main;
    recorded.hotkey = {35, HotkeyMask::control | HotkeyMask::option};
    h.state->setMenu(main.id, recorded);
    EXPECT_FALSE(shown->isVisible());
}

// The detail column is 279 wide at the settings window's smallest size.
TEST_F(MenuEditorViewTest, TheHotkeyFieldShowsTheWholeTriggerAtAnyWindowSize) {
    using namespace HotkeyMask;
    // The cases run from two modifiers up to all five with a long language, as the length of the
    // words decides whether they fit the narrow field.
    const struct {
        HotkeyConfig hotkey;
        AppLanguage language;
    } cases[] = {
        {{49, control | option}, AppLanguage::english},
        {{49, control | option | shift | command}, AppLanguage::english},
        {{111, control | option | shift | command}, AppLanguage::german},
        {{121, control | option | shift | command | function}, AppLanguage::russian},
        {{-1, 0}, AppLanguage::russian},
    };
    for (const auto& [hotkey, language] : cases) {
        // 279 forces the field to wrap or shorten, while 900 leaves room for the words on one
        // line.
        for (const int width : {279, 900}) {
            PieConfiguration config = h.state->config();
            config.language = language;
            h.state->setConfig(config);
            Orbik edited = menuOfKind(OrbikKind::standard);
            edited.hotkey = hotkey;
            h.state->setMenu(edited.id, edited);
            build(edited.id, {width, 520});
            const QString words = hotkey.displayString(language);
            const std::string label = words.toStdString() + " at " + std::to_string(width);

            HotkeyRecorderView* field = editor->settingsSection()->hotkeyRecorder();
            const QFontMetricsF metrics(DS::Typography::hotkeyCaption());
            const QStringList lines = field->shownLines();
            // The lines are joined with nothing between them, so wrapping may not drop a
            // character, not even a space at a break. Either spelling is accepted, words or
            // glyphs, but it has to be complete.
            EXPECT_TRUE(lines.join(QString()) == words || lines.join(QString()) == hotkey.glyphString()) << label;
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), field->textArea().width()) << label;
            // Wrapped lines must also fit in height: three lines, for instance, need three times
            // the line spacing within the field.
            EXPECT_LE(lines.size() * metrics.lineSpacing(), field->height()) << label;
            EXPECT_LE(field->mapTo(editor.get(), QPoint(field->width(), 0)).x(), editor->width()) << label;
            // With the room, the trigger reads as words.
            if (width == 900) {
                EXPECT_EQ(lines, QStringList{words}) << label;
            }
            // A screen reader gets the words at both widths, even where the field itself falls
            // back to glyphs.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), words) << label;
            // Only the case with all five modifiers is kept as a picture, once per width, with the
            // width in the file name so the two don't overwrite each other.
            if (hotkey.carbonModifiers & function) {
                const QString name = QStringLiteral("hotkey-field-longest-%1.png").arg(width);
                EXPECT_TRUE(editor->grab().save(testing::artifactPath(name)));
            }
        }
    }
}

TEST_F(MenuEditorViewTest, ThePreviewGetsAddingOnlyForStandardMenusAndStyleActionsOnlyWithOtherMenus) {
    // The editor's inputs to its preview can now be read from fakes.previewInputs after each
    // build, so the test can see which callbacks are set without looking for buttons.
    fakes.probePreview = true;
    for (const auto kind : {OrbikKind::standard, OrbikKind::runningApps, OrbikKind::appCommands}) {
        build(kind);
        ASSERT_TRUE(fakes.previewInputs);
        // The callback is turned into a yes or no: an unset onAddItem is how the editor says that
        // this kind of menu takes no new items.
        EXPECT_EQ(bool(fakes.previewInputs->onAddItem), kind == OrbikKind::standard);
        EXPECT_TRUE(fakes.previewInputs->applySharedStyleActions);
        EXPECT_FALSE(fakes.previewInputs->appSetId);
    }

    // Alone, a menu has nobody to copy its style to.
    Orbik alone = menuOfKind(OrbikKind::standard);
    // Built by hand because the fixture's state has several menus. The entry that matters is the
    // empty list of MenuTarget: with no target, the editor must leave the style actions unset.
    MenuEditorContext context{alone.id,
                              Binding<Orbik>::to(alone),
                              {[] { return false; }, [](const bool&) {}},
                              {[] { return std::int64_t(0); }, [](const std::int64_t&) {}},
                              [] { return std::map<std::int64_t, QString>(); },
                              {[] { return false; }, [](const bool&) {}},
                              [] { return std::vector<SettingsState::MenuTarget>(); },
                              [](const QSet<QUuid>&) {}};
    MenuEditorView lone(context, *h.localizer, fakes.services(*h.localizer));
    // Making lone has replaced the inputs left by the loop above, so this reads what the lone
    // editor passed on.
    EXPECT_FALSE(fakes.previewInputs->applySharedStyleActions);
}

TEST_F(MenuEditorViewTest, ThePreviewsStyleActionsCopyToAllOrToTheTickedMenus) {
    h.state->addMenu();  // a fourth menu, "Menu 4"
    Orbik main = menuOfKind(OrbikKind::standard);
    // 210 is the mark of the copied style. The other menus start at 150, so a menu's radius tells
    // whether it received the copy.
    main.menuRadius = 210;
    h.state->setMenu(main.id, main);
    fakes.probePreview = true;
    build(main.id);
    // Finds the nth menu of a kind. The counter goes down only on a menu of that kind, because &&
    // stops before it otherwise: radiusOf(standard, 1) passes Main while nth drops from 1 to 0,
    // then returns the added menu. The -1 for no match equals no expected radius, so a missing
    // menu fails the check.
    const auto radiusOf = [&](OrbikKind kind, int nth = 0) {
        for (const auto& menu : h.state->config().menus)
            if (menu.kind == kind && nth-- == 0) return menu.menuRadius;
        return -1.0;
    };

    // Tick one menu; only it gets the style, once Apply is pressed.
    fakes.previewInputs->applySharedStyleActions->chooseTargets();
    auto* sheet = editor->applyTargetsSheet();
    ASSERT_TRUE(sheet);
    // Four menus less the one being edited, which is no target for its own style.
    ASSERT_EQ(sheet->targetRows().size(), 3u);
    sheet->targetRows()[0]->setChecked(true);
    // Ticking alone copies nothing yet; the radius is still the old one until Apply.
    EXPECT_EQ(radiusOf(OrbikKind::runningApps), 150);
    sheet->applyButton()->click();
    settle();
    EXPECT_FALSE(editor->applyTargetsSheet());
    EXPECT_EQ(radiusOf(OrbikKind::runningApps), 210);
    EXPECT_EQ(radiusOf(OrbikKind::appCommands), 150);
    EXPECT_EQ(radiusOf(OrbikKind::standard, 1), 150);

    // The next opening starts with nothing ticked; cancelling copies nothing.
    fakes.previewInputs->applySharedStyleActions->chooseTargets();
    // The first sheet has closed, so the pointer is fetched again before its rows are used.
    sheet = editor->applyTargetsSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(editor->applyTargetsSelection().isEmpty());
    EXPECT_FALSE(sheet->targetRows()[0]->isChecked());
    sheet->targetRows()[1]->setChecked(true);
    sheet->cancelButton()->click();
    settle();
    EXPECT_FALSE(editor->applyTargetsSheet());
    EXPECT_EQ(radiusOf(OrbikKind::appCommands), 150);

    // Copying to all needs no sheet and no ticks, and it takes effect within the call.
    fakes.previewInputs->applySharedStyleActions->applyToAll();
    EXPECT_EQ(radiusOf(OrbikKind::appCommands), 210);
    EXPECT_EQ(radiusOf(OrbikKind::standard, 1), 210);
}

TEST_F(MenuEditorViewTest, AddingTakesTheFirstFreeSectorAndLeavesTheInspectorAsItWas) {
    const QUuid id = mainWith(itemsInSectors({0, 1, 3}), 0);
    fakes.probePreview = true;
    build(id);
    fakes.previewInputs->onAddItem();
    ASSERT_EQ(menu().items.size(), 4u);
    // Sectors 0, 1 and 3 are taken, so the new item gets 2. It is still appended to the list,
    // which is why it is found at back().
    EXPECT_EQ(menu().items.back().sectorIndex, 2);
    EXPECT_EQ(menu().items.back().color, "#5AC8FA");
    EXPECT_EQ(menu().items.back().title, "New item");
    EXPECT_FALSE(editor->showingInspector());

    // The second half adds with an item selected: the open inspector must stay on that item and
    // not jump to the new one.
    const QUuid first = menu().items.front().id;
    fakes.previewInputs->selectedItemId.set(first);
    fakes.previewInputs->onAddItem();
    EXPECT_EQ(editor->selectedItemId(), first);
    ASSERT_TRUE(editor->itemEditor());
    EXPECT_EQ(editor->itemEditor()->itemId(), first);
}

TEST_F(MenuEditorViewTest, DeletingIsRefusedAtThreeItemsAndAtFourLeavesThreeResnapped) {
    const QUuid id = mainWith(itemsInSectors({0, 1, 2}), 45);
    build(id);
    editor->setSelectedItemId(menu().items[1].id);
    settle();
    ASSERT_TRUE(editor->itemEditor());
    // With three items the click must change nothing at all: the count stays, and so does the open
    // inspector.
    editor->itemEditor()->deleteButton()->click();
    settle();
    EXPECT_EQ(menu().items.size(), 3u);
    EXPECT_TRUE(editor->itemEditor());
    EXPECT_TRUE(editor->showingInspector());

    editor->addItem();  // four at 45° (re-snapped for four: 45°)
    ASSERT_EQ(menu().items.size(), 4u);
    // The new item went to the end of the list, so index 1 is still the item selected above and
    // the one the open editor deletes.
    const QUuid doomed = menu().items[1].id;
    editor->itemEditor()->deleteButton()->click();
    settle();
    ASSERT_EQ(menu().items.size(), 3u);
    for (const auto& item : menu().items) EXPECT_NE(item.id, doomed);
    // Three items take 120 degrees each, and the rotation ends at half of that, 60. The 45 that
    // suited four items, half of 90, no longer fits once one is gone.
    EXPECT_DOUBLE_EQ(menu().rotationDegrees, 60);
    EXPECT_FALSE(editor->showingInspector());
    EXPECT_FALSE(editor->itemEditor());
}

// "Delete item" pressed from the keyboard closes the inspector under it: the
// keyboard goes to the sector that takes the item's place (the next, or the
// previous one for the last), with nothing selected.
TEST_F(MenuEditorViewTest, TheInspectorsDeleteLeavesTheKeyboardOnTheSectorThatTakesTheItemsPlace) {
    // Five items allow two deletions before the minimum of three is reached, so neither round is
    // refused.
    build(mainWith(itemsInSectors({0, 1, 2, 3, 4})));
    MenuPreviewWheelCanvas* wheel = preview().canvas();
    wheel->setFocus(Qt::BacktabFocusReason);
    struct Case {
        Qt::Key toSector;
        int place;
        const char* heard;
    };
    // The second round goes on from the first. Right reaches place 1, and deleting Item 1 there
    // leaves 0, 2, 3, 4 with Item 2 in that place. End then reaches Item 4 at place 3; deleting it
    // leaves 0, 2, 3, so the keyboard falls back to place 2, Item 3.
    for (const Case& c : {Case{Qt::Key_Right, 1, "Item 2"}, Case{Qt::Key_End, 2, "Item 3"}}) {
        SCOPED_TRACE(c.heard);
        QTest::keyClick(wheel, c.toSector);
        withoutAnimation([&] { QTest::keyClick(wheel, Qt::Key_Return); });
        ASSERT_TRUE(editor->itemEditor());
        QAbstractButton* remove = editor->itemEditor()->deleteButton();
        // The button itself must hold the keyboard when it is pressed, since deleting removes the
        // very widget that has the focus.
        remove->setFocus(Qt::TabFocusReason);
        withoutAnimation([&] { QTest::keyClick(remove, Qt::Key_Space); });
        settle();
        EXPECT_FALSE(editor->showingInspector());
        ASSERT_TRUE(wheel->hasFocus()) << "the keyboard went to "
                                       << (QApplication::focusWidget()
                                               ? QApplication::focusWidget()->metaObject()->className()
                                               : "nothing");
        EXPECT_EQ(wheel->keyboardPart(), c.place);
        // Focus stays on the wheel as a widget, and the sector is a part within it. Asking for the
        // focused child gives what a screen reader would announce.
        QAccessibleInterface* part = QAccessible::queryAccessibleInterface(wheel)->focusChild();
        ASSERT_TRUE(part);
        EXPECT_EQ(part->text(QAccessible::Name).toStdString(), c.heard);
        EXPECT_FALSE(part->state().selected);
    }
    EXPECT_EQ(menu().items.size(), 3u);
}

TEST_F(MenuEditorViewTest, TheInspectorTakesNearlyHalfTheAreaWithinItsBounds) {
    // 299 is 46 percent of 650. The same share of 500 would be 230, which is raised to 260, and of
    // 1000 it would be 460, which is held at 340.
    EXPECT_EQ(MenuItemInspectorLayer::panelWidth(500), 260);
    EXPECT_EQ(MenuItemInspectorLayer::panelWidth(650), 299);
    EXPECT_EQ(MenuItemInspectorLayer::panelWidth(1000), 340);

    build(OrbikKind::standard, {1040, 760});
    editor->setSelectedItemId(menu().items[0].id);
    settle();
    QWidget* panel = inspector()->panel();
    ASSERT_TRUE(panel);
    // It comes in from the trailing edge, fading in.
    EXPECT_GT(panel->x(), area()->width() - 12 - 340);
    EXPECT_TRUE(panel->graphicsEffect());
    // QRect::right() is one less than x plus width, hence the + 1. The position is polled because
    // the slide takes time.
    EXPECT_TRUE(testing::eventually([&] { return panel->geometry().right() + 1 == area()->width() - 12; }))
        << panel->geometry().right() + 1;
    EXPECT_EQ(panel->width(), 340);
    EXPECT_EQ(panel->y(), 12);
    // 24 is the margin of 12 at the top and again at the bottom.
    EXPECT_EQ(panel->height(), area()->height() - 24);
    // The effect has to be taken off once the fade is over, not just left at full opacity.
    EXPECT_TRUE(testing::eventually([&] { return !panel->graphicsEffect(); }));
}

// The hint lines keep to the side of the open inspector, in the room it
// leaves them; where that holds not even a word of theirs, they show none
// until it closes.
TEST_F(MenuEditorViewTest, TheHintsKeepBesideTheOpenInspector) {
    struct Case {
        QSize editor;
        bool hintsShow;
    };
    // At 760 there is room for text beside the panel; at 360 the panel takes so much that the
    // hints must shrink to nothing.
    for (const Case c : {Case{{760, 760}, true}, Case{{360, 760}, false}}) {
        SCOPED_TRACE(c.editor.width());
        build(OrbikKind::standard, c.editor);
        withoutAnimation([&] { editor->setSelectedItemId(menu().items[0].id); });
        settle();
        QWidget* panel = inspector()->panel();
        ASSERT_TRUE(panel);
        // The panel lies beside the page it is laid over, not in it.
        const auto leftInEditor = [&](const QWidget* widget, double x) {
            // Goes through global coordinates, so widgets with different parents can be compared
            // on one axis.
            return editor->mapFromGlobal(widget->mapToGlobal(QPointF(x, 0))).x();
        };
        // Kept as a number, because it is used again after the panel has closed.
        const double panelLeft = leftInEditor(panel, 0);
        ASSERT_FALSE(preview().hintLines().empty());
        for (const DSLabel* hint : preview().hintLines()) {
            // The end of the drawn text is compared, not that of the label, which may be wider
            // than its words.
            if (c.hintsShow)
                EXPECT_LT(leftInEditor(hint, hint->textRect().right()), panelLeft) << hint->text().toStdString();
            else
                EXPECT_TRUE(hint->size().isEmpty()) << hint->text().toStdString();
        }

        withoutAnimation([&] { editor->setSelectedItemId(std::nullopt); });
        settle();
        for (const DSLabel* hint : preview().hintLines())
            EXPECT_GT(leftInEditor(hint, hint->width()), panelLeft) << hint->text().toStdString() << " has its room back";
    }
}

// A screen reader finds the open panel by walking down from the window.
TEST_F(MenuEditorViewTest, TheOpenInspectorIsInTheAccessibleTree) {
    build(OrbikKind::standard);
    withoutAnimation([&] { clickSector(0); });
    QWidget* panel = inspector()->panel();
    ASSERT_TRUE(panel);
    // A std::function, because the lambda calls itself by name. It compares the widget behind each
    // node and stops at the first match; a null child counts as not found.
    const std::function<bool(QAccessibleInterface*)> reaches = [&](QAccessibleInterface* node) {
        if (!node) return false;
        if (node->object() == panel) return true;
        for (int i = 0; i < node->childCount(); ++i)
            if (reaches(node->child(i))) return true;
        return false;
    };
    EXPECT_TRUE(reaches(QAccessible::queryAccessibleInterface(editor.get())));
}

TEST_F(MenuEditorViewTest, AClickBesideTheOpenInspectorOnlyClosesIt) {
    build(OrbikKind::standard);
    const std::vector<QUuid> shown = shownIds();
    // Keeps last and last - 1 valid, with a further sector besides.
    ASSERT_GE(shown.size(), 3u);
    // The sectors just before twelve o'clock, on the side the panel leaves free.
    const int last = static_cast<int>(shown.size()) - 1;
    withoutAnimation([&] { clickSector(last); });
    EXPECT_EQ(editor->selectedItemId(), shown[last]);

    // A click on another sector while the inspector is open closes it...
    clickSector(last - 1);
    EXPECT_FALSE(editor->showingInspector());
    // ...and only the next one selects it.
    withoutAnimation([&] { clickSector(last - 1); });
    EXPECT_EQ(editor->selectedItemId(), shown[last - 1]);

    // A click inside the panel stays there.
    QWidget* panel = inspector()->panel();
    ASSERT_TRUE(panel);
    // The point lies on the panel's vertical middle line, 80 above its bottom edge. An unchanged
    // selection shows that the click neither closed the inspector nor fell through to the wheel.
    testing::clickAt(*editor, panel->mapTo(editor.get(), QPoint(panel->width() / 2, panel->height() - 80)));
    settle();
    EXPECT_EQ(editor->selectedItemId(), shown[last - 1]);
}

TEST_F(MenuEditorViewTest, TheKeyboardOpensAnItemFromItsSectorAndEscapeBringsItBack) {
    build(OrbikKind::standard);
    const std::vector<QUuid> shown = shownIds();
    MenuPreviewWheelCanvas* wheel = preview().canvas();
    wheel->setFocus(Qt::BacktabFocusReason);
    // From the first sector one step right leads to place 1, which is also where the keyboard must
    // be after Escape.
    QTest::keyClick(wheel, Qt::Key_Right);
    withoutAnimation([&] { QTest::keyClick(wheel, Qt::Key_Return); });
    ASSERT_EQ(editor->selectedItemId(), shown[1]);
    ASSERT_TRUE(editor->itemEditor());

    // Under the open inspector the toolbar is neither seen nor reached, nor
    // are the sectors the panel lies over.
    EXPECT_FALSE(preview().settingsToggleButton()->isVisible());
    QWidget* panel = inspector()->panel();
    int covered = 0;
    for (const auto& part : wheel->accessibleParts()) {
        // The part's centre is carried from the wheel to the panel through global coordinates; a
        // part counts as covered exactly when that centre lies in the panel.
        const bool underPanel = panel->rect().contains(panel->mapFromGlobal(wheel->mapToGlobal(part.centre.toPoint())));
        EXPECT_EQ(part.covered, underPanel) << part.name.toStdString();
        covered += part.covered;
    }
    // Without this, the loop would also pass if the panel lay over no sector at all.
    EXPECT_GT(covered, 0);

    // Escape closes it, from inside as from the wheel, and the keyboard goes
    // back to the item's sector.
    QWidget* inside = FocusOrder::next(panel, nullptr, true);
    ASSERT_TRUE(inside);
    // The key is sent to a control inside the panel, so Escape has to work from there and not only
    // on the wheel.
    inside->setFocus(Qt::TabFocusReason);
    withoutAnimation([&] { QTest::keyClick(inside, Qt::Key_Escape); });
    EXPECT_FALSE(editor->showingInspector());
    EXPECT_TRUE(wheel->hasFocus());
    EXPECT_EQ(wheel->keyboardPart(), 1);
    EXPECT_TRUE(preview().settingsToggleButton()->isVisible());
}

TEST_F(MenuEditorViewTest, TheWheelAddsAndSelectsItemsOpensTheDrawerAndCopiesTheStyle) {
    const QUuid id = mainWith(itemsInSectors({0, 1, 3}), 0);
    Orbik main = h.state->menu(id);
    main.menuRadius = 210;
    h.state->setMenu(id, main);
    build(id);

    // The hub adds an item in the first free sector, which the wheel shows at once.
    clickHub();
    ASSERT_EQ(menu().items.size(), 4u);
    EXPECT_EQ(menu().items.back().sectorIndex, 2);
    // The item is last in the menu's list but third on the wheel, because the wheel goes by sector
    // and the new one is 2.
    EXPECT_EQ(shownIds()[2], menu().items.back().id);
    EXPECT_FALSE(editor->showingInspector());

    // A sector opens its item's inspector.
    withoutAnimation([&] { clickSector(3); });
    EXPECT_EQ(editor->selectedItemId(), shownIds()[3]);
    ASSERT_TRUE(editor->itemEditor());
    EXPECT_EQ(editor->itemEditor()->itemId(), shownIds()[3]);
    // A second click on the sector of the open item closes the inspector.
    withoutAnimation([&] { clickSector(3); });
    EXPECT_FALSE(editor->showingInspector());

    // The gear opens and closes the appearance drawer.
    ToolbarButton* gear = preview().settingsToggleButton();
    ASSERT_TRUE(gear);
    gear->click();
    // Whether the drawer is open is kept in the settings state; the gear changes it there and
    // shows it by its highlight.
    EXPECT_TRUE(h.state->showAppearancePanel());
    EXPECT_TRUE(gear->isHighlighted());
    gear->click();
    EXPECT_FALSE(h.state->showAppearancePanel());

    // "Apply style" copies the look to every other menu.
    ToolbarButton* style = preview().applySharedStyleButton();
    ASSERT_TRUE(style);
    style->click();
    QMenu* entries = style->openMenu();
    ASSERT_TRUE(entries);
    entries->actions().at(0)->trigger();
    // Triggering an action from code does not close its popup, so the menu is closed by hand
    // before the button is used again.
    entries->close();
    for (const auto& other : h.state->config().menus) EXPECT_EQ(other.menuRadius, 210) << other.name.toStdString();

    // ...and its other entry asks which ones.
    style->click();
    entries = style->openMenu();
    ASSERT_TRUE(entries);
    entries->actions().at(1)->trigger();
    entries->close();
    EXPECT_TRUE(editor->applyTargetsSheet());
}

TEST_F(MenuEditorViewTest, ASelectionThatNamesNoItemShowsNoPanelButCatchesTheNextClick) {
    build(OrbikKind::standard);
    // A new id matches no item, as when the selected item has vanished. The inspector counts as
    // showing because a selection exists, though there is nothing to edit.
    editor->setSelectedItemId(QUuid::createUuid());
    settle();
    EXPECT_FALSE(editor->itemEditor());
    EXPECT_TRUE(inspector()->catchesClicks());
    // A point 5 in from the bottom left corner of the area. The click must clear the stale
    // selection and then the layer must let clicks through again.
    testing::clickAt(*editor, area()->mapTo(editor.get(), QPoint(5, area()->height() - 5)));
    EXPECT_FALSE(editor->showingInspector());
    EXPECT_FALSE(inspector()->catchesClicks());
}

TEST_F(MenuEditorViewTest, TheInspectorEditsItsItemWhereverItMoved) {
    build(OrbikKind::standard);
    const OrbikItem chosen = menu().items[0];
    editor->setSelectedItemId(chosen.id);
    settle();
    ASSERT_TRUE(editor->itemEditor());

    // The preview reorders the items meanwhile.
    Orbik reordered = menu();
    // The chosen item moves from index 0 to 2 while its inspector is open, so an editor that
    // remembered the index would now write into the wrong item.
    std::swap(reordered.items[0], reordered.items[2]);
    h.state->setMenu(menuId, reordered);
    settle();
    // The typed "q" is stored as "Q" in the item with the chosen id, now at index 2, and the item
    // that took index 0 stays without a shortcut.
    editor->itemEditor()->state().setCustomShortcutInput("q");
    EXPECT_EQ(menu().items[2].id, chosen.id);
    EXPECT_EQ(menu().items[2].customShortcut, "Q");
    EXPECT_EQ(menu().items[0].customShortcut, std::nullopt);

    // Once the item is gone, the open inspector writes nowhere.
    Orbik removed = menu();
    removed.items.erase(removed.items.begin() + 2);
    h.state->setMenu(menuId, removed);
    settle();
    EXPECT_FALSE(editor->itemEditor());
    const Orbik after = menu();
    // The whole menu is compared, so closing the inspector may neither bring the item back nor
    // write its values into a neighbour.
    EXPECT_EQ(after, removed);
}

TEST_F(MenuEditorViewTest, AnotherMenuInTheSidebarStartsWithNoItemSelected) {
    SettingsView::Panes panes;
    // Lets the settings window make real menu editors with the fixture's fake services, so the
    // test covers the switch between menus in the window itself.
    panes.menuEditor = [this](MenuEditorContext context, LocalizationStore& localizer) -> SettingsPane* {
        return new MenuEditorView(std::move(context), localizer, fakes.services(localizer));
    };
    h.state->setSelectedMenuId(menuOfKind(OrbikKind::standard).id);
    SettingsView window(*h.state, *h.localizer, panes);
    window.resize(1100, 760);
    window.show();
    auto* first = dynamic_cast<MenuEditorView*>(window.detail());
    ASSERT_TRUE(first);
    first->setSelectedItemId(menuOfKind(OrbikKind::standard).items[0].id);
    // Leaves Main and comes straight back. The selection belongs to the editor and not to the
    // state, so a new editor for the same menu starts without one.
    h.state->setSelectedMenuId(menuOfKind(OrbikKind::runningApps).id);
    h.state->setSelectedMenuId(menuOfKind(OrbikKind::standard).id);
    auto* fresh = dynamic_cast<MenuEditorView*>(window.detail());
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, first);
    EXPECT_FALSE(fresh->showingInspector());
}

TEST_F(MenuEditorViewTest, EveryControlHasAnAccessibleName) {
    Orbik running = menuOfKind(OrbikKind::runningApps);
    // An excluded app gives the exclusions card an entry, so whatever controls come with it are
    // checked for names too.
    running.runningAppsExcludedBundleIds = {"org.gnome.Terminal"};
    h.state->setMenu(running.id, running);
    build(running.id);
    testing::expectAccessibleNames(editor.get());
}

}  // namespace
}  // namespace quillet
