#pragma once

#include "models/json/RawEnum.h"

namespace quillet {

// What a menu shows: its own items, the running applications, or commands of
// the application in front. Exactly one menu of each built-in kind exists.
enum class OrbikKind { standard, runningApps, appCommands };

template <>
struct RawValues<OrbikKind> {
    static constexpr std::string_view typeName = "OrbikKind";
    static constexpr std::array<std::pair<OrbikKind, std::string_view>, 3> table{{
        {OrbikKind::standard, "standard"},
        {OrbikKind::runningApps, "runningApps"},
        {OrbikKind::appCommands, "appCommands"},
    }};
};

}  // namespace quillet
