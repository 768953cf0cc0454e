#pragma once

#include <cstddef>

// Memory about to be filled, made present in one go rather than a page at a
// time. Every page a process first touches costs a fault, and on a virtual
// machine whose host keeps its page tables (as CI's and many desktops' are)
// a fault costs about ten times what asking for the same pages at once does:
// with a large config.json, faulting in what reading it fills took longer
// than the parse itself.
namespace quillet::PresentPages {

// Makes the whole pages within [data, data + size) present and writable.
// Nothing happens where the system cannot do that at once.
void populate(void* data, std::size_t size);

// About `bytes` of the calling thread's heap, made present and then left
// free for the thread's next allocations while the reservation lasts.
// Afterwards what is still unused goes back to the system as any freed
// memory does.
class HeapReservation {
public:
    explicit HeapReservation(std::size_t bytes);
    ~HeapReservation();
    HeapReservation(const HeapReservation&) = delete;
    HeapReservation& operator=(const HeapReservation&) = delete;

private:
    // The last block, kept until the end: while it stands the freed blocks
    // below it cannot join the heap's free top, which would be handed back
    // to the system at once.
    void* fence_ = nullptr;
};

}  // namespace quillet::PresentPages
