/*
 * Converts the glass settings to and from a JSON object; the two functions share their key names,
 * which must change together.
 */
#include "models/LiquidGlassSettings.h"

namespace quillet {

LiquidGlassSettings LiquidGlassSettings::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    LiquidGlassSettings settings;
    // The fallback is the struct's own default.
    settings.variant = reader.valueOr("variant", settings.variant);
    settings.tintOpacity = reader.valueOr("tintOpacity", settings.tintOpacity);
    return settings;
}

json::Json LiquidGlassSettings::toJson() const {
    return json::ObjectWriter().set("variant", variant).set("tintOpacity", tintOpacity).take();
}

}  // namespace quillet
