#include "app/StatusBarIcon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QStandardPaths>
#include <QSvgRenderer>

#include "views/pie/CatSVGHeadShape.h"
#include "views/pie/CatSVGMouthShape.h"

namespace quillet::StatusBarIcon {

QStringList searchPaths() {
    QStringList paths{QCoreApplication::applicationDirPath() + QStringLiteral("/Mini-icon.svg")};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        paths << data + QStringLiteral("/quillet/Mini-icon.svg");
    return paths;
}

QImage drawCatSilhouette(int pixels, const QColor& colour) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rect(0, 0, pixels, pixels);
    // The same inset on every side, taken from the width.
    const double inset = 0.06 * rect.width();
    const QRectF face = rect.adjusted(inset, inset, -inset, -inset);
    QPainterPath head = CatSVGHeadShape().path(face);
    head.setFillRule(Qt::WindingFill);
    painter.fillPath(head, colour);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    QPainterPath mouth = CatSVGMouthShape().path(face);
    mouth.setFillRule(Qt::WindingFill);
    painter.fillPath(mouth, Qt::black);
    return image;
}

QIcon make(const QStringList& searchPaths, const QColor& colour) {
    for (const QString& path : searchPaths) {
        if (!QFileInfo(path).isFile()) continue;
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) break;  // present but unreadable: the drawing stands in
        QIcon icon;
        for (const int scale : {1, 2}) {
            QImage image(points * scale, points * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            // A template: the artwork gives the shape, the panel the colour.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), colour);
            painter.end();
            icon.addPixmap(QPixmap::fromImage(image));
        }
        icon.setIsMask(true);
        return icon;
    }
    QIcon icon;
    for (const int scale : {1, 2}) icon.addPixmap(QPixmap::fromImage(drawCatSilhouette(points * scale, colour)));
    icon.setIsMask(true);
    return icon;
}

QIcon make() {
    // Panels draw tray icons as given, so the template takes the text colour.
    return make(searchPaths(), QGuiApplication::palette().color(QPalette::WindowText));
}

}  // namespace quillet::StatusBarIcon
