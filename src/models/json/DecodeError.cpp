/*
 * Builds the error text at construction, so adding an outer path component means making a new
 * error.
 */
#include "models/json/DecodeError.h"

namespace quillet::json {

// The base is initialised first, so describe() reads both strings before they are moved.
DecodeError::DecodeError(std::string message, std::string path)
    : std::runtime_error(describe(message, path)), message_(std::move(message)), path_(std::move(path)) {}

DecodeError DecodeError::within(const std::string& component) const {
    std::string joined = component;
    if (!path_.empty()) {
        // "menus" around "[1]" gives "menus[1]"; "hotkey" around "keyCode" gives "hotkey.keyCode".
        if (path_.front() != '[') joined += '.';
        joined += path_;
    }
    return DecodeError(message_, joined);
}

std::string DecodeError::describe(const std::string& message, const std::string& path) {
    return path.empty() ? message : path + ": " + message;
}

}  // namespace quillet::json
