/*
 * Converts the glass settings to and from JSON, with the struct's own initializers as the
 * fallbacks for reading.
 */
#include "models/GlassSettings.h"

#include "models/json/Json.h"

namespace quillet {

GlassSettings GlassSettings::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    GlassSettings settings;
    settings.variant = reader.valueOr("variant", settings.variant);
    settings.tintOpacity = reader.valueOr("tintOpacity", settings.tintOpacity);
    return settings;
}

// These keys have to match those fromJson asks for, or a saved setting would not be found again.
void GlassSettings::writeMembers(json::ObjectWriter& out) const { out.set("variant", variant).set("tintOpacity", tintOpacity); }

json::Json GlassSettings::toJson() const { return json::encode(*this); }

}  // namespace quillet
