#pragma once

// What the program and its accessibility reader (a process of its own, see
// AtspiReader) say to each other over one socket: one request at a time,
// each answered before the next is sent. Plain C++, so that the reader needs
// no Qt.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::AtspiReaderProtocol {

// Every request starts with its operation, its number and the objects the
// program let go of since the last one; the fields that follow are the
// operation's own. Every answer starts with the number of the request it
// answers, which the program checks, and how it went (Outcome); the fields
// that follow are the operation's own. An answer is at most maxMessageSize
// long: the reader gives an operation whose answer would be longer its answer
// for a failure.
enum class Operation : std::uint8_t {
    // Answered by whether the reader reached the accessibility bus and what
    // libatspi said while it tried. A reader that could not stays no longer.
    connect = 1,
    // pid, timeout → object or 0, and whether the bus's list of programs
    // was read and none of them is that process
    menuBar,
    children,    // object, timeout → ok, objects, whether it opens a menu
    isPopupMenu, // object, timeout → flag
    name,        // object, timeout → ok, text
    isEnabled,   // object, timeout → 0 (unknown), 1 (no) or 2 (yes)
    keyBinding,  // object, timeout → ok, text
    // object, timeout → PressResult, the application's process or 0, and
    // whether the connection pressed over went to the keeper. The
    // request brings a channel to the keeper of pressed commands'
    // connections (PressKeeperProtocol), over which the reader hands over
    // the connection it presses over before it presses.
    press,
    // object, timeout → 0 (unknown), 1 (no) or 2 (yes): whether the window
    // the object lies in is active as its application sees it
    isWindowActive,
};

enum class Outcome : std::uint8_t {
    answered,
    // The application let a request of the operation go unanswered in its
    // time.
    late,
    // The accessibility bus the reader reached went away: nothing was asked,
    // and the reader ends. Another one reaches the bus as it is now.
    busGone,
};

// How a press went; the program's Accessibility::Error of the same names;
// `notKept`: the connection it would have gone over could not be handed to
// the keeper, and nothing was pressed.
enum class PressResult : std::uint8_t {
    success,
    failure,
    cannotComplete,
    invalidElement,
    actionUnsupported,
    notKept,
};

// A longer message means the stream is broken.
constexpr std::size_t maxMessageSize = 16 * 1024 * 1024;

// The file descriptor of the reader's end of the socket: its standard input.
constexpr int readerSocket = 0;

class MessageWriter final {
public:
    MessageWriter& byte(std::uint8_t value);
    MessageWriter& integer(std::int64_t value);
    MessageWriter& number(double value);
    MessageWriter& text(std::string_view value);
    MessageWriter& objects(const std::vector<std::uint64_t>& ids);
    // The fields of `other`, after these.
    MessageWriter& append(const MessageWriter& other);
    // The size of the fields so far.
    std::size_t size() const { return fields_.size(); }
    // The message as it goes over the socket: its length, then its fields.
    std::string framed() const;

private:
    std::string fields_;
};

// Fields are read in the order they were written; a read past the end gives
// zero or empty and leaves the reader not ok.
class MessageReader final {
public:
    explicit MessageReader(std::string_view message) : rest_(message) {}
    std::uint8_t byte();
    std::int64_t integer();
    double number();
    std::string text();
    std::vector<std::uint64_t> objects();
    bool ok() const { return ok_; }

private:
    bool take(void* into, std::size_t size);

    std::string_view rest_;
    bool ok_ = true;
};

// Bytes as they arrive, cut into whole messages.
class MessageBuffer final {
public:
    void append(const char* data, std::size_t size) { bytes_.append(data, size); }
    // The next whole message, without its length; none while it is still
    // arriving, or once the stream is broken.
    std::optional<std::string> next();
    bool isBroken() const { return broken_; }

private:
    std::string bytes_;
    bool broken_ = false;
};

}  // namespace quillet::AtspiReaderProtocol
