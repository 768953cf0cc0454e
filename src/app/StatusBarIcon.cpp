#include "app/StatusBarIcon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include <QCoreApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include "extensions/ColorContrast.h"
#include "views/pie/CatSVGHeadShape.h"
#include "views/pie/CatSVGMouthShape.h"
#include "views/pie/PieCenterCatEyesView.h"

namespace quillet::StatusBarIcon {

namespace {

// The same inset on every side, taken from the width; a rim fills it.
double trayIconInset(int pixels) { return std::max(1.0, 0.06 * pixels); }

QImage transparentSquare(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// `image`'s shape, every pixel in `colour`.
QImage tinted(QImage image, const QColor& colour) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

QImage renderedArtwork(QSvgRenderer& artwork, int pixels, double inset) {
    QImage image = transparentSquare(pixels);
    QPainter painter(&image);
    artwork.render(&painter, QRectF(inset, inset, pixels - 2 * inset, pixels - 2 * inset));
    return image;
}

// `picture` over its own shape grown by `width` in `rimColour`: where the
// panel is as light or as dark as the picture, the rim stands out from it.
QImage withRim(const QImage& picture, double width, const QColor& rimColour) {
    const QImage shape = tinted(picture, rimColour);
    QImage image = transparentSquare(picture.width());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    constexpr int directions = 16;
    for (int i = 0; i < directions; ++i) {
        const double angle = 2 * std::numbers::pi * i / directions;
        painter.drawImage(QPointF(width * std::cos(angle), width * std::sin(angle)), shape);
    }
    painter.drawImage(0, 0, picture);
    return image;
}

// The artwork when `artworkPath` is set, else the drawing, at `pixels`
// square. A panel keeps the colour it published when the desktop's theme
// changes under it (xfce4-panel does, until it restarts), so the tray's
// colour may be the panel's own: the shape in it keeps a rim of the opposite
// lightness, as the black shape keeps its light one.
QImage trayPicture(const QString& artworkPath, std::optional<QColor> trayColor, int pixels) {
    const double rim = trayIconInset(pixels);
    if (!artworkPath.isEmpty()) {
        QSvgRenderer artwork(artworkPath);
        const QColor shape = trayColor.value_or(Qt::black);
        return withRim(tinted(renderedArtwork(artwork, pixels, rim), shape), rim, ColorContrast::blackOrWhiteOn(shape));
    }
    if (trayColor)
        return withRim(drawCatSilhouette(pixels, *trayColor), rim, ColorContrast::blackOrWhiteOn(*trayColor));
    return drawRimmedCat(pixels);
}

// Draws the icon at the size it is shown at, instead of scaling a picture
// drawn for another size.
class TrayIconEngine final : public QIconEngine {
public:
    TrayIconEngine(QString artworkPath, std::optional<QColor> trayColor)
        : artworkPath_(std::move(artworkPath)), trayColor_(trayColor) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        if (side <= 0) return;
        const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int pixels = int(std::lround(side * ratio));
        // A tray paints its icon again at the same size time after time.
        if (picture_.width() != pixels) picture_ = trayPicture(artworkPath_, trayColor_, pixels);
        picture_.setDevicePixelRatio(ratio);
        const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
        painter->drawImage(square, picture_);
    }
    // The engine's own pixmap would leave the corners as they were allocated.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new TrayIconEngine(artworkPath_, trayColor_); }
    QString key() const override { return QStringLiteral("QuilletTrayIcon"); }
    // Trays that are sent pictures (over D-Bus) get these.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {points, points}, {22, 22}, {24, 24}, {32, 32}, {2 * points, 2 * points}, {48, 48}};
    }

private:
    QString artworkPath_;
    std::optional<QColor> trayColor_;
    QImage picture_;
};

}  // namespace

QStringList searchPaths() {
    QStringList paths{QCoreApplication::applicationDirPath() + QStringLiteral("/Mini-icon.svg")};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        paths << data + QStringLiteral("/quillet/Mini-icon.svg");
    return paths;
}

QImage drawCatSilhouette(int pixels, const QColor& colour) {
    QImage image = transparentSquare(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = 0.06 * pixels;
    const QRectF face = QRectF(0, 0, pixels, pixels).adjusted(inset, inset, -inset, -inset);
    QPainterPath head = CatSVGHeadShape().path(face);
    head.setFillRule(Qt::WindingFill);
    painter.fillPath(head, colour);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    QPainterPath mouth = CatSVGMouthShape().path(face);
    mouth.setFillRule(Qt::WindingFill);
    painter.fillPath(mouth, Qt::black);
    return image;
}

QImage drawRimmedCat(int pixels) {
    const double rim = trayIconInset(pixels);
    QImage cat = transparentSquare(pixels);
    {
        QPainter painter(&cat);
        PieCenterCatEyesView::paintCat(painter, QRectF(rim, rim, pixels - 2 * rim, pixels - 2 * rim), {}, true, 1.0);
    }
    return withRim(cat, rim, Qt::white);
}

QIcon make(const QStringList& searchPaths, std::optional<QColor> trayColor) {
    QString artworkPath;
    for (const QString& path : searchPaths) {
        if (!QFileInfo(path).isFile()) continue;
        // Present but unreadable: the drawing stands in.
        if (QSvgRenderer(path).isValid()) artworkPath = path;
        break;
    }
    QIcon icon(new TrayIconEngine(artworkPath, trayColor));
    // Only a picture in the tray's own colour is a template.
    icon.setIsMask(trayColor.has_value());
    return icon;
}

QIcon make(std::optional<QColor> trayColor) { return make(searchPaths(), trayColor); }

}  // namespace quillet::StatusBarIcon
