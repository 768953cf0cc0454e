/*
 * Drives the settings sidebar inside a shown settings window and checks both directions of its
 * link with the settings state: a change of state has to appear in the rows, and a click, key or
 * menu action has to come back as a change of selection or configuration. The base fixture owns
 * the harness, a fake workspace, an icon resolver and the window. A test calls build() before it
 * uses the sidebar, unless it makes the window itself, and calls settle() before it measures
 * geometry, because layouts are posted rather than done at once. The derived fixtures add a
 * reordered configuration, rename gestures, keyboard helpers and a choice of light or dark
 * palette. Some tests also save a picture of the sidebar as an artifact.
 */
#include "views/settings/SettingsSidebarView.h"

#include <set>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QLayout>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "extensions/SystemColors.h"
#include "platform/fake/FakeWorkspace.h"
#include "services/icons/AppIconResolver.h"
#include "services/settings/SidebarListArea.h"
#include "services/triggers/HeldTriggers.h"
#include "support/Artifacts.h"
#include "support/Eventually.h"
#include "support/SettingsHarness.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/DesignTestSupport.h"
#include "views/design/FocusOrder.h"
#include "views/design/GlyphLabel.h"
#include "views/design/HotkeyCaption.h"
#include "views/design/PullDownOverlay.h"
#include "views/settings/RunningAppsMenuEnabledSwitch.h"
#include "views/settings/SettingsView.h"
#include "views/settings/SidebarAddAppRow.h"
#include "views/settings/SidebarAddDeleteBar.h"
#include "views/settings/SidebarAppRow.h"
#include "views/settings/SidebarMenuRow.h"
#include "views/settings/SidebarPreferencesBar.h"
#include "views/settings/SidebarRenameField.h"
#include "views/settings/SidebarRow.h"
#include "views/settings/ClickChildAt.h"

namespace quillet {
namespace {

using testing::SettingsHarness;

// Clicks where a user would: the widget found under the point gets it.
using testing::clickChildAt;

// Delivers the enter or leave event directly, so the widget's handler has run when this returns
// and no real pointer is needed. Nothing pairs the two events: a test that moves from one row to
// another has to send the leave itself.
void hover(QWidget* widget, bool entering) {
    if (entering) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

// Lets every layout that has been asked to place its widgets do so.
void settle() { QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

// Keeps the order of the rows, so a comparison with the result checks their sequence as well as
// their texts.
QStringList titles(const std::vector<SidebarMenuRow*>& rows) {
    QStringList result;
    for (const SidebarMenuRow* row : rows) result << row->titleLabel()->text();
    return result;
}

// Finds the first menu of the kind. The configuration must hold one, since the result of the
// search is dereferenced directly. The reference points into that configuration and is good only
// while its menus stay as they are, so callers copy the id when they are about to change them.
const Orbik& menuOfKind(const PieConfiguration& config, OrbikKind kind) {
    return *std::find_if(config.menus.begin(), config.menus.end(), [&](const Orbik& m) { return m.kind == kind; });
}

// The members are destroyed in reverse order of declaration, so the window and its rows go before
// the resolver, the workspace and the harness they work with. A new member that the sidebar refers
// to belongs above the view for the same reason.
struct SidebarFixture : ::testing::Test {
    explicit SidebarFixture(const PieConfiguration& initial = PieConfiguration::defaultConfig()) : h(initial) {}

    // Kept apart from the constructor so that a test can prepare the workspace or the state before
    // the sidebar first reads them. The height of 600 set here is the one the list height tests
    // calculate with.
    void build() {
        SettingsView::Panes panes;
        // Puts the sidebar under test into the window with the fixture's own workspace and
        // resolver, so a test can change what is installed or running and see which icons were
        // asked for.
        panes.sidebar = [this](SidebarContext context, LocalizationStore& localizer) -> SettingsPane* {
            return new SettingsSidebarView(std::move(context), localizer, workspace, icons);
        };
        view = std::make_unique<SettingsView>(*h.state, *h.localizer, std::move(panes));
        view->setReduceMotion(true);
        view->resize(900, 600);
        view->show();
        settle();
        // The unchecked cast holds because the factory above makes exactly this type. The pointer
        // is borrowed from the view and must not be used after the view is replaced.
        sidebar = static_cast<SettingsSidebarView*>(view->sidebar());
    }

    const PieConfiguration& config() const { return h.state->config(); }
    // Whatever is stored first: Main in the default order, but the app commands menu in the order
    // of storedOutOfOrder().
    const Orbik& main() const { return config().menus[0]; }
    // Looks the id up in the current configuration on each call, so it still finds the right row
    // after the configuration was replaced. For the standard kind it gives the row of the first
    // such menu.
    SidebarMenuRow* row(OrbikKind kind) const { return sidebar->menuRow(menuOfKind(config(), kind).id); }

    SettingsHarness h;
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    QStringList iconLookups;
    // Notes each identifier it is asked for and finds no icon, so a test can count the lookups and
    // see that a miss is remembered too. The list it writes to is declared before it and so
    // outlives it.
    AppIconResolver icons{[this](const QString& bundleIdentifier) {
        iconLookups << bundleIdentifier;
        return std::optional<QIcon>();
    }};
    std::unique_ptr<SettingsView> view;
    SettingsSidebarView* sidebar = nullptr;
};

// Stores the menus in another order than the sidebar shows them in, so a sidebar that merely
// followed the stored order would fail the structure test.
PieConfiguration storedOutOfOrder() {
    PieConfiguration config = PieConfiguration::defaultConfig();
    std::swap(config.menus[0], config.menus[2]);  // app commands, running apps, Main
    std::swap(config.menus[1], config.menus[2]);  // app commands, Main, running apps
    return config;
}

// A choice of a menu, an application or the preferences changes nothing of
// the configuration, which the sidebar then does not copy again: thousands of
// menus cost as much as the rest of the choice.
TEST_F(SidebarFixture, ReadsTheConfigurationAgainOnlyAfterItChanged) {
    int reads = 0;
    SettingsView::Panes panes;
    panes.sidebar = [&](SidebarContext context, LocalizationStore& localizer) -> SettingsPane* {
        // The capture copies the old getter before the assignment replaces it, so the wrapper
        // counts the read and passes it on instead of calling itself.
        context.config.get = [get = context.config.get, &reads] {
            ++reads;
            return get();
        };
        return new SettingsSidebarView(std::move(context), localizer, workspace, icons);
    };
    view = std::make_unique<SettingsView>(*h.state, *h.localizer, std::move(panes));
    view->show();
    settle();
    sidebar = static_cast<SettingsSidebarView*>(view->sidebar());
    // How often the sidebar reads while it opens is left free; only reads beyond this number
    // matter below.
    const int opened = reads;
    h.state->setSelectedMenuId(menuOfKind(config(), OrbikKind::appCommands).id);
    h.state->setShowingPreferencesPane(true);
    h.state->setSelectedMenuId(main().id);
    EXPECT_EQ(reads, opened);

    // A copy is edited and handed back under its id, which is a real change of the configuration.
    // The check asks for more reads than before, not for an exact number, and the row's title
    // shows that the new value arrived.
    Orbik renamed = main();
    renamed.name = QStringLiteral("Renamed");
    h.state->setMenu(renamed.id, renamed);
    EXPECT_GT(reads, opened);
    EXPECT_EQ(row(OrbikKind::standard)->titleLabel()->text(), "Renamed");
}

struct SidebarStructureTest : SidebarFixture {
    SidebarStructureTest() : SidebarFixture(storedOutOfOrder()) {}
};

TEST_F(SidebarStructureTest, BuiltInMenusLeadWithRunningAppsAndAListWithoutOwnMenusHasNoMenusHeader) {
    build();
    // Guards the premise of the test: had the harness put the menus back in their usual order, the
    // checks below would pass without proving anything.
    ASSERT_EQ(config().menus[0].kind, OrbikKind::appCommands);
    EXPECT_EQ(titles(sidebar->standardMenuRows()), QStringList{"Main"});
    EXPECT_EQ(titles(sidebar->builtInMenuRows()), (QStringList{"Active apps", "App commands"}));
    EXPECT_TRUE(sidebar->menusHeader()->isVisible());
    EXPECT_EQ(sidebar->menusHeader()->titleLabel()->text(), "Menus");
    // No command sets yet: the header and the "Add app" row all the same.
    EXPECT_TRUE(sidebar->appsHeader()->isVisible());
    EXPECT_TRUE(sidebar->appRows().empty());
    EXPECT_TRUE(sidebar->addAppRow()->isVisible());

    // A built-in menu's stored name never shows; its title follows the language.
    PieConfiguration renamed = config();
    // The built-in menus get a stored name that matches no title, so the German titles expected
    // below can come only from the localized texts.
    for (Orbik& menu : renamed.menus)
        if (menu.kind != OrbikKind::standard) menu.name = "Stored name";
    h.state->setConfig(renamed);
    h.localizer->setLanguage(AppLanguage::german);
    EXPECT_EQ(titles(sidebar->builtInMenuRows()),
              (QStringList{LocalizationStore::text(L10nKey::activeAppsMenuName, AppLanguage::german),
                           LocalizationStore::text(L10nKey::appCommandsMenuName, AppLanguage::german)}));
    EXPECT_EQ(sidebar->builtInHeader()->titleLabel()->text(), LocalizationStore::text(L10nKey::sectionBuiltIn, AppLanguage::german));

    // Index 1 is Main in this stored order and the only standard menu, so removing it empties that
    // group and its header has to go.
    h.state->removeMenu(config().menus[1].id);
    EXPECT_TRUE(sidebar->standardMenuRows().empty());
    EXPECT_FALSE(sidebar->menusHeader()->isVisible());
    // The two headers are mapped to the sidebar so that their heights on the page compare in one
    // coordinate system, whatever widgets lie between.
    EXPECT_LT(sidebar->builtInHeader()->mapTo(sidebar, QPoint()).y(), sidebar->appsHeader()->mapTo(sidebar, QPoint()).y());
}

TEST_F(SidebarFixture, TheListShrinksToItsContentAndScrollsOnceItFillsTheRoomAboveTheBars) {
    build();
    EXPECT_EQ(sidebar->barBlock()->height(), SidebarListArea::barBlockHeight);
    // The list's layout states the height its rows need. The next check makes sure this is less
    // than the room above the bars in a window 600 high; otherwise the list would be cut to the
    // room and the shrinking could not be seen.
    const int content = sidebar->listArea()->widget()->layout()->sizeHint().height();
    EXPECT_LT(content, 600 - SidebarListArea::barBlockHeight);
    EXPECT_EQ(sidebar->listArea()->height(), content);
    // The bars stay at the foot, the space between them and the list empty.
    EXPECT_EQ(sidebar->barBlock()->geometry().bottom(), sidebar->height() - 1);

    // Twelve more menus need more than the room above the bars, so the list has to stop at that
    // room and give its scroll bar a range.
    for (int i = 0; i < 12; ++i) h.state->addMenu();
    settle();
    EXPECT_EQ(sidebar->listArea()->height(), 600 - SidebarListArea::barBlockHeight);
    EXPECT_GT(sidebar->listArea()->verticalScrollBar()->maximum(), 0);

    // However small, the list keeps its floor.
    SettingsSidebarView narrow(SettingsPaneContexts::sidebar(*h.state), *h.localizer, nullptr, icons);
    // This second sidebar is a window of its own, so it can be made this low without the settings
    // window's layout having a say. It shares the state and therefore also has the twelve added
    // menus to show.
    narrow.resize(360, 150);
    narrow.show();
    settle();
    EXPECT_EQ(narrow.listArea()->height(), SidebarListArea::minimumHeight);
}

TEST_F(SidebarFixture, AClickBesideTheSwitchSelectsTheRowAndAClickOnItTogglesOnlyThatMenu) {
    build();
    // Main is selected first, so that a switch which also selected its row would be seen to move
    // the selection.
    h.state->setSelectedMenuId(main().id);
    SidebarMenuRow* running = row(OrbikKind::runningApps);
    SidebarMenuRow* commands = row(OrbikKind::appCommands);
    QAbstractButton* runningSwitch = running->switchColumn()->switchControl();
    ASSERT_TRUE(runningSwitch->isChecked());

    // The switch sits inside the column, so its own geometry is relative to that. Mapped to the
    // row, the rectangle gives points that can be clicked in the row's coordinates.
    const QRect switchArea(runningSwitch->mapTo(running, QPoint()), runningSwitch->size());
    clickChildAt(*running, switchArea.center());
    EXPECT_FALSE(menuOfKind(config(), OrbikKind::runningApps).runningAppsMenuEnabled);
    EXPECT_TRUE(menuOfKind(config(), OrbikKind::appCommands).runningAppsMenuEnabled);
    EXPECT_EQ(h.state->selectedMenuId(), main().id) << "the switch should not select its row";

    // Inside the switch's column, left of the switch.
    const QRect column(running->switchColumn()->mapTo(running, QPoint()), running->switchColumn()->size());
    // Makes sure that the point clicked next, two pixels into the column, lies beside the switch.
    // With a gap of at least five pixels, a column starting at 300 has its switch at 305 or later
    // and the click lands at 302.
    ASSERT_GT(switchArea.left() - column.left(), 4);
    clickChildAt(*running, QPoint(column.left() + 2, column.center().y()));
    EXPECT_EQ(h.state->selectedMenuId(), running->menuId());
    // Still off from the first click: the one beside the switch selected the row without turning
    // the menu back on.
    EXPECT_FALSE(menuOfKind(config(), OrbikKind::runningApps).runningAppsMenuEnabled);

    // The title and the tile select too.
    clickChildAt(*commands, commands->titleLabel()->mapTo(commands, QPoint(2, 2)));
    EXPECT_EQ(h.state->selectedMenuId(), commands->menuId());
    EXPECT_TRUE(running->switchColumn()->isVisible());
}

TEST_F(SidebarFixture, ReEvaluatingNeverWritesTheSwitchAndAnOutsideChangeReachesIt) {
    build();
    SidebarMenuRow* commands = row(OrbikKind::appCommands);
    QAbstractButton* commandsSwitch = commands->switchColumn()->switchControl();
    // The signal is also emitted when code changes the checked state, so a refresh that flipped
    // the switch even for a moment would be counted here.
    QSignalSpy toggled(commandsSwitch, &QAbstractButton::toggled);
    int changes = 0;
    QObject::connect(h.state.get(), &SettingsState::changed, [&] { ++changes; });

    sidebar->refresh();
    h.state->setSelectedMenuId(commands->menuId());
    EXPECT_EQ(toggled.count(), 0);

    // An import or an edited file: shown, never written back.
    PieConfiguration off = config();
    for (Orbik& menu : off.menus)
        if (menu.kind == OrbikKind::appCommands) menu.runningAppsMenuEnabled = false;
    // Counting starts again here, so the expected single change is the setConfig() call itself. A
    // switch that wrote its new value back would raise it to two.
    changes = 0;
    h.state->setConfig(off);
    EXPECT_FALSE(commandsSwitch->isChecked());
    EXPECT_EQ(changes, 1);

    // A switch whose menu is gone reads as on and writes nothing.
    Binding<bool> gone = sidebar->bindingForRunningAppsEnabled(QUuid::createUuid());
    EXPECT_TRUE(gone.get());
    // A copy is needed, because config() refers to the live configuration, which would compare
    // equal to itself whatever the setter did.
    const PieConfiguration before = config();
    gone.set(false);
    EXPECT_EQ(config(), before);
}

TEST_F(SidebarFixture, AnOwnMenuShowsItsColourAndAHotkeyCaptionThatTakesNoClicks) {
    build();
    const QColor accent = DS::Colors::blueAccent(view->palette());
    // The text is read with the blanks around it ignored: \" #FF9500 \" has the parts FF, 95 and
    // 00, which are 255, 149 and 0. A value that is missing or cannot be read as a colour gives
    // the accent of the view's palette.
    struct Case {
        std::optional<QString> hex;
        QColor tile;
    };
    const std::vector<Case> cases = {
        {" #FF9500 ", QColor(255, 149, 0)}, {std::nullopt, accent}, {"", accent}, {"no digits", accent}};
    for (const Case& c : cases) {
        PieConfiguration coloured = config();
        coloured.menus[0].globalSidebarIconColorHex = c.hex;
        h.state->setConfig(coloured);
        EXPECT_EQ(sidebar->menuRow(main().id)->iconTile()->fillColour(), c.tile) << c.hex.value_or("none").toStdString();
    }

    SidebarMenuRow* mainRow = sidebar->menuRow(main().id);
    // The caption checks below mean something only if the menu has a hotkey to show.
    ASSERT_TRUE(main().hotkey.isAssigned());
    ASSERT_TRUE(mainRow->caption()->isVisible());
    EXPECT_EQ(mainRow->caption()->text(), main().hotkey.glyphString());
    const QPoint onCaption = mainRow->caption()->mapTo(mainRow, mainRow->caption()->rect().center());
    // The event goes to the row with the caption's point in it, so the row has to decide from the
    // position which tooltip to show. The caption shows the glyphs, the tooltip the hotkey spelled
    // out.
    QHelpEvent help(QEvent::ToolTip, onCaption, mainRow->mapToGlobal(onCaption));
    QApplication::sendEvent(mainRow, &help);
    EXPECT_EQ(QToolTip::text(), main().hotkey.displayString(AppLanguage::english));
    // The tooltip belongs to the whole application, so it is hidden here rather than left showing
    // for what follows.
    QToolTip::hideText();

    // Another menu is selected first: if the click on the caption reached the row, the selection
    // would move to Main.
    h.state->setSelectedMenuId(row(OrbikKind::runningApps)->menuId());
    clickChildAt(*mainRow, onCaption);
    EXPECT_EQ(h.state->selectedMenuId(), row(OrbikKind::runningApps)->menuId());
    // The row's one list item, and its focus ring, are the row, caption and
    // all, as in a built-in menu's row.
    EXPECT_EQ(mainRow->selectButton()->geometry(), row(OrbikKind::runningApps)->selectButton()->geometry());

    // Without a hotkey: no caption, no placeholder.
    PieConfiguration unassigned = config();
    unassigned.menus[0].hotkey = HotkeyConfig{-1, 0};
    // The row was fetched before this call and is read after it, so the test relies on the sidebar
    // keeping a row object for as long as its menu stays.
    h.state->setConfig(unassigned);
    EXPECT_FALSE(mainRow->caption()->isVisible());
    EXPECT_FALSE(row(OrbikKind::appCommands)->caption()->isVisible());
}

// IceWM binds Ctrl+Alt+Space, and GNOME's overview holds the Super key alone,
// which takes Super+Tab. The rows of the menus on them say under the title
// that another program has the hotkey, whole and clear of the caption and
// the switch in every language, with the sentence of the hotkey field, which
// tells what is held, as the note's tooltip and read after the hotkey.
TEST_F(SidebarFixture, ARowWhoseHotkeyAnotherProgramHoldsSaysSo) {
    HeldTriggers held;
    h.state->followHeldTriggers(held);
    build();
    // The smallest window leaves the note the least room beside the caption and the switch.
    view->resize(int(DS::Metrics::settingsMinimumWidth), int(DS::Metrics::settingsMinimumHeight));
    const std::vector<OrbikKind> kinds{OrbikKind::standard, OrbikKind::runningApps};
    for (const OrbikKind kind : kinds) ASSERT_FALSE(row(kind)->hotkeyNote()->isVisible());
    // The first entry names only the hotkey and the second also says how it is held. That
    // difference decides which of the two sentences a row gives.
    held.set({{main().hotkey}, {menuOfKind(config(), OrbikKind::runningApps).hotkey, TriggerHold::superKeyAlone}});
    const auto sentenceFor = [](OrbikKind kind) {
        return kind == OrbikKind::runningApps ? L10nKey::triggerHeldBySuperKeyAlone : L10nKey::triggerHeldElsewhere;
    };

    for (const AppLanguage language : allCases<AppLanguage>()) {
        PieConfiguration translated = config();
        // The language goes in through the configuration, as a stored setting would, and the texts
        // then change their widths. The layouts have to settle before anything is measured.
        translated.language = language;
        h.state->setConfig(translated);
        settle();
        for (const OrbikKind kind : kinds) {
            SidebarMenuRow* menuRow = row(kind);
            const Orbik& menu = menuOfKind(config(), kind);
            const std::string label = toRaw(language).toStdString() + " " + menu.name.toStdString();
            DSLabel* note = menuRow->hotkeyNote();
            ASSERT_TRUE(note->isVisible()) << label;
            EXPECT_EQ(note->text(), LocalizationStore::text(L10nKey::triggerHeldElsewhereShort, language)) << label;
            // The note, the caption and the switch are compared as rectangles in the row's own
            // coordinates, since they need not share a parent.
            const QRect shown(note->mapTo(menuRow, QPoint()), note->size());
            // Measured where the machine has a font for the script; a note
            // too long for the room is cut at its end, never drawn beyond it.
            const QString words = note->text();
            // Only the first character is looked up, as a sign that the font covers the script.
            // Without such a font the measured width says nothing about the real text, so the
            // width check is skipped, while the checks on staying in the row and clear of its
            // neighbours still apply.
            if (QFontMetricsF(note->font()).inFontUcs4(words.toUcs4().front())) {
                EXPECT_GE(shown.width(), note->sizeHint().width()) << label << ": cut short";
            }
            EXPECT_TRUE(menuRow->rect().contains(shown)) << label;
            const QRect caption(menuRow->caption()->mapTo(menuRow, QPoint()), menuRow->caption()->size());
            EXPECT_FALSE(shown.intersects(caption)) << label;
            if (menuRow->switchColumn()) {
                QWidget* toggle = menuRow->switchColumn()->switchControl();
                EXPECT_FALSE(shown.intersects(QRect(toggle->mapTo(menuRow, QPoint()), toggle->size()))) << label;
            }
            // The note on the row is the short text. A screen reader gets the hotkey, a line break
            // and then the full sentence as the description of the row's button.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(menuRow->selectButton())->text(QAccessible::Description),
                      menu.hotkey.displayString(language) + u'\n' + LocalizationStore::text(sentenceFor(kind), language))
                << label;
        }
        if (language == AppLanguage::german) {
            EXPECT_TRUE(view->grab(QRect(0, 0, 360, 400)).save(testing::artifactPath("settings-sidebar-held.png")));
        }
    }
    SidebarMenuRow* mainRow = row(OrbikKind::standard);
    const QPoint onNote = mainRow->hotkeyNote()->mapTo(mainRow, mainRow->hotkeyNote()->rect().center());
    QHelpEvent help(QEvent::ToolTip, onNote, mainRow->mapToGlobal(onNote));
    QApplication::sendEvent(mainRow, &help);
    // The loop leaves the configuration in the last language it tried, so the expected sentence is
    // taken in that language and not in English.
    EXPECT_EQ(QToolTip::text(), LocalizationStore::text(L10nKey::triggerHeldElsewhere, config().language));
    QToolTip::hideText();

    // Let go of by the other program and tried again: the rows read as any.
    held.set({});
    for (const OrbikKind kind : kinds) {
        EXPECT_FALSE(row(kind)->hotkeyNote()->isVisible());
        // Without a holder the description is the hotkey alone, with no line break or rest of the
        // sentence after it.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(row(kind)->selectButton())->text(QAccessible::Description),
                  menuOfKind(config(), kind).hotkey.displayString(config().language));
    }
}

TEST(RunningAppsMenuEnabledSwitchTest, SitsAtTheTrailingEdgeAndNeverBelowAShortColumn) {
    bool on = true;
    RunningAppsMenuEnabledSwitch column(Binding<bool>::to(on));
    column.resize(52, 32);
    column.show();
    const QRect fitted = column.switchControl()->geometry();
    // The column is 52 wide, so its last pixel is at 51. Vertically the switch is centred: one 16
    // high would have its top at (32 - 16) / 2 = 8. The size hint follows the switch but goes no
    // lower than 26 by 16, each side taken separately.
    EXPECT_EQ(fitted.right(), 51);
    EXPECT_EQ(fitted.top(), (32 - fitted.height()) / 2);
    EXPECT_EQ(column.sizeHint(), fitted.size().expandedTo(QSize(26, 16)));

    // Lower than the switch may be, so centring gives way to the foot: the last pixel row of a
    // column 10 high is 9. A switch 16 high would then start at -6 and lose its upper part, not
    // its lower one.
    column.resize(52, 10);
    EXPECT_EQ(column.switchControl()->geometry().bottom(), 9) << "the switch's foot stays on the column's foot";
}

TEST_F(SidebarFixture, ARemovedMenuLeavesNoHoverBehind) {
    build();
    h.state->addMenu();
    h.state->addMenu();
    // The default configuration has three menus at 0 to 2, and new ones are added at the end, so
    // the two just added are at 3 and 4. The ids are copied because the positions shift when a
    // menu is removed.
    const QUuid hovered = config().menus[3].id;
    const QUuid other = config().menus[4].id;
    hover(sidebar->menuRow(hovered), true);
    EXPECT_EQ(sidebar->hoveredMenuId(), hovered);
    EXPECT_TRUE(sidebar->menuRow(hovered)->isHovered());

    // Removing a menu that is not under the pointer must leave the hover alone; only the removal
    // of the hovered one may clear it.
    h.state->removeMenu(other);
    EXPECT_EQ(sidebar->hoveredMenuId(), hovered);
    h.state->removeMenu(hovered);
    EXPECT_EQ(sidebar->hoveredMenuId(), std::nullopt);
    // A row made after the removal must start without hover, even if the sidebar were to use an
    // old row again.
    h.state->addMenu();
    for (SidebarMenuRow* menuRow : sidebar->standardMenuRows()) EXPECT_FALSE(menuRow->isHovered());
}

TEST_F(SidebarFixture, APointerMovingOverTheListRepaintsOnlyTheRowLeftAndTheRowEntered) {
    build();
    for (int i = 0; i < 4; ++i) h.state->addMenu();
    h.state->addApp("org.example.Editor");
    h.state->addApp("org.example.Viewer");
    // Every row in view, so that each would be painted when restyled.
    view->resize(900, 1200);
    settle();
    std::vector<SidebarRow*> rows;
    for (SidebarMenuRow* row : sidebar->standardMenuRows()) rows.push_back(row);
    for (SidebarAppRow* row : sidebar->appRows()) rows.push_back(row);
    // Main and the four added menus are at 0 to 4 and the two applications at 5 and 6; the
    // built-in rows are left out. The pairs below depend on these positions.
    ASSERT_EQ(rows.size(), 7u);

    struct Painted final : QObject {
        std::set<QObject*> rows;
        // Only notes who is painted. Returning false lets the event go on, so the rows still paint
        // as usual.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) rows.insert(watched);
            return false;
        }
    } painted;
    for (SidebarRow* row : rows) row->installEventFilter(&painted);

    // From a menu to the next, from a menu to an application, between the
    // applications.
    for (auto [from, to] : {std::pair{1, 2}, std::pair{4, 5}, std::pair{5, 6}}) {
        hover(rows[from], true);
        // Carries out the paint that the first hover asked for, so that clearing the set leaves
        // only what the move itself causes.
        QApplication::processEvents();
        painted.rows.clear();
        hover(rows[from], false);
        hover(rows[to], true);
        QApplication::processEvents();
        EXPECT_EQ(painted.rows, (std::set<QObject*>{rows[from], rows[to]})) << from << " to " << to;
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->isHovered(), int(i) == to) << i;
        // Sends the pointer away again, so the next pair starts with no row hovered and the check
        // after the loop finds none.
        hover(rows[to], false);
    }
    EXPECT_EQ(sidebar->hoveredMenuId(), std::nullopt);
}

struct SidebarRenameTest : SidebarFixture {
    void SetUp() override {
        build();
        view->activateWindow();
        // activateWindow() only asks the window system, while this makes the window active for Qt
        // at once. The rename field needs an active window to get the keyboard focus, and these
        // tests type into it.
        QApplication::setActiveWindow(view.get());
    }

    // Double-clicks the title of the menu's row, as a user starts a rename.
    void doubleClickTitle(const QUuid& menuId) {
        SidebarMenuRow* menuRow = sidebar->menuRow(menuId);
        // The events are sent to the row's button and not to the title, so the point on the title
        // is given in the button's coordinates.
        const QPoint onTitle = menuRow->titleLabel()->mapTo(menuRow->selectButton(), QPoint(4, 4));
        // As the pointer sends them: a click, then the second press as a
        // double click, then its release.
        QTest::mouseClick(menuRow->selectButton(), Qt::LeftButton, {}, onTitle);
        QTest::mouseDClick(menuRow->selectButton(), Qt::LeftButton, {}, onTitle);
        QTest::mouseRelease(menuRow->selectButton(), Qt::LeftButton, {}, onTitle);
    }

    // Settles first, because the row of a menu just added has no final place yet and the double
    // click would miss its title. The focus may arrive later than the field, so it is waited for
    // before the test types. The field belongs to the row and must not be used once the menu is
    // removed.
    SidebarRenameField* openField(const QUuid& menuId) {
        settle();
        doubleClickTitle(menuId);
        SidebarRenameField* field = sidebar->menuRow(menuId)->renameField();
        EXPECT_TRUE(field->isVisible());
        EXPECT_TRUE(testing::eventually([&] { return field->hasFocus(); }));
        return field;
    }

    // Reads the stored name and not the row's title, so a test sees whether a rename was really
    // kept. A menu that no longer exists gives a text that no test expects as a name.
    QString name(const QUuid& menuId) const {
        for (const Orbik& menu : config().menus)
            if (menu.id == menuId) return menu.name;
        return "<gone>";
    }
};

TEST_F(SidebarRenameTest, ReturnKeepsTheTrimmedNameAndBlankTextKeepsTheOldOne) {
    const QUuid id = main().id;
    SidebarRenameField* field = openField(id);
    EXPECT_EQ(field->text(), "Main");
    EXPECT_TRUE(sidebar->renameFieldFocused());
    // Typing replaces the old name without a key to select it first: the result is Work and not
    // MainWork, so the field has to open with its text selected.
    QTest::keyClicks(field, "  Work  ");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(name(id), "Work");
    EXPECT_FALSE(field->isVisible());
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(sidebar->menuRow(id)->titleLabel()->text(), "Work");

    field = openField(id);
    // Three blanks trim to nothing, which is no name. Return still ends the rename, but the name
    // Work from the first round stays.
    QTest::keyClicks(field, "   ");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(name(id), "Work");
    EXPECT_FALSE(sidebar->rename().isActive());
}

TEST_F(SidebarRenameTest, EscapeNeverCommitsThroughTheFocusItLoses) {
    const QUuid id = main().id;
    SidebarRenameField* field = openField(id);
    QTest::keyClicks(field, "Dropped");
    int changes = 0;
    QObject::connect(h.state.get(), &SettingsState::changed, [&] { ++changes; });
    // Escape hides the field, and hiding it takes its focus away. That loss must not count as
    // leaving the field with a name to keep, so the state may not signal a single change from here
    // on.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(name(id), "Main");
    EXPECT_EQ(changes, 0);
}

TEST_F(SidebarRenameTest, ChoosingAnotherRowCommitsFirst) {
    const QUuid id = main().id;
    SidebarRenameField* field = openField(id);
    QTest::keyClicks(field, "Before menu");
    SidebarMenuRow* running = row(OrbikKind::runningApps);
    // click() does not itself move the focus to the button, so the handling of the choice has to
    // keep the typed name, at once and before the new selection shows.
    running->selectButton()->click();
    EXPECT_EQ(name(id), "Before menu");
    EXPECT_EQ(h.state->selectedMenuId(), running->menuId());

    h.state->addApp("org.example.Editor");
    // Clears the selected application, so that the one expected below can come only from the click
    // on its row.
    h.state->setSelectedAppId(std::nullopt);
    h.state->setShowingPreferencesPane(true);
    field = openField(id);
    QTest::keyClicks(field, "Before app");
    sidebar->appRow("org.example.Editor")->selectButton()->click();
    EXPECT_EQ(name(id), "Before app");
    EXPECT_EQ(h.state->selectedAppId(), "org.example.Editor");
    EXPECT_FALSE(h.state->showingPreferencesPane());
}

TEST_F(SidebarRenameTest, AMenuDeletedMidEditRenamesNothing) {
    h.state->addMenu();
    const QUuid doomed = config().menus.back().id;
    const QString survivorName = main().name;
    SidebarRenameField* field = openField(doomed);
    QTest::keyClicks(field, "Lost");
    // The field may go together with its row, so it is not touched after this call. What became of
    // the typed text is read from the rename state and the remaining names.
    h.state->removeMenu(doomed);
    EXPECT_FALSE(sidebar->rename().isActive());
    EXPECT_FALSE(sidebar->menuRow(doomed));
    EXPECT_EQ(main().name, survivorName);
    for (const Orbik& menu : config().menus) EXPECT_NE(menu.name, "Lost");
}

TEST_F(SidebarRenameTest, OnlyOwnMenusOpenAFieldAndASecondDoubleClickMovesIt) {
    // On a built-in menu the same double click only selects.
    doubleClickTitle(row(OrbikKind::runningApps)->menuId());
    EXPECT_FALSE(sidebar->rename().isActive());
    EXPECT_EQ(h.state->selectedMenuId(), row(OrbikKind::runningApps)->menuId());

    h.state->addMenu();
    const QUuid second = config().menus.back().id;
    SidebarRenameField* first = openField(main().id);
    QTest::keyClicks(first, "Dropped draft");
    // A double click on another own menu drops the unfinished name and moves the rename there.
    // This differs from a plain choice of another row, which keeps the name.
    SidebarRenameField* next = openField(second);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(sidebar->rename().menuId(), second);
    EXPECT_EQ(next->text(), name(second));
    EXPECT_EQ(main().name, "Main");

    // A single click on another own menu commits once it stays single.
    const QString secondName = name(second);
    QTest::keyClicks(next, "Kept");
    // Moves the selection away from Main, so that the click on its row has a selection to change.
    h.state->setSelectedMenuId(row(OrbikKind::runningApps)->menuId());
    sidebar->menuRow(main().id)->selectButton()->click();
    // Main can be renamed too, so its first click may be the start of a double click, which would
    // drop the typed name. The commit and the selection therefore wait, whereas a click on a
    // built-in row acts at once.
    EXPECT_EQ(name(second), secondName) << "not before the click proves single";
    EXPECT_TRUE(testing::eventually([&] { return h.state->selectedMenuId() == main().id; }))
        << h.state->selectedMenuId().value_or(QUuid()).toString().toStdString();
    EXPECT_EQ(name(second), "Kept");
}

TEST_F(SidebarFixture, TheDeleteButtonActsOnWhatIsSelectedAndOnlyWhenItMay) {
    build();
    h.state->addApp("Org.Example.Editor");
    h.state->addMenu();
    const QUuid own = config().menus.back().id;
    QAbstractButton* remove = sidebar->addDeleteBar()->deleteButton();

    // The selection is stored as a function and made only in the loop, after the reset there has
    // removed what the case before it left behind.
    struct Case {
        const char* what;
        std::function<void()> select;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"nothing", [&] { h.state->setSelectedMenuId(std::nullopt); }, false},
        {"running apps", [&] { h.state->setSelectedMenuId(menuOfKind(config(), OrbikKind::runningApps).id); }, false},
        {"app commands", [&] { h.state->setSelectedMenuId(menuOfKind(config(), OrbikKind::appCommands).id); }, false},
        {"a menu that is gone", [&] { h.state->setSelectedMenuId(QUuid::createUuid()); }, false},
        {"own menu", [&] { h.state->setSelectedMenuId(own); }, true},
        {"preferences", [&] { h.state->setShowingPreferencesPane(true); }, false},
    };
    // The recorded menu is not reset. The preferences case therefore starts with the own menu of
    // the case before it still selected, and shows that the preferences disable the button all the
    // same.
    for (const Case& c : cases) {
        h.state->setShowingPreferencesPane(false);
        h.state->setSelectedAppId(std::nullopt);
        c.select();
        EXPECT_EQ(remove->isEnabled(), c.enabled) << c.what;
    }
    EXPECT_TRUE(sidebar->systemPreferencesBar()->isSelected());

    // An application wins over the menu still recorded, and goes as stored.
    h.state->setShowingPreferencesPane(false);
    h.state->setSelectedMenuId(own);
    // Written in lower case while the set was added as Org.Example.Editor, so the deletion has to
    // find it regardless of case. The own menu stays recorded beneath, and has to survive the
    // first click.
    h.state->setSelectedAppId("org.example.editor");
    ASSERT_TRUE(remove->isEnabled());
    remove->click();
    EXPECT_TRUE(config().appSubMenus.empty());
    EXPECT_EQ(config().menus.back().id, own);

    // The same button now has no application to act on and removes the menu.
    h.state->setSelectedMenuId(own);
    remove->click();
    EXPECT_NE(config().menus.back().id, own);

    const auto menus = config().menus.size();
    sidebar->addDeleteBar()->newMenuButton()->click();
    sidebar->addDeleteBar()->newMenuButton()->click();
    EXPECT_EQ(config().menus.size(), menus + 2);
}

TEST_F(SidebarFixture, ThePreferencesRowClosesTheDrawerAndOpensThePreferences) {
    build();
    h.state->setShowAppearancePanel(true);
    // One click has to do both: close the appearance panel opened above and show the preferences.
    // The highlight in the list is gone meanwhile, so two pages never look chosen together.
    sidebar->systemPreferencesBar()->button()->click();
    EXPECT_FALSE(h.state->showAppearancePanel());
    EXPECT_TRUE(h.state->showingPreferencesPane());
    EXPECT_TRUE(sidebar->systemPreferencesBar()->isSelected());
    EXPECT_EQ(sidebar->highlightedMenuId(), std::nullopt);
    for (SidebarMenuRow* menuRow : sidebar->builtInMenuRows()) EXPECT_FALSE(menuRow->isSelected());

    // A menu row hides them again and shows itself selected.
    row(OrbikKind::appCommands)->selectButton()->click();
    EXPECT_FALSE(h.state->showingPreferencesPane());
    EXPECT_TRUE(row(OrbikKind::appCommands)->isSelected());
}

TEST_F(SidebarFixture, ApplicationRowsShowTheirSetAndAnUninstalledOneByItsIdentifier) {
    QTemporaryDir folder;
    // A real entry file in a temporary folder gives the application its name. The row is expected
    // to drop the .app at its end and show Text Editor. The folder is removed when the test ends,
    // so it has to outlive the reads of the entry.
    QFile entry(folder.filePath("editor.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Text Editor.app\n");
    entry.close();
    workspace->install("Org.Example.Editor", entry.fileName());
    build();
    h.state->addApp("Org.Example.Editor");
    h.state->addApp("com.example.Gone");
    PieConfiguration emptied = config();
    // Index 1 is the second application added, the one that is not installed. With its entries
    // cleared the row shows a count of 0, while the first row is compared with whatever number of
    // entries its set was given.
    emptied.appSubMenus[1].entries.clear();
    h.state->setConfig(emptied);

    // The key differs in case from the identifier that was added, and still has to find its row.
    SidebarAppRow* editor = sidebar->appRow("org.example.editor");
    SidebarAppRow* gone = sidebar->appRow("com.example.Gone");
    ASSERT_TRUE(editor && gone);
    EXPECT_EQ(editor->nameLabel()->text(), "Text Editor");
    EXPECT_EQ(gone->nameLabel()->text(), "com.example.Gone");
    EXPECT_EQ(gone->countLabel()->text(), "Commands: 0");
    EXPECT_EQ(editor->countLabel()->text(),
              QString("Commands: %1").arg(config().appSubMenus[0].entries.size()));
    EXPECT_FALSE(gone->iconTile()->applicationIcon());
    EXPECT_EQ(gone->iconTile()->icon(), "app");

    // Each identifier is looked up once, a miss included, however often the
    // rows are drawn again.
    for (int i = 0; i < 3; ++i) sidebar->refresh();
    // Two lookups for two applications, in the order they were added and with the identifiers as
    // stored. The resolver found nothing for either, so a sidebar that remembered only found icons
    // would ask again on each refresh and lengthen this list.
    EXPECT_EQ(iconLookups, (QStringList{"Org.Example.Editor", "com.example.Gone"}));

    // Selected whatever the case of the selection, but not under the preferences.
    h.state->setSelectedAppId("ORG.EXAMPLE.EDITOR");
    EXPECT_TRUE(editor->isSelected());
    EXPECT_FALSE(gone->isSelected());
    h.state->setShowingPreferencesPane(true);
    EXPECT_FALSE(editor->isSelected());

    // The name gives way in a narrow row; the count never does.
    editor->resize(160, editor->height());
    QApplication::processEvents();
    EXPECT_EQ(editor->countLabel()->width(), editor->countLabel()->sizeHint().width());
}

// Two installed applications of one name, each with a set: each row shows
// its ID beside the name and reads so; a name of its own stands alone.
TEST_F(SidebarFixture, ApplicationRowsOfOneNameShowTheirIds) {
    // The test data folder comes from the environment, so the variable has to be set for the two
    // entry files to be found.
    const QString entries = qEnvironmentVariable("QUILLET_TEST_DATA") + "/desktop-entries/";
    for (const char* id : {"qa-dup-a", "qa-dup-b"}) {
        workspace->install(id, entries + id + ".desktop");
        // Both applications are listed under one name, which is what makes the identifier
        // necessary beside it.
        workspace->menuApplications.push_back({id, "QA Dup"});
    }
    workspace->menuApplications.push_back({"org.example.Editor", "Editor"});
    build();
    h.state->addApp("qa-dup-a");
    h.state->addApp("qa-dup-b");
    h.state->addApp("org.example.Editor");
    QStringList names, read;
    for (const char* key : {"qa-dup-a", "qa-dup-b", "org.example.editor"}) {
        SidebarAppRow* row = sidebar->appRow(key);
        ASSERT_TRUE(row) << key;
        names << row->nameLabel()->text();
        read << QAccessible::queryAccessibleInterface(row->selectButton())->text(QAccessible::Name);
    }
    // The third application is in the menu list under the name Editor but was never installed with
    // an entry file, so its row shows the identifier alone, without brackets. The names read to a
    // screen reader have to equal the ones shown.
    EXPECT_EQ(names, (QStringList{"QA Dup (qa-dup-a)", "QA Dup (qa-dup-b)", "org.example.Editor"}));
    EXPECT_EQ(read, names);
}

TEST_F(SidebarFixture, AnApplicationRowsMenuDeletesThatRowsSetAndItsClickSelectsIt) {
    build();
    h.state->addApp("org.example.One");
    h.state->addApp("org.example.Two");
    h.state->setShowAppearancePanel(false);
    SidebarAppRow* one = sidebar->appRow("org.example.One");
    // The caller owns the menu it is given, so it is held in a smart pointer and goes at the end
    // of the test.
    std::unique_ptr<QMenu> menu(one->makeContextMenu());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Delete");
    // The action was made by the first application's row and has to remove that set, whichever row
    // is selected. The second one must be left and selected.
    menu->actions()[0]->trigger();
    ASSERT_EQ(config().appSubMenus.size(), 1u);
    EXPECT_EQ(config().appSubMenus[0].bundleIdentifier, "org.example.Two");
    EXPECT_EQ(h.state->selectedAppId(), "org.example.Two");

    h.state->setSelectedAppId(std::nullopt);
    sidebar->appRow("org.example.Two")->selectButton()->click();
    EXPECT_EQ(h.state->selectedAppId(), "org.example.Two");

    // Only a menu of the user's own has a context menu.
    EXPECT_FALSE(std::unique_ptr<QMenu>(row(OrbikKind::runningApps)->makeContextMenu()));
    // The id is copied, because main() would name another menu once this one is deleted.
    const QUuid mainId = main().id;
    std::unique_ptr<QMenu> own(sidebar->menuRow(mainId)->makeContextMenu());
    own->actions()[0]->trigger();
    EXPECT_TRUE(std::none_of(config().menus.begin(), config().menus.end(),
                             [&](const Orbik& m) { return m.id == mainId; }));
}

TEST_F(SidebarFixture, TheAddAppMenuOffersRunningApplicationsWithoutASetThenTheChooser) {
    build();
    QStringList entryTitles;
    // Asks the sidebar for the entries anew each time, so each call reflects what runs and what
    // has a set at that moment. An entry without an action is the separator and is written as a
    // dash.
    const auto entryTitlesNow = [&] {
        QStringList result;
        for (const PullDownMenuEntry& entry : sidebar->addAppMenuEntries()) result << (entry.action ? entry.title : "—");
        return result;
    };
    EXPECT_EQ(entryTitlesNow(), QStringList{"Choose from Applications…"});

    // Of the four applications launched here only zeta is offered: the first is this program
    // itself, Editor has a set although that is stored in another case, and the tray one is not a
    // regular application. The separator appears only when there is something above it.
    workspace->ownIdentifier = "io.quillet.Quillet";
    workspace->launch("io.quillet.Quillet", 1, "Quillet");
    workspace->launch("org.example.zeta", 2, "zeta");
    workspace->launch("org.example.Editor", 3, "Editor");
    workspace->launch("org.example.tray", 4, "Tray").isRegular = false;
    h.state->addApp("ORG.EXAMPLE.EDITOR");
    EXPECT_EQ(entryTitlesNow(), (QStringList{"zeta", "—", "Choose from Applications…"}));

    // Choosing an application adds its set; it is not offered again.
    sidebar->addAppMenuEntries()[0].action();
    EXPECT_EQ(h.state->selectedAppId(), "org.example.zeta");
    EXPECT_EQ(entryTitlesNow(), QStringList{"Choose from Applications…"});
    // Deleted, it is offered again while it runs.
    h.state->removeApp("org.example.zeta");
    EXPECT_EQ(entryTitlesNow(), (QStringList{"zeta", "—", "Choose from Applications…"}));

    // The harness's dialogs answer with this identifier, so the last entry can go through the
    // whole choice without opening a real chooser.
    h.dialogs->application = "org.example.Chosen";
    sidebar->addAppMenuEntries().back().action();
    EXPECT_EQ(h.state->selectedAppId(), "org.example.Chosen");

    // The row never looks selected; its hover comes and goes with the pointer.
    SidebarAddAppRow* addApp = sidebar->addAppRow();
    // The event goes to the pull-down inside the row, while it is the row that has to report the
    // hover.
    hover(addApp->pullDown(), true);
    EXPECT_TRUE(addApp->isHovered());
    hover(addApp->pullDown(), false);
    EXPECT_FALSE(addApp->isHovered());
}

TEST_F(SidebarFixture, EveryControlReadsByWhatItNamesOrDoes) {
    build();
    h.state->addApp("org.example.Editor");
    // A widget without an accessible interface gives a visible marker, so a failed comparison
    // tells it apart from one whose name is blank.
    const auto nameOf = [](QWidget* widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QString("<none>");
    };
    EXPECT_EQ(nameOf(sidebar->menuRow(main().id)->selectButton()), "Main");
    EXPECT_EQ(nameOf(row(OrbikKind::runningApps)->selectButton()), "Active apps");
    QAbstractButton* enable = row(OrbikKind::runningApps)->switchColumn()->switchControl();
    EXPECT_EQ(nameOf(enable), "Enable menu Active apps");
    QAccessibleInterface* switchAccessible = QAccessible::queryAccessibleInterface(enable);
    EXPECT_TRUE(switchAccessible->state().checkable);
    EXPECT_TRUE(switchAccessible->state().checked);
    EXPECT_EQ(nameOf(sidebar->appRow("org.example.Editor")->selectButton()), "org.example.Editor");
    EXPECT_EQ(nameOf(sidebar->addAppRow()->pullDown()), "Add app");
    QAccessibleInterface* addApp = QAccessible::queryAccessibleInterface(sidebar->addAppRow()->pullDown());
    EXPECT_EQ(addApp->role(), QAccessible::ButtonMenu);
    EXPECT_TRUE(addApp->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    EXPECT_EQ(nameOf(sidebar->addDeleteBar()->newMenuButton()), "New menu");
    EXPECT_EQ(nameOf(sidebar->addDeleteBar()->deleteButton()), "Delete");
    EXPECT_EQ(nameOf(sidebar->systemPreferencesBar()->button()), "Preferences");
    EXPECT_EQ(switchAccessible->role(), QAccessible::CheckBox);
    for (QAbstractButton* button : sidebar->findChildren<QAbstractButton*>()) {
        EXPECT_FALSE(nameOf(button).isEmpty()) << button->metaObject()->className();
        // The switches are checkable and are read as check boxes, as tested just above, so the
        // choice between list item and plain button does not apply to them.
        if (button == enable || button->isCheckable()) continue;
        // The rows are the items of one list, the selected one selected.
        const bool row = qobject_cast<SidebarRow*>(button->parentWidget());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(accessible->role(), row ? QAccessible::ListItem : QAccessible::Button) << nameOf(button).toStdString();
        if (row) {
            // The selection told to a screen reader has to be the one the row draws, for selected
            // and unselected rows alike.
            EXPECT_EQ(accessible->state().selected, static_cast<SidebarRow*>(button->parentWidget())->isSelected());
        }
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(sidebar->menuRow(main().id)->parentWidget());
    EXPECT_EQ(list->role(), QAccessible::List);
}

// A sidebar with an own menu, the two built-in ones and two applications,
// the first selected and the second under the pointer.
struct SidebarPictureTest : SidebarFixture, ::testing::WithParamInterface<bool> {};

TEST_P(SidebarPictureTest, RowsShowTheirSelectionAndHover) {
    const bool dark = GetParam();
    build();
    view->setPalette(dark ? testing::darkPalette() : testing::lightPalette());
    h.state->addApp("org.example.Editor");
    h.state->addApp("org.example.Viewer");
    h.state->setSelectedAppId("org.example.Editor");
    // Selection and hover are put on different rows and Main has neither, so one picture holds the
    // three looks compared below.
    hover(sidebar->appRow("org.example.Viewer"), true);
    settle();
    const QImage picture = view->grab(QRect(0, 0, 360, 600)).toImage();
    EXPECT_TRUE(picture.save(testing::artifactPath(dark ? "settings-sidebar-dark.png" : "settings-sidebar-light.png")));

    const QPalette palette = view->palette();
    const QColor canvas = DS::Colors::canvasTop(palette);
    // Takes the colour six pixels in from the row's left edge at half its height, where its
    // background is expected. The picture was grabbed from the view's origin, so a position mapped
    // to the view is also the position in the picture.
    const auto sample = [&](QWidget* widget) {
        const QPoint inRow(6, widget->height() / 2);
        return picture.pixelColor(widget->mapTo(view.get(), inRow));
    };
    const QColor text = SystemColors::primaryLabel(palette);
    // The row's tint is laid over the top colour of the canvas: 4 percent of the label colour at
    // rest, 7 percent under the pointer and 12 percent of the accent when selected. The tolerance
    // of 3 is wider than rounding needs, yet the comparison still names a separate blend for each
    // look.
    EXPECT_TRUE(testing::near(sample(sidebar->menuRow(main().id)), testing::blend(canvas, text, 0.04), 3));
    EXPECT_TRUE(testing::near(sample(sidebar->appRow("org.example.Viewer")), testing::blend(canvas, text, 0.07), 3));
    EXPECT_TRUE(testing::near(sample(sidebar->appRow("org.example.Editor")),
                              testing::blend(canvas, DS::Colors::blueAccent(palette), 0.12), 3));
}

// Runs the test twice, with false for the light palette and true for the dark one; each run writes
// its own picture.
INSTANTIATE_TEST_SUITE_P(LightAndDark, SidebarPictureTest, ::testing::Bool());

// Each row is one target the width of the list, menus' and applications'
// alike: a screen reader reads the same extents of every row, and the
// keyboard's ring, drawn round the target, stays clear of the texts, which
// stand the row's inset in from either side.
TEST_F(SidebarFixture, EveryRowsTargetSpansTheRowWithItsContentInsetInEitherDirection) {
    build();
    h.state->addApp("org.example.Editor");
    settle();
    // Screen coordinates let widgets with different parents be compared directly, and they are
    // also what an accessible interface reports as its rectangle.
    const auto onScreen = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint()), widget->size()); };
    const auto readExtents = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->rect(); };
    const int inset = DS::Metrics::sidebarRowInset;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        view->setLayoutDirection(direction);
        settle();
        // The row for adding an application serves as the measure of the full width, and the other
        // rows' targets have to begin and end where it does.
        const QRect wide = onScreen(sidebar->addAppRow());
        const QRect app = onScreen(sidebar->appRow("org.example.Editor")->selectButton());
        EXPECT_EQ(app.left(), wide.left());
        EXPECT_EQ(app.right(), wide.right());
        for (const OrbikKind kind : {OrbikKind::standard, OrbikKind::runningApps, OrbikKind::appCommands}) {
            SidebarMenuRow* menuRow = row(kind);
            SCOPED_TRACE(menuRow->titleLabel()->text().toStdString());
            const QRect target = onScreen(menuRow->selectButton());
            EXPECT_EQ(target.left(), wide.left());
            EXPECT_EQ(target.right(), wide.right());
            EXPECT_EQ(target.height(), onScreen(menuRow).height());
            EXPECT_EQ(readExtents(menuRow->selectButton()), target);
            // The leading tile and the trailing control (the hotkey, or the
            // switch) stand the inset in.
            const QRect tile = onScreen(menuRow->iconTile());
            QWidget* trailing = kind == OrbikKind::standard ? static_cast<QWidget*>(menuRow->caption())
                                                             : menuRow->switchColumn();
            ASSERT_TRUE(trailing->isVisible());
            const QRect end = onScreen(trailing);
            // Like edges are subtracted, left from left or right from right, so the difference is
            // exactly the gap. With a target from 0 to 359 and an inset of 10, the trailing
            // control would end at 349.
            if (direction == Qt::LeftToRight) {
                EXPECT_EQ(tile.left() - target.left(), inset);
                EXPECT_EQ(target.right() - end.right(), inset);
            } else {
                EXPECT_EQ(target.right() - tile.right(), inset);
                EXPECT_EQ(end.left() - target.left(), inset);
            }
        }
    }
}

TEST_F(SidebarFixture, InARightToLeftLanguageTheRowsMirror) {
    build();
    view->setLayoutDirection(Qt::RightToLeft);
    h.state->addApp("org.example.Editor");
    settle();
    // In this direction the sidebar stands at the right side of the window, so the picture starts
    // 360 pixels before the right edge.
    EXPECT_TRUE(view->grab(QRect(view->width() - 360, 0, 360, 600)).save(testing::artifactPath("settings-sidebar-rtl.png")));
    for (SidebarMenuRow* menuRow : sidebar->builtInMenuRows()) {
        const QRect toggle(menuRow->switchColumn()->switchControl()->mapTo(menuRow, QPoint()),
                           menuRow->switchColumn()->switchControl()->size());
        const QRect title(menuRow->titleLabel()->mapTo(menuRow, QPoint()), menuRow->titleLabel()->size());
        const QRect tile(menuRow->iconTile()->mapTo(menuRow, QPoint()), menuRow->iconTile()->size());
        // From left to right the order is now switch, title, tile. The switch keeps the row's
        // inset, measured from the left edge where the row now ends.
        EXPECT_LT(toggle.right(), title.left());
        EXPECT_GT(tile.left(), title.left()) << "the tile leads, on the right";
        EXPECT_EQ(toggle.left(), DS::Metrics::sidebarRowInset);
    }
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// The rows as the keyboard meets them: one list, one Tab stop.
struct SidebarKeyboardTest : SidebarFixture {
    // Adds an application so that the list ends in a row of another kind, then returns the
    // selection to Main. Each test thus starts from the order Main, running apps, app commands,
    // Editor with the first one selected.
    void SetUp() override {
        build();
        h.state->addApp("org.example.Editor");
        h.state->setSelectedAppId(std::nullopt);
        h.state->setSelectedMenuId(main().id);
        QApplication::setActiveWindow(view.get());
        settle();
        press(sidebar->menuRow(main().id)->selectButton(), Qt::Key_Shift);
    }

    static void press(QWidget* target, int key) { QTest::keyClick(target, Qt::Key(key)); }
    // Sends the key to whatever has the focus, as a real keyboard does. Something must have it,
    // and a test that loses the focus sends its next key to the wrong place.
    void press(int key) { press(QApplication::focusWidget(), key); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Gives the focus for a reason that is neither Tab nor a click, so a test can place the
    // keyboard on a row without imitating a user's move.
    static void focusWidgetOf(QAbstractButton* row) { row->setFocus(Qt::OtherFocusReason); }
    QAbstractButton* button(OrbikKind kind) const { return row(kind)->selectButton(); }
    QAbstractButton* appButton() const { return sidebar->appRow("org.example.Editor")->selectButton(); }
    // Takes the sidebar's Tab stops and keeps the buttons that sit directly in a row. The other
    // controls are Tab stops of their own and are left out, so a list that behaves as one stop
    // gives exactly one entry.
    std::vector<QAbstractButton*> listStops() const {
        std::vector<QAbstractButton*> stops;
        for (QWidget* stop : FocusOrder::tabStops(sidebar))
            if (auto* found = qobject_cast<QAbstractButton*>(stop); found && qobject_cast<SidebarRow*>(found->parentWidget()))
                stops.push_back(found);
        return stops;
    }
};

TEST_F(SidebarKeyboardTest, ArrowsWalkTheRowsAndSelectEachAsAClickWould) {
    focusWidgetOf(button(OrbikKind::standard));
    EXPECT_EQ(listStops(), std::vector<QAbstractButton*>{button(OrbikKind::standard)});

    press(Qt::Key_Down);
    EXPECT_EQ(focused(), button(OrbikKind::runningApps));
    EXPECT_EQ(h.state->selectedMenuId(), menuOfKind(config(), OrbikKind::runningApps).id);
    // The first press passes the app commands row and the second arrives at the application, so
    // the arrows cross from menus to applications without a stop between the groups.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), appButton());
    EXPECT_EQ(h.state->selectedAppId(), QStringLiteral("org.example.Editor"));
    // The list ends there; the selected row is now the one Tab stops at.
    press(Qt::Key_Down);
    // The focus stays where it is at the end and does not wrap round to the first row.
    EXPECT_EQ(focused(), appButton());
    EXPECT_EQ(listStops(), std::vector<QAbstractButton*>{appButton()});

    press(Qt::Key_Up);
    EXPECT_EQ(focused(), button(OrbikKind::appCommands));
    // Moving back to a menu has to clear the selected application, since it would otherwise win
    // over the menu.
    EXPECT_FALSE(h.state->selectedAppId());
    press(Qt::Key_Home);
    EXPECT_EQ(focused(), button(OrbikKind::standard));
    EXPECT_EQ(h.state->selectedMenuId(), main().id);
    press(Qt::Key_End);
    EXPECT_EQ(focused(), appButton());
}

// The keyboard passing through the list, as Tab takes it round the
// preferences, changes no page; only a choice does.
TEST_F(SidebarKeyboardTest, TabOntoTheListLeavesThePageAsItIsUntilARowIsChosen) {
    h.state->setShowingPreferencesPane(true);
    settle();
    // No row is selected while the preferences show: the first is the stop.
    ASSERT_EQ(listStops(), std::vector<QAbstractButton*>{button(OrbikKind::standard)});
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        button(OrbikKind::standard)->setFocus(reason);
        // Lets posted work run first, so a selection made a moment after the focus arrived would
        // still be caught.
        QCoreApplication::processEvents();
        EXPECT_TRUE(h.state->showingPreferencesPane()) << reason;
        EXPECT_FALSE(sidebar->menuRow(main().id)->isSelected()) << reason;
        // Takes the focus to another row, so the next round's setFocus() is a real change of focus
        // and not a call without effect. This move must not select anything either.
        focusWidgetOf(appButton());
    }
    button(OrbikKind::standard)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_FALSE(h.state->showingPreferencesPane());
    EXPECT_EQ(h.state->selectedMenuId(), main().id);
}

TEST_F(SidebarKeyboardTest, F2RenamesAMenuOfTheUsersOwnAndReturnOrEscapeGoBackToItsRow) {
    const QUuid id = main().id;
    focusWidgetOf(button(OrbikKind::standard));
    press(Qt::Key_F2);
    SidebarRenameField* field = sidebar->menuRow(id)->renameField();
    ASSERT_TRUE(testing::eventually([&] { return field->hasFocus(); }));
    // Selects the whole text by key, so what is typed next replaces the old name.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "Work");
    press(Qt::Key_Return);
    EXPECT_EQ(config().menus[0].name, "Work");
    // The keyboard has to be back on the row once the field closes, or the F2 below would go
    // elsewhere.
    EXPECT_EQ(focused(), button(OrbikKind::standard));

    press(Qt::Key_F2);
    ASSERT_TRUE(testing::eventually([&] { return field->hasFocus(); }));
    QTest::keyClicks(field, "Dropped");
    press(Qt::Key_Escape);
    EXPECT_EQ(config().menus[0].name, "Work");
    EXPECT_EQ(focused(), button(OrbikKind::standard));

    // A built-in menu keeps its fixed title.
    press(Qt::Key_Down);
    press(Qt::Key_F2);
    // Gives an opening that was only posted the chance to happen before the test concludes that
    // there was none.
    QCoreApplication::processEvents();
    EXPECT_FALSE(sidebar->rename().isActive());
    EXPECT_EQ(focused(), button(OrbikKind::runningApps));
}

TEST_F(SidebarKeyboardTest, AClickGivesTheKeyboardToTheRowItSelectsSoF2RenamesIt) {
    h.state->addMenu();
    const QUuid clickedMenu = config().menus.back().id;
    h.state->setSelectedMenuId(main().id);
    settle();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(sidebar->listArea()->widget());

    // Each kind of row, clicked where a user would, has the keyboard and is
    // the one a screen reader is told has it.
    const std::vector<QAbstractButton*> rows{button(OrbikKind::runningApps), appButton(),
                                             sidebar->menuRow(clickedMenu)->selectButton()};
    for (QAbstractButton* clicked : rows) {
        const QString name = clicked->accessibleName();
        SCOPED_TRACE(name.toStdString());
        // The click is aimed at the window and finds its own way down to the widget under the
        // point, so anything lying over the row's button would be noticed.
        clickChildAt(*view, clicked->mapTo(view.get(), clicked->rect().center()));
        EXPECT_EQ(focused(), clicked);
        // Asks the list, as a screen reader would, which of its items has the keyboard. That item
        // has to be the clicked row by role, name and state.
        QAccessibleInterface* heard = list->focusChild();
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->role(), QAccessible::ListItem);
        EXPECT_EQ(heard->text(QAccessible::Name), name);
        EXPECT_TRUE(heard->state().focused);
        EXPECT_TRUE(heard->state().selected);
    }

    // The added menu is last among the clicked rows, so it has the focus now and is the one this
    // key has to rename.
    press(Qt::Key_F2);
    SidebarRenameField* field = sidebar->menuRow(clickedMenu)->renameField();
    ASSERT_TRUE(field);
    EXPECT_TRUE(testing::eventually([&] { return field->hasFocus(); }));
    EXPECT_EQ(sidebar->rename().menuId(), clickedMenu);
    EXPECT_EQ(field->text(), config().menus.back().name);
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), sidebar->menuRow(clickedMenu)->selectButton());
}

TEST_F(SidebarKeyboardTest, DeleteDeletesWhatTheButtonWouldAndTheKeyboardStaysInTheList) {
    h.state->addMenu();
    settle();
    // A menu just added is the selected one, which is how its id is found here.
    const QUuid added = *h.state->selectedMenuId();
    ASSERT_EQ(config().menus.size(), 4u);
    focusWidgetOf(sidebar->menuRow(added)->selectButton());
    press(Qt::Key_Delete);
    EXPECT_EQ(config().menus.size(), 3u);
    EXPECT_FALSE(sidebar->menuRow(added));
    // The row that had the focus is gone and the keyboard may move on a little later. Which row
    // takes it is left open, as long as it is one of the list.
    ASSERT_TRUE(testing::eventually([&] {
        auto* now = qobject_cast<QAbstractButton*>(focused());
        return now && qobject_cast<SidebarRow*>(now->parentWidget());
    }));

    // The delete button deletes no built-in menu; neither does the key.
    focusWidgetOf(button(OrbikKind::runningApps));
    // Placing the focus does not by itself select a row. One step down and one back up bring the
    // selection to the running apps menu, so the key really is tried on a built-in menu.
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    press(Qt::Key_Delete);
    EXPECT_EQ(config().menus.size(), 3u);
}

}  // namespace
}  // namespace quillet
