/*
 * Tests the menu preview through a harness that plays its host: it holds the menu, selection,
 * language and panel flag, and opens the view on them. A test changes the harness, refreshes the
 * view where needed and compares texts, buttons and positions. The later tests measure where the
 * hint lines lie relative to the wheel and whether clicks pass through them.
 */
#include "views/appearance/MenuPreviewView.h"

#include <QMenu>

#include <gtest/gtest.h>

#include "PreviewHarness.h"
#include "services/appearance/PreviewTestHost.h"
#include "views/design/ToolbarButton.h"
#include "views/design/DSLabel.h"

namespace quillet {
namespace {

using testing::lettered;
using testing::PreviewHarness;
using testing::PreviewOptions;

// The hint lines, one per line of the result.
std::string hintTexts(const MenuPreviewView& view) {
    QStringList texts;
    for (const DSLabel* label : view.hintLines()) texts << label->text();
    return texts.join('\n').toStdString();
}

// Visibility is asked relative to the view, so the answer does not depend on the view being on
// screen. A hidden line gives nullopt, which keeps it apart from a visible line with no text.
std::optional<QString> emptyStateText(const MenuPreviewView& view) {
    if (!view.emptyStateLine()->isVisibleTo(&view)) return std::nullopt;
    return view.emptyStateLine()->text();
}

const std::string rotateHint = "Turn the ring: Ctrl + drag on it, or press and then hold Alt — snaps to sector centers";

// Takes one view through several states in turn, so each step also shows that the lines of the
// state before are gone.
TEST(MenuPreviewViewTest, HintsAndEmptyStateFollowTheMenuAndTheLanguage) {
    PreviewHarness harness;
    harness.menu = lettered(3);
    auto& view = harness.open();
    EXPECT_EQ(hintTexts(view), "Click a sector to edit\nReorder: drag, or Alt + ←/→\n" + rotateHint);
    EXPECT_EQ(emptyStateText(view), std::nullopt);

    // Changing the harness's menu does not by itself update the view; the refresh makes it read
    // the menu again. With no sectors left, the hints on clicking and reordering go and the one on
    // turning stays.
    harness.menu.items.clear();
    view.refresh();
    EXPECT_EQ(hintTexts(view), rotateHint);
    EXPECT_EQ(emptyStateText(view), "Add your first item using the '+' button in the center");

    harness.menu.kind = OrbikKind::runningApps;
    view.refresh();
    EXPECT_EQ(hintTexts(view), "Sectors show open windowed apps; items are not configured manually.\n" + rotateHint);
    EXPECT_EQ(emptyStateText(view), "No matching running apps (check exclusions).");

    harness.menu.kind = OrbikKind::standard;
    harness.menu.items = lettered(3).items;
    // No refresh follows the change of kind and items: the language change alone must make the
    // view read the menu again, or the line on running apps would remain.
    harness.localizer.setLanguage(AppLanguage::german);
    EXPECT_EQ(hintTexts(view), "Zum Bearbeiten auf einen Sektor klicken\nUmsortieren: ziehen oder Alt + ←/→\n" +
                                   LocalizationStore::text(L10nKey::optionDragRotateHint, AppLanguage::german)
                                       .toStdString());
}

TEST(MenuPreviewViewTest, TheMenuEditorGetsTheGearAndTheStyleMenuAndTheCommandSetEditorNeither) {
    // The first two options vary between the cases; in these three the gear comes with the first,
    // and the style menu needs both.
    struct Case {
        const char* what;
        PreviewOptions options;
        bool gear;
        bool style;
    } cases[] = {
        {"menu editor with other menus", {true, true, std::nullopt}, true, true},
        {"menu editor alone", {true, false, std::nullopt}, true, false},
        {"command-set editor", {false, false, QStringLiteral("org.gnome.TextEditor")}, false, false},
    };
    // Each case opens a view of its own, since the options are given on opening.
    for (const Case& c : cases) {
        PreviewHarness harness;
        harness.menu = lettered(4);
        auto& view = harness.open(c.options);
        EXPECT_EQ(view.settingsToggleButton() != nullptr, c.gear) << c.what;
        EXPECT_EQ(view.applySharedStyleButton() != nullptr, c.style) << c.what;
        if (c.gear && c.style) {
            // 8 points between the two squares, 8 from the top and trailing edges.
            const QRect gear = view.settingsToggleButton()->geometry();
            const QRect style = view.applySharedStyleButton()->geometry();
            const int margin = ToolbarButton::growthMargin;
            // QRect::bottom() is the last row inside, hence the extra 1. Both buttons reach beyond
            // their squares by the margin, so a gap of 8 between squares loses it twice: a margin
            // of 2 would leave 4.
            EXPECT_EQ(style.top() - gear.bottom() - 1, 8 - 2 * margin) << c.what;
            // At the edges only one button's margin counts, so 8 is reduced by it once.
            EXPECT_EQ(view.settingsToggleButton()->mapTo(&view, QPoint(0, 0)).y(), 8 - margin) << c.what;
            EXPECT_EQ(view.width() - view.settingsToggleButton()->mapTo(&view, QPoint(gear.width(), 0)).x(), 8 - margin);
        }
    }
}

TEST(MenuPreviewViewTest, TheGearAsksTheHostAndLightsWhileThePanelIsOpen) {
    PreviewHarness harness;
    harness.menu = lettered(4);
    auto& view = harness.open();
    auto* gear = view.settingsToggleButton();
    EXPECT_EQ(gear->accessibleName(), "Parameters");
    EXPECT_FALSE(gear->isHighlighted());
    // One click must set the host's flag and light the button without a refresh from the test.
    gear->click();
    EXPECT_TRUE(harness.panelVisible);
    EXPECT_TRUE(gear->isHighlighted());
    // Closed by other means: the host's flag comes back on refresh.
    harness.panelVisible = false;
    view.refresh();
    EXPECT_FALSE(gear->isHighlighted());
}

// Opens the menu once for each entry and picks that entry by its text, so the order is checked
// apart from the effect.
TEST(MenuPreviewViewTest, TheStyleMenuRunsEachActionOnce) {
    PreviewHarness harness;
    harness.menu = lettered(4);
    auto& view = harness.open();
    auto* style = view.applySharedStyleButton();
    EXPECT_EQ(style->accessibleName(), "Apply style");
    EXPECT_EQ(style->toolTip(), "Apply style");
    for (const char* entry : {"Copy style to all menus", "Copy style to specific menu"}) {
        // The menu is closed at the end of each pass, so this click opens it again.
        style->click();
        QMenu* menu = style->openMenu();
        ASSERT_NE(menu, nullptr);
        QStringList texts;
        for (QAction* action : menu->actions()) texts << action->text();
        EXPECT_EQ(texts, (QStringList{"Copy style to all menus", "Copy style to specific menu"}));
        menu->actions().at(texts.indexOf(entry))->trigger();
        menu->close();
    }
    // The counts cover both passes: an entry that also ran the other's action would bring one of
    // them to 2.
    EXPECT_EQ(harness.styleToAll, 1);
    EXPECT_EQ(harness.styleChoices, 1);
}

// The hint lines whose text reaches into the wheel's ring, one per line.
std::string hintsOverTheRing(MenuPreviewView& view) {
    QStringList over;
    const MenuPreviewWheelCanvas* canvas = view.canvas();
    for (const DSLabel* hint : view.hintLines()) {
        // Moves the text from the label's coordinates into the canvas's by way of the view: with
        // the label at (8, 8) and the canvas at (0, 40), it shifts by (8, -32).
        const QRectF text = hint->textRect().translated(hint->mapTo(&view, QPoint()) - canvas->mapTo(&view, QPoint()));
        if (canvas->canvasValues().ringReaches(text)) over << hint->text();
    }
    return over.join('\n').toStdString();
}

// Runs from roomy to very small previews, and through longer translations, as the text decides how
// much space the hints take. No overlap is allowed in any case; only the wheel's place may differ.
TEST(MenuPreviewViewTest, TheHintsNeverCoverTheRingAndLieOverTheWheelWhereThereIsRoom) {
    struct Case {
        const char* what;
        QSize size;
        AppLanguage language;
        PreviewOptions host;
        bool wheelUnderHints;
    };
    // Neither button is shown with these options, so the hints are laid out without them.
    const PreviewOptions commandSet{false, false, QStringLiteral("org.example.Editor")};
    const Case cases[] = {
        {"a roomy menu editor", {700, 520}, AppLanguage::english, {}, true},
        {"a roomy command-set editor", {700, 520}, AppLanguage::english, commandSet, true},
        {"the narrowest menu editor", {230, 260}, AppLanguage::english, {}, false},
        {"the narrowest command-set editor", {215, 230}, AppLanguage::english, commandSet, false},
        {"the narrowest menu editor in Arabic", {230, 260}, AppLanguage::arabic, {}, false},
        {"a narrow menu editor in German", {300, 300}, AppLanguage::german, {}, false},
        {"a preview too short for a ring below its hints", {230, 90}, AppLanguage::english, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreviewHarness harness;
        // Set before opening, so the first layout already works with the texts of this language.
        harness.localizer.setLanguage(c.language);
        harness.menu = lettered(6);
        auto& view = harness.open(c.host, c.size);
        view.setLayoutDirection(c.language == AppLanguage::arabic ? Qt::RightToLeft : Qt::LeftToRight);
        // Lets the pending layout work run, so that the positions measured below are the final
        // ones.
        QApplication::processEvents();
        EXPECT_EQ(hintsOverTheRing(view), "");
        // Where there is room the ring is centred in the whole preview, the
        // hints over its top corner; where not, it sits below them.
        const QRect wheel(view.canvas()->mapTo(&view, QPoint()), view.canvas()->size());
        // A top of 0 means that the canvas starts at the view's upper edge and so runs beneath the
        // hints; otherwise they have a strip of their own above it.
        EXPECT_EQ(wheel.top() == 0, c.wheelUnderHints) << wheel.top();
        if (c.wheelUnderHints) {
            // The top alone would not show that the canvas fills the view, which centring the ring
            // in the whole preview depends on.
            EXPECT_EQ(wheel.size(), view.size());
        }
    }
}

TEST(MenuPreviewViewTest, ClicksOnTheHintLinesReachTheWheel) {
    PreviewHarness harness;
    harness.menu = lettered(4);
    // Room enough for the hints to lie over the wheel.
    auto& view = harness.open({}, {600, 500});
    // Something has to be selected first, or the cleared selection at the end would prove nothing.
    harness.selection = harness.item("A").id;
    const DSLabel* hint = view.hintLines().front();
    const QPoint onHint = hint->mapTo(harness.view.get(), hint->rect().center());
    // childAt() passes over widgets that are transparent to the mouse, so finding the canvas at
    // the middle of a hint shows that the label lets clicks through.
    QWidget* target = view.childAt(onHint);
    EXPECT_EQ(target, harness.view->canvas());
    // A click there lands outside the ring and clears the selection.
    harness.click(harness.view->canvas()->mapFrom(harness.view.get(), onHint));
    EXPECT_EQ(harness.selection, std::nullopt);
}

}  // namespace
}  // namespace quillet
