// Walks every page of the real settings window as a user reaches it, in a
// light and a dark palette and in Arabic, with DejaVu Sans and with Noto Sans
// as the desktop's font, and keeps a picture of each under
// one folder (settings-pages/) for people to look through. Each page is
// checked to be the one asked for, with nothing cut at the window's
// smallest size, and mirrored in Arabic.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include "PageChecks.h"
#include "SettingsWindowWalk.h"
#include "extensions/WithoutAnimation.h"
#include "services/catalogs/EmojiCatalog.h"
#include "services/catalogs/EmojiChoice.h"
#include "services/l10n/AppLanguageDisplay.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/SettingsState.h"
#include "services/shell/PermissionsMonitor.h"
#include "support/Artifacts.h"
#include "support/DefaultSansFont.h"
#include "support/DrawnTexts.h"
#include "support/Eventually.h"
#include "views/appearance/AppearancePanelView.h"
#include "views/design/ToolbarButton.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/appearance/MenuPreviewWheelCanvas.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/DesignTestSupport.h"
#include "views/editors/EditorTestSupport.h"
#include "views/editors/AppSubMenuEditorView.h"
#include "views/editors/AvailableCommandsColumn.h"
#include "views/editors/IconPickerPopover.h"
#include "views/editors/IconPickerView.h"
#include "views/editors/ItemApplicationButton.h"
#include "views/editors/ItemEditorView.h"
#include "views/editors/ItemIconButton.h"
#include "views/editors/MenuEditorView.h"
#include "views/editors/MenuSettingsSection.h"
#include "views/editors/PickerButtons.h"
#include "views/settings/AppearanceDrawerLayer.h"
#include "views/settings/BackupResultSheet.h"
#include "services/shell/TrayIconStatus.h"
#include "views/settings/TrayIconHiddenBanner.h"
#include "views/settings/EmptyDetailState.h"
#include "views/settings/PermissionsOnboardingWindowController.h"
#include "views/settings/PermissionsSettingsView.h"
#include "views/settings/SettingsSidebarView.h"
#include "views/settings/SettingsView.h"
#include "views/settings/SidebarAppRow.h"
#include "views/settings/SidebarMenuRow.h"
#include "views/settings/SidebarPreferencesBar.h"
#include "views/settings/PreferencesView.h"

namespace quillet {
namespace {

using pages::clickCentre;
using pages::commandSetApp;

struct Look {
    const char* name;
    AppLanguage language;
    bool dark;
    // The language the window is built in; the walk's own is chosen once it
    // shows, as a user switches in the preferences.
    AppLanguage builtIn = language;
    // The desktop's sans-serif font, where the look names one; else the
    // machine's.
    QString font = {};
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

class SettingsPagesTest : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        savedPalette = QApplication::palette();
        if (!look().font.isEmpty() && !testing::takesDefaultSans(look().font)) {
            if (!testing::isInstalled(look().font))
                GTEST_SKIP() << look().font.toStdString() << " is not installed (scripts/setup installs it)";
            // The test body runs the look in a process of its own.
            return;
        }
        QApplication::setPalette(look().dark ? testing::darkPalette() : testing::lightPalette());
        walk = std::make_unique<pages::SettingsWindowWalk>(look().builtIn);
        ASSERT_EQ(window()->size(), SettingsWindowGeometry::smallestContentSize.toSize());
        settle();
        if (look().builtIn != look().language) {
            PieConfiguration switched = state().config();
            switched.language = look().language;
            state().setConfig(switched);
            settle();
        }
    }
    void TearDown() override {
        TrayIconStatus::shared().setProblem(std::nullopt);
        walk.reset();
        QApplication::setPalette(savedPalette);
    }

    static const Look& look() { return GetParam(); }
    QWidget* window() const { return walk->window(); }
    SettingsView* view() const { return walk->view(); }
    SettingsState& state() const { return walk->state(); }
    SettingsSidebarView* sidebar() const { return walk->sidebar(); }
    template <typename Pane>
    Pane* detail() const {
        return walk->detail<Pane>();
    }
    const Orbik& menuOfKind(OrbikKind kind) const { return walk->menuOfKind(kind); }
    LocalizationStore& localizer() const { return *walk->localizer; }

    // Lets the window come to rest: where every widget under `shown` lies,
    // then what it shows. The places count too: a text grown past a box that
    // has yet to follow is clipped, so its picture alone does not change
    // while the layout moves.
    void settle(QWidget* shown = nullptr) {
        QWidget* subject = shown ? shown : window();
        ASSERT_TRUE(testing::eventually([&] {
            if (!walk->settle(subject)) return false;
            const QImage before = subject->grab().toImage();
            walk->desktop.scheduler->runPending();
            QCoreApplication::processEvents();
            return subject->grab().toImage() == before;
        })) << "the page never came to rest";
    }

    // The picture of a page under settings-pages/, and the checks every page
    // passes: every control named for a screen reader, nothing cut or laid
    // over something else at this size, and mirrored in a right-to-left
    // language.
    void keep(const QString& page, QWidget* shown = nullptr, const QImage& picture = {}) {
        QWidget* subject = shown ? shown : window();
        settle(subject);
        SCOPED_TRACE(page.toStdString());
        testing::expectAccessibleNames(subject);
        const QStringList misread = pages::accessibilityFaults(subject);
        EXPECT_TRUE(misread.isEmpty()) << misread.join("\n").toStdString();
        const QStringList unnamedStops = pages::unnamedTabStops(subject);
        EXPECT_TRUE(unnamedStops.isEmpty()) << unnamedStops.join("\n").toStdString();
        const QStringList cut = pages::cutControls(subject);
        EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
        // No hint is written over a wheel's ring, no button's title is
        // elided, and a list shows at least three of its rows.
        const QStringList over = pages::hintsOverRing(subject);
        EXPECT_TRUE(over.isEmpty()) << over.join("\n").toStdString();
        const QStringList elided = pages::elidedButtons(subject);
        EXPECT_TRUE(elided.isEmpty()) << elided.join("\n").toStdString();
        const QStringList few = pages::listsShowingFewRows(subject, 3);
        EXPECT_TRUE(few.isEmpty()) << few.join("\n").toStdString();
        // What a page holds fits its width: nothing is scrolled to sideways.
        for (const QScrollBar* bar : subject->findChildren<QScrollBar*>())
            EXPECT_FALSE(bar->orientation() == Qt::Horizontal && bar->isVisibleTo(subject))
                << pages::describe(bar->parentWidget()).toStdString() << " scrolls sideways";
        // The emoji categories are named in English in every language.
        QStringList emojiCategories;
        for (const EmojiCategory& category : EmojiCatalog::categories())
            emojiCategories << EmojiChoice::categoryTitle(category.key);
        // What the items are called is the user's, in any language.
        QStringList notFromTables = emojiCategories;
        for (const Orbik& menu : state().config().menus)
            for (const OrbikItem& item : menu.items) notFromTables << item.title;
        const QStringList english = pages::untranslatedTexts(subject, look().language, notFromTables);
        EXPECT_TRUE(english.isEmpty()) << english.join("\n").toStdString();
        if (AppLanguageDisplay::layoutDirection(look().language) == Qt::RightToLeft) {
            const QStringList unmirrored = pages::unmirroredRows(subject);
            EXPECT_TRUE(unmirrored.isEmpty()) << unmirrored.join("\n").toStdString();
        }
        const QImage image = picture.isNull() ? subject->grab().toImage() : picture;
        save(page, image);
        // A page with the wheel shows all of its ring once scrolled to it.
        for (auto* canvas : subject->findChildren<MenuPreviewWheelCanvas*>()) {
            if (!canvas->isVisibleTo(subject)) continue;
            const MenuPreviewCanvasValues values = canvas->canvasValues();
            const double r = values.outerRadius;
            const QRect ring = QRectF(values.center - QPointF(r, r), QSizeF(2 * r, 2 * r)).toAlignedRect();
            pages::scrollTo(canvas, ring);
            settle(subject);
            const QString hidden = pages::hiddenBy(canvas, ring);
            EXPECT_TRUE(hidden.isEmpty()) << "the wheel's ring " << hidden.toStdString();
            save(page + QStringLiteral("-wheel"), subject->grab().toImage());
        }
    }
    void save(const QString& page, const QImage& image) {
        const QString path = QDir(testing::artifactPath(QStringLiteral("settings-pages")))
                                 .filePath(QStringLiteral("%1-%2.png").arg(QString::fromUtf8(look().name), page));
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    }

    // Selects an item of the Main menu as a click on its sector does.
    ItemEditorView* openItem(std::size_t index) {
        ItemEditorView* item = walk->openItem(index);
        settle();
        return item;
    }

    // Tab from the trackpad gesture reaches the wheel of commands and then
    // the preview's "Parameters"; on the wheel a screen reader hears each
    // command by its title as the arrows go round.
    void tabThroughTheCommandsWheel(MenuEditorView& editor) {
        auto* preview = dynamic_cast<MenuPreviewView*>(editor.preview());
        ASSERT_TRUE(preview);
        MenuPreviewWheelCanvas* wheel = preview->canvas();
        const auto press = [this](int key) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : window(), Qt::Key(key));
        };
        const auto heard = [wheel] {
            QAccessibleInterface* part = QAccessible::queryAccessibleInterface(wheel)->focusChild();
            return part && part->state().focused ? part->text(QAccessible::Name) : QString();
        };
        // What the pie calls each command, whichever application it is for.
        const auto isTitleOf = [this](const QString& name, AppSubMenuEntry::Kind kind) {
            const QString withoutApp = AppSubMenuEntry::title(kind, {}, look().language).trimmed();
            return kind == AppSubMenuEntry::Kind::quitApp || kind == AppSubMenuEntry::Kind::hideApp
                       ? name.contains(withoutApp) && name != withoutApp
                       : name == withoutApp;
        };

        QApplication::setActiveWindow(window());
        editor.settingsSection()->trackpadPicker()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), editor.settingsSection()->trackpadPicker());
        press(Qt::Key_Tab);
        // Where the hints push the wheel below the toolbar, "Parameters" is
        // read first, as it stands first; beside the wheel it comes after it.
        const QWidget* toolbar = preview->settingsToggleButton()->parentWidget();
        const bool parametersFirst = QApplication::focusWidget() == preview->settingsToggleButton();
        for (int stops = 0; stops < 3 && toolbar->isAncestorOf(QApplication::focusWidget()); ++stops)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), wheel) << "Tab went on to "
                                                      << pages::describe(QApplication::focusWidget()).toStdString();
        const std::vector<AppSubMenuEntry> entries = menuOfKind(OrbikKind::appCommands).appCommandsDefaultEntries;
        QStringList names;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            names << heard();
            EXPECT_TRUE(isTitleOf(names.back(), entries[i].kind)) << names.back().toStdString();
            press(Qt::Key_Right);
        }
        EXPECT_EQ(heard(), names.front()) << "round the ring to the first command";
        if (parametersFirst) {
            for (int stops = 0; stops < 3 && QApplication::focusWidget() != preview->settingsToggleButton(); ++stops)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        } else {
            press(Qt::Key_Tab);
        }
        EXPECT_EQ(QApplication::focusWidget(), preview->settingsToggleButton());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
                  localizer().text(L10nKey::parameters));
    }

    QPalette savedPalette;
    std::unique_ptr<pages::SettingsWindowWalk> walk;
};

TEST_P(SettingsPagesTest, EveryPageIsTheOneAskedForWholeAndMirroredWhereTheLanguageIsRightToLeft) {
    if (!walk) return testing::rerunThisTest(look().font);
    const bool rightToLeft = AppLanguageDisplay::layoutDirection(look().language) == Qt::RightToLeft;
    EXPECT_EQ(window()->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const QPoint sidebarAt = view()->sidebar()->mapTo(window(), QPoint());
    const QPoint detailAt = view()->detailColumn()->mapTo(window(), QPoint());
    EXPECT_EQ(sidebarAt.x() > detailAt.x(), rightToLeft) << "the sidebar sits at the leading edge";

    // The preferences, from the bar at the foot of the sidebar.
    clickCentre(sidebar()->systemPreferencesBar()->button());
    auto* preferences = detail<PreferencesView>();
    ASSERT_TRUE(preferences);
    keep("01-preferences");
    // Its backup buttons, below the fold.
    pages::scrollTo(preferences->preferences()->importButton());
    settle();
    save("01-preferences-backup", window()->grab().toImage());

    // Exporting from there: the result sheet over the window.
    clickCentre(preferences->preferences()->exportButton());
    BackupResultSheet* sheet = view()->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isSuccess());
    EXPECT_TRUE(QFile::exists(*walk->dialogs->exportPath));
    EXPECT_EQ(sheet->layoutDirection(), window()->layoutDirection());
    settle(sheet);
    keep("02-backup-result", sheet, pages::sheetOverWindow(window(), sheet));
    clickCentre(sheet->okButton());
    ASSERT_TRUE(testing::eventually([&] { return !view()->sheet(); }));

    // Each menu kind's editor, from its row.
    struct MenuPage {
        OrbikKind kind;
        const char* page;
    };
    for (const MenuPage& menuPage : {MenuPage{OrbikKind::standard, "03-menu-editor-standard"},
                                     MenuPage{OrbikKind::runningApps, "04-menu-editor-running-apps"},
                                     MenuPage{OrbikKind::appCommands, "05-menu-editor-app-commands"}}) {
        clickCentre(sidebar()->menuRow(menuOfKind(menuPage.kind).id)->selectButton());
        auto* editor = detail<MenuEditorView>();
        ASSERT_TRUE(editor) << menuPage.page;
        EXPECT_EQ(view()->shownRoute().menuId, menuOfKind(menuPage.kind).id);
        keep(QString::fromUtf8(menuPage.page));
        if (menuPage.kind == OrbikKind::appCommands) tabThroughTheCommandsWheel(*editor);
    }

    // A command set of one application, from its row.
    clickCentre(sidebar()->appRow(commandSetApp)->selectButton());
    walk->desktop.queues->drainAll();
    auto* commandSet = detail<AppSubMenuEditorView>();
    ASSERT_TRUE(commandSet);
    EXPECT_TRUE(commandSet->title()->text().contains(QStringLiteral("Editor")));
    keep("06-command-set-editor");
    // Its "Add" column, below the wheel where the columns stack.
    pages::scrollTo(commandSet->availableColumn());
    settle();
    save("06-command-set-editor-add", window()->grab().toImage());

    // The item editor of each kind of action, on the Main menu.
    clickCentre(sidebar()->menuRow(menuOfKind(OrbikKind::standard).id)->selectButton());
    struct ItemPage {
        const char* page;
        L10nKey section;
    };
    const ItemPage itemPages[] = {
        {"07-item-editor-unassigned", L10nKey::icon},
        {"08-item-editor-launch-app", L10nKey::application},
        {"09-item-editor-open-url", L10nKey::url},
        {"10-item-editor-keystroke", L10nKey::keyCombination},
        {"11-item-editor-system-action", L10nKey::actionFieldLabel},
        {"12-item-editor-snippet", L10nKey::snippetText},
    };
    for (std::size_t index = 0; index < std::size(itemPages); ++index) {
        ItemEditorView* item = openItem(index);
        ASSERT_TRUE(item) << itemPages[index].page;
        EXPECT_TRUE(item->sectionLabels().contains(localizer().text(itemPages[index].section)))
            << itemPages[index].page << ": " << item->sectionLabels().join(", ").toStdString();
        keep(QString::fromUtf8(itemPages[index].page));
        // The inspector covers the preview's toolbar: neither seen nor reached.
        auto* preview = dynamic_cast<MenuPreviewView*>(detail<MenuEditorView>()->preview());
        ASSERT_TRUE(preview);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(preview->settingsToggleButton())->state().invisible);
    }

    // Every tab of the icon picker, opened from the unassigned item's icon.
    ItemEditorView* item = openItem(0);
    ASSERT_TRUE(item);
    clickCentre(item->iconButton());
    auto* popover = window()->findChild<IconPickerPopover*>();
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->layoutDirection(), window()->layoutDirection());
    struct TabPage {
        IconPickerView::Tab tab;
        const char* page;
    };
    for (const TabPage& tabPage : {TabPage{IconPickerView::Tab::app, "13-icon-picker-application"},
                                   TabPage{IconPickerView::Tab::symbols, "14-icon-picker-symbols"},
                                   TabPage{IconPickerView::Tab::emoji, "15-icon-picker-emoji"},
                                   TabPage{IconPickerView::Tab::file, "16-icon-picker-file"},
                                   TabPage{IconPickerView::Tab::text, "17-icon-picker-text"}}) {
        clickCentre(popover->picker()->tabButton(tabPage.tab));
        EXPECT_EQ(popover->picker()->shownTab(), tabPage.tab) << tabPage.page;
        keep(QString::fromUtf8(tabPage.page), popover);
    }
    popover->close();
    ASSERT_TRUE(testing::eventually([&] { return !window()->findChild<IconPickerPopover*>(); }));
    withoutAnimation([&] { detail<MenuEditorView>()->setSelectedItemId(std::nullopt); });

    // The appearance drawer, from the preview's "Parameters" control,
    // whichever preview the editor hosts.
    QAbstractButton* parameters = pages::buttonNamed(detail<MenuEditorView>(), localizer().text(L10nKey::parameters));
    ASSERT_TRUE(parameters);
    clickCentre(parameters);
    ASSERT_TRUE(view()->drawer());
    EXPECT_TRUE(view()->drawer()->isOpen());
    EXPECT_TRUE(dynamic_cast<AppearancePanelView*>(view()->drawer()->content()));
    keep("18-appearance-drawer");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(view()->sidebar())->state().invisible)
        << "the sidebar under the drawer is reported as shown";
    state().setShowAppearancePanel(false);

    // Nothing selected: the empty detail.
    state().setSelectedMenuId(std::nullopt);
    auto* empty = detail<EmptyDetailState>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->titleLabel()->text(), localizer().text(L10nKey::selectOrCreateMenu));
    keep("19-empty-detail");

    // The warning that the tray icon cannot be seen, over the Main menu's
    // editor, which it leaves at least half of the column to.
    walk->desktop.desktopShell->hasPanelSettings = true;
    clickCentre(sidebar()->menuRow(menuOfKind(OrbikKind::standard).id)->selectButton());
    TrayIconStatus::shared().setProblem(TrayIconStatus::Problem::notPlacedBySystem);
    auto* banner = window()->findChild<TrayIconHiddenBanner*>();
    ASSERT_TRUE(banner);
    settle();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(banner->button()->isVisible());
    EXPECT_LE(2 * banner->height(), view()->detailColumn()->height());
    keep("20-hidden-icon-banner");

    // The first-run window, with its texts, its card and its button.
    PermissionsMonitor monitor{walk->desktop.permissions, walk->desktop.scheduler};
    PermissionsOnboardingWindowController onboarding{localizer(), monitor, walk->desktop.permissions,
                                                     walk->desktop.scheduler};
    onboarding.present([] {});
    ASSERT_TRUE(onboarding.window());
    EXPECT_EQ(onboarding.window()->layoutDirection(), window()->layoutDirection());
    QStringList read;
    for (auto* label : onboarding.window()->findChildren<DSLabel*>())
        if (label->isVisibleTo(onboarding.window()))
            read << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    EXPECT_TRUE(read.contains(localizer().text(L10nKey::welcomeTitle))) << read.join(" | ").toStdString();
    EXPECT_TRUE(read.contains(localizer().text(L10nKey::onboardingIntro)));
    keep("21-first-run", onboarding.window());
}

INSTANTIATE_TEST_SUITE_P(Looks, SettingsPagesTest,
                         ::testing::Values(Look{"light", AppLanguage::english, false, AppLanguage::english,
                                                testing::dejaVuSans},
                                           Look{"dark", AppLanguage::english, true, AppLanguage::english,
                                                testing::dejaVuSans},
                                           Look{"light_noto", AppLanguage::english, false, AppLanguage::english,
                                                testing::notoSans},
                                           Look{"dark_noto", AppLanguage::english, true, AppLanguage::english,
                                                testing::notoSans},
                                           Look{"arabic", AppLanguage::arabic, false},
                                           Look{"arabic_noto", AppLanguage::arabic, false, AppLanguage::arabic,
                                                testing::notoSans},
                                           Look{"arabic_after_english", AppLanguage::arabic, false,
                                                AppLanguage::english}),
                         [](const auto& info) { return std::string(info.param.name); });

// A default item whose role has no application here says so in the
// application chooser, and a user reads all of it at the window's smallest
// size in every language, with spaces between words or without: the text
// wraps onto as many lines as it needs, the chooser grows to hold them, and
// the inspector around it still fits.
class RoleWithoutApplicationTest : public SettingsPagesTest {};

TEST_P(RoleWithoutApplicationTest, TheChooserShowsAllOfItsTextAtTheSmallestWindow) {
    const struct {
        std::size_t item;
        const char* appId;
        L10nKey role;
    } roles[] = {{0, "com.apple.Safari", L10nKey::roleWebBrowser}, {1, "com.apple.Music", L10nKey::roleMusic}};
    PieConfiguration configuration = state().config();
    for (Orbik& menu : configuration.menus)
        if (menu.kind == OrbikKind::standard)
            for (const auto& role : roles) menu.items.at(role.item).action = MenuAction::launchApp(role.appId);
    state().setConfig(configuration);
    clickCentre(sidebar()->menuRow(menuOfKind(OrbikKind::standard).id)->selectButton());
    for (const auto& role : roles) {
        SCOPED_TRACE(role.appId);
        ItemEditorView* item = openItem(role.item);
        ASSERT_TRUE(item && item->applicationButton());
        ItemApplicationButton* chooser = item->applicationButton();
        const QString whole = LocalizationStore::format(localizer().text(L10nKey::noApplicationForRoleFormat),
                                                        localizer().text(role.role));
        EXPECT_EQ(chooser->shownText(), whole);
        keep(QStringLiteral("item-editor-no-application-%1").arg(QString::fromUtf8(role.appId)), item,
             window()->grab().toImage());
        // What is painted, line by line, is all of the text, inside the
        // chooser; the chevron and the stand-in icon are glyphs of the icon
        // font.
        QString painted;
        for (const testing::DrawnText& text : testing::drawnTexts(*chooser)) {
            if (pages::holdsPrivateGlyph(text.text)) continue;
            painted += text.text;
            EXPECT_TRUE(QRectF(chooser->rect()).contains(text.rect))
                << "\"" << text.text.toStdString() << "\" is drawn outside the chooser";
        }
        const auto words = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
        EXPECT_EQ(words(painted).toStdString(), words(whole).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RoleWithoutApplicationTest,
                         ::testing::Values(Look{"english", AppLanguage::english, false},
                                           Look{"german", AppLanguage::german, false},
                                           Look{"french", AppLanguage::french, false},
                                           Look{"russian", AppLanguage::russian, false},
                                           Look{"spanish", AppLanguage::spanish, false},
                                           Look{"portuguese", AppLanguage::portuguese, false},
                                           Look{"indonesian", AppLanguage::indonesian, false},
                                           Look{"hindi", AppLanguage::hindi, false},
                                           Look{"bengali", AppLanguage::bengali, false},
                                           Look{"urdu", AppLanguage::urdu, false},
                                           Look{"arabic", AppLanguage::arabic, false},
                                           Look{"japanese", AppLanguage::japanese, false},
                                           Look{"chinese", AppLanguage::chinese, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
