#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include "models/PieSubAction.h"
#include "services/commands/PieSubActionResolver.h"

namespace quillet {

// The commands last resolved for the few applications used most recently,
// each with what it was made from, so that the app-commands pie shows them
// the moment it opens while newer ones are on their way. Main thread.
class KnownAppCommands final {
public:
    static constexpr std::size_t defaultCapacity = 8;

    explicit KnownAppCommands(std::size_t capacity = defaultCapacity);

    void remember(const PieSubActionResolver::Request& request, std::vector<PieSubAction> commands);
    // The commands made from this very request (the same command set, the
    // same process in the same state), or none.
    const std::vector<PieSubAction>* find(const PieSubActionResolver::Request& request);

    std::size_t size() const { return known_.size(); }

private:
    struct Known {
        PieSubActionResolver::Request request;
        std::vector<PieSubAction> commands;
    };

    std::size_t capacity_;
    // Most recently used first.
    std::list<Known> known_;
};

}  // namespace quillet
