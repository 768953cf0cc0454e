#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <QString>

// Enumerations stored by a text raw value. An enumeration takes part by
// specialising RawValues<E> with
//   static constexpr std::string_view typeName = "...";
//   static constexpr std::array<std::pair<E, std::string_view>, N> table{...};
// listing its cases in declaration order. It may add
//   static std::string unknownValueMessage(const std::string& text);
// when it fails with a message of its own. The JSON codec for these
// enumerations lives in models/json/Json.h, so that naming an enumeration does
// not bring in the JSON library.
namespace quillet {

template <typename E>
struct RawValues;

template <typename E>
concept HasRawValues = requires { RawValues<E>::table; RawValues<E>::typeName; };

template <HasRawValues E>
std::string_view rawValueView(E value) {
    for (const auto& [c, raw] : RawValues<E>::table)
        if (c == value) return raw;
    return {};
}

template <HasRawValues E>
QString toRaw(E value) {
    auto raw = rawValueView(value);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

// Exact, case-sensitive match; any other text gives no value.
template <HasRawValues E>
std::optional<E> fromRaw(std::string_view text) {
    for (const auto& [c, raw] : RawValues<E>::table)
        if (raw == text) return c;
    return std::nullopt;
}

template <HasRawValues E>
std::optional<E> fromRaw(const QString& text) {
    const std::string utf8 = text.toStdString();
    return fromRaw<E>(std::string_view(utf8));
}

template <HasRawValues E>
std::vector<E> allCases() {
    std::vector<E> cases;
    for (const auto& entry : RawValues<E>::table) cases.push_back(entry.first);
    return cases;
}

}  // namespace quillet
