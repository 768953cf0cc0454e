#include "platform/PresentPages.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Making pages present must never touch what they hold: a buffer being
// filled may already have been written to, and its neighbours always are.
TEST(PresentPagesTest, PopulatingKeepsWhatTheMemoryHolds) {
    constexpr std::size_t size = 1 << 20;
    std::vector<unsigned char> buffer(size);
    std::iota(buffer.begin(), buffer.end(), 0);
    const std::vector<unsigned char> before = buffer;
    for (const auto& [from, length] : {std::pair<std::size_t, std::size_t>{0, size}, {1, size - 2}, {4095, 4098},
                                       {100, 10}, {0, 0}})
        PresentPages::populate(buffer.data() + from, length);
    EXPECT_EQ(buffer, before);
}

// The thread's allocations go on as ever, during a reservation and after it,
// and what was allocated during one outlives it untouched.
TEST(PresentPagesTest, AllocationsWithinAReservationOutliveIt) {
    std::vector<std::unique_ptr<char[]>> kept;
    {
        const PresentPages::HeapReservation reservation(8 << 20);
        for (int i = 0; i < 10000; ++i) {
            kept.emplace_back(new char[100 + i % 300]);
            std::memset(kept.back().get(), i % 251, 100);
        }
    }
    for (int i = 0; i < 10000; ++i) {
        ASSERT_EQ(kept[std::size_t(i)][0], char(i % 251));
        ASSERT_EQ(kept[std::size_t(i)][99], char(i % 251));
    }
    const PresentPages::HeapReservation none(0);
    kept.emplace_back(new char[1 << 20]);
}

}  // namespace
}  // namespace quillet
