/*
 * Paints a small square showing either an application's icon or a symbol on a rounded coloured
 * tile. The icon comes first, and the tile is the fallback when there is none or it yields no
 * picture. Colours are kept as functions and asked for at each paint, so they follow the current
 * palette.
 */
#include "views/settings/SidebarIconTile.h"

#include <QPainter>
#include <QPainterPath>

#include "views/design/DS.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {

SidebarIconTile::SidebarIconTile(QString symbol, ColourRole fill, ColourRole glyph, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), fill_(std::move(fill)), glyph_(std::move(glyph)) {
    setFixedSize(sizeHint());
}

void SidebarIconTile::setFill(ColourRole fill) {
    fill_ = std::move(fill);
    update();
}

void SidebarIconTile::setApplicationIcon(const std::optional<QIcon>& icon) {
    // Same means both absent, or both present with equal cache keys. Copies of one icon share a
    // key; the same picture loaded twice does not, and costs just a repaint.
    const bool same = icon.has_value() == applicationIcon_.has_value() &&
                      (!icon || icon->cacheKey() == applicationIcon_->cacheKey());
    if (same) return;
    applicationIcon_ = icon;
    update();
}

QSize SidebarIconTile::sizeHint() const {
    return {DS::Metrics::sidebarIconTileSide, DS::Metrics::sidebarIconTileSide};
}

void SidebarIconTile::paint(QPainter& painter, const QRectF& bounds, const QString& symbol, const QColor& fill,
                            const QColor& glyph) {
    // The painter may be the caller's, and paintSymbol changes its font and pen, so its state is
    // put back afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(bounds, DS::Metrics::smallCornerRadius, DS::Metrics::smallCornerRadius);
    painter.fillPath(tile, fill);
    paintSymbol(painter, bounds, symbol, DS::Metrics::sidebarIconTileSymbolPoints, glyph);
    painter.restore();
}

void SidebarIconTile::paintSymbol(QPainter& painter, const QRectF& bounds, QStringView symbol, double points,
                                  const QColor& colour) {
    const auto codePoint = SymbolGlyphs::glyph(symbol);
    // A symbol without a glyph draws nothing, which leaves the plain tile.
    if (!codePoint) return;
    painter.setFont(SymbolGlyphs::fontFor(DS::systemFont(points)));
    painter.setPen(colour);
    // Built from UCS-4 because a code point above U+FFFF takes two QChars.
    painter.drawText(bounds, Qt::AlignCenter, QString::fromUcs4(&*codePoint, 1));
}

void SidebarIconTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds(rect());
    if (applicationIcon_) {
        // Drawn at the screen's pixel density, so the icon stays sharp.
        const QPixmap pixmap = applicationIcon_->pixmap(size(), devicePixelRatioF());
        if (!pixmap.isNull()) {
            QSizeF shown = pixmap.deviceIndependentSize();
            // Fits the picture without distorting it: 32 × 16 in a 20 × 20 tile becomes 20 × 10,
            // centred with 5 free above and below.
            shown.scale(bounds.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), shown);
            target.moveCenter(bounds.center());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The target is in logical units but the source in the pixmap's own pixels, so at a
            // ratio of 2 their sizes differ.
            painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
            return;
        }
    }
    paint(painter, bounds, symbol_, fill_(palette()), glyph_(palette()));
}

}  // namespace quillet
