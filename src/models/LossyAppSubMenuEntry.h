#pragma once

#include <optional>
#include <vector>

#include "models/AppSubMenuEntry.h"
#include "models/json/JsonFwd.h"

namespace quillet {

// One command-set entry that may fail to decode: a bad entry is dropped from
// its list instead of failing the whole configuration.
struct LossyAppSubMenuEntry {
    std::optional<AppSubMenuEntry> entry;

    static LossyAppSubMenuEntry fromJson(const json::Json& value);

    // The entries of a JSON list that decode, in their order. The list itself
    // must be a list; each dropped entry is logged.
    static std::vector<AppSubMenuEntry> decodeList(const json::Json& value);
};

}  // namespace quillet
