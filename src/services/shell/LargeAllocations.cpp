#include "services/shell/LargeAllocations.h"

#include <malloc.h>

namespace quillet::LargeAllocations {

void returnToSystemWhenFreed() {
    // The library's own starting value; setting it keeps it from moving.
    constexpr int ownMappingFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
}

void returnFreedPages() { malloc_trim(0); }

}  // namespace quillet::LargeAllocations
