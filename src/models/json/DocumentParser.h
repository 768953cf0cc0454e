#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/json/JsonFwd.h"

namespace quillet::json {

// Reads JSON text into the very document the library's own parser would
// build (the same values of the same number types, a repeated key in its
// first place with its last value), at a fraction of the library's cost: the
// text is scanned in runs rather than a character at a time, and members wait
// in one shared list instead of one growing list per object.
//
// It takes only what it reads for certain. Anything else (malformed text, a
// byte order mark, a number no double or 64-bit integer holds, nesting deeper
// than `maxDepth`) gives nothing, and the caller asks the library, which says
// what is wrong or reads the rare form it knows.
std::optional<Json> parseDocument(std::string_view text, std::size_t maxDepth);

// The object of the members `pending` holds from `first` on, which are moved
// out of it. A repeated key keeps its first place and takes the last value,
// as the library's own builder has it.
Json objectOf(std::vector<std::pair<std::string, Json>>& pending, std::size_t first);

}  // namespace quillet::json
