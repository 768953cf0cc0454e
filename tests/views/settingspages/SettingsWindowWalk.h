#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include "extensions/WithoutAnimation.h"
#include "platform/fake/FakeDesktop.h"
#include "services/config/ConfigManager.h"
#include "services/editors/MenuItemOperations.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/SettingsState.h"
#include "services/shell/AppLaunchState.h"
#include "support/Eventually.h"
#include "support/FakeSettingsFileDialogs.h"
#include "views/editors/IconPickerPopover.h"
#include "views/editors/IconPickerView.h"
#include "views/editors/PickerButtons.h"
#include "views/settings/AppearanceDrawerLayer.h"
#include "views/editors/ItemEditorView.h"
#include "views/editors/ItemIconButton.h"
#include "views/editors/MenuEditorView.h"
#include "views/settings/SettingsSidebarView.h"
#include "views/settings/SettingsView.h"
#include "views/settings/SettingsWindowController.h"
#include "views/settings/SettingsWindowGeometry.h"

// The real settings window over a configuration that shows every kind of
// page, on the fake desktop, for the tests that walk its pages.
namespace quillet::pages {

inline const QString commandSetApp = QStringLiteral("org.example.Editor");
inline constexpr std::int32_t commandSetPid = 42;

// The Main menu with one item of every kind, a command set for a running
// application, and the built-in menus as they come.
inline PieConfiguration walkedConfiguration(AppLanguage language) {
    PieConfiguration configuration = PieConfiguration::defaultConfig();
    configuration.language = language;
    struct Entry {
        const char* title;
        const char* icon;
        MenuAction action;
    };
    const Entry entries[] = {
        {"Nothing yet", "questionmark", MenuAction::unassigned()},
        {"Terminal", "terminal", MenuAction::launchApp("org.example.Terminal")},
        {"Example", "globe", MenuAction::openURL("https://example.org")},
        {"New tab", "plus.square", MenuAction::keystroke(17, 0x100000 | 0x20000)},
        {"Overview", "rectangle.3.group", MenuAction::systemShortcut(SystemActionKind::windowOverview)},
        {"Signature", "text.quote", MenuAction::snippet("Kind regards,\nQuillet")},
    };
    for (Orbik& menu : configuration.menus) {
        if (menu.kind != OrbikKind::standard) continue;
        menu.items.clear();
        std::int64_t sector = 0;
        for (const Entry& entry : entries) {
            OrbikItem item;
            item.title = QString::fromUtf8(entry.title);
            item.icon = QString::fromUtf8(entry.icon);
            item.action = entry.action;
            item.sectorIndex = sector;
            item.color = OrbikItem::sectorPaletteColor(sector++);
            menu.items.push_back(item);
        }
        // Two items as the hub adds them, which a screen reader tells apart.
        QRandomGenerator symbols(1);
        for (int added = 0; added < 2; ++added)
            menu = MenuItemOperations::withItemAdded(menu, LocalizationStore::text(L10nKey::newItem, language), symbols);
        break;
    }
    // A set with entries, so that its editor shows the wheel.
    std::vector<AppSubMenuEntry> commands;
    for (auto kind : {AppSubMenuEntry::Kind::tileLeft, AppSubMenuEntry::Kind::tileRight,
                      AppSubMenuEntry::Kind::quitApp}) {
        AppSubMenuEntry entry;
        entry.kind = kind;
        commands.push_back(entry);
    }
    AppSubMenuEntry save;
    save.menuPath = {QStringLiteral("File"), QStringLiteral("Save")};
    save.shortcutCharacter = QStringLiteral("s");
    commands.push_back(save);
    configuration.appSubMenus.push_back(AppSubMenu{commandSetApp, commands, std::nullopt});
    return configuration;
}

// The window, open at its size on the smallest screen it fits (700 × 560),
// the command set's application running with a menu bar to read.
class SettingsWindowWalk {
public:
    explicit SettingsWindowWalk(AppLanguage language) {
        AppLaunchState::settings().clear();
        desktop.install();
        desktop.accessibility->setMenuBar(
            commandSetPid, {{"File", {{.title = "New", .cmdChar = "n"}, {.title = "Save", .cmdChar = "s"}}},
                            {"Edit", {{.title = "Undo", .cmdChar = "z"}}}});
        desktop.workspace->launch(commandSetApp, commandSetPid, "Editor");
        {
            ConfigManager seed(folder.path(), clock());
            seed.save(walkedConfiguration(language));
        }
        config = std::make_unique<ConfigManager>(folder.path(), clock());
        localizer = std::make_unique<LocalizationStore>(config->configuration().language);
        localizer->follow(*config);
        dialogs->exportPath = folder.filePath("orbik-settings.json");
        controller = std::make_unique<SettingsWindowController>(*localizer, *config, desktop.scheduler,
                                                                [this](QWidget*) { return dialogs; });
        controller->show();
        desktop.scheduler->runPending();
        window()->setFixedSize(SettingsWindowGeometry::fixedContentSize(QRectF(0, 0, 700, 560)).toSize());
        view()->setReduceMotion(true);
        QApplication::setActiveWindow(window());
    }

    std::function<double()> clock() const {
        return [scheduler = desktop.scheduler] { return scheduler->now(); };
    }
    QWidget* window() const { return controller->window(); }
    SettingsView* view() const { return controller->view(); }
    SettingsState& state() const { return view()->state(); }
    SettingsSidebarView* sidebar() const { return dynamic_cast<SettingsSidebarView*>(view()->sidebar()); }
    template <typename Pane>
    Pane* detail() const {
        return dynamic_cast<Pane*>(view()->detail());
    }
    const Orbik& menuOfKind(OrbikKind kind) const {
        for (const Orbik& menu : state().config().menus)
            if (menu.kind == kind) return menu;
        throw std::logic_error("no such menu");
    }

    // Lets the clock's pending work and Qt's posted layouts run until where
    // every widget under `shown` lies, and whether it shows, stops changing
    // over a few turns of the event loop: a scroll area fits what it holds
    // on a turn of its own.
    bool settle(QWidget* shown = nullptr) {
        QWidget* subject = shown ? shown : window();
        const auto places = [subject] {
            std::vector<std::pair<QRect, bool>> found;
            for (const QWidget* widget : subject->findChildren<QWidget*>())
                found.emplace_back(widget->geometry(), widget->isVisibleTo(subject));
            return found;
        };
        int stillTurns = 0;
        return testing::eventually([&] {
            const auto placedBefore = places();
            desktop.scheduler->runPending();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            stillTurns = places() == placedBefore ? stillTurns + 1 : 0;
            return stillTurns == 3;
        });
    }

    // Selects item `index` of the Main menu, whose editor shows, as a click
    // on its sector does.
    ItemEditorView* openItem(std::size_t index) {
        auto* editor = detail<MenuEditorView>();
        if (!editor) return nullptr;
        const QUuid id = menuOfKind(OrbikKind::standard).items.at(index).id;
        withoutAnimation([&] { editor->setSelectedItemId(id); });
        settle();
        return editor->itemEditor();
    }

    // Shows the menu of `kind` in the detail column, as its row does.
    void showMenuOfKind(OrbikKind kind) { state().setSelectedMenuId(menuOfKind(kind).id); }
    // Shows item `index` of the Main menu in its editor.
    ItemEditorView* showItem(std::size_t index) {
        showMenuOfKind(OrbikKind::standard);
        settle();
        return openItem(index);
    }

    FakeDesktop desktop;
    QTemporaryDir folder;
    std::unique_ptr<ConfigManager> config;
    std::unique_ptr<LocalizationStore> localizer;
    std::shared_ptr<testing::FakeSettingsFileDialogs> dialogs = std::make_shared<testing::FakeSettingsFileDialogs>();
    std::unique_ptr<SettingsWindowController> controller;
};

// A page a user reaches, as the state that shows it.
struct Page {
    const char* name;
    std::function<void(SettingsWindowWalk&)> show;
    // The part of the window that is the page's own (the whole window for
    // the first, which shows the sidebar too), or the popover it is.
    std::function<QWidget*(SettingsWindowWalk&)> root;
};

inline void PrintTo(const Page& page, std::ostream* out) { *out << page.name; }

// Every page: the preferences, the editor of each kind of menu and of the
// command set, a menu's name edited in the sidebar, the item editor of each kind of action, the appearance
// drawer and each tab of the icon picker.
inline const std::vector<Page>& walkedPages() {
    using Walk = SettingsWindowWalk;
    const auto detailColumn = [](Walk& walk) { return walk.view()->detailColumn(); };
    const auto itemEditor = [](Walk& walk) -> QWidget* {
        auto* editor = walk.detail<MenuEditorView>();
        return editor ? editor->itemEditor() : nullptr;
    };
    static std::vector<Page> pages{
        {"preferences", [](Walk& walk) { walk.state().setShowingPreferencesPane(true); },
         [](Walk& walk) { return walk.window(); }},
        {"standard_menu", [](Walk& walk) { walk.showMenuOfKind(OrbikKind::standard); }, detailColumn},
        {"menu_rename",
         [](Walk& walk) {
             walk.showMenuOfKind(OrbikKind::standard);
             walk.settle();
             walk.sidebar()->beginMenuRename(walk.menuOfKind(OrbikKind::standard).id);
         },
         [](Walk& walk) { return walk.view()->sidebar(); }},
        {"running_apps_menu", [](Walk& walk) { walk.showMenuOfKind(OrbikKind::runningApps); }, detailColumn},
        {"app_commands_menu", [](Walk& walk) { walk.showMenuOfKind(OrbikKind::appCommands); }, detailColumn},
        {"command_set",
         [](Walk& walk) {
             walk.state().setSelectedAppId(commandSetApp);
             walk.desktop.queues->drainAll();
         },
         detailColumn},
        {"unassigned_item", [](Walk& walk) { walk.showItem(0); }, itemEditor},
        {"application_item", [](Walk& walk) { walk.showItem(1); }, itemEditor},
        {"url_item", [](Walk& walk) { walk.showItem(2); }, itemEditor},
        {"keystroke_item", [](Walk& walk) { walk.showItem(3); }, itemEditor},
        {"system_action_item", [](Walk& walk) { walk.showItem(4); }, itemEditor},
        {"snippet_item", [](Walk& walk) { walk.showItem(5); }, itemEditor},
        {"appearance_drawer",
         [](Walk& walk) {
             walk.showMenuOfKind(OrbikKind::standard);
             walk.state().setShowAppearancePanel(true);
         },
         [](Walk& walk) -> QWidget* { return walk.view()->drawer() ? walk.view()->drawer()->content() : nullptr; }},
    };
    // Each tab of the icon picker, opened from an item's icon: the
    // application's from the item that launches one.
    struct PickerTab {
        const char* name;
        std::size_t item;
        IconPickerView::Tab tab;
    };
    static const bool pickerTabsAdded = [] {
        for (const PickerTab& shown : {PickerTab{"icon_picker_application", 1, IconPickerView::Tab::app},
                                       PickerTab{"icon_picker_symbols", 0, IconPickerView::Tab::symbols},
                                       PickerTab{"icon_picker_emoji", 0, IconPickerView::Tab::emoji},
                                       PickerTab{"icon_picker_file", 0, IconPickerView::Tab::file},
                                       PickerTab{"icon_picker_text", 0, IconPickerView::Tab::text}}) {
            pages.push_back({shown.name,
                             [shown](Walk& walk) {
                                 walk.showItem(shown.item)->iconButton()->click();
                                 if (auto* popover = walk.window()->findChild<IconPickerPopover*>())
                                     popover->picker()->tabButton(shown.tab)->click();
                             },
                             [](Walk& walk) -> QWidget* { return walk.window()->findChild<IconPickerPopover*>(); }});
        }
        return true;
    }();
    Q_UNUSED(pickerTabsAdded);
    return pages;
}

}  // namespace quillet::pages
