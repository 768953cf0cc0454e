#pragma once

#include <functional>
#include <memory>

namespace quillet {

class Scheduler;
class SerialQueue;

// Writes that run off the main thread, one at a time and in the order they
// were given, each followed by its landing (what the main thread does with
// the result), in the same order. Waiting runs what has not started yet on
// the waiting thread, after the write in progress: a later write never
// overtakes an earlier one, and once the wait returns every write given
// before it is on disk and has landed. Given from the main thread only.
class OrderedWrites final {
public:
    // A write: runs off the main thread and gives what the main thread is
    // to do once it is done.
    using Write = std::function<std::function<void()>()>;

    // Without a queue each write runs and lands at once, before add returns.
    // Otherwise the writes run on `queue` and land on `scheduler`'s turns.
    OrderedWrites(std::shared_ptr<SerialQueue> queue = nullptr, std::shared_ptr<Scheduler> scheduler = nullptr);
    // Waits for the writes given, which finish; what they would do on the
    // main thread is dropped.
    ~OrderedWrites();
    OrderedWrites(const OrderedWrites&) = delete;
    OrderedWrites& operator=(const OrderedWrites&) = delete;

    void add(Write write);
    // Every write given so far is written and has landed.
    void waitUntilLanded();

private:
    struct Shared;

    std::shared_ptr<SerialQueue> queue_;
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace quillet
