#include "platform/PresentPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <cstdlib>
#include <vector>

namespace quillet::PresentPages {

namespace {

// Below the size from which the allocator maps memory of its own
// (LargeAllocations), so that blocks come from the thread's heap.
constexpr std::size_t blockBytes = 64 * 1024;

std::uintptr_t pageSize() {
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

void populate(void* data, std::size_t size) {
    const auto page = pageSize();
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (end <= begin) return;
    // Older kernels refuse the advice; the pages then come as they are touched.
    (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

HeapReservation::HeapReservation(std::size_t bytes) {
    std::vector<void*> blocks;
    blocks.reserve(bytes / blockBytes + 1);
    // Neighbouring blocks are populated as one range.
    char* runStart = nullptr;
    char* runEnd = nullptr;
    for (std::size_t reserved = 0; reserved < bytes; reserved += blockBytes) {
        auto* block = static_cast<char*>(std::malloc(blockBytes));
        if (!block) break;
        blocks.push_back(block);
        if (runEnd && block >= runEnd && block - runEnd < 64) {
            runEnd = block + blockBytes;
            continue;
        }
        if (runStart) populate(runStart, std::size_t(runEnd - runStart));
        runStart = block;
        runEnd = block + blockBytes;
    }
    if (runStart) populate(runStart, std::size_t(runEnd - runStart));
    if (blocks.empty()) return;
    // The block highest up, taken last from the heap's top, stays.
    const auto highest = std::max_element(blocks.begin(), blocks.end(), std::less<void*>());
    fence_ = *highest;
    blocks.erase(highest);
    for (void* block : blocks) std::free(block);
}

HeapReservation::~HeapReservation() { std::free(fence_); }

}  // namespace quillet::PresentPages
