/*
 * Turns fields into the bytes of a message and back. A writer strings raw values together, and
 * framed() puts their length in front; at the other end a buffer gathers the pieces as they
 * arrive, next() cuts off one whole message, and a reader takes its fields apart. Nothing in the
 * bytes tells what a field is, so both ends must use the same types in the same order.
 */
#include "platform/x11/AtspiReaderProtocol.h"

#include <cstring>

namespace quillet::AtspiReaderProtocol {

namespace {

// Both ends run on the same machine, so values go in its own byte order.
template <typename T>
void appendValue(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

MessageWriter& MessageWriter::byte(std::uint8_t value) {
    appendValue(fields_, value);
    return *this;
}

MessageWriter& MessageWriter::integer(std::int64_t value) {
    appendValue(fields_, value);
    return *this;
}

MessageWriter& MessageWriter::number(double value) {
    appendValue(fields_, value);
    return *this;
}

MessageWriter& MessageWriter::text(std::string_view value) {
    // The 32-bit length lets the reader find the end: "abc" takes 4 + 3 = 7 bytes.
    appendValue(fields_, std::uint32_t(value.size()));
    fields_.append(value);
    return *this;
}

MessageWriter& MessageWriter::objects(const std::vector<std::uint64_t>& ids) {
    appendValue(fields_, std::uint32_t(ids.size()));
    for (const std::uint64_t id : ids) appendValue(fields_, id);
    return *this;
}

MessageWriter& MessageWriter::append(const MessageWriter& other) {
    fields_.append(other.fields_);
    return *this;
}

std::string MessageWriter::framed() const {
    std::string message;
    message.reserve(sizeof(std::uint32_t) + fields_.size());
    // The length leaves itself out: a byte and an integer make 9, and 13 bytes are sent.
    appendValue(message, std::uint32_t(fields_.size()));
    message.append(fields_);
    return message;
}

// A failure sticks and zeroes the value, so a caller may read all its fields and check ok() once
// at the end.
bool MessageReader::take(void* into, std::size_t size) {
    if (!ok_ || rest_.size() < size) {
        ok_ = false;
        std::memset(into, 0, size);
        return false;
    }
    std::memcpy(into, rest_.data(), size);
    rest_.remove_prefix(size);
    return true;
}

std::uint8_t MessageReader::byte() {
    std::uint8_t value;
    take(&value, sizeof value);
    return value;
}

std::int64_t MessageReader::integer() {
    std::int64_t value;
    take(&value, sizeof value);
    return value;
}

double MessageReader::number() {
    double value;
    take(&value, sizeof value);
    return value;
}

std::string MessageReader::text() {
    std::uint32_t size;
    if (!take(&size, sizeof size)) return {};
    if (rest_.size() < size) {
        ok_ = false;
        return {};
    }
    std::string value(rest_.substr(0, size));
    rest_.remove_prefix(size);
    return value;
}

std::vector<std::uint64_t> MessageReader::objects() {
    std::uint32_t count;
    if (!take(&count, sizeof count)) return {};
    // Checked before the vector is allocated, and by division so that no product can overflow: 20
    // bytes left hold 2 ids, so a count of 3 fails.
    if (rest_.size() / sizeof(std::uint64_t) < count) {
        ok_ = false;
        return {};
    }
    std::vector<std::uint64_t> ids(count);
    for (auto& id : ids) take(&id, sizeof id);
    return ids;
}

std::optional<std::string> MessageBuffer::next() {
    std::uint32_t size;
    if (broken_ || bytes_.size() < sizeof size) return std::nullopt;
    std::memcpy(&size, bytes_.data(), sizeof size);
    // Checked before waiting for the rest, which would otherwise pile up. Where the next message
    // starts is then unknown, so the buffer stays broken.
    if (size > maxMessageSize) {
        broken_ = true;
        return std::nullopt;
    }
    if (bytes_.size() < sizeof size + size) return std::nullopt;
    std::string message = bytes_.substr(sizeof size, size);
    bytes_.erase(0, sizeof size + size);
    return message;
}

}  // namespace quillet::AtspiReaderProtocol
