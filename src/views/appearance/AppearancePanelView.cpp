/*
 * Stacks a fixed header over a scroll area with four sections, all editing one menu through copies
 * of the same binding. refresh() first brings the inner radius into line with a changed ring
 * radius and then has the header and sections re-read their texts and values. A language change
 * calls refresh() by itself; a change of the menu is picked up when refresh() is next called.
 */
#include "views/appearance/AppearancePanelView.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "services/appearance/AppearancePanelRows.h"
#include "services/l10n/LocalizationStore.h"
#include "views/appearance/AppearanceGlassSection.h"
#include "views/appearance/AppearancePawSection.h"
#include "views/appearance/AppearanceQuickSelectSection.h"
#include "views/appearance/AppearanceShapeSection.h"
#include "views/design/DS.h"
#include "views/design/PanelHeader.h"

namespace quillet {

// The initialisers depend on the order of the members in the class: menu_ comes before the
// sections that copy it and before the radius read from it. The hold callback is copied into each
// section, so it is not moved from here.
AppearancePanelView::AppearancePanelView(Binding<Orbik> menu, std::function<void()> onClose,
                                         LocalizationStore& localizer, std::function<void(bool dragging)> holdSaves,
                                         QWidget* parent)
    : SettingsPane(parent),
      menu_(std::move(menu)),
      localizer_(localizer),
      header_(new PanelHeader(localizer.text(L10nKey::parameters), localizer, std::move(onClose))),
      scroll_(new QScrollArea),
      shape_(new AppearanceShapeSection({menu_, holdSaves}, localizer)),
      paw_(new AppearancePawSection({menu_, holdSaves}, localizer)),
      quickSelect_(new AppearanceQuickSelectSection({menu_, holdSaves}, localizer)),
      glass_(new AppearanceGlassSection({menu_, holdSaves}, localizer)),
      shownMenuRadius_(menu_.get().menuRadius) {
    // The panel scrolls to whatever control the keyboard reaches; it is no
    // stop of its own.
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* sections = new QVBoxLayout(content);
    sections->setContentsMargins(DS::Metrics::panelInset, DS::Metrics::panelInset, DS::Metrics::panelInset,
                                 DS::Metrics::panelInset);
    sections->setSpacing(DS::Metrics::spacingM);
    for (QWidget* section : {static_cast<QWidget*>(shape_), static_cast<QWidget*>(paw_),
                             static_cast<QWidget*>(quickSelect_), static_cast<QWidget*>(glass_)})
        sections->addWidget(section);
    // Takes the height left over in a tall panel, so the sections stay together at the top instead
    // of spreading out.
    sections->addStretch(1);

    scroll_->setWidget(content);
    // The content follows the width of the viewport, so the rows stretch with the panel although
    // sideways scrolling has no bar.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header_);
    column->addWidget(scroll_, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    connect(&localizer_, &LocalizationStore::languageChanged, this, &AppearancePanelView::refresh);
}

void AppearancePanelView::refresh() {
    // Has to come before the sections refresh, so that they read the corrected inner radius and
    // not the one from before.
    reclampInnerRadiusAfterRadiusChange();
    header_->setTitle(localizer_.text(L10nKey::parameters));
    shape_->refresh();
    paw_->refresh();
    quickSelect_->refresh();
    glass_->refresh();
}

// Acts only when the radius differs from the one last seen. With 120 noted and 100 now in the
// menu, 100 is noted and the inner radius is checked against it; a second call finds 100 twice and
// returns at once.
void AppearancePanelView::reclampInnerRadiusAfterRadiusChange() {
    Orbik menu = menu_.get();
    if (shownMenuRadius_ == menu.menuRadius) return;
    // Noted before the write below, so if that write leads to another refresh(), the radius no
    // longer counts as changed and the clamp does not run again.
    shownMenuRadius_ = menu.menuRadius;
    if (AppearancePanelRows::reclampInnerRadius(menu)) menu_.set(menu);
}

void AppearancePanelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), DS::Colors::canvasTop(palette()));
    // The edge line on the leading side; the window draws the trailing one.
    const double line = DS::Metrics::columnDividerWidth;
    // The leading side is the right one in a right-to-left layout: a panel 300 wide with a line of
    // 1 draws it at 299, otherwise at 0.
    const double x = layoutDirection() == Qt::RightToLeft ? width() - line : 0;
    painter.fillRect(QRectF(x, 0, line, height()), DS::Colors::stroke(palette()));
}

}  // namespace quillet
