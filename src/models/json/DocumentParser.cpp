/*
 * Reads JSON text by recursive descent, with one pointer moving forward through the bytes.
 * document() calls value(), which picks a reader by the first byte; objects and arrays call
 * value() again for what they hold, one level deeper. Finished members and elements wait on two
 * stacks shared by the open containers, and each container takes its own off the end when it
 * closes. A reader that meets something it does not take returns false, which passes straight up
 * until parseDocument gives nothing, so the stacks need no tidying after a failure.
 */
#include "models/json/DocumentParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "models/json/Json.h"

namespace quillet::json {

namespace {

// Bytes that stand for themselves inside a string: printable ASCII other
// than the quote and the backslash. Everything else ends a run.
constexpr std::array<bool, 256> plainStringBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[std::size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629: no
// overlong forms, no surrogates, nothing past U+10FFFF), or 0.
std::size_t utf8SequenceLength(const char* at, const char* end) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(at[i]); };
    // Tests the end before reading, so a sequence cut off by the end of the text gives 0.
    const auto within = [&](std::size_t i, unsigned char low, unsigned char high) {
        return at + i < end && byte(i) >= low && byte(i) <= high;
    };
    // The lead byte fixes the length and the range of the second byte. After 0xE0 the second
    // starts at 0xA0, as E0 80 80 would spell U+0000 in three bytes; after 0xED it stops at 0x9F,
    // as ED A0 80 would be the surrogate U+D800. 0xC0, 0xC1, a stray continuation byte and 0xF5
    // upwards fall through to 0.
    const unsigned char lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return within(1, 0x80, 0xBF) ? 2 : 0;
    if (lead == 0xE0) return within(1, 0xA0, 0xBF) && within(2, 0x80, 0xBF) ? 3 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
        return within(1, 0x80, 0xBF) && within(2, 0x80, 0xBF) ? 3 : 0;
    if (lead == 0xED) return within(1, 0x80, 0x9F) && within(2, 0x80, 0xBF) ? 3 : 0;
    if (lead == 0xF0) return within(1, 0x90, 0xBF) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3)
        return within(1, 0x80, 0xBF) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    if (lead == 0xF4) return within(1, 0x80, 0x8F) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}

// Expects no surrogates: escape() has already refused lone ones and combined pairs. U+00E9 takes
// the second branch: 0xE9 >> 6 is 3, giving C3, and 0xE9 & 0x3F is 0x29, giving A9.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

class Parser {
public:
    Parser(std::string_view text, std::size_t maxDepth)
        : at_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    std::optional<Json> document() {
        Json root;
        skipSpace();
        if (!value(root, 0)) return std::nullopt;
        skipSpace();
        if (at_ != end_) return std::nullopt;
        return root;
    }

private:
    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    // Consumes the character only if it is there; on false the position is unchanged, so callers
    // can try one after another.
    bool next(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    // The caller has already skipped any space. `depth` counts the containers around the value, so
    // the root has 0 and its own brackets count as 1.
    bool value(Json& out, std::size_t depth) {
        if (at_ == end_) return false;
        switch (*at_) {
        case '{': return object(out, depth + 1);
        case '[': return array(out, depth + 1);
        case '"': {
            std::string text;
            if (!string(text)) return false;
            out = Json(std::move(text));
            return true;
        }
        case 't': return literal("true", Json(true), out);
        case 'f': return literal("false", Json(false), out);
        case 'n': return literal("null", Json(), out);
        default: return number(out);
        }
    }

    // Compares the remaining length first, so a cut-off "tru" is refused without reading past the
    // end. What follows the word is left to the caller: in "truex" the x is neither comma, bracket
    // nor end.
    bool literal(std::string_view word, Json&& meaning, Json& out) {
        if (std::size_t(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
        at_ += word.size();
        out = std::move(meaning);
        return true;
    }

    // The comma-separated entries up to `close`, each read by `readOne`.
    template <typename ReadOne>
    bool entries(char close, ReadOne readOne) {
        skipSpace();
        // Only an empty container may close here. After a comma the loop calls readOne again,
        // which refuses a closing bracket, so "[1,]" fails.
        if (next(close)) return true;
        for (;;) {
            if (!readOne()) return false;
            skipSpace();
            if (!next(',')) return next(close);
            skipSpace();
        }
    }

    bool object(Json& out, std::size_t depth) {
        ++at_;
        if (depth > maxDepth_) return false;
        // Members from `first` on belong to this object; those below it belong to enclosing
        // objects still being read.
        const std::size_t first = members_.size();
        const bool read = entries('}', [&] {
            std::string key;
            if (at_ == end_ || *at_ != '"' || !string(key)) return false;
            skipSpace();
            if (!next(':')) return false;
            skipSpace();
            // Kept in a local until complete, because value() may itself push onto members_ and
            // make it reallocate.
            Json member;
            if (!value(member, depth)) return false;
            members_.emplace_back(std::move(key), std::move(member));
            return true;
        });
        if (!read) return false;
        out = objectOf(members_, first);
        members_.resize(first);
        return true;
    }

    bool array(Json& out, std::size_t depth) {
        ++at_;
        if (depth > maxDepth_) return false;
        // For [1,[2,3]] the list holds 1, 2, 3 when the inner array closes. Its `first` is 1, so
        // it takes 2 and 3 and cuts the list back to one entry; the outer array then pushes the
        // finished inner one.
        const std::size_t first = elements_.size();
        const bool read = entries(']', [&] {
            Json element;
            if (!value(element, depth)) return false;
            elements_.push_back(std::move(element));
            return true;
        });
        if (!read) return false;
        out = Json(Json::value_t::array);
        auto& elements = out.get_ref<Json::array_t&>();
        elements.reserve(elements_.size() - first);
        for (std::size_t i = first; i < elements_.size(); ++i) elements.push_back(std::move(elements_[i]));
        elements_.resize(first);
        return true;
    }

    // At the opening quote.
    bool string(std::string& out) {
        ++at_;
        // Start of the bytes not yet copied to `out`. Multi-byte sequences stay in the run; only
        // an escape or the closing quote flushes it.
        const char* run = at_;
        for (;;) {
            while (at_ != end_ && plainStringBytes[static_cast<unsigned char>(*at_)]) ++at_;
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                out.append(run, at_);
                ++at_;
                return true;
            }
            if (c == '\\') {
                out.append(run, at_);
                ++at_;
                if (!escape(out)) return false;
                run = at_;
                continue;
            }
            if (c < 0x20) return false;
            // Only bytes from 0x80 up get here, and they must begin a well-formed sequence, which
            // keeps broken UTF-8 out of the document.
            const std::size_t length = utf8SequenceLength(at_, end_);
            if (length == 0) return false;
            at_ += length;
        }
    }

    // After the backslash.
    bool escape(std::string& out) {
        if (at_ == end_) return false;
        switch (*at_++) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        char32_t codePoint = 0;
        if (!hex4(codePoint)) return false;
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) return false;
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            // A high surrogate stands only before a low one.
            char32_t low = 0;
            if (!next('\\') || !next('u') || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, codePoint);
        return true;
    }

    // Shifts four hex digits into `codePoint`, which the caller must pass in as 0.
    bool hex4(char32_t& codePoint) {
        if (end_ - at_ < 4) return false;
        for (int i = 0; i < 4; ++i, ++at_) {
            const char c = *at_;
            int digit;
            if (isDigit(c)) digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return false;
            codePoint = codePoint * 16 + char32_t(digit);
        }
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, an integer as the
    // library keeps it: unsigned unless negative.
    bool number(Json& out) {
        const char* start = at_;
        next('-');
        // After a leading 0 no further digit is read, so in "012" the 12 stays behind and the
        // caller refuses it.
        if (next('0')) {
        } else if (at_ != end_ && isDigit(*at_)) {
            while (at_ != end_ && isDigit(*at_)) ++at_;
        } else {
            return false;
        }
        bool integral = true;
        const auto digits = [&] {
            if (at_ == end_ || !isDigit(*at_)) return false;
            while (at_ != end_ && isDigit(*at_)) ++at_;
            return true;
        };
        if (next('.')) {
            integral = false;
            if (!digits()) return false;
        }
        if (next('e') || next('E')) {
            integral = false;
            if (!next('+')) next('-');
            if (!digits()) return false;
        }
        // The sign picks the type: -5 is kept signed, 5 unsigned, and 5.0 or 5e0 as a double.
        if (integral && *start == '-') return converted<Json::number_integer_t>(start, out);
        if (integral) return converted<Json::number_unsigned_t>(start, out);
        return converted<Json::number_float_t>(start, out);
    }

    // Out of range gives nothing: the library holds a too large integer as a
    // double and refuses a too large double, and says so.
    template <typename Number>
    bool converted(const char* start, Json& out) {
        Number number{};
        const auto [end, error] = std::from_chars(start, at_, number);
        if (error != std::errc() || end != at_) return false;
        out = Json(number);
        return true;
    }

    const char* at_;
    const char* end_;
    std::size_t maxDepth_;
    // The members and elements read of every object and array still open,
    // innermost last.
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> elements_;
};

}  // namespace

// Leaves the moved-from pairs in the list; dropping them is up to the caller.
Json objectOf(std::vector<std::pair<std::string, Json>>& pending, std::size_t first) {
    Json object(Json::value_t::object);
    auto& members = object.get_ref<Json::object_t&>();
    const std::size_t count = pending.size() - first;
    members.reserve(count);
    // Large objects look keys up in a set, so that an object of many keys
    // does not take quadratic time.
    constexpr std::size_t linearSearchUpTo = 32;
    const bool useSet = count > linearSearchUpTo;
    std::unordered_set<std::string_view> seen;
    if (useSet) seen.reserve(count);
    for (std::size_t i = first; i < pending.size(); ++i) {
        auto& [key, value] = pending[i];
        Json* earlier = nullptr;
        // A key missing from the set cannot be among the members, so the search is skipped; one
        // that is found still needs the search for its place.
        if (!useSet || seen.contains(key))
            for (auto& member : members)
                if (member.first == key) {
                    earlier = &member.second;
                    break;
                }
        // {"a":1,"b":2,"a":3} becomes a = 3, b = 2, in that order.
        if (earlier) {
            *earlier = std::move(value);
            continue;
        }
        // Reserved at full size: the keys already placed stay where they are.
        members.emplace_back(std::move(key), std::move(value));
        // The view is taken from the placed key, since the pending one has just been moved from.
        if (useSet) seen.insert(members.back().first);
    }
    return object;
}

std::optional<Json> parseDocument(std::string_view text, std::size_t maxDepth) {
    return Parser(text, maxDepth).document();
}

}  // namespace quillet::json
