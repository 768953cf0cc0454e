/*
 * Counts the holds on a suspension and signals when the count leaves or reaches zero. A Hold
 * acquires on construction and gives back once, because moving or releasing it clears its pointer.
 */
#include "services/triggers/TriggerSuspension.h"

#include <utility>

namespace quillet {

TriggerSuspension::Hold::Hold(TriggerSuspension& suspension) : suspension_(&suspension) { suspension_->acquire(); }

TriggerSuspension::Hold::Hold(Hold&& other) noexcept : suspension_(std::exchange(other.suspension_, nullptr)) {}

TriggerSuspension::Hold& TriggerSuspension::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        // Gives up the old suspension before taking over the other's. If both hold the same one,
        // the count goes from 2 to 1 and no signal is sent.
        release();
        suspension_ = std::exchange(other.suspension_, nullptr);
    }
    return *this;
}

TriggerSuspension::Hold::~Hold() { release(); }

void TriggerSuspension::Hold::release() {
    if (auto* suspension = std::exchange(suspension_, nullptr)) suspension->relinquish();
}

TriggerSuspension::TriggerSuspension(QObject* parent) : QObject(parent) {}

TriggerSuspension& TriggerSuspension::shared() {
    static TriggerSuspension* suspension = new TriggerSuspension;
    return *suspension;
}

void TriggerSuspension::acquire() {
    if (++holders_ == 1) emit suspendedChanged(true);
}

void TriggerSuspension::relinquish() {
    if (--holders_ == 0) emit suspendedChanged(false);
}

}  // namespace quillet
