/*
 * Serialises named settings into one byte array: a 12-byte header, then for each entry its type,
 * name, serial and value. Two local writers append to the same buffer, one for integers in the
 * chosen byte order and one for text padded to four bytes.
 */
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QString>

namespace quillet::testing {

// Writes XSETTINGS data as a manager publishes it, in either byte order.
struct XSettingsEntry {
    QString name;
    // An integer, a string, or a colour (four 16-bit channels).
    std::variant<int, QString, std::vector<std::uint16_t>> value;
};

inline QByteArray encodeXSettings(const std::vector<XSettingsEntry>& entries, bool mostSignificantFirst = false,
                                  std::uint32_t serial = 1) {
    QByteArray data;
    const auto card = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            // With the least significant byte first, 0x0102 in two bytes shifts by 0, then 8, and
            // gives 02 01.
            const int shift = 8 * (mostSignificantFirst ? bytes - 1 - i : i);
            data.append(char((value >> shift) & 0xFF));
        }
    };
    const auto padded = [&](const QByteArray& bytes) {
        data.append(bytes);
        // The outer modulo keeps a length already divisible by 4 from growing: 5 bytes get 3
        // zeros, 8 get none.
        data.append(QByteArray((4 - bytes.size() % 4) % 4, '\0'));
    };
    card(mostSignificantFirst ? 1 : 0, 1);
    card(0, 3);
    card(serial, 4);
    card(std::uint32_t(entries.size()), 4);
    for (const XSettingsEntry& entry : entries) {
        // The variant's index is the type code written, so its alternatives must keep their order.
        card(std::uint32_t(entry.value.index()), 1);
        card(0, 1);
        const QByteArray name = entry.name.toUtf8();
        card(std::uint32_t(name.size()), 2);
        padded(name);
        card(serial, 4);
        if (const int* number = std::get_if<int>(&entry.value)) {
            card(std::uint32_t(*number), 4);
        } else if (const QString* text = std::get_if<QString>(&entry.value)) {
            const QByteArray bytes = text->toUtf8();
            card(std::uint32_t(bytes.size()), 4);
            padded(bytes);
        } else {
            for (std::uint16_t channel : std::get<std::vector<std::uint16_t>>(entry.value)) card(channel, 2);
        }
    }
    return data;
}

}  // namespace quillet::testing
