#include "views/settings/SettingsSidebarView.h"

#include <algorithm>
#include <utility>

#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "platform/Workspace.h"
#include "services/icons/AppIconResolver.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/AddAppCandidates.h"
#include "services/settings/SidebarListArea.h"
#include "services/settings/SidebarMenuSections.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/SymbolGlyphs.h"
#include "views/settings/SidebarAddAppRow.h"
#include "views/settings/SidebarAddDeleteBar.h"
#include "views/settings/SidebarAppRow.h"
#include "views/settings/SidebarList.h"
#include "views/settings/SidebarListKeys.h"
#include "views/settings/SidebarMenuRename.h"
#include "views/settings/SidebarMenuRow.h"
#include "views/settings/SidebarPreferencesBar.h"
#include "views/settings/SidebarRows.h"

namespace quillet {

namespace {

// The 1-point line between the two bars.
class Rule final : public QWidget {
public:
    Rule() { setFixedHeight(DS::Metrics::columnDividerWidth); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), DS::Colors::stroke(palette())); }
};

// A section's title, read out as it is shown.
void retitle(DSSectionHeader* header, const QString& title) {
    if (header->titleLabel()->text() == title) return;
    header->titleLabel()->setText(title);
    header->setAccessibleName(title);
}

}  // namespace

SettingsSidebarView::SettingsSidebarView(SidebarContext context, LocalizationStore& localizer,
                                         std::shared_ptr<const Workspace> workspace, AppIconResolver& icons,
                                         QWidget* parent)
    : SettingsPane(parent),
      context_(std::move(context)),
      localizer_(localizer),
      workspace_(std::move(workspace)),
      icons_(icons) {
    listArea_ = new QScrollArea;
    list_ = new SidebarList(*listArea_);
    addAppRow_ = new SidebarAddAppRow([this] { return addAppMenuEntries(); }, localizer_, list_);

    keys_ = new SidebarListKeys(*list_,
                                {[this] { return selection(); }, [this](const QUuid& id) { beginMenuRename(id); },
                                 [this] { deleteSelected(); }},
                                this);
    rename_ = new SidebarMenuRename({context_.config, [this] { refresh(); },
                                     [this](const QUuid& id) { return rows_->menuRow(id); },
                                     [this](const QUuid& id) { sidebarSelectMenu(id); },
                                     [this](const QUuid& id) { focusMenuRow(id); }},
                                    this);
    SidebarRows::Actions actions;
    actions.selectMenu = [this](const QUuid& id) {
        const auto index = list_->plan().indexOfMenu(id);
        const bool own = index && list_->plan().entries()[*index].section == SidebarListPlan::Section::menus;
        rename_->rowClicked(id, own);
    };
    actions.beginRename = [this](const QUuid& id) { beginMenuRename(id); };
    actions.removeMenu = [this](const QUuid& id) {
        if (context_.onRemoveMenu) context_.onRemoveMenu(id);
    };
    actions.editDraft = [this](const QString& draft) { rename_->editDraft(draft); };
    actions.submitRename = [this](const QUuid& id) { rename_->submitFrom(id); };
    actions.cancelRename = [this](const QUuid& id) { rename_->cancelFrom(id); };
    actions.renameFocusLost = [this](const QUuid& id) { rename_->fieldFocusLost(id); };
    actions.runningAppsEnabled = [this](const QUuid& id) { return bindingForRunningAppsEnabled(id); };
    actions.selectApp = [this](const QString& bundleIdentifier) { selectApp(bundleIdentifier); };
    actions.removeApp = [this](const QString& bundleIdentifier) {
        if (context_.onRemoveApp) context_.onRemoveApp(bundleIdentifier);
    };
    rows_ = std::make_unique<SidebarRows>(std::move(actions), rename_->session(), localizer_, icons_, workspace_, list_,
                                          keys_);
    rows_->holdOf = context_.holdOf;
    list_->setParts(*rows_, addAppRow_);
    list_->pinnedMenus = [this] { return pinnedMenus(); };
    list_->rowsChanged = [this] { keys_->applyTabStop(); };

    addDeleteBar_ = new SidebarAddDeleteBar(context_.onAddMenu, [this] { deleteSelected(); }, localizer_);
    preferencesBar_ = new SidebarPreferencesBar([this] { openPreferences(); }, localizer_);
    barBlock_ = new QWidget;
    auto* bars = new QVBoxLayout(barBlock_);
    bars->setContentsMargins(0, 0, 0, DS::Metrics::spacingL);
    bars->setSpacing(0);
    bars->addWidget(addDeleteBar_);
    bars->addSpacing(DS::Metrics::spacingL);
    bars->addWidget(new Rule);
    bars->addSpacing(DS::Metrics::spacingL);
    bars->addWidget(preferencesBar_);
    barBlock_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout(this);
    // The list's height follows the sidebar's, never the other way round.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(listArea_);
    column->addStretch(1);
    column->addWidget(barBlock_);

    connect(&localizer_, &LocalizationStore::languageChanged, this, &SettingsSidebarView::refresh);
    refresh();
}

SettingsSidebarView::~SettingsSidebarView() {
    // The rows go while what their actions reach is still there.
    delete listArea_;
}

SidebarSelection SettingsSidebarView::selection() const {
    return {context_.selectedMenuId.get(), context_.selectedAppId.get(),
            context_.showingPreferencesPane.get()};
}

const std::optional<QUuid>& SettingsSidebarView::hoveredMenuId() const { return rows_->hoveredMenuId(); }

const MenuRenameSession& SettingsSidebarView::rename() const { return rename_->session(); }

bool SettingsSidebarView::renameFieldFocused() const { return rename_->fieldFocused(); }

void SettingsSidebarView::refresh() {
    // A row's action may change the state while the rows are being brought
    // up to date; the new state is then shown once this pass is done.
    if (refreshing_) {
        refreshAgain_ = true;
        return;
    }
    refreshing_ = true;
    do {
        refreshAgain_ = false;
        rebuild();
    } while (refreshAgain_);
    refreshing_ = false;
}

void SettingsSidebarView::rebuild() {
    // A choice of a menu changes nothing of the configuration; with
    // thousands of menus, going through them all takes longer than a frame,
    // and is done for another configuration only.
    const std::optional<std::uint64_t> revision =
        context_.configRevision ? std::optional(context_.configRevision()) : std::nullopt;
    bool newConfig = false;
    if (!config_ || !revision || revision != configRevision_) {
        std::shared_ptr<const PieConfiguration> config = context_.config.get();
        newConfig = config != config_;
        config_ = std::move(config);
    }
    configRevision_ = revision;
    const SidebarSelection selected = selection();
    if (newConfig) {
        // Only the built-in menus have a switch, and they are few.
        runningAppsMenuEnabled_.clear();
        for (const Orbik& menu : config_->menus)
            if (menu.kind != OrbikKind::standard) runningAppsMenuEnabled_.emplace(menu.id, menu.runningAppsMenuEnabled);
        const SidebarMenuSections sections = SidebarMenuSections::of(config_->menus);
        const auto idsOf = [](const std::vector<const Orbik*>& menus) {
            std::vector<QUuid> ids;
            ids.reserve(menus.size());
            for (const Orbik* menu : menus) ids.push_back(menu->id);
            return ids;
        };
        ownMenuIds_ = idsOf(sections.standard);
        builtInMenus_ = sections.builtIn;
    }
    retitle(menusHeader(), localizer_.text(L10nKey::sectionMenus));
    retitle(builtInHeader(), localizer_.text(L10nKey::sectionBuiltIn));
    retitle(appsHeader(), localizer_.text(L10nKey::sectionApps));
    rows_->update(*config_, selected, builtInMenus_, newConfig);
    std::vector<QUuid> builtInIds;
    for (const Orbik* menu : builtInMenus_) builtInIds.push_back(menu->id);
    list_->setEntries(ownMenuIds_, builtInIds, rows_->appKeys());
    addAppRow_->refresh();
    addDeleteBar_->refresh(selected.canDelete(config_->menus));
    preferencesBar_->refresh(selected.showingPreferencesPane);
    keys_->applyTabStop();
    updateListHeight();
    followSelection(selected);
}

void SettingsSidebarView::followSelection(const SidebarSelection& selected) {
    // Whatever selected it (New menu, the empty state's, an import, an
    // application chosen, a deletion), the selection's row comes into view,
    // as a row the keys move to does: with thousands of menus it would
    // otherwise be selected far out of sight. The preferences, shown outside
    // the list, leave it where it stands.
    SelectionTarget target;
    std::optional<std::size_t> index;
    if (selected.selectedAppId) {
        target = selected.selectedAppId->toLower();
        index = list_->plan().indexOfApp(std::get<QString>(target));
    } else if (selected.selectedMenuId) {
        target = *selected.selectedMenuId;
        index = list_->plan().indexOfMenu(*selected.selectedMenuId);
    }
    const bool first = !followed_;
    const bool moved = followed_ != target;
    followed_ = target;
    // The first time the list is not laid out yet, and starts at its top. A
    // row chosen on itself stays where the user sees it, as do the rows
    // the choice passes through on its way (the application let go before
    // the menu is taken): the keys that choose bring their row into view
    // themselves.
    if (first || !moved || !index || choosingOnRow_) return;
    list_->bringIntoView(*index);
}

std::vector<QUuid> SettingsSidebarView::pinnedMenus() const {
    // The Tab stop, the row with the focus and the one renamed stay made
    // when they leave the view, so that the keyboard and the field keep
    // their place.
    std::vector<QUuid> pinned;
    if (const auto stop = keys_->tabStop(); stop && list_->plan().entries()[*stop].kind == SidebarListPlan::Entry::Kind::menu)
        pinned.push_back(list_->plan().entries()[*stop].menuId);
    if (const auto focused = keys_->focusedMenu()) pinned.push_back(*focused);
    if (const auto renamed = rename_->session().menuId()) pinned.push_back(*renamed);
    return pinned;
}

void SettingsSidebarView::focusMenuRow(const QUuid& menuId) {
    if (const auto index = list_->plan().indexOfMenu(menuId)) keys_->focusRow(*index);
}

void SettingsSidebarView::sidebarSelectMenu(const QUuid& menuId) {
    const QScopedValueRollback choosing(choosingOnRow_, true);
    if (rename_->session().isActive()) rename_->commit();
    context_.showingPreferencesPane.set(false);
    context_.selectedAppId.set(std::nullopt);
    context_.selectedMenuId.set(menuId);
}

void SettingsSidebarView::selectApp(const QString& bundleIdentifier) {
    const QScopedValueRollback choosing(choosingOnRow_, true);
    if (rename_->session().isActive()) rename_->commit();
    context_.showAppearancePanel.set(false);
    context_.showingPreferencesPane.set(false);
    context_.selectedAppId.set(bundleIdentifier);
}

void SettingsSidebarView::openPreferences() {
    context_.showAppearancePanel.set(false);
    context_.showingPreferencesPane.set(true);
}

void SettingsSidebarView::deleteSelected() {
    const auto target = selection().deleteTarget();
    if (const auto* app = std::get_if<SidebarSelection::RemoveApp>(&target)) {
        if (context_.onRemoveApp) context_.onRemoveApp(app->bundleIdentifier);
    } else if (const auto* menu = std::get_if<SidebarSelection::RemoveMenu>(&target)) {
        if (context_.onRemoveMenu) context_.onRemoveMenu(menu->menuId);
    }
}

void SettingsSidebarView::beginMenuRename(const QUuid& menuId) { rename_->begin(menuId); }

Binding<bool> SettingsSidebarView::bindingForRunningAppsEnabled(const QUuid& menuId) {
    // Read as the last refresh found it, which every change goes through: a
    // read of the whole configuration for one switch took longer than a
    // frame with thousands of menus.
    return {[this, menuId] {
                const auto found = runningAppsMenuEnabled_.find(menuId);
                return found == runningAppsMenuEnabled_.end() || found->second;
            },
            [this, menuId](const bool& enabled) {
                PieConfiguration config = *context_.config.get();
                for (Orbik& menu : config.menus) {
                    if (menu.id != menuId) continue;
                    menu.runningAppsMenuEnabled = enabled;
                    context_.config.set(std::make_shared<const PieConfiguration>(std::move(config)));
                    return;
                }
            }};
}

std::vector<PullDownMenuEntry> SettingsSidebarView::addAppMenuEntries() {
    std::vector<PullDownMenuEntry> entries;
    if (workspace_) {
        const auto candidates = AddAppCandidates::eligible(workspace_->runningApplications(),
                                                           workspace_->ownAppId(), *context_.config.get());
        for (const RunningApplication& app : candidates) {
            const QString bundleIdentifier = *app.bundleIdentifier;
            QIcon image;
            if (const auto icon = icons_.icon(bundleIdentifier)) image = QIcon(icon->pixmap(QSize(16, 16)));
            entries.push_back({AddAppCandidates::title(app), image, [onAddApp = context_.onAddApp, bundleIdentifier] {
                                   if (onAddApp) onAddApp(bundleIdentifier);
                               }});
        }
    }
    if (!entries.empty()) entries.push_back({});
    entries.push_back({localizer_.text(L10nKey::chooseFromApplications),
                       SymbolGlyphs::icon(u"folder", 16, SystemColors::secondaryLabel(palette())),
                       [onChooseApp = context_.onChooseApp] {
                           if (onChooseApp) onChooseApp();
                       }});
    return entries;
}

DSSectionHeader* SettingsSidebarView::menusHeader() const { return list_->header(SidebarListPlan::Section::menus); }

DSSectionHeader* SettingsSidebarView::builtInHeader() const { return list_->header(SidebarListPlan::Section::builtIn); }

DSSectionHeader* SettingsSidebarView::appsHeader() const { return list_->header(SidebarListPlan::Section::apps); }

std::vector<SidebarMenuRow*> SettingsSidebarView::standardMenuRows() const {
    return list_->menuRows(SidebarListPlan::Section::menus);
}

std::vector<SidebarMenuRow*> SettingsSidebarView::builtInMenuRows() const {
    return list_->menuRows(SidebarListPlan::Section::builtIn);
}

SidebarMenuRow* SettingsSidebarView::menuRow(const QUuid& menuId) const { return rows_->menuRow(menuId); }

SidebarAppRow* SettingsSidebarView::appRow(const QString& bundleIdentifier) const {
    return rows_->appRow(bundleIdentifier.toLower());
}

std::vector<SidebarAppRow*> SettingsSidebarView::appRows() const { return rows_->appRowsInOrder(); }

QSize SettingsSidebarView::minimumSizeHint() const {
    return {barBlock_->minimumSizeHint().width(),
            int(SidebarListArea::barBlockHeight + SidebarListArea::minimumHeight)};
}

void SettingsSidebarView::resizeEvent(QResizeEvent* event) {
    SettingsPane::resizeEvent(event);
    updateListHeight();
}

void SettingsSidebarView::updateListHeight() {
    // The plan's height includes the list's insets.
    const int wanted = int(SidebarListArea::height(height(), list_->plan().height()));
    if (listArea_->minimumHeight() != wanted || listArea_->maximumHeight() != wanted) listArea_->setFixedHeight(wanted);
}

}  // namespace quillet
