#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include "models/json/DecodeError.h"
#include "models/json/JsonFwd.h"
#include "models/json/RawEnum.h"

// The codec every record of config.json is written with. Records keep their
// keys in declaration order (ordered_json), leave out optionals that have no
// value, read a null exactly like a missing key, and fail with a DecodeError
// when a present value has the wrong type.
//
// A type T takes part by providing `static T fromJson(const json::Json&)` and
// `json::Json toJson() const`, or by specialising json::Codec<T> (enumerations).
namespace quillet::json {

std::string typeName(const Json& value);
[[noreturn]] void throwTypeMismatch(std::string_view expected, const Json& found);

template <typename T, typename = void>
struct Codec {
    static T decode(const Json& value) { return T::fromJson(value); }
    static Json encode(const T& value) { return value.toJson(); }
};

// Enumerations stored by a text raw value (models/json/RawEnum.h).
template <typename E>
struct Codec<E, std::enable_if_t<HasRawValues<E>>> {
    static E decode(const Json& value) {
        if (!value.is_string()) throwTypeMismatch("String", value);
        const auto& text = value.get_ref<const std::string&>();
        if (auto parsed = fromRaw<E>(std::string_view(text))) return *parsed;
        if constexpr (requires { RawValues<E>::unknownValueMessage(text); }) {
            throw DecodeError(RawValues<E>::unknownValueMessage(text));
        } else {
            throw DecodeError("Cannot initialize " + std::string(RawValues<E>::typeName) +
                              " from invalid String value " + text);
        }
    }
    static Json encode(E value) { return std::string(rawValueView(value)); }
};

// Raw JSON, for records that keep a member to look at later.
template <>
struct Codec<Json> {
    static Json decode(const Json& value) { return value; }
    static Json encode(const Json& value) { return value; }
};

template <>
struct Codec<std::int64_t> {
    // An integral number written with a fraction (1.0) is accepted, 1.5 is not:
    // that is how the platform decoders that wrote the older files behave.
    static std::int64_t decode(const Json& value);
    static Json encode(std::int64_t value) { return value; }
};

template <>
struct Codec<int> {
    static int decode(const Json& value);
    static Json encode(int value) { return value; }
};

template <>
struct Codec<double> {
    static double decode(const Json& value);
    static Json encode(double value) { return value; }
};

template <>
struct Codec<bool> {
    static bool decode(const Json& value);
    static Json encode(bool value) { return value; }
};

template <>
struct Codec<QString> {
    static QString decode(const Json& value);
    static Json encode(const QString& value) { return value.toStdString(); }
};

// UUIDs are written upper-case without braces and read in either case.
template <>
struct Codec<QUuid> {
    static QUuid decode(const Json& value);
    static Json encode(const QUuid& value);
};

template <typename T>
struct Codec<std::vector<T>> {
    static std::vector<T> decode(const Json& value) {
        if (!value.is_array()) throwTypeMismatch("Array", value);
        std::vector<T> result;
        result.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            try {
                result.push_back(Codec<T>::decode(value[i]));
            } catch (const DecodeError& error) {
                throw error.within("[" + std::to_string(i) + "]");
            }
        }
        return result;
    }
    static Json encode(const std::vector<T>& values) {
        Json array = Json::array();
        for (const auto& v : values) array.push_back(Codec<T>::encode(v));
        return array;
    }
};

template <typename T>
T decode(const Json& value) {
    return Codec<T>::decode(value);
}

template <typename T>
Json encode(const T& value) {
    return Codec<T>::encode(value);
}

// Reads the members of one JSON object. Every error names the key it came
// from, so nested failures read as "hotkey.keyCode: ...".
class ObjectReader {
public:
    // Fails unless `value` is an object.
    explicit ObjectReader(const Json& value);
    // The reader keeps a reference: it must not outlive the value it reads.
    explicit ObjectReader(Json&&) = delete;

    // Present and not null.
    bool has(std::string_view key) const;
    // The member, or nullptr when it is missing or null.
    const Json* find(std::string_view key) const;

    template <typename T>
    T required(std::string_view key) const {
        const Json* member = find(key);
        if (!member) throw DecodeError("No value associated with key \"" + std::string(key) + "\"", std::string(key));
        return decodeMember<T>(key, *member);
    }

    template <typename T>
    std::optional<T> optional(std::string_view key) const {
        const Json* member = find(key);
        if (!member) return std::nullopt;
        return decodeMember<T>(key, *member);
    }

    template <typename T>
    T valueOr(std::string_view key, T fallback) const {
        const Json* member = find(key);
        if (!member) return fallback;
        return decodeMember<T>(key, *member);
    }

    const Json& object() const { return object_; }

    // Runs `body` and re-throws its DecodeError as coming from `key`.
    template <typename F>
    static auto at(std::string_view key, F&& body) -> decltype(body()) {
        try {
            return body();
        } catch (const DecodeError& error) {
            throw error.within(std::string(key));
        }
    }

private:
    template <typename T>
    static T decodeMember(std::string_view key, const Json& member) {
        return at(key, [&] { return Codec<T>::decode(member); });
    }

    const Json& object_;
};

// Builds one JSON object in the order members are added.
class ObjectWriter {
public:
    // Members wait in a list of movable pairs and the object is made at its
    // full size in take(): the ordered map's keys are const, so each growth
    // of its own storage would copy every member set so far, whole lists of
    // items among them.
    ObjectWriter() { members_.reserve(16); }

    // Keys are the record's own and distinct, so members are appended without
    // the ordered map's linear search for an existing key.
    template <typename T>
    ObjectWriter& set(std::string_view key, const T& value) {
        members_.emplace_back(std::string(key), Codec<T>::encode(value));
        return *this;
    }

    // Left out entirely (never written as null) when there is no value.
    template <typename T>
    ObjectWriter& setIfPresent(std::string_view key, const std::optional<T>& value) {
        if (value) set(key, *value);
        return *this;
    }

    ObjectWriter& setJson(std::string_view key, Json value) {
        members_.emplace_back(std::string(key), std::move(value));
        return *this;
    }

    Json take() {
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(members_.size());
        for (auto& [key, value] : members_) members.emplace_back(std::move(key), std::move(value));
        members_.clear();
        return object;
    }

private:
    std::vector<std::pair<std::string, Json>> members_;
};

// Far deeper than any record nests (a configuration reaches about ten
// levels); deeper text is refused before any of it is built.
inline constexpr std::size_t maxNestingDepth = 512;

// Parses UTF-8 JSON text; malformed or too deeply nested text is a DecodeError.
Json parse(std::string_view text);
Json parse(const QByteArray& data);
inline Json parse(const char* text) { return parse(std::string_view(text)); }
inline Json parse(const std::string& text) { return parse(std::string_view(text)); }

enum class Style { Compact, Pretty };

// Writes JSON the way the platform encoder that produced the existing files
// does: "/" escaped as "\/", integral floating-point numbers without a
// fraction, and when pretty a two-space indent with "key" : value.
std::string write(const Json& value, Style style);
QByteArray writeBytes(const Json& value, Style style);
// Whether `write(value, style)` would give exactly `expected`, without
// making that text.
bool writesAs(const Json& value, Style style, std::string_view expected);

}  // namespace quillet::json
