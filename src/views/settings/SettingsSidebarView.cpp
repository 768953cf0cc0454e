#include "views/settings/SettingsSidebarView.h"

#include <algorithm>
#include <set>
#include <utility>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/Workspace.h"
#include "services/actions/AppDescriptorResolver.h"
#include "services/icons/AppIconResolver.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/AddAppCandidates.h"
#include "services/settings/SidebarListArea.h"
#include "services/settings/SidebarMenuSections.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/SymbolGlyphs.h"
#include "extensions/SystemColors.h"
#include "views/settings/SidebarAddAppRow.h"
#include "views/settings/SidebarAddDeleteBar.h"
#include "views/settings/SidebarAppRow.h"
#include "views/settings/SidebarListAccessible.h"
#include "views/settings/SidebarMenuRow.h"
#include "views/settings/SidebarRenameField.h"
#include "views/settings/SidebarRowBlock.h"
#include "views/settings/SidebarPreferencesBar.h"

namespace quillet {

namespace {

// The 1-point line between the two bars.
class Rule final : public QWidget {
public:
    Rule() { setFixedHeight(DS::Metrics::columnDividerWidth); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), DS::Colors::stroke(palette())); }
};

// The fixed titles of the built-in menus; their stored names never show.
std::optional<QString> dynamicMenuTitle(const Orbik& menu, const LocalizationStore& localizer) {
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

// How many menu rows are made in one turn of the event loop: the first turn
// fills the tallest sidebar, later ones stay inside a frame (the list's
// layout, which goes through every row, takes part of it), so that a window
// with thousands of menus opens at once and fills its list after.
constexpr std::size_t rowsInFirstTurn = 40;
constexpr std::size_t rowsPerLaterTurn = 25;
// Rows and titles in a block of the list's layout: a turn changes two or
// three blocks, and the layout goes through a few dozen blocks, not every row.
constexpr std::size_t entriesPerBlock = 32;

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
    // One column of headers and rows, placed in blocks by the list's own
    // layout: a nested layout would learn of a changed row only on a later
    // turn, and the list's height is measured at once.
    content_ = new QWidget;
    SidebarListAccessible::install();
    SidebarListAccessible::markList(content_);
    list_ = new QVBoxLayout(content_);
    list_->setContentsMargins(DS::Metrics::panelInset, DS::Metrics::sidebarListTopInset, DS::Metrics::panelInset,
                              DS::Metrics::sidebarListBottomInset);
    list_->setSpacing(0);
    list_->addStretch(1);
    const double headerInset = DS::Metrics::sidebarSectionTopInset;
    menusHeader_ = new DSSectionHeader(QString(), headerInset, content_);
    builtInHeader_ = new DSSectionHeader(QString(), headerInset, content_);
    appsHeader_ = new DSSectionHeader(QString(), headerInset, content_);
    addAppRow_ = new SidebarAddAppRow([this] { return addAppMenuEntries(); }, localizer_, content_);

    listArea_ = new QScrollArea;
    listArea_->setFrameShape(QFrame::NoFrame);
    // A click on a row must not pull the focus into the list: that would end
    // an inline rename before the click is seen.
    listArea_->setFocusPolicy(Qt::NoFocus);
    listArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listArea_->setWidgetResizable(true);
    listArea_->setWidget(content_);
    listArea_->viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);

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

    pendingSelect_.setSingleShot(true);
    connect(&pendingSelect_, &QTimer::timeout, this, [this] {
        if (const auto menuId = std::exchange(pendingSelectMenuId_, std::nullopt)) sidebarSelectMenu(*menuId);
    });
    pendingCommit_.setSingleShot(true);
    connect(&pendingCommit_, &QTimer::timeout, this, [this] {
        const SidebarMenuRow* row = rename_.menuId() ? menuRow(*rename_.menuId()) : nullptr;
        if (rename_.isActive() && !(row && row->renameField()->hasFocus())) commitMenuRename();
    });
    connect(&localizer_, &LocalizationStore::languageChanged, this, &SettingsSidebarView::refresh);
    rowsLeftThisTurn_ = rowsInFirstTurn;
    refresh();
}

SidebarSelection SettingsSidebarView::selection() const {
    return {context_.selectedMenuId.get(), context_.selectedAppId.get(),
            context_.showingPreferencesPane.get()};
}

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
    const PieConfiguration config = context_.config.get();
    const SidebarSelection selected = selection();
    // Each row shown into a laid-out list would lay the whole list out
    // again; it is laid out once, after the pass.
    list_->setEnabled(false);
    const auto layOutOnce = qScopeGuard([this] {
        list_->setEnabled(true);
        list_->invalidate();
    });

    std::vector<QUuid> ids;
    runningAppsMenuEnabled_.clear();
    for (const Orbik& menu : config.menus) {
        ids.push_back(menu.id);
        runningAppsMenuEnabled_.emplace(menu.id, menu.runningAppsMenuEnabled);
    }
    if (ids != shownMenuIds_) {
        shownMenuIds_ = ids;
        // A removed menu leaves no hover behind.
        if (hoveredMenuId_ && std::find(ids.begin(), ids.end(), *hoveredMenuId_) == ids.end()) hoveredMenuId_.reset();
    }

    const SidebarMenuSections sections = SidebarMenuSections::of(config.menus);
    retitle(menusHeader_, localizer_.text(L10nKey::sectionMenus));
    retitle(builtInHeader_, localizer_.text(L10nKey::sectionBuiltIn));
    retitle(appsHeader_, localizer_.text(L10nKey::sectionApps));
    unmadeStandard_.clear();
    unmadeBuiltIn_.clear();
    const std::vector<QWidget*> standardRows = syncMenuRows(sections.standard, unmadeStandard_);
    const std::vector<QWidget*> builtInRows = syncMenuRows(sections.builtIn, unmadeBuiltIn_);
    const std::set<QUuid> present(ids.begin(), ids.end());
    for (auto it = menuRows_.begin(); it != menuRows_.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        QWidget* row = it->second;
        it = menuRows_.erase(it);
        discard(row);
    }
    const std::vector<QWidget*> appRows = syncAppRows(config.appSubMenus);

    // Sections 4 apart, each title 8 above its rows, rows 4 apart; the
    // "Menus" section only with a menu in it.
    std::vector<Placed> placed;
    const auto section = [&](DSSectionHeader* header, const std::vector<QWidget*>& rows, std::size_t unmadeRows) {
        placed.push_back({header, placed.empty() ? 0 : DS::Metrics::spacingXS});
        for (std::size_t i = 0; i < rows.size(); ++i)
            placed.push_back({rows[i], i == 0 ? DS::Metrics::spacingS : DS::Metrics::spacingXS});
        // Rows still to be made keep their room, so that the list does not
        // jump while it fills.
        if (unmadeRows > 0)
            placed.push_back({nullptr, int(unmadeRows) * (DS::Metrics::sidebarRowHeight + DS::Metrics::spacingXS)});
    };
    const bool ownMenus = !standardRows.empty() || !unmadeStandard_.empty();
    if (ownMenus) section(menusHeader_, standardRows, unmadeStandard_.size());
    section(builtInHeader_, builtInRows, unmadeBuiltIn_.size());
    section(appsHeader_, appRows, 0);
    placeList(placed);
    menusHeader_->setVisible(ownMenus);
    if (!unmadeStandard_.empty() || !unmadeBuiltIn_.empty()) continueNextTurn();

    const auto highlighted = selected.highlightedMenuId();
    for (const Orbik& menu : config.menus)
        if (SidebarMenuRow* row = menuRow(menu.id)) applyLook(row, menu, highlighted);
    for (const auto& [key, entry] : appRows_) {
        const auto set = config.appSubMenu(entry.bundleIdentifier);
        SidebarAppRow::Look look;
        look.name = entry.name;
        look.commandCount = LocalizationStore::format(localizer_.text(L10nKey::commandsCountFormat),
                                                      QString::number(set ? set->entries.size() : 0));
        look.icon = icons_.icon(entry.bundleIdentifier);
        look.selected = selected.isAppSelected(entry.bundleIdentifier);
        look.hovered = hoveredAppId_ == key;
        entry.row->apply(look);
    }
    addAppRow_->refresh();
    addDeleteBar_->refresh(selected.canDelete(config.menus));
    preferencesBar_->refresh(selected.showingPreferencesPane);
    updateListTabStop();
    updateListHeight();
}

void SettingsSidebarView::applyLook(SidebarMenuRow* row, const Orbik& menu, const std::optional<QUuid>& highlighted) {
    SidebarMenuRow::Look look;
    look.title = dynamicMenuTitle(menu, localizer_).value_or(menu.name);
    if (menu.hotkey.isAssigned()) {
        look.hotkeyGlyphs = menu.hotkey.glyphString();
        look.hotkeyText = menu.hotkey.displayString(localizer_.language());
    }
    look.iconColorHex = menu.globalSidebarIconColorHex;
    look.selected = highlighted == menu.id;
    look.hovered = hoveredMenuId_ == menu.id;
    if (rename_.menuId() == menu.id) look.renameDraft = rename_.draft();
    row->apply(look);
}

void SettingsSidebarView::makeWaitingRows() {
    if (unmadeStandard_.empty() && unmadeBuiltIn_.empty()) return;
    // Whatever changed since the last full pass went through refresh(),
    // which found the waiting menus anew: these are still the list's.
    const auto highlighted = selection().highlightedMenuId();
    list_->setEnabled(false);
    const auto layOutOnce = qScopeGuard([this] {
        list_->setEnabled(true);
        list_->invalidate();
    });
    std::vector<Placed> placed = placed_;
    bool madeSelected = false;
    for (auto [header, unmade] : {std::pair{menusHeader_, &unmadeStandard_}, std::pair{builtInHeader_, &unmadeBuiltIn_}}) {
        if (unmade->empty()) continue;
        // The room kept for the waiting rows follows the section's title
        // and the rows made so far.
        auto room = std::find_if(placed.begin(), placed.end(), [header](const Placed& p) { return p.widget == header; });
        room = std::find_if(room, placed.end(), [](const Placed& p) { return p.widget == nullptr; });
        if (room == placed.end()) return refresh();
        const bool first = (room - 1)->widget == header;
        const std::size_t count = std::min(rowsLeftThisTurn_, unmade->size());
        rowsLeftThisTurn_ -= count;
        std::vector<Placed> made;
        for (std::size_t i = 0; i < count; ++i) {
            const Orbik& menu = (*unmade)[i];
            SidebarMenuRow* row = menuRows_.emplace(menu.id, makeMenuRow(menu)).first->second;
            // Styled before it shows: each part shown inside a row in view
            // has the window look for what lies under the pointer, through
            // every row of the list.
            applyLook(row, menu, highlighted);
            row->show();
            // Only the selected row is a Tab stop; the others made before
            // stay as they are.
            if (row->isSelected()) madeSelected = true;
            else row->selectButton()->setFocusPolicy(Qt::NoFocus);
            made.push_back({row, first && i == 0 ? DS::Metrics::spacingS : DS::Metrics::spacingXS});
        }
        unmade->erase(unmade->begin(), unmade->begin() + std::ptrdiff_t(count));
        if (unmade->empty()) room = placed.erase(room);
        else room->gapAbove = int(unmade->size()) * (DS::Metrics::sidebarRowHeight + DS::Metrics::spacingXS);
        placed.insert(room, made.begin(), made.end());
    }
    placeList(placed);
    if (madeSelected) updateListTabStop();
    // The rows take the room kept for them: the list is measured again
    // (which goes through every row) only once it is whole.
    if (!unmadeStandard_.empty() || !unmadeBuiltIn_.empty()) continueNextTurn();
    else updateListHeight();
}

std::vector<QAbstractButton*> SettingsSidebarView::listButtons() const {
    std::vector<QAbstractButton*> buttons;
    for (const auto* rows : {&standardRows_, &builtInRows_})
        for (SidebarMenuRow* row : *rows) buttons.push_back(row->selectButton());
    for (SidebarAppRow* row : appRowsInOrder_) buttons.push_back(row->selectButton());
    return buttons;
}

void SettingsSidebarView::updateListTabStop() {
    const std::vector<QAbstractButton*> buttons = listButtons();
    QAbstractButton* current = nullptr;
    for (QAbstractButton* button : buttons) {
        auto* row = qobject_cast<SidebarRow*>(button->parentWidget());
        if (row && row->isSelected()) current = button;
    }
    if (!current)
        for (QAbstractButton* button : buttons)
            if (button->hasFocus()) current = button;
    if (!current && !buttons.empty()) current = buttons.front();
    for (QAbstractButton* button : buttons) button->setFocusPolicy(button == current ? Qt::TabFocus : Qt::NoFocus);
}

void SettingsSidebarView::focusListRow(QAbstractButton* button) {
    if (!button || !button->isVisible()) return;
    button->setFocus(Qt::OtherFocusReason);
    listArea_->ensureWidgetVisible(button->parentWidget(), 0, DS::Metrics::spacingS);
}

void SettingsSidebarView::focusMenuRow(const QUuid& menuId) {
    if (SidebarMenuRow* row = menuRow(menuId)) focusListRow(row->selectButton());
}

bool SettingsSidebarView::handleListKey(QAbstractButton* button, int key) {
    const std::vector<QAbstractButton*> buttons = listButtons();
    const auto at = std::find(buttons.begin(), buttons.end(), button);
    if (at == buttons.end()) return false;
    QAbstractButton* target = nullptr;
    switch (key) {
    case Qt::Key_Up:
        if (at != buttons.begin()) target = *(at - 1);
        break;
    case Qt::Key_Down:
        if (at + 1 != buttons.end()) target = *(at + 1);
        break;
    case Qt::Key_Home:
        target = buttons.front();
        break;
    case Qt::Key_End:
        target = buttons.back();
        break;
    case Qt::Key_F2:
        if (auto* row = qobject_cast<SidebarMenuRow*>(button->parentWidget()); row && row->kind() == OrbikKind::standard)
            beginMenuRename(row->menuId());
        return true;
    case Qt::Key_Delete: {
        deleteSelected();
        // The deleted row took the focus with it.
        QPointer<SettingsSidebarView> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (!self) return;
                for (QAbstractButton* stop : self->listButtons())
                    if (stop->focusPolicy() == Qt::TabFocus) self->focusListRow(stop);
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
    if (target && target != button) {
        // Moving is choosing, as in any list: the row is selected as a click
        // would select it.
        target->click();
        focusListRow(target);
    }
    return true;
}

bool SettingsSidebarView::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            if (handleListKey(button, key->key())) return true;
    }
    if (button && event->type() == QEvent::FocusIn) {
        // Tab onto a row that is not the selected one (none is, while the
        // preferences show) selects it.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* row = qobject_cast<SidebarRow*>(button->parentWidget());
        if (row && !row->isSelected() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            QPointer<QAbstractButton> focused(button);
            QMetaObject::invokeMethod(
                this,
                [focused] {
                    if (focused && focused->hasFocus()) focused->click();
                },
                Qt::QueuedConnection);
        }
    }
    return SettingsPane::eventFilter(watched, event);
}

std::vector<QWidget*> SettingsSidebarView::syncMenuRows(const std::vector<const Orbik*>& menus,
                                                        std::vector<Orbik>& unmade) {
    std::vector<QWidget*> ordered;
    for (const Orbik* listed : menus) {
        const Orbik& menu = *listed;
        auto found = menuRows_.find(menu.id);
        if (found != menuRows_.end() && found->second->kind() != menu.kind) {
            QWidget* stale = found->second;
            menuRows_.erase(found);
            discard(stale);
            found = menuRows_.end();
        }
        if (found == menuRows_.end() && rowsLeftThisTurn_ == 0) {
            unmade.push_back(menu);
            continue;
        }
        if (found == menuRows_.end()) {
            --rowsLeftThisTurn_;
            continueNextTurn();
            found = menuRows_.emplace(menu.id, makeMenuRow(menu)).first;
            // At once: the list is measured right after, and a layout would
            // show a new widget only on its next turn.
            found->second->show();
        }
        ordered.push_back(found->second);
    }
    return ordered;
}

std::vector<QWidget*> SettingsSidebarView::syncAppRows(const std::vector<AppSubMenu>& sets) {
    std::vector<QWidget*> ordered;
    std::set<QString> keys;
    for (const AppSubMenu& set : sets) {
        QString key = set.bundleIdentifier.toLower();
        // Two sets differing only in case would share an identity; the
        // second gets one of its own.
        while (keys.count(key)) key += QChar(0x1F);
        keys.insert(key);
        auto found = appRows_.find(key);
        if (found == appRows_.end()) {
            found = appRows_.emplace(key, AppRowEntry{makeAppRow(key), set.bundleIdentifier,
                                                      displayName(set.bundleIdentifier)})
                        .first;
            found->second.row->show();
        }
        found->second.bundleIdentifier = set.bundleIdentifier;
        ordered.push_back(found->second.row);
    }
    for (auto it = appRows_.begin(); it != appRows_.end();) {
        if (keys.count(it->first)) {
            ++it;
            continue;
        }
        QWidget* row = it->second.row;
        if (hoveredAppId_ == it->first) hoveredAppId_.reset();
        it = appRows_.erase(it);
        discard(row);
    }
    ordered.push_back(addAppRow_);
    return ordered;
}

void SettingsSidebarView::continueNextTurn() {
    if (std::exchange(turnEndQueued_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            turnEndQueued_ = false;
            rowsLeftThisTurn_ = rowsPerLaterTurn;
            // Rows left unmade are made now, the next ones a turn later.
            makeWaitingRows();
        },
        Qt::QueuedConnection);
}

void SettingsSidebarView::placeList(const std::vector<Placed>& placed) {
    if (placed == placed_) return;
    placed_ = placed;
    // The list in blocks of a few rows each: while a long list fills in, only
    // the blocks that changed place their rows again.
    const std::size_t blockCount = (placed.size() + entriesPerBlock - 1) / entriesPerBlock;
    while (blocks_.size() < blockCount) {
        auto* block = new SidebarRowBlock;
        list_->insertItem(int(blocks_.size()), block);
        blocks_.push_back(block);
    }
    while (blocks_.size() > blockCount) {
        list_->removeItem(blocks_.back());
        delete blocks_.back();
        blocks_.pop_back();
    }
    std::vector<std::pair<SidebarRowBlock*, std::vector<SidebarRowBlock::Entry>>> changed;
    for (std::size_t b = 0; b < blockCount; ++b) {
        std::vector<SidebarRowBlock::Entry> entries;
        const std::size_t end = std::min(placed.size(), (b + 1) * entriesPerBlock);
        for (std::size_t i = b * entriesPerBlock; i < end; ++i) entries.push_back({placed[i].widget, placed[i].gapAbove});
        if (entries != blocks_[b]->entries()) changed.emplace_back(blocks_[b], std::move(entries));
    }
    for (auto& [block, entries] : changed) block->clear();
    for (auto& [block, entries] : changed) block->setEntries(entries);

    standardRows_.clear();
    builtInRows_.clear();
    appRowsInOrder_.clear();
    const QWidget* header = nullptr;
    for (const Placed& entry : placed) {
        if (entry.widget == menusHeader_ || entry.widget == builtInHeader_ || entry.widget == appsHeader_)
            header = entry.widget;
        else if (auto* menuRow = qobject_cast<SidebarMenuRow*>(entry.widget))
            (header == menusHeader_ ? standardRows_ : builtInRows_).push_back(menuRow);
        else if (auto* appRow = qobject_cast<SidebarAppRow*>(entry.widget))
            appRowsInOrder_.push_back(appRow);
    }
}

SidebarMenuRow* SettingsSidebarView::makeMenuRow(const Orbik& menu) {
    const QUuid id = menu.id;
    SidebarMenuRow::Actions actions;
    const bool own = menu.kind == OrbikKind::standard;
    actions.select = [this, id, own] {
        // While another menu's name is edited, a click on a menu of the
        // user's own may begin a double click that moves the rename there,
        // dropping that draft; only a click that stays single commits it
        // and selects.
        if (own && rename_.isActive() && rename_.menuId() != id) {
            pendingSelectMenuId_ = id;
            pendingSelect_.start(QApplication::doubleClickInterval());
            return;
        }
        sidebarSelectMenu(id);
    };
    actions.beginRename = [this, id] { beginMenuRename(id); };
    actions.hover = [this, id](bool hovered) { setHoveredMenu(hovered ? std::optional(id) : std::nullopt); };
    actions.remove = [this, id] {
        if (context_.onRemoveMenu) context_.onRemoveMenu(id);
    };
    actions.editDraft = [this](const QString& draft) { rename_.setDraft(draft); };
    // Return and Escape end the edit from the keyboard, which goes back to
    // the row.
    actions.submitRename = [this, id] {
        commitMenuRename();
        focusMenuRow(id);
    };
    actions.cancelRename = [this, id] {
        cancelMenuRename();
        focusMenuRow(id);
    };
    actions.renameFocusLost = [this, id] {
        // Only the field of the menu being renamed ends the edit: a field
        // that closes because another menu's rename began leaves that alone.
        if (rename_.menuId() != id) return;
        renameFieldFocused_ = false;
        // A press takes the focus (the window ends editing on a click
        // outside the field); it may begin a double click that moves the
        // rename to another menu and drops this draft.
        if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
            pendingCommit_.start(QApplication::doubleClickInterval());
            return;
        }
        commitMenuRename();
    };
    auto* row = new SidebarMenuRow(menu, bindingForRunningAppsEnabled(id), std::move(actions), localizer_, content_);
    row->selectButton()->installEventFilter(this);
    // Shown above the list, where nothing is drawn, until the layout puts it
    // in its room: at the list's top it would have the rows in view painted
    // again at every turn of a long list's filling.
    row->move(0, -row->height());
    return row;
}

SidebarAppRow* SettingsSidebarView::makeAppRow(const QString& key) {
    SidebarAppRow::Actions actions;
    actions.select = [this, key] {
        if (const auto found = appRows_.find(key); found != appRows_.end()) selectApp(found->second.bundleIdentifier);
    };
    actions.hover = [this, key](bool hovered) { setHoveredApp(hovered ? std::optional(key) : std::nullopt); };
    actions.remove = [this, key] {
        const auto found = appRows_.find(key);
        if (found != appRows_.end() && context_.onRemoveApp) context_.onRemoveApp(found->second.bundleIdentifier);
    };
    auto* row = new SidebarAppRow(std::move(actions), localizer_, content_);
    row->selectButton()->installEventFilter(this);
    return row;
}

void SettingsSidebarView::discard(QWidget* row) {
    placed_.clear();
    // A rename field inside gives up its focus first (and so ends its edit),
    // instead of handing the focus on to the next field of the window.
    if (QWidget* focused = QApplication::focusWidget(); focused && row->isAncestorOf(focused)) focused->clearFocus();
    row->hide();
    row->deleteLater();
}

// A hover changes the look of the row left and of the row entered, nothing
// else: with thousands of menus, restyling the whole list at every step of
// the pointer made moving over it stutter.
void SettingsSidebarView::setHoveredMenu(const std::optional<QUuid>& menuId) {
    if (hoveredMenuId_ == menuId) return;
    if (SidebarMenuRow* left = hoveredMenuId_ ? menuRow(*hoveredMenuId_) : nullptr) left->setHovered(false);
    hoveredMenuId_ = menuId;
    if (SidebarMenuRow* entered = menuId ? menuRow(*menuId) : nullptr) entered->setHovered(true);
}

void SettingsSidebarView::setHoveredApp(const std::optional<QString>& key) {
    if (hoveredAppId_ == key) return;
    const auto rowOf = [this](const std::optional<QString>& k) -> SidebarAppRow* {
        const auto found = k ? appRows_.find(*k) : appRows_.end();
        return found == appRows_.end() ? nullptr : found->second.row;
    };
    if (SidebarAppRow* left = rowOf(hoveredAppId_)) left->setHovered(false);
    hoveredAppId_ = key;
    if (SidebarAppRow* entered = rowOf(key)) entered->setHovered(true);
}

QString SettingsSidebarView::displayName(const QString& bundleIdentifier) const {
    return workspace_ ? AppDescriptorResolver::displayName(bundleIdentifier, *workspace_) : bundleIdentifier;
}

void SettingsSidebarView::sidebarSelectMenu(const QUuid& menuId) {
    if (rename_.isActive()) commitMenuRename();
    context_.showingPreferencesPane.set(false);
    context_.selectedAppId.set(std::nullopt);
    context_.selectedMenuId.set(menuId);
}

void SettingsSidebarView::selectApp(const QString& bundleIdentifier) {
    if (rename_.isActive()) commitMenuRename();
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

void SettingsSidebarView::beginMenuRename(const QUuid& menuId) {
    const PieConfiguration config = context_.config.get();
    const auto menu =
        std::find_if(config.menus.begin(), config.menus.end(), [&](const Orbik& m) { return m.id == menuId; });
    if (menu == config.menus.end() || !rename_.begin(*menu)) return;
    pendingCommit_.stop();
    pendingSelect_.stop();
    pendingSelectMenuId_.reset();
    refresh();
    // Once the row shows its field.
    QMetaObject::invokeMethod(
        this,
        [this, menuId] {
            if (rename_.menuId() != menuId) return;
            renameFieldFocused_ = true;
            if (SidebarMenuRow* row = menuRow(menuId)) row->focusRenameField();
        },
        Qt::QueuedConnection);
}

void SettingsSidebarView::commitMenuRename() {
    pendingCommit_.stop();
    const auto renamed = rename_.commit(context_.config.get());
    renameFieldFocused_ = false;
    if (renamed) context_.config.set(*renamed);
    refresh();
}

void SettingsSidebarView::cancelMenuRename() {
    pendingCommit_.stop();
    rename_.cancel();
    renameFieldFocused_ = false;
    refresh();
}

Binding<bool> SettingsSidebarView::bindingForRunningAppsEnabled(const QUuid& menuId) {
    // Read as the last pass found it, which every change goes through: a
    // read of the whole configuration for one switch took longer than a
    // frame with thousands of menus.
    return {[this, menuId] {
                const auto found = runningAppsMenuEnabled_.find(menuId);
                return found == runningAppsMenuEnabled_.end() || found->second;
            },
            [this, menuId](const bool& enabled) {
                PieConfiguration config = context_.config.get();
                for (Orbik& menu : config.menus) {
                    if (menu.id != menuId) continue;
                    menu.runningAppsMenuEnabled = enabled;
                    context_.config.set(config);
                    return;
                }
            }};
}

std::vector<PullDownMenuEntry> SettingsSidebarView::addAppMenuEntries() {
    std::vector<PullDownMenuEntry> entries;
    if (workspace_) {
        const auto candidates = AddAppCandidates::eligible(workspace_->runningApplications(),
                                                           workspace_->ownAppId(), context_.config.get());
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

std::vector<SidebarMenuRow*> SettingsSidebarView::standardMenuRows() const { return standardRows_; }

std::vector<SidebarMenuRow*> SettingsSidebarView::builtInMenuRows() const { return builtInRows_; }

SidebarMenuRow* SettingsSidebarView::menuRow(const QUuid& menuId) const {
    const auto found = menuRows_.find(menuId);
    return found == menuRows_.end() ? nullptr : found->second;
}

SidebarAppRow* SettingsSidebarView::appRow(const QString& bundleIdentifier) const {
    const auto found = appRows_.find(bundleIdentifier.toLower());
    return found == appRows_.end() ? nullptr : found->second.row;
}

std::vector<SidebarAppRow*> SettingsSidebarView::appRows() const { return appRowsInOrder_; }

QSize SettingsSidebarView::minimumSizeHint() const {
    return {barBlock_->minimumSizeHint().width(),
            int(SidebarListArea::barBlockHeight + SidebarListArea::minimumHeight)};
}

void SettingsSidebarView::resizeEvent(QResizeEvent* event) {
    SettingsPane::resizeEvent(event);
    updateListHeight();
}

void SettingsSidebarView::updateListHeight() {
    // The measure includes the list's insets.
    const int measured = list_->sizeHint().height();
    const int wanted = int(SidebarListArea::height(height(), measured));
    if (listArea_->minimumHeight() != wanted || listArea_->maximumHeight() != wanted) listArea_->setFixedHeight(wanted);
}

}  // namespace quillet
