#include "services/appearance/SteppedValueReading.h"

#include <cmath>

#include "services/appearance/SteppedNumber.h"

namespace quillet {

SteppedValueReading SteppedValueReading::of(double model, const SteppedFieldState::Rules& rules) {
    const SteppedValueConverter& converter = rules.converter;
    // Typed numbers are only ever scaled into the model, so one field unit
    // is this many model units.
    const double modelPerFieldUnit = converter.modelFromInput(1);
    const auto inFieldUnits = [&](double span) { return modelPerFieldUnit != 0 ? span / modelPerFieldUnit : span; };
    // The shown text read back, so that what is heard agrees with what is
    // seen to the last digit, rounding of the text included.
    const auto shown = [&](double value) {
        return SteppedNumber::parse(converter.textFromModel(value)).value_or(inFieldUnits(value));
    };
    const auto stepped = [&](double value) { return SteppedNumber::stepped(value, rules.range, rules.step); };
    return {shown(model), shown(stepped(rules.range.lower)), shown(stepped(rules.range.upper)),
            std::abs(inFieldUnits(rules.step)), converter.textFromModel(model)};
}

}  // namespace quillet
