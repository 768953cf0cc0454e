#pragma once

#include <memory>

#include <QPointF>
#include <QString>

#include "views/pie/BlinkingCatView.h"

namespace quillet {

// An application's icon with the cat peeking over its top edge and a paw
// holding its left side. The cat and the paw reach beyond the icon's square,
// so the widget is larger than it: iconSquare() says where the square lies.
class CatHoldingAppIconView final : public BlinkingCatView {
    Q_OBJECT
public:
    CatHoldingAppIconView(QString bundleIdentifier, double iconSide, QPointF pupilOffset,
                          std::shared_ptr<Scheduler> scheduler = {}, CatBlink::RandomWait randomWait = {},
                          QWidget* parent = nullptr);

    const QString& bundleIdentifier() const { return bundleIdentifier_; }
    double iconSide() const { return iconSide_; }

    // The icon's square in the widget.
    QRectF iconSquare() const;
    // Where the centre of the cat's eyes lies relative to the centre of the
    // icon's square, and their diameter: what lookOffset() needs.
    static QPointF eyesOffsetFromCenter(double iconSide);
    static double eyesDiameter(double iconSide);
    static double pawSide(double iconSide);
    // The paw's centre relative to the centre of the icon's square.
    static QPointF pawOffsetFromCenter(double iconSide);

    // Draws the three pieces about the icon's `square`.
    static void paint(QPainter& painter, const QRectF& square, const QString& bundleIdentifier, QPointF pupilOffset,
                      double eyeOpenScaleY, const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString bundleIdentifier_;
    double iconSide_;
};

}  // namespace quillet
