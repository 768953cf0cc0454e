/*
 * Paints a push button whose symbol and text sit as one centred block on an accent-coloured
 * rounded rectangle. The size hint and the painting add up the same parts (symbol, gap, text and
 * padding on both sides), so a button at its hinted width has room for its whole text. Clicks, the
 * pressed state and the text itself come from QAbstractButton; painting reads them afresh each
 * time.
 */
#include "views/editors/PickerBrowseButton.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"
#include "views/design/DSIconPicker.h"
#include "views/design/IconView.h"

namespace quillet {
namespace {

using namespace DS::IconPicker;

// Taken from the control font, so the symbol keeps pace with the text beside it.
double symbolPoints() {
    return DS::points(DS::Typography::control());
}

}  // namespace

PickerBrowseButton::PickerBrowseButton(QString symbol, const QString& text, QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol)) {
    setText(text);
    setAccessibleName(text);
    setFont(DS::Typography::control());
    // Tab reaches the button, but a click does not move the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pointingHandCursor(this);
}

QSize PickerBrowseButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    const double width = symbolPoints() + rowSpacing + metrics.horizontalAdvance(text()) + 2 * browseButtonPadding;
    const double height = std::max(symbolPoints(), metrics.height()) + 2 * browseButtonPadding;
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

QSize PickerBrowseButton::minimumSizeHint() const {
    // Zero width lets a layout squeeze the button below its hint, and painting then elides the
    // text; the height is still held.
    return QSize(0, sizeHint().height());
}

void PickerBrowseButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown()) painter.setOpacity(browseButtonPressedOpacity);
    const QRectF bounds(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(DS::Colors::blueAccent(palette()));
    painter.drawRoundedRect(bounds, browseButtonCornerRadius, browseButtonCornerRadius);

    // The symbol and the text centred together, the text cut when too long.
    const QFontMetricsF metrics(font());
    // Negative in a very narrow button, hence the clamp to 0 before eliding.
    const double available = bounds.width() - 2 * browseButtonPadding - symbolPoints() - rowSpacing;
    const QString shown = metrics.elidedText(text(), Qt::ElideRight, std::max(0.0, available));
    const double textWidth = metrics.horizontalAdvance(shown);
    const double blockWidth = symbolPoints() + rowSpacing + textWidth;
    const double left = bounds.center().x() - blockWidth / 2;
    // The symbol leads: on the right in a mirrored layout.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    // With a symbol of 13, a gap of 6 and a text of 60, the block is 79 wide and starts at 60.5 in
    // a width of 200. The symbol is then at 60.5 and the text at 79.5; mirrored, the text is at
    // 60.5 and the symbol at 126.5.
    const double symbolLeft = mirrored ? left + textWidth + rowSpacing : left;
    const double textLeft = mirrored ? left : left + symbolPoints() + rowSpacing;
    IconView::drawSymbol(painter, QPointF(symbolLeft + symbolPoints() / 2, bounds.center().y()), symbol_,
                         symbolPoints(), Qt::white, palette());
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(QRectF(textLeft, bounds.top(), textWidth, bounds.height()),
                     Qt::AlignCenter | Qt::TextSingleLine, shown);
}

}  // namespace quillet
