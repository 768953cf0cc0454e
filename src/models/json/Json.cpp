/*
 * Turns text into Json values, reads typed values out of them and writes them back as text.
 * parse() tries the quick reader first and falls back to the library's event parser, whose events
 * DocumentBuilder assembles; library errors leave as DecodeError. The decoders take one Json value
 * each and throw DecodeError when its type or range does not fit. Documents are written by
 * TextWriter into a sink, so write(), which collects the text, and writesAs(), which compares it
 * with an expected one, share the same formatting code.
 */
#include "models/json/Json.h"

#include <charconv>
#include <cstdio>

#include <QByteArray>

#include "models/json/DocumentParser.h"

namespace quillet::json {

std::string typeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "a dictionary";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    default: return "an unknown value";
    }
}

void throwTypeMismatch(std::string_view expected, const Json& found) {
    throw DecodeError("Expected to decode " + std::string(expected) + " but found " + typeName(found) + " instead.");
}

std::int64_t Codec<std::int64_t>::decode(const Json& value) {
    // Unsigned goes first because the library's is_number_integer() is true for unsigned numbers
    // too, and there a value above 2^63 - 1 would turn negative.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw DecodeError("Parsed JSON number <" + value.dump() + "> does not fit in Int.");
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    // A whole number written as a double is taken: 12.0 and 1.2e1 give 12, while 12.5 is refused.
    if (value.is_number_float()) {
        double d = value.get<double>();
        // 2^63 itself is out of range, so compare against it exclusively.
        if (std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<std::int64_t>(d);
        throw DecodeError("Parsed JSON number <" + write(value, Style::Compact) + "> does not fit in Int.");
    }
    throwTypeMismatch("Int", value);
}

// Goes through the 64-bit decoder, so 5.0 is accepted here too; 3000000000 passes there and is
// refused by the narrower bounds.
int Codec<int>::decode(const Json& value) {
    std::int64_t wide = Codec<std::int64_t>::decode(value);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        throw DecodeError("Parsed JSON number <" + std::to_string(wide) + "> does not fit in Int32.");
    return static_cast<int>(wide);
}

double Codec<double>::decode(const Json& value) {
    if (!value.is_number()) throwTypeMismatch("Double", value);
    return value.get<double>();
}

bool Codec<bool>::decode(const Json& value) {
    if (!value.is_boolean()) throwTypeMismatch("Bool", value);
    return value.get<bool>();
}

QString Codec<QString>::decode(const Json& value) {
    if (!value.is_string()) throwTypeMismatch("String", value);
    return QString::fromStdString(value.get_ref<const std::string&>());
}

QUuid Codec<QUuid>::decode(const Json& value) {
    if (!value.is_string()) throwTypeMismatch("UUID", value);
    const auto& text = value.get_ref<const std::string&>();
    // Only the bare 36-character form is a UUID in the file; QUuid would also
    // take braces, which the platform decoder rejects.
    QUuid uuid = text.size() == 36 ? QUuid::fromString(QLatin1String(text.data(), 36)) : QUuid();
    // A null QUuid comes back both for text it cannot read and for the UUID of all zeros, so the
    // text itself tells the two apart.
    if (uuid.isNull() && text != "00000000-0000-0000-0000-000000000000")
        throw DecodeError("Attempted to decode UUID from invalid UUID string.");
    return uuid;
}

UuidText uuidText(const QUuid& value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = value.toRfc4122();
    UuidText text;
    std::size_t at = 0;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping: 32 digits and 4
        // hyphens, 36 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.digits[at++] = '-';
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text.digits[at++] = hex[byte >> 4];
        text.digits[at++] = hex[byte & 0xF];
    }
    return text;
}

Json Codec<QUuid>::encode(const QUuid& value) { return std::string(std::string_view(uuidText(value))); }

ObjectReader::ObjectReader(const Json& value) : object_(value) {
    if (!value.is_object()) throwTypeMismatch("Dictionary", value);
}

const Json* ObjectReader::find(std::string_view key) const {
    const auto& members = object_.get_ref<const Json::object_t&>();
    const std::size_t count = members.size();
    // The search starts just after the last member found and wraps round, so reading keys in
    // stored order costs one comparison each. With members a, b, c and c just found, a search for
    // a starts at 3 % 3 = 0 and hits at once. An empty object skips the loop, so the remainder is
    // never taken by zero.
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t at = (next_ + step) % count;
        const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(at));
        if (member.first != key) continue;
        next_ = at + 1;
        // A member that is null counts as absent, though the search position still moves past it.
        return member.second.is_null() ? nullptr : &member.second;
    }
    return nullptr;
}

bool ObjectReader::has(std::string_view key) const { return find(key) != nullptr; }

namespace {

// The deepest nesting of arrays and objects in `text`, counted up to `limit`
// levels beyond which counting stops. Brackets inside strings do not count.
std::size_t nestingDepth(std::string_view text, std::size_t limit) {
    // The text may be malformed, since this runs before the library reads it. The result is at
    // most limit + 1: "[[[" with a limit of 2 gives 3.
    std::size_t depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that the quote in \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
            break;
        case ']':
        case '}':
            // A stray closing bracket must not wrap the unsigned count; reporting it is left to
            // the library.
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return deepest;
}

// Builds the document from the parser's events, each object only once its
// members are all read. The library's own builder grows every object in
// place, and an ordered object is a vector of (const key, value) pairs that
// cannot be moved: each time it grows, every member already read, whole menus
// with their items among them, is copied deep. Here the members wait in a
// list of movable pairs, and the object is made at its end at its full size.
class DocumentBuilder {
public:
    Json take() { return std::move(root_); }

    bool null() { return put(Json()); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return put(Json(value)); }
    bool string(Json::string_t& value) { return put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        open_.push_back({true, {}, {}, {}});
        return true;
    }
    bool key(Json::string_t& name) {
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        // The level comes off the stack before put(), so that the finished object lands in its
        // parent, or becomes the root when none is open.
        Level level = std::move(open_.back());
        open_.pop_back();
        return put(objectOf(level.members, 0));
    }
    bool start_array(std::size_t) {
        open_.push_back({false, {}, {}, {}});
        return true;
    }
    bool end_array() {
        Level level = std::move(open_.back());
        open_.pop_back();
        Json array(Json::value_t::array);
        array.get_ref<Json::array_t&>() = std::move(level.elements);
        return put(std::move(array));
    }

    template <typename Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        // Throwing carries the library's own exception to parse(), which rewords it. The other
        // handlers return true, so parse() need not look at the result of sax_parse.
        throw error;
    }

private:
    // One container still open. An object fills `key` and `members`, an array only `elements`.
    struct Level {
        bool isObject;
        std::string key;
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> elements;
    };

    // Places a finished value in the innermost open container. In an object it uses up the name
    // that key() stored just before.
    bool put(Json&& value) {
        if (open_.empty()) root_ = std::move(value);
        else if (Level& level = open_.back(); level.isObject) level.members.emplace_back(std::move(level.key), std::move(value));
        else level.elements.push_back(std::move(value));
        return true;
    }

    std::vector<Level> open_;
    Json root_;
};

}  // namespace

Json parse(std::string_view text) {
    // Text nested too deep is refused here as well, so it meets the depth check below before the
    // library can recurse into it.
    if (auto document = parseDocument(text, maxNestingDepth)) return std::move(*document);
    // What the quick reader did not take, the library reads or explains.
    // It builds and copies nested values recursively; a file nested a
    // hundred thousand levels deep would overflow the stack.
    if (nestingDepth(text, maxNestingDepth) > maxNestingDepth)
        throw DecodeError("The given data was not valid JSON. Nested deeper than " + std::to_string(maxNestingDepth) +
                          " levels.");
    try {
        DocumentBuilder builder;
        Json::sax_parse(text.begin(), text.end(), &builder);
        return builder.take();
    } catch (const Json::exception& error) {
        // A syntax error, or a number too large for a double (a range error).
        throw DecodeError(std::string("The given data was not valid JSON. ") + error.what());
    }
}

Json parse(const QByteArray& data) { return parse(std::string_view(data.constData(), static_cast<std::size_t>(data.size()))); }

// A mismatch is final, as neither put() sets same_ back to true. at_ advances only over text that
// matched, so it cannot pass the end of expected_; substr() here and the subtraction in the other
// put() rely on that.
void ComparisonSink::put(std::string_view text) {
    if (same_ && expected_.substr(at_, text.size()) == text) at_ += text.size();
    else same_ = false;
}

void ComparisonSink::put(std::size_t count, char c) {
    if (!same_ || expected_.size() - at_ < count) {
        same_ = false;
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        if (expected_[at_ + i] != c) {
            same_ = false;
            return;
        }
    at_ += count;
}

namespace {

// Escapes the slash as well, so a/b comes out as a\/b. Bytes from 0x80 up pass unchanged, so UTF-8
// text stays as it is.
void writeString(TextSink& out, std::string_view text) {
    out.put("\"");
    // Copy runs of plain characters at once; only the few that need escaping
    // are handled one by one.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // As a signed char, bytes from 0x80 up would be negative and be taken for control
        // characters.
        const auto c = static_cast<unsigned char>(text[i]);
        const char* escape = nullptr;
        switch (c) {
        case '"': escape = "\\\""; break;
        case '\\': escape = "\\\\"; break;
        case '/': escape = "\\/"; break;
        case '\n': escape = "\\n"; break;
        case '\r': escape = "\\r"; break;
        case '\t': escape = "\\t"; break;
        case '\b': escape = "\\b"; break;
        case '\f': escape = "\\f"; break;
        default:
            if (c >= 0x20) continue;
        }
        out.put(text.substr(runStart, i - runStart));
        runStart = i + 1;
        if (escape) {
            out.put(escape);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out.put(buffer);
        }
    }
    out.put(text.substr(runStart));
    out.put("\"");
}

template <typename Integer>
void writeInteger(TextSink& out, Integer value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.put(std::string_view(buffer, std::size_t(result.ptr - buffer)));
}

void writeDouble(TextSink& out, double d) {
    if (!std::isfinite(d)) {
        // JSON has no spelling for these; the records never hold them.
        out.put("null");
        return;
    }
    // Whole values lose their fraction: 2.0 is written as 2. The bound keeps the cast well within
    // long long; from 1e15 on to_chars writes the number.
    if (std::trunc(d) == d && std::fabs(d) < 1e15) {
        writeInteger(out, static_cast<long long>(d));
        return;
    }
    char buffer[64];
    // Without a precision, to_chars gives the shortest form that reads back as the same double, so
    // 0.1 stays 0.1.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    out.put(std::string_view(buffer, std::size_t(result.ptr - buffer)));
}

}  // namespace

void TextWriter::newline(std::size_t depth) {
    if (!pretty_) return;
    sink_.put("\n");
    sink_.put(depth * 2, ' ');
}

void TextWriter::open(char bracket) {
    sink_.put(std::string_view(&bracket, 1));
    // One flag per open container, telling whether it has an entry yet; the number of flags is the
    // depth used for indenting.
    filled_.push_back(false);
}

// Runs before each entry and needs an open container, as back() requires a flag. The first entry
// gets no comma.
void TextWriter::next() {
    if (filled_.back()) sink_.put(",");
    filled_.back() = true;
    newline(filled_.size());
}

void TextWriter::close(char bracket) {
    // The flag is popped first, so the closing bracket is indented to the parent's level. An empty
    // container gets a blank line between its brackets in pretty style and nothing in compact
    // style.
    const bool filled = filled_.back();
    filled_.pop_back();
    if (filled) newline(filled_.size());
    else if (pretty_) {
        sink_.put("\n\n");
        sink_.put(filled_.size() * 2, ' ');
    }
    sink_.put(std::string_view(&bracket, 1));
}

void TextWriter::openObject() { open('{'); }

void TextWriter::key(std::string_view name) {
    next();
    writeString(sink_, name);
    sink_.put(pretty_ ? " : " : ":");
}

void TextWriter::closeObject() { close('}'); }
void TextWriter::openArray() { open('['); }
void TextWriter::element() { next(); }
void TextWriter::closeArray() { close(']'); }

void TextWriter::string(std::string_view utf8) { writeString(sink_, utf8); }

void TextWriter::value(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        openObject();
        for (auto it = value.begin(); it != value.end(); ++it) {
            key(it.key());
            this->value(it.value());
        }
        closeObject();
        return;
    case Json::value_t::array:
        openArray();
        for (const auto& element : value) {
            next();
            this->value(element);
        }
        closeArray();
        return;
    case Json::value_t::string: writeString(sink_, value.get_ref<const std::string&>()); return;
    case Json::value_t::boolean: sink_.put(value.get<bool>() ? "true" : "false"); return;
    case Json::value_t::number_integer: writeInteger(sink_, value.get<std::int64_t>()); return;
    // Written from the unsigned type, so values above 2^63 - 1 keep their size.
    case Json::value_t::number_unsigned: writeInteger(sink_, value.get<std::uint64_t>()); return;
    case Json::value_t::number_float: writeDouble(sink_, value.get<double>()); return;
    default: sink_.put("null"); return;
    }
}

std::string write(const Json& value, Style style) {
    StringSink sink;
    sink.text_.reserve(4096);
    TextWriter(sink, style).value(value);
    // The text is a member of a local, which a plain return would copy.
    return std::move(sink.text_);
}

bool writesAs(const Json& value, Style style, std::string_view expected) {
    // Compares piece by piece as the text is produced, without building it in memory.
    ComparisonSink sink(expected);
    TextWriter(sink, style).value(value);
    return sink.matchedWhole();
}

QByteArray writeBytes(const Json& value, Style style) {
    std::string text = write(value, style);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quillet::json
