#include "views/pie/CatHoldingAppIconView.h"

#include <cmath>

#include <QPainter>

#include "extensions/SystemColors.h"
#include "services/icons/AppIconResolver.h"
#include "views/design/IconView.h"
#include "views/pie/PieCenterCatEyesView.h"
#include "views/pie/PieShadow.h"
#include "views/pie/QuilletPawView.h"

namespace quillet {

namespace {

// The part of an application icon's square its artwork fills.
constexpr double iconBodyShare = 824.0 / 1024;

// Room around the icon's square for the head above it, the paw on its left
// and the shadows below.
QMarginsF catReach(double side) { return {0.1 * side + 0.12 * side, 0.39 * side + 0.05 * side, 0.1 * side, 0.12 * side}; }

}  // namespace

CatHoldingAppIconView::CatHoldingAppIconView(QString bundleIdentifier, double iconSide, QPointF pupilOffset,
                                             std::shared_ptr<Scheduler> scheduler, CatBlink::RandomWait randomWait,
                                             QWidget* parent)
    : BlinkingCatView(pupilOffset, std::move(scheduler), std::move(randomWait), parent),
      bundleIdentifier_(std::move(bundleIdentifier)),
      iconSide_(iconSide) {
    const QMarginsF m = catReach(iconSide);
    setFixedSize(static_cast<int>(std::ceil(m.left() + iconSide + m.right())),
                 static_cast<int>(std::ceil(m.top() + iconSide + m.bottom())));
}

QRectF CatHoldingAppIconView::iconSquare() const {
    const QMarginsF m = catReach(iconSide_);
    return {m.left(), m.top(), iconSide_, iconSide_};
}

double CatHoldingAppIconView::eyesDiameter(double iconSide) { return 0.8046875 * iconSide; }

QPointF CatHoldingAppIconView::eyesOffsetFromCenter(double iconSide) {
    // Puts the lowest points of both scleras 100/1024 of the side below the
    // square's top edge.
    return {0, -0.5076602746212121 * iconSide};
}

double CatHoldingAppIconView::pawSide(double iconSide) { return 0.376 * eyesDiameter(iconSide); }

QPointF CatHoldingAppIconView::pawOffsetFromCenter(double iconSide) {
    return {-0.43011923716730033 * iconSide, -0.05632812500000001 * iconSide};
}

void CatHoldingAppIconView::paint(QPainter& painter, const QRectF& square, const QString& bundleIdentifier,
                                  QPointF pupilOffset, double eyeOpenScaleY, const QPalette& palette) {
    const double s = square.width();
    const QPointF c = square.center();

    const double e = eyesDiameter(s);
    const QPointF eyesCenter = c + eyesOffsetFromCenter(s);
    PieCenterCatEyesView::paintCat(painter, QRectF(eyesCenter.x() - e / 2, eyesCenter.y() - e / 2, e, e), pupilOffset,
                                   false, eyeOpenScaleY);

    const IconView::Rendering icon =
        IconView::resolve(QStringLiteral("app:") + bundleIdentifier, s, bundleIdentifier, AppIconResolver::shared());
    // The cat's eyes end where the body of an application icon begins, an
    // icon's outer margin being empty. The desktop's icons fill their whole
    // square: drawn at full size they would cover the cat's face.
    const double drawnSide = icon.kind == IconView::Rendering::Kind::applicationIcon ? iconBodyShare * s : s;
    PieShadow::drawWithShadow(painter, square, QColor::fromRgbF(0, 0, 0, 0.35f), 0.06 * s, QPointF(0, 0.02 * s),
                              [&](QPainter& p) {
                                  IconView::draw(p, c, icon, drawnSide, SystemColors::primaryLabel(palette), palette);
                              });

    const double paw = pawSide(s);
    const QPointF pawCenter = c + pawOffsetFromCenter(s);
    const QRectF pawSquare(pawCenter.x() - paw / 2, pawCenter.y() - paw / 2, paw, paw);
    PieShadow::drawWithShadow(painter, pawSquare, QColor::fromRgbF(0, 0, 0, 0.30f), 0.02 * s, QPointF(0, 0.01 * s),
                              [&](QPainter& p) {
                                  p.save();
                                  p.translate(pawSquare.topLeft());
                                  QuilletPawView{paw}.paint(p);
                                  p.restore();
                              });
}

void CatHoldingAppIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, iconSquare(), bundleIdentifier_, pupilOffset(), blink().eyeOpenScaleY(), palette());
}

}  // namespace quillet
