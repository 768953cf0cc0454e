/*
 * Feeds made-up touch frames with timestamps to a tap recognizer and checks on which frame it
 * reports a tap. The report comes with the empty frame that ends the touch, provided the highest
 * number of fingers down equals fingerCount, little time has passed and no finger has strayed. The
 * recognizer keeps state between frames, so frames go in by time and each scenario starts with a
 * new one.
 */
#include "models/TrackpadTapRecognizer.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Touch = TrackpadTapRecognizer::Touch;

// Numbers the fingers from 1 and spaces them 0.2 apart: three land at x 0.2, 0.4 and 0.6. The
// numbers repeat in later frames, so a different dx reads as the same fingers having moved.
std::vector<Touch> fingers(int count, float dx = 0) {
    std::vector<Touch> touches;
    for (int i = 0; i < count; ++i) touches.push_back({i + 1, 0.2F + 0.2F * static_cast<float>(i) + dx, 0.5F});
    return touches;
}

// Feeds frames (touches, time) and returns the frames on which a tap completed.
std::vector<int> feed(TrackpadTapRecognizer& recognizer, const std::vector<std::pair<std::vector<Touch>, double>>& frames) {
    std::vector<int> hits;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (recognizer.process(frames[i].first, frames[i].second)) hits.push_back(static_cast<int>(i));
    return hits;
}

TEST(TrackpadTapRecognizerTest, RecognisesOnlyAQuickStillTapOfExactlyItsCount) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::vector<Touch>, double>> frames;
        std::vector<int> hits;
    };
    // Limits are bracketed from both sides: 0.35 from first landing to last lift passes and 0.36
    // fails, a shift of 0.03 passes and 0.05 fails. Hits are frame indices, so {3} means the
    // fourth frame.
    const std::vector<Case> cases{
        {"fingers landing one by one, lifted together", {{fingers(1), 0.0}, {fingers(2), 0.02}, {fingers(3), 0.04}, {{}, 0.30}}, {3}},
        {"fingers lifting one by one", {{fingers(3), 0.0}, {fingers(2), 0.1}, {fingers(1), 0.2}, {{}, 0.35}}, {3}},
        {"four fingers are not three", {{fingers(4), 0.0}, {{}, 0.1}}, {}},
        {"two fingers are not three", {{fingers(2), 0.0}, {{}, 0.1}}, {}},
        {"held too long", {{fingers(3), 0.0}, {{}, 0.36}}, {}},
        {"one finger moves 0.05", {{fingers(3), 0.0}, {fingers(3, 0.05F), 0.1}, {{}, 0.2}}, {}},
        {"moving 0.03 is still a tap", {{fingers(3), 0.0}, {fingers(3, 0.03F), 0.1}, {{}, 0.2}}, {2}},
        {"lifting with nothing down", {{{}, 0.0}, {{}, 0.1}}, {}},
        {"a failed attempt does not spoil the next tap",
         {{fingers(3), 0.0}, {{}, 0.5}, {fingers(3), 1.0}, {{}, 1.1}},
         {3}},
    };
    for (const auto& c : cases) {
        TrackpadTapRecognizer recognizer;
        recognizer.fingerCount = 3;
        EXPECT_EQ(feed(recognizer, c.frames), c.hits) << c.name;
        // Every scenario ends with an empty frame, which must clear the state whether or not a tap
        // was reported. A start time left behind would make the next tap look too long.
        EXPECT_FALSE(recognizer.startTimestamp.has_value()) << c.name;
        EXPECT_EQ(recognizer.maxTouches, 0) << c.name;
    }
}

// Compared with the frame before, both steps of 0.03 would pass. The lift at 0.15 is early enough,
// so only the total distance can rule the tap out.
TEST(TrackpadTapRecognizerTest, MovementIsMeasuredFromWhereEachFingerFirstLanded) {
    TrackpadTapRecognizer recognizer;
    recognizer.fingerCount = 3;
    // A finger creeping 0.03 per frame ends up 0.06 from where it landed.
    EXPECT_EQ(feed(recognizer, {{fingers(3), 0.0}, {fingers(3, 0.03F), 0.05}, {fingers(3, 0.06F), 0.1}, {{}, 0.15}}),
              std::vector<int>{});
}

}  // namespace
}  // namespace quillet
