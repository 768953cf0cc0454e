/*
 * Arranges tile, text and any trailing widgets in one row, painting the owner's background beneath
 * them. The free width goes either to the text or to a stretch after it, and in both cases later
 * widgets end up at the right edge.
 */
#include "views/settings/SidebarButtonLabel.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/GlyphLabel.h"

namespace quillet {

SidebarButtonLabel::SidebarButtonLabel(GlyphLabel* tile, const QString& text, bool textFills,
                                       Background background, QWidget* parent)
    : QWidget(parent), background_(std::move(background)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(DS::Metrics::sidebarRowInset, 0, DS::Metrics::sidebarRowInset, 0);
    layout->setSpacing(DS::Metrics::spacingS);
    layout->addWidget(tile);
    text_ = new DSLabel(text, DS::Typography::body(), &SystemColors::primaryLabel);
    if (textFills) {
        text_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        text_->setMinimumWidth(0);
        layout->addWidget(text_, 1);
    } else {
        layout->addWidget(text_);
        layout->addStretch(1);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Appends after the text or stretch that takes the free width; several widgets keep the order in
// which they were added.
void SidebarButtonLabel::addTrailing(QWidget* widget) { layout()->addWidget(widget); }

QSize SidebarButtonLabel::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    // The vertical policy is fixed, so this hint decides the height: taller content raises it,
    // shorter content still gets a full row.
    hint.setHeight(std::max(hint.height(), DS::Metrics::sidebarRowHeight));
    return hint;
}

void SidebarButtonLabel::paintEvent(QPaintEvent*) {
    // An empty background leaves the row clear, showing whatever the parent painted.
    if (!background_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    background_(painter, QRectF(rect()), palette());
}

}  // namespace quillet
