#include "extensions/ColorHex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quillet {
namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Reads an unsigned hexadecimal number like a string scanner: leading blanks
// skipped, an optional "0x" prefix, at least one digit. Too many digits
// saturate instead of wrapping, so the value never depends on overflow.
std::optional<std::uint64_t> scanHex(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    if (i + 1 < text.size() && text.at(i) == u'0' &&
        (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        i += 2;
    }
    if (i >= text.size() || hexDigit(text.at(i)) < 0) return std::nullopt;
    std::uint64_t value = 0;
    bool saturated = false;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text.at(i));
        if (digit < 0) break;
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) saturated = true;
        value = saturated ? std::numeric_limits<std::uint64_t>::max() : (value << 4) | std::uint64_t(digit);
    }
    return value;
}

}  // namespace

std::optional<QColor> colorFromHex(QStringView text) {
    QString cleaned = text.trimmed().toString();
    cleaned.remove(u'#');
    const auto value = scanHex(cleaned);
    if (!value) return std::nullopt;
    const auto component = [&](int shift) { return float((*value >> shift) & 0xFF) / 255.0f; };
    return QColor::fromRgbF(component(16), component(8), component(0), 1.0f);
}

QColor colorFromHex(QStringView text, const QColor& fallback) {
    return colorFromHex(text).value_or(fallback);
}

std::optional<QString> toHex(const QColor& colour) {
    if (!colour.isValid()) return std::nullopt;
    const QColor rgb = colour.toRgb();
    float components[3] = {rgb.redF(), rgb.greenF(), rgb.blueF()};
    int bytes[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(components[i])) return std::nullopt;
        // Colours are stored with 16 bits per component; the small nudge keeps
        // a value read from "#7F7F7F" writing back as 7F instead of 7E.
        const double scaled = std::floor(double(components[i]) * 255.0 + 1e-6);
        bytes[i] = int(std::clamp(scaled, 0.0, 255.0));
    }
    return QString::asprintf("#%02X%02X%02X", bytes[0], bytes[1], bytes[2]);
}

}  // namespace quillet
