/*
 * Decodes the bytes of an XSETTINGS property into maps of integers and strings. A bounds-checked
 * cursor walks the data once, front to back, and parse() drives it through the header and then
 * each setting. Every read either advances the cursor or returns nothing, and one failed read
 * discards the whole result, so callers get no partial settings.
 */
#include "platform/x11/XSettingsBlob.h"

#include <cstdint>

namespace quillet {

namespace {

// Reads the property's fields in the byte order its first byte names.
class Reader {
public:
    // Keeps a reference, so the data must outlive the reader.
    Reader(const QByteArray& data, bool mostSignificantFirst) : data_(data), msb_(mostSignificantFirst) {}

    bool has(qsizetype bytes) const { return bytes >= 0 && at_ + bytes <= data_.size(); }
    std::optional<std::uint32_t> card(int bytes) {
        if (!has(bytes)) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            // Takes the most significant byte first in either order: with the least significant
            // first, bytes 34 12 (hex) are read as 12, then 34, giving 0x1234.
            const auto byte = std::uint8_t(data_[at_ + (msb_ ? i : bytes - 1 - i)]);
            value = (value << 8) | byte;
        }
        at_ += bytes;
        return value;
    }
    // `length` bytes, then the padding up to the next multiple of four.
    std::optional<QByteArray> bytes(std::uint32_t length) {
        // A length of 5 takes 8 bytes; the outer % 4 keeps a length of 8 at 8 rather than 12.
        const qsizetype padded = qsizetype(length) + (4 - qsizetype(length) % 4) % 4;
        if (!has(padded)) return std::nullopt;
        QByteArray read = data_.mid(at_, qsizetype(length));
        at_ += padded;
        return read;
    }
    bool skip(qsizetype bytes) {
        if (!has(bytes)) return false;
        at_ += bytes;
        return true;
    }

private:
    const QByteArray& data_;
    bool msb_;
    qsizetype at_ = 0;
};

enum SettingType : std::uint32_t { integerType = 0, stringType = 1, colorType = 2 };

}  // namespace

std::optional<XSettingsBlob> XSettingsBlob::parse(const QByteArray& data) {
    if (data.size() < 12) return std::nullopt;
    // 0 is the X protocol's LSBFirst, 1 its MSBFirst.
    Reader reader(data, data[0] != 0);
    if (!reader.skip(4) || !reader.card(4)) return std::nullopt;  // byte order and padding; serial
    const auto count = reader.card(4);
    if (!count) return std::nullopt;
    XSettingsBlob blob;
    // A count larger than the data holds ends at the first read past the end.
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto type = reader.card(1);
        if (!type || !reader.skip(1)) return std::nullopt;
        const auto nameLength = reader.card(2);
        const auto name = nameLength ? reader.bytes(*nameLength) : std::nullopt;
        if (!name || !reader.card(4)) return std::nullopt;  // the serial of its last change
        const QString key = QString::fromUtf8(*name);
        switch (*type) {
        case integerType: {
            const auto value = reader.card(4);
            if (!value) return std::nullopt;
            // Goes through the signed type so that 0xFFFFFFFF becomes -1. A repeated name keeps
            // its last value.
            blob.integers[key] = int(std::int32_t(*value));
            break;
        }
        case stringType: {
            const auto length = reader.card(4);
            const auto value = length ? reader.bytes(*length) : std::nullopt;
            if (!value) return std::nullopt;
            blob.strings[key] = QString::fromUtf8(*value);
            break;
        }
        case colorType:
            if (!reader.skip(8)) return std::nullopt;
            break;
        default:
            return std::nullopt;
        }
    }
    return blob;
}

}  // namespace quillet
