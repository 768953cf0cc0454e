#include "views/settings/SettingsView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "extensions/ViewHelpers.h"
#include "extensions/WindowMessages.h"
#include "extensions/WithoutAnimation.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/MenuDisplayTitle.h"
#include "services/settings/SettingsState.h"
#include "views/appearance/MenuPreviewPictures.h"
#include "views/design/DS.h"
#include "views/design/FocusOrder.h"
#include "views/design/FocusRing.h"
#include "views/settings/AppearanceDrawerLayer.h"
#include "views/settings/BackupResultSheet.h"
#include "views/settings/EmptyDetailState.h"
#include "views/settings/SettingsPlaceholderPane.h"

namespace quillet {

namespace {

// The one-point line between the columns.
class ColumnDivider final : public QWidget {
public:
    ColumnDivider() {
        setFixedWidth(DS::Metrics::columnDividerWidth);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), DS::Colors::stroke(palette()));
    }
};

// Removes a part from view now and destroys it once control has left it:
// the part may be the one whose click led here.
}  // namespace

SettingsView::SettingsView(SettingsState& state, LocalizationStore& localizer, Panes panes, QWidget* parent)
    : QWidget(parent),
      state_(state),
      localizer_(localizer),
      panes_(std::move(panes)),
      previewPictures_(MenuPreviewPictures::shared()) {
    // No height of its own below which it would have to be scrolled: the
    // sidebar and the detail pane scroll what they hold, so a window lower
    // than its usual least height, on a small screen, still shows both panes
    // whole with the sidebar's bars in view.
    setMinimumWidth(int(DS::Metrics::settingsMinimumWidth));
    FocusRing::install();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    const SidebarContext sidebarContext = SettingsPaneContexts::sidebar(state_);
    sidebar_ = panes_.sidebar ? panes_.sidebar(sidebarContext, localizer_)
                              : new SettingsPlaceholderPane([] { return QString(); });
    sidebar_->setFixedWidth(int(DS::Metrics::settingsSidebarWidth));
    row->addWidget(sidebar_);
    row->addWidget(new ColumnDivider);

    detailColumn_ = new QWidget;
    auto* column = new QVBoxLayout(detailColumn_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The banner, with the main menu's button at its trailing end: each
    // takes no space while it is hidden.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    if (panes_.banner) top->addWidget(panes_.banner(localizer_), 1);
    // Holds the button at the trailing edge without the banner; beside it,
    // the banner's stretch takes the width.
    top->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (panes_.mainMenu) top->addWidget(panes_.mainMenu(localizer_), 0, Qt::AlignTop);
    column->addLayout(top);
    detailHost_ = new QWidget;
    auto* host = new QVBoxLayout(detailHost_);
    host->setContentsMargins(0, 0, 0, 0);
    host->setSpacing(0);
    column->addWidget(detailHost_, 1);
    row->addWidget(detailColumn_, 1);

    connect(&state_, &SettingsState::changed, this, &SettingsView::refresh);
    refresh();
}

AppearanceDrawerLayer* SettingsView::drawer() const { return drawer_; }

BackupResultSheet* SettingsView::sheet() const { return sheet_; }

void SettingsView::refresh() {
    sidebar_->refresh();
    showDetail(state_.detailRoute());
    showDrawer();
    showSheet();
}

void SettingsView::showDetail(const SettingsDetailRoute& route) {
    if (shownRoute_ && route.identity() == shownRoute_->identity()) {
        shownRoute_ = route;
        detail_->refresh();
        return;
    }
    retireLater(detail_);
    shownRoute_ = route;
    detail_ = makeDetail(route);
    detailHost_->layout()->addWidget(detail_);
    // A layout shows a new child of a visible parent only a turn later.
    detail_->show();
}

SettingsPane* SettingsView::makeDetail(const SettingsDetailRoute& route) {
    using Kind = SettingsDetailRoute::Kind;
    SettingsState& state = state_;
    LocalizationStore& localizer = localizer_;
    switch (route.kind) {
    case Kind::preferences:
        if (panes_.preferences) return panes_.preferences(SettingsPaneContexts::preferences(state), localizer);
        return new SettingsPlaceholderPane([&localizer] { return localizer.text(L10nKey::preferencesTitle); });
    case Kind::appCommandSet: {
        const QString bundleIdentifier = route.bundleIdentifier.value_or(QString());
        if (panes_.appSubMenuEditor)
            return panes_.appSubMenuEditor(SettingsPaneContexts::appSubMenuEditor(state, bundleIdentifier), localizer);
        return new SettingsPlaceholderPane([bundleIdentifier] { return bundleIdentifier; });
    }
    case Kind::menu: {
        const QUuid menuId = route.menuId.value_or(QUuid());
        if (panes_.menuEditor) return panes_.menuEditor(SettingsPaneContexts::menuEditor(state, menuId), localizer);
        return new SettingsPlaceholderPane([&state, &localizer, menuId] {
            return MenuDisplayTitle::title(state.menu(menuId), localizer.language());
        });
    }
    case Kind::empty: break;
    }
    return new EmptyDetailState(localizer, [&state] { state.addMenu(); });
}

void SettingsView::showDrawer() {
    if (!state_.drawerLayersExist()) {
        retireDrawer();
        return;
    }
    const QUuid menuId = state_.selectedMenuId().value_or(QUuid());
    if (drawer_ && drawerMenuId_ != menuId) retireDrawer();
    if (!drawer_) {
        SettingsState& state = state_;
        LocalizationStore& localizer = localizer_;
        auto content = [this, &state, &localizer, menuId]() -> SettingsPane* {
            const AppearanceDrawerContext context = SettingsPaneContexts::appearanceDrawer(state, menuId);
            if (panes_.appearancePanel) return panes_.appearancePanel(context, localizer);
            return new SettingsPlaceholderPane([&localizer] { return localizer.text(L10nKey::previewAndFineTuning); },
                                               localizer, context.onClose);
        };
        drawer_ = new AppearanceDrawerLayer(content, [&state] { state.setShowAppearancePanel(false); }, this);
        drawer_->onCoversChanged = [this](bool covers) { coverSidebar(covers); };
        drawerMenuId_ = menuId;
    } else if (SettingsPane* content = drawer_->content()) {
        content->refresh();
    }
    const bool open = state_.showAppearancePanel();
    if (open == drawer_->isOpen()) return;
    QWidget* focused = QApplication::focusWidget();
    const bool focusInView = focused && isAncestorOf(focused);
    if (open) focusBeforeDrawer_ = focusInView ? focused : nullptr;
    const bool focusLeaves = !open && (!focused || drawer_->isAncestorOf(focused));
    drawer_->setOpen(open, !reduceMotion_ && !animationsDisabled());
    // Opened from the keyboard, the drawer takes the focus; closed, it hands
    // the focus back to where it was before.
    if (open && focusInView && FocusRing::keyboardUsed(this)) {
        if (QWidget* first = FocusOrder::next(drawer_->panel(), nullptr, true)) first->setFocus(Qt::TabFocusReason);
    } else if (focusLeaves && focusBeforeDrawer_ && focusBeforeDrawer_->isVisible()) {
        focusBeforeDrawer_->setFocus(Qt::OtherFocusReason);
    }
}

void SettingsView::retireDrawer() {
    if (!drawer_) return;
    retireLater(drawer_);
    drawer_ = nullptr;
    coverSidebar(false);
}

void SettingsView::coverSidebar(bool covered) {
    // Under the open drawer the sidebar is neither seen nor reached: a screen
    // reader does not list it and Tab passes it by. Its place is kept.
    QSizePolicy policy = sidebar_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    sidebar_->setSizePolicy(policy);
    sidebar_->setVisible(!covered);
}

void SettingsView::showSheet() {
    const auto& alert = state_.backupAlert();
    if (sheet_ && (!alert || alert->id != sheetAlertId_)) {
        retireLater(sheet_);
        sheet_ = nullptr;
    }
    // A result waiting when the window is made, before it shows, opens with
    // it rather than on its own.
    if (!alert || sheet_ || !isVisible()) return;
    SettingsState& state = state_;
    const QUuid id = alert->id;
    sheetAlertId_ = id;
    sheet_ = new BackupResultSheet(alert->kind == BackupAlert::Kind::success, alert->title, alert->message,
                                   [&state, id] {
                                       if (state.backupAlert() && state.backupAlert()->id == id)
                                           state.dismissBackupAlert();
                                   },
                                   this);
    WindowMessages::open(sheet_);
}

void SettingsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), DS::Colors::canvasTop(palette()));
}

void SettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showSheet();
}

void SettingsView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    state_.flushPendingConfigSave();
}

bool SettingsView::focusNextPrevChild(bool next) {
    QWidget* focused = QApplication::focusWidget();
    QWidget* target = FocusOrder::next(this, focused, next);
    if (!target) return false;
    // Scrolled to by the focus follower, within a page and within a window
    // too small for the whole view.
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void SettingsView::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pressFocusedButton(this)) return;
        break;
    case Qt::Key_Escape:
        if (drawer_ && drawer_->isOpen()) {
            state_.setShowAppearancePanel(false);
            return;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Out of a text view, where Tab is a character.
        if (control) {
            focusNextPrevChild(event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier));
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quillet
