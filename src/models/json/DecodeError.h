#pragma once

#include <stdexcept>
#include <string>

namespace quillet::json {

// A value that cannot be read as the record it should be. `path` names where
// (for example "menus[1].hotkey.keyCode") so that a log line points the user
// at the offending spot of a hand-edited file.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(std::string message, std::string path = {});

    const std::string& message() const { return message_; }
    const std::string& path() const { return path_; }

    // The same error one level further out: "key" + "." + path, or "[i]" + path.
    DecodeError within(const std::string& component) const;

private:
    static std::string describe(const std::string& message, const std::string& path);

    std::string message_;
    std::string path_;
};

}  // namespace quillet::json
