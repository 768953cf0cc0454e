#include "views/pie/CatHoldingAppIconView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/fake/FakeScheduler.h"
#include "services/icons/AppIconResolver.h"
#include "views/pie/CatEyesGeometry.h"

namespace quillet {
namespace {

TEST(CatHoldingAppIconViewTest, PlacesTheCatAboveAndThePawLeftOfTheIcon) {
    EXPECT_DOUBLE_EQ(CatHoldingAppIconView::eyesDiameter(128), 103);
    EXPECT_NEAR(CatHoldingAppIconView::pawSide(128), 38.728, 1e-9);
    EXPECT_NEAR(CatHoldingAppIconView::pawOffsetFromCenter(128).x(), -55.055, 0.001);
    EXPECT_NEAR(CatHoldingAppIconView::pawOffsetFromCenter(128).y(), -7.21, 0.001);

    auto scheduler = std::make_shared<FakeScheduler>();
    CatHoldingAppIconView view(QStringLiteral("org.example.Missing"), 128, {0, 0}, scheduler,
                               [](double, double) { return 3.0; });
    const QRectF square = view.iconSquare();
    const QImage image = view.grab().toImage();
    // The head rises above the square, between the eyes, and the left sclera
    // shows above its top edge.
    EXPECT_EQ(image.pixelColor((square.center() + QPointF(0, -80)).toPoint()), QColor(Qt::black));
    const QColor sclera = image.pixelColor(QPointF(square.center().x() - 30, square.top() - 4).toPoint());
    EXPECT_EQ(sclera, QColor(246, 242, 242));
    // The paw's silhouette, left of the square's left edge.
    const QColor paw = image.pixelColor(QPointF(square.left() - 4, square.center().y() - 7).toPoint());
    EXPECT_GT(paw.alpha(), 200);
    EXPECT_LT(paw.red(), 40);

    view.show();
    EXPECT_TRUE(view.blink().isRunning());
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// A desktop's application icon fills its whole square, where the cat's
// eyes reach down into the square's top margin: the icon is drawn at the
// size of an icon's body so that the eyes stay whole.
TEST(CatHoldingAppIconViewTest, AnIconThatFillsItsSquareLeavesTheCatsFaceUncovered) {
    QPixmap full(256, 256);
    full.fill(Qt::red);
    AppIconResolver::shared().write(QStringLiteral("org.example.filled"), {QIcon(full)});
    const double side = 128;
    const QRectF square(40, 80, side, side);
    QImage image(260, 260, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    CatHoldingAppIconView::paint(painter, square, QStringLiteral("org.example.filled"), {0, 0}, 1, QPalette());
    painter.end();

    const double e = CatHoldingAppIconView::eyesDiameter(side);
    const QPointF eyes = square.center() + CatHoldingAppIconView::eyesOffsetFromCenter(side);
    const CatEyesGeometry g = CatEyesGeometry::in(QRectF(eyes.x() - e / 2, eyes.y() - e / 2, e, e), {0, 0});
    for (const auto& eye : g.eyes) {
        // Low in the sclera, inside the icon's square, away from the pupil.
        const QPointF low = eye.scleraCenter + QPointF(-0.4, 0.75) * g.scleraRadius;
        ASSERT_GT(low.y(), square.top());
        // The white of the eye, at most a little shaded by the icon below.
        const QColor white = image.pixelColor(low.toPoint());
        EXPECT_GT(white.green(), 220);
        EXPECT_NEAR(white.red(), white.green() + 4, 3);
    }
    // The icon itself still covers the middle of the square and the chin.
    EXPECT_EQ(image.pixelColor(square.center().toPoint()), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(QPointF(square.center().x(), square.top() + 0.15 * side).toPoint()), QColor(Qt::red));
}

}  // namespace
}  // namespace quillet
