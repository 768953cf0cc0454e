#pragma once

#include "models/json/Json.h"
#include "models/json/RawEnum.h"

namespace quillet {

enum class LiquidGlassVariant { regular, clear };

template <>
struct RawValues<LiquidGlassVariant> {
    static constexpr std::string_view typeName = "LiquidGlassVariant";
    static constexpr std::array<std::pair<LiquidGlassVariant, std::string_view>, 2> table{{
        {LiquidGlassVariant::regular, "regular"},
        {LiquidGlassVariant::clear, "clear"},
    }};
};

// How the glass of a menu's sectors and hub looks. Nothing is clamped here:
// the views take the opacity as stored.
struct LiquidGlassSettings {
    LiquidGlassVariant variant = LiquidGlassVariant::regular;
    double tintOpacity = 0.07;

    bool operator==(const LiquidGlassSettings&) const = default;

    static LiquidGlassSettings fromJson(const json::Json& value);
    json::Json toJson() const;
};

}  // namespace quillet
