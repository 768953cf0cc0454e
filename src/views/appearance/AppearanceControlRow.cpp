/*
 * Lays out one row as symbol, label, stretch and control, and keeps the control's accessible name
 * equal to the label's text. The row makes its own symbol and label; the control comes from the
 * caller and becomes a child of the row when it enters the layout. setLabel() changes both texts
 * together, so what is seen and what a screen reader hears stay the same.
 */
#include "views/appearance/AppearanceControlRow.h"

#include <QHBoxLayout>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/GlyphLabel.h"

namespace quillet {

AppearanceControlRow::AppearanceControlRow(const QString& label, const QString& icon, QWidget* control,
                                           QWidget* parent)
    : QWidget(parent),
      label_(new DSLabel(label, DS::Typography::label(), &SystemColors::secondaryLabel)),
      control_(control) {
    auto* symbol = GlyphLabel::symbol(icon, DS::points(DS::Typography::caption()), &SystemColors::secondaryLabel);
    symbol->setFixedWidth(DS::Metrics::appearanceRowSymbolWidth);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(symbol, 0, Qt::AlignVCenter);
    row->addSpacing(DS::Metrics::spacingXS);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    // At least this much between the label and the control.
    row->addSpacing(DS::Metrics::spacingS);
    // Spare width goes to the stretch, which pushes the control to the trailing edge. The fixed
    // gap before it remains when the stretch shrinks to nothing.
    row->addStretch(1);
    row->addWidget(control_, 0, Qt::AlignVCenter);
    setMinimumHeight(DS::Metrics::appearanceControlRowMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    control_->setAccessibleName(label);
}

void AppearanceControlRow::setLabel(const QString& label) {
    label_->setText(label);
    control_->setAccessibleName(label);
}

const QString& AppearanceControlRow::label() const { return label_->text(); }

}  // namespace quillet
