#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <QByteArray>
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
// A record takes part by providing `static T fromJson(const json::Json&)` and
// `void writeMembers(json::ObjectWriter&) const`, which serves both to build
// its JSON value and to write its text straight away; other types specialise
// json::Codec<T> (enumerations).
namespace quillet::json {

std::string typeName(const Json& value);
[[noreturn]] void throwTypeMismatch(std::string_view expected, const Json& found);

class ObjectWriter;

template <typename T, typename = void>
struct Codec {
    static T decode(const Json& value) { return T::fromJson(value); }
    static Json encode(const T& value);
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
struct UuidText {
    char digits[36];
    operator std::string_view() const { return {digits, sizeof digits}; }
};
UuidText uuidText(const QUuid& value);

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
    // Where the search for the next key starts: records read their keys
    // mostly in the order they write them, so the next one is usually the
    // member after the last one found.
    mutable std::size_t next_ = 0;
};

enum class Style { Compact, Pretty };

// Where JSON text goes as it is written.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void put(std::string_view text) = 0;
    virtual void put(std::size_t count, char c) = 0;
};

// Writes JSON text the way the platform encoder that produced the existing
// files does: "/" escaped as "\/", integral floating-point numbers without a
// fraction, and when pretty a two-space indent with "key" : value. Objects
// and arrays are opened, filled and closed in turn, so that a record can be
// written without first being built as a value.
class TextWriter {
public:
    TextWriter(TextSink& sink, Style style) : sink_(sink), pretty_(style == Style::Pretty) {}

    void openObject();
    // Before each member's value.
    void key(std::string_view name);
    void closeObject();
    void openArray();
    // Before each element.
    void element();
    void closeArray();
    void value(const Json& value);
    // A string value, given as UTF-8.
    void string(std::string_view utf8);

private:
    void open(char bracket);
    void next();
    void close(char bracket);
    void newline(std::size_t depth);

    TextSink& sink_;
    bool pretty_;
    // For every open object and array, whether it has a member yet.
    std::vector<bool> filled_;
};

template <typename T>
concept Record = requires(const T& record, ObjectWriter& writer) { record.writeMembers(writer); };

template <typename T>
void writeText(TextWriter& out, const T& value);

// Builds one JSON object in the order members are added, or writes it as
// text straight to a TextWriter.
class ObjectWriter {
public:
    // Members wait in a list of movable pairs and the object is made at its
    // full size in take(): the ordered map's keys are const, so each growth
    // of its own storage would copy every member set so far, whole lists of
    // items among them.
    ObjectWriter() { members_.reserve(16); }
    // Opens the object on `text`; finish() closes it.
    explicit ObjectWriter(TextWriter& text) : text_(&text) { text.openObject(); }

    // Keys are the record's own and distinct, so members are appended without
    // the ordered map's linear search for an existing key.
    template <typename T>
    ObjectWriter& set(std::string_view key, const T& value) {
        if (text_) {
            text_->key(key);
            writeText(*text_, value);
        } else {
            members_.emplace_back(std::string(key), Codec<T>::encode(value));
        }
        return *this;
    }

    // Left out entirely (never written as null) when there is no value.
    template <typename T>
    ObjectWriter& setIfPresent(std::string_view key, const std::optional<T>& value) {
        if (value) set(key, *value);
        return *this;
    }

    // An object whose members `fill` sets.
    template <typename F>
    ObjectWriter& setObject(std::string_view key, F&& fill) {
        if (text_) {
            text_->key(key);
            ObjectWriter object(*text_);
            fill(object);
            object.finish();
        } else {
            ObjectWriter object;
            fill(object);
            members_.emplace_back(std::string(key), object.take());
        }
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

    // Closes the object begun on a TextWriter.
    void finish() { text_->closeObject(); }

private:
    TextWriter* text_ = nullptr;
    std::vector<std::pair<std::string, Json>> members_;
};

template <typename T, typename U>
Json Codec<T, U>::encode(const T& value) {
    ObjectWriter members;
    value.writeMembers(members);
    return members.take();
}

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// Records and lists of them are written member by member; any other value
// as the JSON its codec makes.
template <typename T>
void writeText(TextWriter& out, const T& value) {
    if constexpr (Record<T>) {
        ObjectWriter members(out);
        value.writeMembers(members);
        members.finish();
    } else if constexpr (IsVector<T>::value) {
        out.openArray();
        for (const auto& element : value) {
            out.element();
            writeText(out, element);
        }
        out.closeArray();
    } else if constexpr (std::is_same_v<T, Json>) {
        out.value(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        const QByteArray utf8 = value.toUtf8();
        out.string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    } else if constexpr (std::is_same_v<T, QUuid>) {
        out.string(uuidText(value));
    } else if constexpr (HasRawValues<T>) {
        out.string(rawValueView(value));
    } else {
        out.value(Codec<T>::encode(value));
    }
}

// Far deeper than any record nests (a configuration reaches about ten
// levels); deeper text is refused before any of it is built.
inline constexpr std::size_t maxNestingDepth = 512;

// Parses UTF-8 JSON text; malformed or too deeply nested text is a DecodeError.
Json parse(std::string_view text);
Json parse(const QByteArray& data);
inline Json parse(const char* text) { return parse(std::string_view(text)); }
inline Json parse(const std::string& text) { return parse(std::string_view(text)); }

// Writes `value` as a TextWriter does.
std::string write(const Json& value, Style style);
QByteArray writeBytes(const Json& value, Style style);
// Whether `write(value, style)` would give exactly `expected`, without
// making that text.
bool writesAs(const Json& value, Style style, std::string_view expected);

// Keeps the text written.
class StringSink final : public TextSink {
public:
    void put(std::string_view text) override { text_.append(text); }
    void put(std::size_t count, char c) override { text_.append(count, c); }
    std::string text_;
};

// Takes the text written and only tells whether it is exactly `expected`,
// so that a document can be checked against bytes without making its text.
class ComparisonSink final : public TextSink {
public:
    explicit ComparisonSink(std::string_view expected) : expected_(expected) {}
    void put(std::string_view text) override;
    void put(std::size_t count, char c) override;
    bool matchedWhole() const { return same_ && at_ == expected_.size(); }

private:
    std::string_view expected_;
    std::size_t at_ = 0;
    bool same_ = true;
};

// The same for a record, written straight from its members without first
// being built as a value.
template <Record T>
QByteArray writeBytes(const T& record, Style style) {
    StringSink sink;
    sink.text_.reserve(4096);
    TextWriter text(sink, style);
    writeText(text, record);
    return QByteArray(sink.text_.data(), static_cast<qsizetype>(sink.text_.size()));
}

template <Record T>
bool writesAs(const T& record, Style style, std::string_view expected) {
    ComparisonSink sink(expected);
    TextWriter text(sink, style);
    writeText(text, record);
    return sink.matchedWhole();
}

}  // namespace quillet::json
