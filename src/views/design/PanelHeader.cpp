/*
 * Lays out a panel's title beside an optional close button and paints the rule beneath them. The
 * height is fixed, so a title that wraps to its second line has to share the same space.
 */
#include "views/design/PanelHeader.h"

#include <QHBoxLayout>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/PanelCloseButton.h"

namespace quillet {

PanelHeader::PanelHeader(const QString& title, LocalizationStore& localizer, std::function<void()> onClose,
                         QWidget* parent)
    : QWidget(parent), title_(new DSLabel(title, DS::Typography::bodyEmphasized(), &SystemColors::primaryLabel)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(DS::Metrics::panelInset, 0, DS::Metrics::panelInset, 0);
    layout->setSpacing(DS::Metrics::spacingS);
    // A narrow panel wraps its title onto a second line rather than cut it.
    title_->setWordWrap(true);
    title_->setMaximumLines(2);
    layout->addWidget(title_, 1, Qt::AlignVCenter);
    // Without a callback no button is made and closeButton() returns null, so callers must check
    // it. The button needs no parent here: adding it to the installed layout makes the header its
    // owner.
    if (onClose) {
        closeButton_ = new PanelCloseButton(localizer, std::move(onClose));
        layout->addWidget(closeButton_, 0, Qt::AlignVCenter);
    }
    setFixedHeight(DS::Metrics::panelHeaderHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PanelHeader::setTitle(const QString& title) { title_->setText(title); }

void PanelHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double rule = DS::Metrics::hairline;
    // Starting one rule's thickness above the bottom keeps the line inside the widget.
    painter.fillRect(QRectF(0, height() - rule, width(), rule), DS::Colors::stroke(palette()));
}

}  // namespace quillet
