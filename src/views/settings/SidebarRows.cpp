/*
 * Keeps the widgets of the sidebar's list in step with the configuration, in maps keyed by menu id
 * or application key. An update refreshes the id index if the configuration is new, drops rows
 * that no longer fit, makes the missing built-in and application rows, and then styles what is
 * left; rows of the user's own menus are made and released on request between updates. The widgets
 * belong to the list as their Qt parent and the maps hold plain pointers, so a row leaves its map
 * in the same step that schedules its deletion. Row callbacks hold an id or key by value, never a
 * pointer into the configuration.
 */
#include "views/settings/SidebarRows.h"

#include <set>

#include <QAbstractButton>
#include <QApplication>

#include "platform/Workspace.h"
#include "services/actions/AppDescriptorResolver.h"
#include "services/actions/ApplicationNamesakes.h"
#include "services/icons/AppIconResolver.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/MenuRenameSession.h"
#include "views/design/DSPlainButton.h"
#include "views/settings/SidebarAppRow.h"

namespace quillet {

namespace {

// The fixed titles of the built-in menus; their stored names never show.
std::optional<QString> builtInMenuTitle(const Orbik& menu, const LocalizationStore& localizer) {
    switch (menu.kind) {
    case OrbikKind::runningApps:
        return localizer.text(L10nKey::activeAppsMenuName);
    case OrbikKind::appCommands:
        return localizer.text(L10nKey::appCommandsMenuName);
    case OrbikKind::standard:
        break;
    }
    return std::nullopt;
}

}  // namespace

SidebarRows::SidebarRows(Actions actions, const MenuRenameSession& rename, LocalizationStore& localizer,
                         AppIconResolver& icons, std::shared_ptr<const Workspace> workspace, QWidget* list,
                         QObject* buttonFilter)
    : actions_(std::move(actions)),
      rename_(rename),
      localizer_(localizer),
      icons_(icons),
      workspace_(std::move(workspace)),
      list_(list),
      buttonFilter_(buttonFilter) {}

void SidebarRows::update(const PieConfiguration& config, const SidebarSelection& selection,
                         const std::vector<const Orbik*>& builtInMenus, bool newConfig) {
    // The configuration and its index come first, as every menu lookup below goes through both.
    config_ = &config;
    selection_ = selection;
    // The index holds positions in `config.menus`, so passing false after the menus were added to,
    // removed or reordered would make ids lead to the wrong menu. Should two menus share an id,
    // the later one wins.
    if (newConfig) {
        menuIndex_.clear();
        menuIndex_.reserve(qsizetype(config.menus.size()));
        for (std::size_t i = 0; i < config.menus.size(); ++i) menuIndex_.insert(config.menus[i].id, i);
    }
    // A removed menu leaves no hover behind.
    if (hoveredMenuId_ && !menuIndex_.contains(*hoveredMenuId_)) hoveredMenuId_.reset();

    // A row whose menu is gone, or is now of the other kind, goes.
    for (auto* rows : {&ownRows_, &builtInRows_}) {
        for (auto it = rows->begin(); it != rows->end();) {
            const Orbik* listed = menu(it->first);
            // The kind a row was made with decided whether it got a switch, so a change of kind
            // needs a new row, not just a new look. A built-in one is made again just below, an
            // own one when makeOwnRow is next called.
            if (listed && listed->kind == it->second->kind()) {
                ++it;
                continue;
            }
            discard(it->second);
            it = rows->erase(it);
        }
    }
    // Each menu passed here must also be listed in `config`, because the styling below
    // dereferences what menu() finds for every row.
    for (const Orbik* builtIn : builtInMenus)
        if (!builtInRows_.count(builtIn->id)) builtInRows_.emplace(builtIn->id, makeMenuRow(*builtIn));
    for (auto* rows : {&ownRows_, &builtInRows_}) {
        for (const auto& [id, row] : *rows) {
            row->apply(lookOf(*menu(id)));
            showStyled(row);
        }
    }
    // Before the styling, which reads the stored identifier and name from the entries this brings
    // up to date.
    syncAppRows(config.appSubMenus);
    for (const auto& [key, entry] : appRows_) {
        styleAppRow(key, entry);
        showStyled(entry.row);
    }
}

const Orbik* SidebarRows::menu(const QUuid& menuId) const {
    // The pointer leads into the configuration of the last update and must not be kept past the
    // next one. Before the first update the index is empty, so the null `config_` is not touched.
    const auto found = menuIndex_.constFind(menuId);
    return found == menuIndex_.constEnd() ? nullptr : &config_->menus[*found];
}

SidebarMenuRow::Look SidebarRows::lookOf(const Orbik& menu) const {
    SidebarMenuRow::Look look;
    look.title = builtInMenuTitle(menu, localizer_).value_or(menu.name);
    // Without a hotkey the glyphs, the text and the note all stay empty, and nobody is asked who
    // holds it.
    if (menu.hotkey.isAssigned()) {
        look.hotkeyGlyphs = menu.hotkey.glyphString();
        look.hotkeyText = menu.hotkey.displayString(localizer_.language());
        if (const auto hold = holdOf ? holdOf(menu.hotkey) : std::nullopt) {
            look.hotkeyNote = localizer_.text(L10nKey::triggerHeldElsewhereShort);
            look.hotkeyNoteDetail = localizer_.text(HeldTriggers::noteOf(*hold));
        }
    }
    look.iconColorHex = menu.globalSidebarIconColorHex;
    look.selected = selection_.highlightedMenuId() == menu.id;
    // An empty optional equals no id, so with nothing hovered no row matches.
    look.hovered = hoveredMenuId_ == menu.id;
    if (rename_.menuId() == menu.id) look.renameDraft = rename_.draft();
    return look;
}

std::optional<SidebarMenuRow::Look> SidebarRows::lookOf(const QUuid& menuId) const {
    const Orbik* listed = menu(menuId);
    return listed ? std::optional(lookOf(*listed)) : std::nullopt;
}

SidebarMenuRow* SidebarRows::makeOwnRow(const QUuid& menuId) {
    // This looks in both maps, so the id of a built-in menu returns its row too. A row already
    // made comes back as it is, without being styled again.
    if (SidebarMenuRow* made = menuRow(menuId)) return made;
    const Orbik* listed = menu(menuId);
    if (!listed || listed->kind != OrbikKind::standard) return nullptr;
    SidebarMenuRow* row = ownRows_.emplace(menuId, makeMenuRow(*listed)).first->second;
    row->apply(lookOf(*listed));
    showStyled(row);
    return row;
}

void SidebarRows::releaseOwnRow(const QUuid& menuId) {
    // Only the own rows are searched: a built-in menu's id, or one whose row was never made,
    // changes nothing.
    const auto found = ownRows_.find(menuId);
    if (found == ownRows_.end()) return;
    // The pointer leaves no hover on a row it will not see leave.
    if (hoveredMenuId_ == menuId) hoveredMenuId_.reset();
    discard(found->second);
    ownRows_.erase(found);
}

std::vector<QUuid> SidebarRows::ownRowsMade() const {
    std::vector<QUuid> made;
    for (const auto& [id, row] : ownRows_) made.push_back(id);
    return made;
}

SidebarMenuRow* SidebarRows::menuRow(const QUuid& menuId) const {
    // Null here means that no row is made, not that the menu is unlisted; callers have to expect
    // it for own menus out of view.
    for (const auto* rows : {&ownRows_, &builtInRows_})
        if (const auto found = rows->find(menuId); found != rows->end()) return found->second;
    return nullptr;
}

SidebarAppRow* SidebarRows::appRow(const QString& key) const {
    const auto found = appRows_.find(key);
    return found == appRows_.end() ? nullptr : found->second.row;
}

std::optional<QString> SidebarRows::keyOf(const SidebarAppRow* row) const {
    for (const auto& [key, entry] : appRows_)
        if (entry.row == row) return key;
    return std::nullopt;
}

std::vector<SidebarAppRow*> SidebarRows::appRowsInOrder() const {
    std::vector<SidebarAppRow*> rows;
    // at() throws for a key without a row; syncAppRows() prevents that by filling the keys and the
    // rows in one pass.
    for (const QString& key : appKeys_) rows.push_back(appRows_.at(key).row);
    return rows;
}

SidebarMenuRow* SidebarRows::makeMenuRow(const Orbik& menu) {
    const QUuid id = menu.id;
    // Ties an action to this row's menu. Both are copied into the closure, because `menu` is a
    // reference into a configuration that may be replaced while the row lives on. An action that
    // was not supplied becomes one that does nothing.
    const auto withId = [id](const std::function<void(const QUuid&)>& action) {
        return [action, id] {
            if (action) action(id);
        };
    };
    SidebarMenuRow::Actions actions;
    actions.select = withId(actions_.selectMenu);
    actions.beginRename = withId(actions_.beginRename);
    // The hover goes through this object instead of straight to the row, so that a single id says
    // which row is hovered. This object therefore has to be there for as long as its rows can
    // report.
    actions.hover = [this, id](bool hovered) { setHoveredMenu(hovered ? std::optional(id) : std::nullopt); };
    actions.remove = withId(actions_.removeMenu);
    actions.editDraft = actions_.editDraft;
    actions.submitRename = withId(actions_.submitRename);
    actions.cancelRename = withId(actions_.cancelRename);
    actions.renameFocusLost = withId(actions_.renameFocusLost);
    // Own menus get an empty binding, and so do built-in ones when no source for the switch was
    // supplied.
    Binding<bool> enabled = menu.kind == OrbikKind::standard || !actions_.runningAppsEnabled
                                ? Binding<bool>{}
                                : actions_.runningAppsEnabled(id);
    auto* row = new SidebarMenuRow(menu, std::move(enabled), std::move(actions), localizer_, list_);
    prepare(row, row->selectButton());
    return row;
}

SidebarAppRow* SidebarRows::makeAppRow(const QString& key) {
    SidebarAppRow::Actions actions;
    // The identifier is looked up at the click, not captured: the key is in lower case, so the
    // stored spelling can change from "Org.Demo" to "org.demo" while the same row stays.
    actions.select = [this, key] {
        const auto found = appRows_.find(key);
        if (found != appRows_.end() && actions_.selectApp) actions_.selectApp(found->second.bundleIdentifier);
    };
    actions.hover = [this, key](bool hovered) { setHoveredApp(hovered ? std::optional(key) : std::nullopt); };
    actions.remove = [this, key] {
        const auto found = appRows_.find(key);
        if (found != appRows_.end() && actions_.removeApp) actions_.removeApp(found->second.bundleIdentifier);
    };
    auto* row = new SidebarAppRow(std::move(actions), localizer_, list_);
    prepare(row, row->selectButton());
    return row;
}

void SidebarRows::prepare(QWidget* row, QAbstractButton* button) {
    button->installEventFilter(buttonFilter_);
    // A click focuses the row, as in any list, so that the keys act on the
    // row just clicked; which row Tab stops at, the list's keys say.
    button->setFocusPolicy(Qt::ClickFocus);
    // Above the list, where nothing is drawn, until the list puts it in its
    // place: at the list's top it would have the rows in view painted again.
    row->move(0, -row->sizeHint().height());
}

// Styled before it shows: each part shown inside a row in view has the
// window look again for what lies under the pointer.
void SidebarRows::showStyled(QWidget* row) {
    // isHidden() is about the row itself: one already shown inside a list that is hidden does not
    // count as hidden, so it is not shown a second time.
    if (row->isHidden()) row->show();
}

void SidebarRows::syncAppRows(const std::vector<AppSubMenu>& sets) {
    appKeys_.clear();
    std::set<QString> keys;
    // Read once, when a row is made: what can be added, by the pull-down
    // and the chooser.
    std::optional<ApplicationNamesakes> namesakes;
    for (const AppSubMenu& set : sets) {
        // For "Org.Demo" followed by "org.demo" the first key is "org.demo" and the second the
        // same with one U+001F added; a third would get two. Which set has the plain key thus
        // depends on the stored order.
        QString key = set.bundleIdentifier.toLower();
        // Two sets differing only in case would share an identity; the
        // second gets one of its own.
        while (keys.count(key)) key += QChar(0x1F);
        keys.insert(key);
        appKeys_.push_back(key);
        auto found = appRows_.find(key);
        if (found == appRows_.end()) {
            // The name and the identifier beside it are worked out only when the row is made, and
            // then stay as they are for as long as the row does.
            const QString name = workspace_ ? AppDescriptorResolver::displayName(set.bundleIdentifier, *workspace_)
                                            : set.bundleIdentifier;
            if (!namesakes && workspace_)
                namesakes = ApplicationNamesakes::on(*workspace_, ApplicationChoices::Offer::installedAndRunning);
            const auto idBeside = namesakes ? namesakes->idBeside(set.bundleIdentifier, name) : std::nullopt;
            found = appRows_.emplace(key, AppRowEntry{makeAppRow(key), set.bundleIdentifier, name, idBeside}).first;
        }
        // Done for rows found as well as for new ones, since a key found in lower case may now
        // stand for another spelling.
        found->second.bundleIdentifier = set.bundleIdentifier;
    }
    // A second pass, because only once all sets are read is it known which keys are no longer
    // used.
    for (auto it = appRows_.begin(); it != appRows_.end();) {
        if (keys.count(it->first)) {
            ++it;
            continue;
        }
        if (hoveredAppId_ == it->first) hoveredAppId_.reset();
        discard(it->second.row);
        it = appRows_.erase(it);
    }
}

void SidebarRows::styleAppRow(const QString& key, const AppRowEntry& entry) {
    // Looked up by the stored spelling, not by the key, which may carry added characters; with no
    // set found the count shown is 0.
    const auto set = config_->appSubMenu(entry.bundleIdentifier);
    SidebarAppRow::Look look;
    look.name = ApplicationNamesakes::nameWithId(entry.name, entry.idBeside, localizer_.language());
    look.commandCount = LocalizationStore::format(localizer_.text(L10nKey::commandsCountFormat),
                                                  QString::number(set ? set->entries.size() : 0));
    look.icon = icons_.icon(entry.bundleIdentifier);
    look.selected = selection_.isAppSelected(entry.bundleIdentifier);
    look.hovered = hoveredAppId_ == key;
    entry.row->apply(look);
}

void SidebarRows::discard(QWidget* row) {
    // A rename field inside gives up its focus first (and so ends its edit),
    // instead of handing the focus on to the next field of the window.
    if (QWidget* focused = QApplication::focusWidget(); focused && row->isAncestorOf(focused)) focused->clearFocus();
    // Hidden at once, so that the row is out of sight and takes no height in the meantime.
    row->hide();
    // Later: the row may be the one whose event is being handled.
    row->deleteLater();
}

void SidebarRows::setHoveredMenu(const std::optional<QUuid>& menuId) {
    // Repeated reports of the same hover end here, without touching a row.
    if (hoveredMenuId_ == menuId) return;
    // The row left may have been discarded since, so it is looked up by id again and skipped if it
    // is gone.
    if (SidebarMenuRow* left = hoveredMenuId_ ? menuRow(*hoveredMenuId_) : nullptr) left->setHovered(false);
    hoveredMenuId_ = menuId;
    if (SidebarMenuRow* entered = menuId ? menuRow(*menuId) : nullptr) entered->setHovered(true);
}

void SidebarRows::setHoveredApp(const std::optional<QString>& key) {
    if (hoveredAppId_ == key) return;
    if (SidebarAppRow* left = hoveredAppId_ ? appRow(*hoveredAppId_) : nullptr) left->setHovered(false);
    hoveredAppId_ = key;
    if (SidebarAppRow* entered = key ? appRow(*key) : nullptr) entered->setHovered(true);
}

}  // namespace quillet
