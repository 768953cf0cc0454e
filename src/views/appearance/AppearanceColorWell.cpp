/*
 * Shows a bound colour as a swatch inside a framed button and opens the colour dialog on a click.
 * The widget keeps no colour of its own: painting and the dialog's starting value read the
 * binding, and an accepted colour is written back to it.
 */
#include "views/appearance/AppearanceColorWell.h"

#include <QPainter>
#include <QPainterPath>

#include "views/appearance/AppearanceColorDialog.h"
#include "views/design/ButtonAccessible.h"
#include "views/design/DS.h"

namespace quillet {

AppearanceColorWell::AppearanceColorWell(Binding<QColor> colour, QWidget* parent)
    : QAbstractButton(parent), colour_(std::move(colour)) {
    installColourWellAccessible<AppearanceColorWell>();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        AppearanceColorDialog::open(this, colour_.get(), accessibleName(),
                                    [this](const QColor& picked) { colour_.set(picked); });
    });
}

QSize AppearanceColorWell::sizeHint() const { return DS::Metrics::colorWellSize; }

void AppearanceColorWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = DS::Metrics::hairline;
    // The pen is centred on its path, so the frame moves in by half a line: with a line of 1 the
    // stroke covers 0 to 1 instead of being cut at the edge.
    const QRectF outer = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const double radius = DS::Metrics::smallCornerRadius;
    QPainterPath frame;
    frame.addRoundedRect(outer, radius, radius);
    painter.fillPath(frame, DS::Colors::field(palette()));
    painter.setPen(QPen(hasFocus() ? DS::Colors::blueAccent(palette()) : DS::Colors::stroke(palette()), line));
    painter.drawPath(frame);
    const double inset = DS::Metrics::spacingXS;
    QPainterPath swatch;
    swatch.addRoundedRect(outer.adjusted(inset, inset, -inset, -inset), radius - inset / 2, radius - inset / 2);
    painter.fillPath(swatch, colour_.get());
    // Outlined, so a colour as light as the field still shows where it is.
    painter.setPen(QPen(DS::Colors::stroke(palette()), line));
    painter.drawPath(swatch);
}

}  // namespace quillet
