#pragma once

#include <cstdint>

namespace quillet {

// Turns the modifier changes of the Fn/Globe key into one press and one
// release: holding the key reports nothing more, and a release whose press
// was never reported is left to the system.
class StandaloneFnState {
public:
    enum class Report { none, pressed, released };
    struct Outcome {
        bool consumed = false;
        Report report = Report::none;
        bool operator==(const Outcome&) const = default;
    };

    // A modifier-change event with its key code and event flags.
    Outcome handle(std::int64_t keyCode, std::uint64_t eventFlags);
    void reset() { down_ = false; }
    bool isDown() const { return down_; }

private:
    bool down_ = false;
};

}  // namespace quillet
