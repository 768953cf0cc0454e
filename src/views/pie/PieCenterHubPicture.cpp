/*
 * Keeps the last hub drawn as an image and copies it while hub, palette and subpixel position stay
 * the same. There is one image, so alternating between two different hubs redraws it each time.
 */
#include "views/pie/PieCenterHubPicture.h"

#include <cmath>

#include <QPainter>
#include <QTransform>

namespace quillet {

void PieCenterHubPicture::paint(QPainter& painter, const PieCenterHubView& hub, QPointF center,
                                const QPalette& palette) {
    // Only a picture laid pixel for pixel looks as drawing live does.
    if (painter.transform().type() > QTransform::TxTranslate || painter.device()->devicePixelRatioF() != 1) {
        hub.paint(painter, center, palette);
        return;
    }
    const QPointF onDevice = painter.transform().map(center);
    // A centre at 100.25 on the device leaves 0.25. The image is drawn with that same shift, and
    // taking it off again below puts the image's corner on a whole pixel, so nothing is resampled.
    const QPointF fraction(onDevice.x() - std::floor(onDevice.x()), onDevice.y() - std::floor(onDevice.y()));
    // Room for the hovered hub's growth and its rim.
    const int half = static_cast<int>(std::ceil(hub.diameter * 0.52)) + 3;
    if (hub_ != hub || palette_ != palette || fraction_ != fraction || image_.isNull()) {
        image_ = QImage(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        QPainter picture(&image_);
        hub.paint(picture, QPointF(half, half) + fraction, palette);
        hub_ = hub;
        palette_ = palette;
        fraction_ = fraction;
    }
    painter.drawImage(center - fraction - QPointF(half, half), image_);
}

}  // namespace quillet
