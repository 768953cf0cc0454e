#pragma once

#include <QString>

#include "services/appearance/SteppedFieldState.h"

namespace quillet {

// A stepped value as a screen reader hears it: in the units of the number
// field beside the slider (a diameter, a percent), never in the slider's own
// knob positions. `value` is the number the field shows for the model value
// and `text` the text it shows; `minimum` and `maximum` are the least and the
// most the value can be once stepped, and `step` how far one step moves it.
struct SteppedValueReading {
    double value = 0;
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    QString text;

    bool operator==(const SteppedValueReading&) const = default;

    static SteppedValueReading of(double model, const SteppedFieldState::Rules& rules);
};

}  // namespace quillet
