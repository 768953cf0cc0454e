#include "services/config/OrderedWrites.h"

#include <deque>
#include <mutex>

#include "platform/Scheduler.h"
#include "platform/SerialQueue.h"

namespace quillet {

struct OrderedWrites::Shared {
    // Held while a write runs. A write is taken from the front of the list
    // only by whoever holds it, so the writes run one at a time, in order,
    // whichever thread runs them.
    std::mutex running;
    // Guards what follows.
    std::mutex lists;
    std::deque<Write> waiting;
    std::deque<std::function<void()>> landings;
    bool closed = false;

    // Runs the first write waiting, if one is; false when none was.
    bool runNext() {
        const std::lock_guard run(running);
        Write write;
        {
            const std::lock_guard lock(lists);
            if (waiting.empty()) return false;
            write = std::move(waiting.front());
            waiting.pop_front();
        }
        std::function<void()> landing = write();
        const std::lock_guard lock(lists);
        if (!closed) landings.push_back(std::move(landing));
        return true;
    }

    // On the main thread: the landings of the writes done, in order. A
    // landing may give another write.
    void land() {
        for (;;) {
            std::function<void()> landing;
            {
                const std::lock_guard lock(lists);
                if (closed || landings.empty()) return;
                landing = std::move(landings.front());
                landings.pop_front();
            }
            if (landing) landing();
        }
    }
};

OrderedWrites::OrderedWrites(std::shared_ptr<SerialQueue> queue, std::shared_ptr<Scheduler> scheduler)
    : queue_(scheduler ? std::move(queue) : nullptr),
      scheduler_(std::move(scheduler)),
      shared_(std::make_shared<Shared>()) {}

OrderedWrites::~OrderedWrites() {
    while (shared_->runNext()) {
    }
    const std::lock_guard lock(shared_->lists);
    shared_->closed = true;
    shared_->landings.clear();
}

void OrderedWrites::add(Write write) {
    if (!queue_) {
        if (const std::function<void()> landing = write()) landing();
        return;
    }
    {
        const std::lock_guard lock(shared_->lists);
        shared_->waiting.push_back(std::move(write));
    }
    queue_->async([shared = shared_, scheduler = scheduler_] {
        // Nothing when a wait on the main thread has run it already.
        if (!shared->runNext()) return;
        scheduler->post([shared = std::weak_ptr<Shared>(shared)] {
            if (const auto alive = shared.lock()) alive->land();
        });
    });
}

void OrderedWrites::waitUntilLanded() {
    while (shared_->runNext()) {
    }
    shared_->land();
}

}  // namespace quillet
