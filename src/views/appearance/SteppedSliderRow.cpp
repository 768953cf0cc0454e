/*
 * Builds the row's widgets once, in the constructor, and wires a number field and a slider to the
 * same inputs. Both get copies of the binding and of one rules function, so a write from either
 * lands in the same place under the same range, step and converter. Neither tells the other about
 * a write; refresh() makes both read the value again. The label is kept in the inputs and copied
 * to the visible text and to both accessible names.
 */
#include "views/appearance/SteppedSliderRow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "views/appearance/SteppedNumericField.h"
#include "views/appearance/SteppedSlider.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/GlyphLabel.h"

namespace quillet {

namespace {

// The rounded field-coloured box the number and its unit sit in.
class ValueBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        const double radius = DS::Metrics::smallCornerRadius;
        box.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(box, DS::Colors::field(palette()));
    }
};

}  // namespace

// The stored inputs_ is read here, not the parameter, which has been moved from. inputs_ has to
// stay declared before the widgets in the class, since members initialise in that order.
SteppedSliderRow::SteppedSliderRow(Inputs inputs, QWidget* parent)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      symbol_(GlyphLabel::symbol(inputs_.icon, DS::points(DS::Typography::caption()), &SystemColors::secondaryLabel)),
      label_(new DSLabel(inputs_.label, DS::Typography::label(), &SystemColors::secondaryLabel)),
      valueBox_(new ValueBox) {
    // Captures the row, so range() and step() run afresh at each use, and the field and slider
    // must not outlive the row.
    const auto rules = [this] {
        return SteppedFieldState::Rules{inputs_.range(), inputs_.step(), inputs_.converter};
    };
    field_ = new SteppedNumericField(inputs_.value, rules);
    slider_ = new SteppedSlider(inputs_.value, rules, inputs_.onDragging);
    field_->setAccessibleName(inputs_.label);
    slider_->setAccessibleName(inputs_.label);

    auto* box = new QHBoxLayout(valueBox_);
    box->setContentsMargins(DS::Metrics::appearanceValueBoxPaddingH, DS::Metrics::appearanceValueBoxPaddingV,
                            DS::Metrics::appearanceValueBoxPaddingH, DS::Metrics::appearanceValueBoxPaddingV);
    box->setSpacing(DS::Metrics::appearanceValueUnitSpacing);
    box->addWidget(field_, 1);
    // Without a suffix unit_ stays null and the field takes the full width of the box.
    if (inputs_.unitSuffix) {
        unit_ = new DSLabel(*inputs_.unitSuffix, DS::Typography::steppedValue(), &SystemColors::secondaryLabel);
        unit_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->addWidget(unit_, 0, Qt::AlignVCenter);
    }
    valueBox_->setFixedWidth(DS::Metrics::appearanceValueBoxWidth);

    symbol_->setFixedWidth(DS::Metrics::appearanceRowSymbolWidth);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(DS::Metrics::spacingXS);
    header->addWidget(symbol_, 0, Qt::AlignVCenter);
    header->addWidget(label_, 0, Qt::AlignVCenter);
    header->addStretch(1);
    header->addWidget(valueBox_, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(DS::Metrics::spacingXS);
    // The header has no parent until now; adding it here is what makes its widgets children of the
    // row.
    column->addLayout(header);
    column->addWidget(slider_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Writes nothing back: the slider blocks its signals while the knob moves, and text set by code
// does not count as an edit in the field.
void SteppedSliderRow::refresh() {
    field_->refresh();
    slider_->refresh();
}

void SteppedSliderRow::setLabel(const QString& label) {
    if (label == inputs_.label) return;
    inputs_.label = label;
    label_->setText(label);
    field_->setAccessibleName(label);
    slider_->setAccessibleName(label);
}

const QString& SteppedSliderRow::label() const { return inputs_.label; }

}  // namespace quillet
