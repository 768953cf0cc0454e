#include "views/editors/ItemIconButton.h"

#include <QPainter>

#include "extensions/ColorContrast.h"
#include "services/icons/AppIconResolver.h"
#include "views/design/DS.h"
#include "views/design/FieldChrome.h"
#include "views/design/HoverAnimation.h"
#include "views/design/IconView.h"

namespace quillet {

void ItemIconButton::setIcon(const QString& icon, const QColor& colour) {
    if (icon == icon_ && colour == colour_) return;
    icon_ = icon;
    colour_ = colour;
    update();
}

void ItemIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    dsFieldChrome(painter, QRectF(rect()), palette(), hover_->amount(), false);
    // Never a launch item's icon: the button is hidden for those. An icon
    // coloured like the field (white in the light theme) would vanish in it:
    // it is kept readable as the pie keeps it on an opaque sector.
    IconView::draw(painter, QRectF(rect()).center(), icon_, DS::Metrics::itemIconPoints,
                   ColorContrast::readableOn(DS::Colors::field(palette()), colour_), std::nullopt, palette(),
                   AppIconResolver::shared());
}

}  // namespace quillet
