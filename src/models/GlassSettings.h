#pragma once

#include "models/json/JsonFwd.h"
#include "models/json/RawEnum.h"

namespace quillet {

enum class GlassVariant { regular, clear };

template <>
struct RawValues<GlassVariant> {
    static constexpr std::string_view typeName = "LiquidGlassVariant";
    static constexpr std::array<std::pair<GlassVariant, std::string_view>, 2> table{{
        {GlassVariant::regular, "regular"},
        {GlassVariant::clear, "clear"},
    }};
};

// How the glass of a menu's sectors and hub looks. Nothing is clamped here:
// the views take the opacity as stored.
struct GlassSettings {
    GlassVariant variant = GlassVariant::regular;
    double tintOpacity = 0.07;

    bool operator==(const GlassSettings&) const = default;

    static GlassSettings fromJson(const json::Json& value);
    json::Json toJson() const;
    void writeMembers(json::ObjectWriter& out) const;
};

}  // namespace quillet
