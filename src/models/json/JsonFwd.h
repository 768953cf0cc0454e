#pragma once

#include <nlohmann/json_fwd.hpp>

// What a record's header needs to declare its fromJson/toJson: the name of the
// JSON value alone. The codec itself (models/json/Json.h) brings the whole of
// nlohmann/json, whose templates would otherwise be parsed by every file that
// so much as names a record; only the files that encode or decode include it.
namespace quillet::json {

using Json = nlohmann::ordered_json;
class ObjectWriter;

}  // namespace quillet::json
