#pragma once

namespace quillet::LargeAllocations {

// Keeps large blocks (pictures of whole windows, a pie's appear effect)
// out of the heap, so that freeing one gives its memory back to the system
// at once. By default the C library raises that size after the first such
// block is freed, and then keeps every later one in the heap, where the
// pages stay with the process while it rests. Call before anything is
// allocated in numbers.
void returnToSystemWhenFreed();

// Gives back to the system the heap's pages that nothing uses any more. The
// heap shrinks by itself only from its top, so the pages of many small
// blocks freed together (a window's picture caches, its widgets) otherwise
// stay with the process while it rests.
void returnFreedPages();

}  // namespace quillet::LargeAllocations
