/*
 * Paints a colour tile that shows hover and selection as two independent animations. `hover_`
 * follows the pointer, while `selection_` is moved by the `isSelected_` predicate, asked at
 * construction and on `refresh`. Scale and border are blended first by hover and then by
 * selection, so a fully chosen tile looks the same with or without the pointer. A tile without a
 * colour stands for a custom one and is filled with a spectrum. A click leaves the checked state
 * alone, so the owner has to change what the predicate reads and call `refresh`.
 */
#include "views/appearance/SectorColorSwatch.h"

#include <cmath>

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

#include "extensions/SystemColors.h"
#include "views/design/ButtonAccessible.h"
#include "views/design/DS.h"
#include "views/design/HoverAnimation.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {

namespace {

// Border opacities of a tile: resting, under the pointer, chosen.
constexpr double restingBorderOpacity = 0.15;
constexpr double hoveredBorderOpacity = 0.4;
constexpr double selectedBorderOpacity = 0.9;
constexpr double glowOpacity = 0.5;

}  // namespace

SectorColorSwatch::SectorColorSwatch(std::optional<QColor> colour, std::function<bool()> isSelected, QWidget* parent)
    : QAbstractButton(parent),
      colour_(std::move(colour)),
      isSelected_(std::move(isSelected)),
      hover_(new HoverAnimation(this, DS::Motion::fieldHoverSeconds)),
      selection_(new HoverAnimation(this, DS::Motion::selectionSeconds)) {
    installCheckableButtonAccessible<SectorColorSwatch>();
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    // The same animation class serves for selection; left to follow the pointer, it would mark a
    // tile as chosen on mere hover.
    selection_->setFollowsPointer(false);
    const bool selected = isSelected_();
    setChecked(selected);
    selection_->setHovered(selected);
    // A tile that is chosen from the start appears so at once instead of growing into it.
    selection_->finish();
}

void SectorColorSwatch::refresh() {
    const bool selected = isSelected_();
    setChecked(selected);
    selection_->setHovered(selected);
}

// Gives the state the animation is heading for, so the checkmark switches at once while scale and
// border are still blending.
bool SectorColorSwatch::isSelected() const { return selection_->isHovered(); }

// QAbstractButton calls this on a click and would toggle a checkable button; left empty, it lets
// the checked state change through `setChecked` alone.
void SectorColorSwatch::nextCheckState() {
    // Whether it is chosen comes from the bound colour, not from the click.
}

bool SectorColorSwatch::isHovered() const { return hover_->isHovered(); }

double SectorColorSwatch::tileScale() const {
    const double resting = std::lerp(1.0, DS::Metrics::sectorSwatchHoveredScale, hover_->amount());
    return std::lerp(resting, DS::Metrics::sectorSwatchSelectedScale, selection_->amount());
}

// Hovered but not chosen gives 0.4; halfway into selection that becomes 0.65, and at the end 0.9,
// whatever the hover amount.
double SectorColorSwatch::borderOpacity() const {
    const double resting = std::lerp(restingBorderOpacity, hoveredBorderOpacity, hover_->amount());
    return std::lerp(resting, selectedBorderOpacity, selection_->amount());
}

double SectorColorSwatch::borderWidth() const {
    return std::lerp(DS::Metrics::hairline, DS::Metrics::sectorSwatchSelectedBorder, selection_->amount());
}

void SectorColorSwatch::finishAnimations() {
    hover_->finish();
    selection_->finish();
}

QSize SectorColorSwatch::sizeHint() const {
    // The tile and the gap to its neighbour, so a grown tile still fits.
    const int cell = DS::Metrics::sectorSwatchSide + DS::Metrics::sectorSwatchSpacing;
    return {cell, cell};
}

void SectorColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = DS::Metrics::sectorSwatchSide * tileScale();
    // Taken from a QRectF because QRect's centre is rounded to whole pixels: for a width of 24 it
    // gives 11, not 12, and the tile would sit off centre.
    const QPointF centre = QRectF(rect()).center();
    const QRectF tile(centre.x() - side / 2, centre.y() - side / 2, side, side);
    const double radius = DS::Metrics::smallCornerRadius * tileScale();
    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);

    if (colour_ && selection_->amount() > 0) {
        // A soft glow of the tile's own colour, a little below it.
        const double spread = DS::Metrics::sectorSwatchShadowRadius / 2;
        const int layers = 4;
        // Imitates a blur with four stacked shapes, the widest first. They overlap most near the
        // tile, so the glow fades outwards. At full selection each is given an opacity of 0.5 / 5
        // = 0.1, and the widest reaches `spread` beyond the tile.
        for (int i = layers; i >= 1; --i) {
            const double grow = spread * i / layers;
            QPainterPath glow;
            glow.addRoundedRect(tile.translated(0, DS::Metrics::sectorSwatchShadowOffset).adjusted(-grow, -grow, grow, grow),
                                radius + grow, radius + grow);
            painter.fillPath(glow, SystemColors::withOpacity(*colour_, glowOpacity * selection_->amount() / (layers + 1)));
        }
    }

    if (colour_) {
        painter.fillPath(shape, *colour_);
    } else {
        // The spectrum, clockwise from the trailing side: red, yellow,
        // green, cyan, blue, purple and back to red. Qt's cone turns the
        // other way, so the stops run backwards.
        QConicalGradient spectrum(centre, 0);
        const auto& colours = DS::Colors::customColorSpectrum();
        const int last = int(colours.size()) - 1;
        // The first and last colours land on stops 1 and 0, which meet at the trailing side. With
        // seven colours the second gets stop 5/6, that is 300 degrees counterclockwise or 60
        // clockwise.
        for (int i = 0; i <= last; ++i) spectrum.setColorAt(1.0 - double(i) / last, colours[std::size_t(i)]);
        painter.fillPath(shape, spectrum);
    }

    // The border lies inside the tile's edge.
    const double width = borderWidth();
    // A pen strokes to both sides of its path, so the path is inset by half the width: a border of
    // 2 runs 1 inside the edge and its outer side meets the tile. The radius shrinks by the same
    // amount to keep the corners concentric.
    QPainterPath border;
    border.addRoundedRect(tile.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius - width / 2,
                          radius - width / 2);
    painter.setPen(QPen(SystemColors::withOpacity(Qt::white, borderOpacity()), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(border);

    // The checkmark takes precedence, so a chosen custom tile loses its plus; an unchosen palette
    // tile has no glyph.
    if (isSelected())
        paintGlyph(painter, tile, "checkmark", 1.0, 0.4);
    else if (!colour_)
        paintGlyph(painter, tile, "plus", 0.8, 0.3);

    if (hasFocus()) {
        painter.setPen(QPen(DS::Colors::blueAccent(palette()), DS::Metrics::focusBorderWidth));
        // The ring lies outside the tile, clear of the border, and stays hollow because the brush
        // was switched off above.
        const double ring = DS::Metrics::spacingXXS;
        painter.drawRoundedRect(tile.adjusted(-ring, -ring, ring, ring), radius + ring, radius + ring);
    }
}

void SectorColorSwatch::paintGlyph(QPainter& painter, const QRectF& tile, const char* symbol, double opacity,
                                   double shadowOpacity) {
    const auto glyph = SymbolGlyphs::glyph(QString::fromLatin1(symbol));
    if (!glyph) return;
    // Built from a full code point, so that a glyph beyond the 16-bit range becomes a surrogate
    // pair rather than being cut off.
    const QString text = QString::fromUcs4(&*glyph, 1);
    painter.setFont(SymbolGlyphs::fontFor(DS::Typography::swatchGlyph()));
    // The dark copy goes first and one unit lower, which keeps the white glyph readable on light
    // colours.
    painter.setPen(SystemColors::withOpacity(Qt::black, shadowOpacity));
    painter.drawText(tile.translated(0, 1), Qt::AlignCenter, text);
    painter.setPen(SystemColors::withOpacity(Qt::white, opacity));
    painter.drawText(tile, Qt::AlignCenter, text);
}

}  // namespace quillet
