/*
 * Keeps a list ordered by last use: storing or finding an entry puts it in front, and storing past
 * the capacity drops the last.
 */
#include "services/commands/KnownAppCommands.h"

#include <algorithm>

namespace quillet {

// With 0, remember() would drop the entry it just added.
KnownAppCommands::KnownAppCommands(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void KnownAppCommands::remember(const PieSubActionResolver::Request& request, std::vector<PieSubAction> commands) {
    // One entry a process: a newer command set or state replaces the older.
    std::erase_if(known_, [&](const Known& k) { return k.request.context.pid == request.context.pid; });
    known_.push_front({request, std::move(commands)});
    if (known_.size() > capacity_) known_.pop_back();
}

const std::vector<PieSubAction>* KnownAppCommands::find(const PieSubActionResolver::Request& request) {
    const auto found = std::find_if(known_.begin(), known_.end(), [&](const Known& k) { return k.request == request; });
    if (found == known_.end()) return nullptr;
    // Relinks the node without copying; the returned pointer holds until remember() replaces or
    // drops that entry.
    known_.splice(known_.begin(), known_, found);
    return &known_.front().commands;
}

}  // namespace quillet
