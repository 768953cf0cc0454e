/*
 * Decodes command entries so that a DecodeError costs one entry and not its neighbours; other
 * exceptions still reach the caller.
 */
#include "models/LossyAppSubMenuEntry.h"

#include "logging/PieLog.h"
#include "models/json/Json.h"

namespace quillet {

LossyAppSubMenuEntry LossyAppSubMenuEntry::fromJson(const json::Json& value) {
    try {
        return {AppSubMenuEntry::fromJson(value)};
    } catch (const json::DecodeError&) {
        return {};
    }
}

std::vector<AppSubMenuEntry> LossyAppSubMenuEntry::decodeList(const json::Json& value) {
    // Stands outside the try, so a value that is no list fails the caller.
    if (!value.is_array()) json::throwTypeMismatch("Array", value);
    std::vector<AppSubMenuEntry> entries;
    for (std::size_t i = 0; i < value.size(); ++i) {
        try {
            entries.push_back(AppSubMenuEntry::fromJson(value[i]));
        } catch (const json::DecodeError& error) {
            // The index counts dropped entries too: if the second of three fails, "[1]" is logged
            // and two entries are returned.
            const auto dropped = error.within("[" + std::to_string(i) + "]");
            qCWarning(PieLog::config(), "dropped command entry: %s", dropped.what());
        }
    }
    return entries;
}

}  // namespace quillet
