#include "views/pie/CatHoldingAppIconView.h"

#include <QImage>

#include <gtest/gtest.h>

#include "platform/fake/FakeScheduler.h"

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

}  // namespace
}  // namespace quillet
