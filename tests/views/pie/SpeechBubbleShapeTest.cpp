/*
 * Checks the geometry of a speech bubble within a given frame: how much the body gives up to the
 * tail, where the tail's tip lands, and when no tail is drawn. The body rectangle is compared
 * directly, while the outline is judged by its highest point or its bounding box.
 */
#include "views/pie/SpeechBubbleShape.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The tail's tip: the point of the outline farthest out on the tail's side.
QPointF topmost(const QPainterPath& path) {
    // Starts far below the frames used here, so the first element replaces it.
    QPointF best(0, 1e9);
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).y < best.y()) best = QPointF(path.elementAt(i).x, path.elementAt(i).y);
    return best;
}

TEST(SpeechBubbleShapeTest, ATopTailTouchesTheFrameAndStaysOffTheCorners) {
    const QRectF frame(0, 0, 200, 80);
    struct Case {
        double baseCenter;
        double tipX;
    };
    // The tip stays radius plus half width from each end: 10 + 7 = 17 on the left, 200 - 17 = 183
    // on the right.
    for (const Case c : {Case{0, 17}, Case{500, 183}, Case{90, 90}}) {
        const SpeechBubbleShape shape{10, BubbleTail{BubbleTailSide::top, c.baseCenter, 7, 9}};
        EXPECT_EQ(shape.bodyRect(frame), QRectF(0, 9, 200, 71));
        EXPECT_EQ(topmost(shape.path(frame)), QPointF(c.tipX, 0));
    }
}

TEST(SpeechBubbleShapeTest, BodiesGiveUpTheTailsLengthOnItsSide) {
    const QRectF frame(10, 20, 100, 50);
    struct Case {
        BubbleTailSide side;
        QRectF body;
    };
    const Case cases[] = {
        {BubbleTailSide::top, {10, 29, 100, 41}},
        {BubbleTailSide::bottom, {10, 20, 100, 41}},
        {BubbleTailSide::left, {19, 20, 91, 50}},
        {BubbleTailSide::right, {10, 20, 91, 50}},
    };
    for (const Case& c : cases) EXPECT_EQ((SpeechBubbleShape{10, BubbleTail{c.side, 0, 7, 9}}.bodyRect(frame)), c.body);
    // A tail longer than the frame is high leaves a body of height 0, not 50 - 90 = -40.
    EXPECT_EQ((SpeechBubbleShape{10, BubbleTail{BubbleTailSide::top, 0, 7, 90}}.bodyRect(frame)), QRectF(10, 110, 100, 0));
}

TEST(SpeechBubbleShapeTest, NoRoomOrNoSizeMeansNoTail) {
    // 30 points wide is less than twice the radius plus the half width.
    const QRectF narrow(0, 0, 30, 60);
    const QPainterPath path = SpeechBubbleShape{10, BubbleTail{BubbleTailSide::top, 15, 7, 9}}.path(narrow);
    // The body still starts at 9, so the tail's length stays reserved when the tail is left out.
    EXPECT_DOUBLE_EQ(path.boundingRect().top(), 9);

    const QRectF frame(0, 0, 200, 80);
    const QPainterPath flat = SpeechBubbleShape{10, BubbleTail{BubbleTailSide::top, 100, 0, 9}}.path(frame);
    EXPECT_DOUBLE_EQ(flat.boundingRect().top(), 9);
    EXPECT_EQ((SpeechBubbleShape{10, BubbleTail{BubbleTailSide::top, 100, 7, 0}}.path(frame).boundingRect()), frame);
    EXPECT_EQ(SpeechBubbleShape{}.path(frame).boundingRect(), frame);
}

}  // namespace
}  // namespace quillet
