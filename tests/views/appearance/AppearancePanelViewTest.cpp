/*
 * Drives the appearance panel inside a real settings window, with probe panes in place of its
 * neighbours and a scheduler the tests advance by hand. The fixture's build() edits the stored
 * menu first, then shows the window and opens the drawer, and each test calls it before touching
 * the panel. Input goes in as clicks, keys and mouse events; results are read back from the stored
 * menu, the recorded saves and the widgets. Some tests also write pictures as artifacts.
 */
#include "views/appearance/AppearancePanelView.h"

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>

#include "support/Artifacts.h"
#include "support/SettingsHarness.h"
#include "views/appearance/AppearanceColorWell.h"
#include "views/appearance/AppearanceGlassSection.h"
#include "views/appearance/AppearancePawSection.h"
#include "views/appearance/AppearanceQuickSelectSection.h"
#include "views/appearance/AppearanceShapeSection.h"
#include "views/appearance/SteppedNumericField.h"
#include "views/appearance/SteppedSlider.h"
#include "views/appearance/SteppedSliderRow.h"
#include "views/design/DSLabel.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/DesignTestSupport.h"
#include "views/design/GlyphLabel.h"
#include "views/design/PanelCloseButton.h"
#include "views/design/PanelHeader.h"
#include "views/design/SettingsSwitch.h"
#include "views/settings/AppearanceDrawerLayer.h"
#include "views/settings/SettingsView.h"
#include "views/settings/StandardSettingsPanes.h"

namespace quillet {
namespace {

using testing::SettingsHarness;

// Stands in for the sidebar and for the menu editor with its preview: one
// button each, counting clicks; the editor notes the ring radius every
// time the window has it re-read the menu, as the preview draws it.
class ProbePane final : public SettingsPane {
public:
    // Without a radius function the pane only counts clicks, and refresh() does nothing.
    explicit ProbePane(std::function<double()> radius = nullptr) : radius_(std::move(radius)) {
        auto* layout = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Probe"));
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    void refresh() override {
        // A value equal to the last one is dropped, so repeated refreshes at one radius leave a
        // single entry and the list shows the changes in order.
        if (radius_ && (radii.empty() || radii.back() != radius_())) radii.push_back(radius_());
    }

    // The layout makes this pane the button's parent, so the pane deletes it.
    QPushButton* button;
    int clicks = 0;
    std::vector<double> radii;

private:
    std::function<double()> radius_;
};

// The click goes to whatever child lies topmost at the point, so a drawer covering a button takes
// the click meant for it. The assertion leaves only this helper; the calling test runs on.
void clickAt(QWidget& root, QPoint point) {
    QWidget* target = root.childAt(point);
    ASSERT_TRUE(target) << "nothing under the point";
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&root, point));
}

// Finds a row by the label it shows at the moment, so the text must be in the current language.
// Rows hidden within the panel are passed over, and the result is null when none matches.
SteppedSliderRow* rowLabelled(QWidget& panel, const QString& label) {
    for (auto* row : panel.findChildren<SteppedSliderRow*>())
        if (row->label() == label && row->isVisibleTo(&panel)) return row;
    return nullptr;
}

// QSlider keeps its own filling of the style option protected, so the values the style needs to
// place the handle are copied here by hand. The result is in the slider's coordinates.
QRect handleRect(QSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.subControls = QStyle::SC_All;
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
}

// `button` is the one whose state changes and `held` those down after the event: a move passes no
// button with the left one held, a release passes the left one with none held. The event is
// handled before this returns.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

struct AppearancePanelFixture : ::testing::Test {
    // The edit is stored before the window exists, so the panel opens with the edited values
    // already in place.
    void build(const std::function<void(Orbik&)>& edit = nullptr) {
        if (edit) {
            Orbik menu = h.state->menu(mainId());
            edit(menu);
            h.state->setMenu(mainId(), menu);
            // Storing the edit may schedule a save. One second lets it run, and clearing the list
            // keeps it out of what a test counts.
            h.scheduler->advance(1);
            h.saves.clear();
        }
        SettingsView::Panes panes = standardSettingsPanes();
        panes.banner = nullptr;
        panes.sidebar = [this](SidebarContext, LocalizationStore&) { return sidebar = new ProbePane; };
        panes.menuEditor = [this](MenuEditorContext context, LocalizationStore&) {
            // The menu is asked for anew at each call, so the probe sees the current radius and
            // not the one at construction.
            return editor = new ProbePane([menu = context.menu] { return menu.get().menuRadius; });
        };
        view = std::make_unique<SettingsView>(*h.state, *h.localizer, std::move(panes));
        // The tests read the drawer's geometry and visibility straight after a state change,
        // without waiting for any animation.
        view->setReduceMotion(true);
        view->resize(900, 760);
        view->show();
        view->layout()->activate();
        h.state->setShowAppearancePanel(true);
        ASSERT_TRUE(view->drawer());
        // This pointer is taken once, for the menu selected now; a test that selects another menu
        // has to fetch the content again.
        panel = dynamic_cast<AppearancePanelView*>(view->drawer()->content());
        ASSERT_TRUE(panel);
    }

    QUuid mainId() const { return h.state->config().menus.front().id; }
    Orbik mainMenu() const { return h.state->menu(mainId()); }

    // Types as a user would: the old text is selected so that the new text replaces it, and Return
    // commits the entry.
    void typeInto(const QString& label, const QString& text) {
        SteppedSliderRow* row = rowLabelled(*panel, label);
        ASSERT_TRUE(row) << label.toStdString();
        row->field()->setFocus();
        row->field()->selectAll();
        QTest::keyClicks(row->field(), text);
        QTest::keyClick(row->field(), Qt::Key_Return);
    }

    // Declared before the view, and so destroyed after it: the view is built on references to this
    // harness's state and localizer.
    SettingsHarness h;
    std::unique_ptr<SettingsView> view;
    AppearancePanelView* panel = nullptr;
    ProbePane* sidebar = nullptr;
    ProbePane* editor = nullptr;
};

// Clicks the same sidebar point with the drawer open and closed, so the second click proves that
// the drawer, not a wrong position, kept the first one away.
TEST_F(AppearancePanelFixture, TheDrawerCoversTheSidebarAndAClickBesideItClosesItAndGoesNoFurther) {
    build();
    EXPECT_EQ(view->drawer()->panel()->geometry(), QRect(0, 0, 362, view->height()));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->header()->titleLabel()->text(), "Parameters");
    // The sidebar lies wholly under the panel.
    clickAt(*view, sidebar->button->mapTo(view.get(), sidebar->button->rect().center()));
    EXPECT_EQ(sidebar->clicks, 0);
    EXPECT_TRUE(h.state->showAppearancePanel());

    // This click lies beside the drawer. It has to close the drawer and be used up by that, so the
    // editor's count stays at 0.
    clickAt(*view, editor->button->mapTo(view.get(), editor->button->rect().center()));
    EXPECT_EQ(editor->clicks, 0) << "the click beside the drawer reached the editor";
    EXPECT_FALSE(h.state->showAppearancePanel());
    EXPECT_FALSE(view->drawer()->isVisible());
    clickAt(*view, sidebar->button->mapTo(view.get(), sidebar->button->rect().center()));
    EXPECT_EQ(sidebar->clicks, 1) << "the closed drawer still took clicks";

    // Opened again because the click above closed it; the close button must clear the same flag.
    h.state->setShowAppearancePanel(true);
    ASSERT_TRUE(panel->header()->closeButton());
    panel->header()->closeButton()->click();
    EXPECT_FALSE(h.state->showAppearancePanel());
}

// The field shows a diameter while the menu stores a radius, and the inner radius is held at least
// 22 below that radius.
TEST_F(AppearancePanelFixture, TypingADiameterStoresItsRadiusAndASmallerRingPullsTheHubIn) {
    build([](Orbik& menu) {
        menu.menuRadius = 250;
        menu.innerRadius = 120;
    });
    // Half of 305 is 152.5, which is stored as 150, so the field shows 300 and not what was typed.
    // The hub may reach 150 - 22 = 128, which leaves 120 untouched.
    typeInto("Diameter", "305");
    EXPECT_EQ(mainMenu().menuRadius, 150);
    EXPECT_EQ(rowLabelled(*panel, "Diameter")->field()->text(), "300");
    EXPECT_EQ(mainMenu().innerRadius, 120);
    // The new radius of 100 leaves the hub at most 100 - 22 = 78, so 120 is pulled in.
    typeInto("Diameter", "200");
    EXPECT_EQ(mainMenu().menuRadius, 100);
    EXPECT_EQ(mainMenu().innerRadius, 78);
    EXPECT_EQ(rowLabelled(*panel, "Inner radius")->field()->text(), "78");
    // The limit only pulls inwards: it rises to 128 again, but the earlier 120 is not restored.
    typeInto("Diameter", "300");
    EXPECT_EQ(mainMenu().innerRadius, 78) << "a larger ring moved the hub";

    // A ring made smaller elsewhere (here: the stored menu itself) is caught up too.
    Orbik menu = mainMenu();
    menu.menuRadius = 60;
    // The stored menu is read back straight after this call, so the correction to 60 - 22 = 38
    // must not wait for the scheduler.
    h.state->setMenu(mainId(), menu);
    EXPECT_EQ(mainMenu().innerRadius, 38);
}

// Runs a whole drag by hand, with time passing between the moves, to tell apart what must follow
// at once (the preview) from what must wait (the save).
TEST_F(AppearancePanelFixture, DraggingTheDiameterSliderSavesOnceAfterTheDragAndThePreviewFollowsEveryStep) {
    build([](Orbik& menu) { menu.menuRadius = 80; });
    SteppedSlider* slider = rowLabelled(*panel, "Diameter")->slider();
    // Drops what the setup recorded and starts from the current radius, so a refresh that changes
    // nothing adds no entry.
    editor->radii = {80};
    // Pressing on the handle itself starts a drag; a press on the groove beside it would be
    // handled differently.
    const QPoint start = handleRect(*slider).center();
    sendMouse(slider, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // From 80 to 250 in tens is 17 steps, so 80 moves give more than four to a step and none
    // should be jumped over.
    const int moves = 80;
    for (int i = 1; i <= moves; ++i) {
        // The product is divided last, so integer division loses less than a pixel and the last
        // move lands exactly on the slider's width.
        const QPoint at(start.x() + (slider->width() - start.x()) * i / moves, start.y());
        sendMouse(slider, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        // The moves take 4 seconds together, far longer than the save delay measured below, so a
        // save that ignored the drag would show up.
        h.scheduler->advance(0.05);
    }
    EXPECT_TRUE(h.saves.empty()) << "saved in the middle of the drag";
    sendMouse(slider, QEvent::MouseButtonRelease, QPoint(slider->width(), start.y()), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(mainMenu().menuRadius, 250);

    std::vector<double> everyStep;
    // The expected list holds 18 values, the starting 80 included.
    for (double radius = 80; radius <= 250; radius += 10) everyStep.push_back(radius);
    EXPECT_EQ(editor->radii, everyStep) << "the preview missed a step of the drag";

    // Brackets the delay after the release: nothing is saved after 0.21 seconds, and the save is
    // there by 0.23.
    h.scheduler->advance(0.21);
    EXPECT_TRUE(h.saves.empty());
    h.scheduler->advance(0.02);
    ASSERT_EQ(h.saves.size(), 1u);
    EXPECT_EQ(h.saves.front().configuration.menus.front().menuRadius, 250);
    // A further five seconds show that no second save was still pending.
    h.scheduler->advance(5);
    EXPECT_EQ(h.saves.size(), 1u);
}

// Both values are set before the panel opens, so the end of the test can tell whether switching
// off and on again altered them.
TEST_F(AppearancePanelFixture, SwitchingThePawOffFadesAndLocksItsRowsAndKeepsTheirValues) {
    build([](Orbik& menu) {
        menu.pawSizeScale = 0.6;
        menu.pawRadialInset = 0.3;
    });
    AppearancePawSection* paw = panel->pawSection();
    EXPECT_EQ(paw->pawSwitch()->accessibleName(), "Show paw");
    paw->pawSwitch()->click();
    EXPECT_FALSE(mainMenu().pawDecorationEnabled);
    EXPECT_FALSE(paw->pawGroup()->isEnabled());
    EXPECT_DOUBLE_EQ(paw->pawGroupOpacity(), 0.45);
    SteppedSliderRow* size = rowLabelled(*panel, "Paw size");
    ASSERT_TRUE(size);
    // The row stays in view while it is locked; only its controls are disabled.
    EXPECT_TRUE(size->isVisible());
    EXPECT_FALSE(size->slider()->isEnabled());
    EXPECT_FALSE(size->field()->isEnabled());
    // On an enabled slider End would jump to the maximum. The paw size of 0.6 checked at the end
    // shows that the locked one ignored it.
    QTest::keyClick(size->slider(), Qt::Key_End);
    EXPECT_TRUE(panel->grab().save(testing::artifactPath("appearance-paw-off.png")));

    paw->pawSwitch()->click();
    EXPECT_TRUE(paw->pawGroup()->isEnabled());
    EXPECT_DOUBLE_EQ(paw->pawGroupOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(mainMenu().pawSizeScale, 0.6);
    EXPECT_DOUBLE_EQ(mainMenu().pawRadialInset, 0.3);
}

// One row serves both kinds of menu under different labels, so for each kind the other label must
// not be found.
TEST_F(AppearancePanelFixture, TheHubsRowFollowsTheMenuKind) {
    build();
    EXPECT_EQ(panel->pawSection()->centreRow()->label(), "Cat size");
    EXPECT_EQ(panel->pawSection()->centreRow()->symbol()->icon(), "cat.fill");
    EXPECT_FALSE(rowLabelled(*panel, "App icon size"));
    // The menu is picked by its kind, so the test does not depend on its place in the list.
    for (const Orbik& menu : h.state->config().menus)
        if (menu.kind == OrbikKind::appCommands) h.state->setSelectedMenuId(menu.id);
    h.state->setShowAppearancePanel(true);
    // Fetched from the drawer again, since `panel` was taken while the first menu was selected.
    auto* commands = dynamic_cast<AppearancePanelView*>(view->drawer()->content());
    ASSERT_TRUE(commands);
    EXPECT_EQ(commands->pawSection()->centreRow()->label(), "App icon size");
    EXPECT_EQ(commands->pawSection()->centreRow()->field()->text(), "40");
    EXPECT_FALSE(rowLabelled(*commands, "Cat size"));
    // The app-commands menu starts with its paw off; every other row is there as usual.
    EXPECT_FALSE(commands->pawSection()->pawGroup()->isEnabled());
    // findChildren() also returns disabled and hidden rows, so the locked paw rows count towards
    // the 14.
    EXPECT_EQ(commands->findChildren<SteppedSliderRow*>().size(), 14u);
}

// Checks the values of an unedited menu first, then changes the language without any refresh call,
// so the open panel has to retitle itself.
TEST_F(AppearancePanelFixture, ShowsTheMenuAndFollowsALanguageChangeAtOnce) {
    build();
    EXPECT_EQ(rowLabelled(*panel, "Scale")->field()->text(), "100");
    EXPECT_EQ(rowLabelled(*panel, "Diameter")->field()->text(), "300");
    SteppedSliderRow* inner = rowLabelled(*panel, "Inner radius");
    EXPECT_EQ(inner->field()->text(), "76");
    // The slider's upper end follows the ring: a diameter of 300 is a radius of 150, and 150 - 22
    // = 128.
    EXPECT_DOUBLE_EQ(inner->slider()->valueAt(inner->slider()->maximum()), 128);
    EXPECT_EQ(rowLabelled(*panel, "Rotation")->field()->text(), "0.0");
    EXPECT_EQ(rowLabelled(*panel, "Rotation")->unitLabel()->text(), "°");
    EXPECT_EQ(rowLabelled(*panel, "Icon")->unitLabel()->text(), "px");
    // A row without a unit has no unit label at all, rather than an empty one.
    EXPECT_FALSE(rowLabelled(*panel, "Diameter")->unitLabel());

    h.localizer->setLanguage(AppLanguage::german);
    // The expected words come from the store itself, so a reworded translation does not break the
    // test.
    const auto german = [](L10nKey key) { return LocalizationStore::text(key, AppLanguage::german); };
    EXPECT_EQ(panel->header()->titleLabel()->text(), german(L10nKey::parameters));
    EXPECT_EQ(panel->shapeSection()->header()->titleLabel()->text(), german(L10nKey::sectionShape));
    EXPECT_EQ(panel->glassSection()->header()->titleLabel()->text(), german(L10nKey::sectionGlass));
    // The lookup goes by the shown label, so it succeeds only once the row carries the German one.
    EXPECT_TRUE(rowLabelled(*panel, german(L10nKey::diameter)));
    EXPECT_EQ(panel->pawSection()->pawSwitch()->accessibleName(), german(L10nKey::showPaw));
    EXPECT_EQ(panel->quickSelectSection()->colorWell()->accessibleName(), german(L10nKey::digitColor));
}

// Walks over every descendant widget of the panel, so a control added later is checked for a name
// and also changes the final count.
TEST_F(AppearancePanelFixture, EveryControlHasAnAccessibleName) {
    build();
    int controls = 0;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
                             qobject_cast<QLineEdit*>(widget);
        // Widgets placed directly in the scroll area are its own parts, not controls of the panel.
        if (!control || widget->parent() == panel->scrollArea()) continue;
        // A scroll bar sits in a container widget inside the scroll area, so the area is two
        // levels up. Without this the bars would be counted and asked for a name.
        if (qobject_cast<QAbstractSlider*>(widget) && widget->parentWidget() &&
            qobject_cast<QScrollArea*>(widget->parentWidget()->parentWidget()))
            continue;  // the scroll area's own bar
        ++controls;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
    }
    // 14 rows of slider and field, the switch, the colour well, the close button.
    EXPECT_EQ(controls, 14 * 2 + 3);
}

TEST_F(AppearancePanelFixture, KeepsAPictureOfEachSection) {
    build();
    for (const auto& [section, name] : std::vector<std::pair<QWidget*, const char*>>{
             {panel->shapeSection(), "appearance-shape.png"},
             {panel->pawSection(), "appearance-paw-and-center.png"},
             {panel->quickSelectSection(), "appearance-quick-select-keys.png"},
             {panel->glassSection(), "appearance-glass.png"}}) {
        // A section the layout never gave any height would leave an empty picture, so that is
        // reported by name first.
        EXPECT_GT(section->height(), 0) << name;
        EXPECT_TRUE(section->grab().save(testing::artifactPath(QString::fromLatin1(name)))) << name;
    }
    EXPECT_TRUE(view->grab().save(testing::artifactPath("appearance-drawer.png")));
    for (const char* look : {"-dark", "-rtl"}) {
        const QString variant = QString::fromLatin1(look);
        // Each pass sets both palette and direction, so the right-to-left picture is taken in the
        // light palette and does not keep the dark one from the pass before.
        panel->setPalette(variant == "-dark" ? testing::darkPalette() : testing::lightPalette());
        panel->setLayoutDirection(variant == "-rtl" ? Qt::RightToLeft : Qt::LeftToRight);
        // Delivers the pending layout requests now; otherwise the picture could still show the
        // arrangement from before the change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_TRUE(panel->grab().save(testing::artifactPath("appearance-panel" + variant + ".png")));
    }
}

}  // namespace
}  // namespace quillet
