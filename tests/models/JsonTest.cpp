/*
 * Checks JSON in both directions: Json trees written as pretty or compact text, and text parsed
 * into trees that decode and ObjectReader turn into C++ types. On the texts listed here parse must
 * accept and refuse what the library's own Json::parse does, but it reports failure as a
 * DecodeError. It also sets a nesting limit of its own. Decoding is strict about types, treats
 * null members as missing, and records the path to a bad value in the error.
 */
#include "models/json/Json.h"

#include <gtest/gtest.h>

#include "models/HotkeyConfig.h"

namespace quillet::json {
namespace {

// Pretty style puts a space on both sides of the colon and spreads an empty array or object over
// three lines, the middle one blank; compact style writes it as a bare pair of brackets. In both,
// 150.0 loses its fraction and a slash is escaped.
TEST(JsonWriteTest, PrettyOutputMatchesThePlatformEncoder) {
    Json value = Json::object();
    value["name"] = "a/b";
    value["radius"] = 150.0;
    value["opacity"] = 0.07;
    value["items"] = Json::array();
    value["action"] = Json::object({{"unassigned", Json::object()}});
    value["list"] = Json::array({1, true});

    EXPECT_EQ(write(value, Style::Pretty),
              "{\n"
              "  \"name\" : \"a\\/b\",\n"
              "  \"radius\" : 150,\n"
              "  \"opacity\" : 0.07,\n"
              "  \"items\" : [\n\n  ],\n"
              "  \"action\" : {\n"
              "    \"unassigned\" : {\n\n    }\n"
              "  },\n"
              "  \"list\" : [\n"
              "    1,\n"
              "    true\n"
              "  ]\n"
              "}");
    EXPECT_EQ(write(value, Style::Compact),
              R"({"name":"a\/b","radius":150,"opacity":0.07,"items":[],"action":{"unassigned":{}},"list":[1,true]})");
}

TEST(JsonWriteTest, SlashIsEscapedAndReadsBackUnchanged) {
    Json value = Json::object({{"url", "a/b"}});
    const std::string text = write(value, Style::Pretty);
    EXPECT_NE(text.find(R"("a\/b")"), std::string::npos);
    const Json parsed = parse(text);
    EXPECT_EQ(ObjectReader(parsed).required<QString>("url"), "a/b");
}

TEST(JsonWriteTest, ControlCharactersAndUnicodeSurvive) {
    Json value = Json::object({{"t", "line\nтаб\t\"q\"\x01"}});
    const std::string text = write(value, Style::Compact);
    EXPECT_EQ(text, "{\"t\":\"line\\nтаб\\t\\\"q\\\"\\u0001\"}");
    EXPECT_EQ(parse(text), value);
}

TEST(JsonWriteTest, KeysStayInInsertionOrder) {
    // The keys are deliberately out of alphabetical order, so a writer that sorted them would give
    // a, m, z and fail.
    auto text = write(ObjectWriter().set("z", 1).set("a", 2).set("m", 3).take(), Style::Compact);
    EXPECT_EQ(text, R"({"z":1,"a":2,"m":3})");
}

TEST(JsonWriteTest, NonIntegralDoublesUseTheShortestExactForm) {
    // Exact equality is meant here: the digits written must read back to the very same double,
    // also for -21/74, which has no finite decimal form.
    for (double d : {0.1, 0.23, -21.0 / 74.0, 1e-7, 123456.789}) {
        Json parsed = parse(write(Json(d), Style::Compact));
        EXPECT_EQ(parsed.get<double>(), d);
    }
}

// The check against bytes says yes to exactly the text `write` makes: one
// character changed, missing or added anywhere is a difference.
TEST(JsonWriteTest, WritesAsTellsExactlyTheTextWriteMakes) {
    const Json value = Json::object({{"name", "a/b\n"},
                                     {"radius", 150.0},
                                     {"opacity", 0.07},
                                     {"items", Json::array()},
                                     {"nested", Json::object({{"list", Json::array({1, true, nullptr})}})}});
    for (const Style style : {Style::Pretty, Style::Compact}) {
        const std::string text = write(value, style);
        EXPECT_TRUE(writesAs(value, style, text));
        EXPECT_FALSE(writesAs(value, style, text + " "));
        // A text cut one character short is a prefix of the right one, so a check that stopped at
        // the end of the shorter text would wrongly accept it.
        EXPECT_FALSE(writesAs(value, style, text.substr(0, text.size() - 1)));
        EXPECT_FALSE(writesAs(value, style, ""));
        for (std::size_t at = 0; at < text.size(); ++at) {
            std::string changed = text;
            // Replacing with x would change nothing where the text already has an x, so that case
            // takes y. This keeps the changed text different from the original at every position.
            changed[at] = changed[at] == 'x' ? 'y' : 'x';
            EXPECT_FALSE(writesAs(value, style, changed)) << "changed at " << at;
        }
    }
    EXPECT_FALSE(writesAs(value, Style::Pretty, write(value, Style::Compact)));
}

// Being integral is not enough, the number must also fit the target type. 1e30 has no fraction but
// is far beyond 64 bits, and 18446744073709551615 is 2^64 - 1, above the signed maximum of 2^63 -
// 1. 4294967296 is 2^32, which would turn into 0 if it were cut down to a 32-bit int.
TEST(JsonDecodeTest, IntegersAcceptIntegralFloatsOnly) {
    EXPECT_EQ(decode<std::int64_t>(parse("1.0")), 1);
    EXPECT_EQ(decode<std::int64_t>(parse("-3")), -3);
    EXPECT_THROW(decode<std::int64_t>(parse("1.5")), DecodeError);
    EXPECT_THROW(decode<std::int64_t>(parse("1e30")), DecodeError);
    EXPECT_THROW(decode<std::int64_t>(parse("18446744073709551615")), DecodeError);
    EXPECT_THROW(decode<std::int64_t>(parse("\"1\"")), DecodeError);
    EXPECT_THROW(decode<int>(parse("4294967296")), DecodeError);
}

// Turns the outcome of decode into a bool so that a table can list it. DecodeError alone counts as
// a refusal; another exception type passes through and fails the test.
template <typename T>
bool decodes(const Json& value) {
    try {
        decode<T>(value);
        return true;
    } catch (const DecodeError&) {
        return false;
    }
}

TEST(JsonDecodeTest, TypesAreStrict) {
    struct Case {
        const char* json;
        bool asBool, asDouble, asString;
    };
    // No value converts to another type: 1 is a number but not a bool, and true is not a number.
    // Arrays and objects fit none of the three.
    const Case cases[] = {
        {"true", true, false, false},
        {"1", false, true, false},
        {"\"x\"", false, false, true},
        {"[]", false, false, false},
        {"{}", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Json value = parse(c.json);
        EXPECT_EQ(c.asBool, decodes<bool>(value));
        EXPECT_EQ(c.asDouble, decodes<double>(value));
        EXPECT_EQ(c.asString, decodes<QString>(value));
    }
}

TEST(JsonDecodeTest, UuidsReadInEitherCaseAndWriteUpperCase) {
    const QUuid id = decode<QUuid>(parse(R"("6f9619ff-8b86-d011-b42d-00c04fc964ff")"));
    EXPECT_EQ(encode(id), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_EQ(encode(QUuid()), "00000000-0000-0000-0000-000000000000");
    // Fresh random ids bring varied digits into the positions, and Qt's own formatting serves as
    // the reference for encode.
    for (int i = 0; i < 50; ++i) {
        const QUuid fresh = QUuid::createUuid();
        EXPECT_EQ(encode(fresh), fresh.toString(QUuid::WithoutBraces).toUpper().toStdString());
        EXPECT_EQ(decode<QUuid>(encode(fresh)), fresh);
    }
    EXPECT_THROW(decode<QUuid>(parse(R"("{6f9619ff-8b86-d011-b42d-00c04fc964ff}")")), DecodeError);
    EXPECT_THROW(decode<QUuid>(parse(R"("not a uuid")")), DecodeError);
}

// A null member behaves as if the key were absent: valueOr gives its default, optional gives
// nullopt and required throws.
TEST(JsonDecodeTest, NullCountsAsMissing) {
    const Json value = parse(R"({"a": null, "b": 2})");
    ObjectReader reader(value);
    EXPECT_FALSE(reader.has("a"));
    EXPECT_EQ(reader.valueOr<std::int64_t>("a", 7), 7);
    EXPECT_EQ(reader.optional<std::int64_t>("a"), std::nullopt);
    EXPECT_THROW(reader.required<std::int64_t>("a"), DecodeError);
    EXPECT_EQ(reader.required<std::int64_t>("b"), 2);
}

// Keys are found in whatever order they are asked for, again and again.
TEST(JsonDecodeTest, KeysAreFoundInAnyOrder) {
    const Json value = parse(R"({"a": 1, "b": 2, "c": 3, "d": 4})");
    const ObjectReader reader(value);
    // The order goes forward, back, repeats a key and asks for a missing one midway, so a lookup
    // that remembers its last position must still find earlier keys. The expected value comes from
    // the letter: c gives 'c' - 'a' + 1 = 3, and the absent x gives the default 0.
    for (const char* key : {"a", "b", "c", "d", "c", "a", "d", "d", "b", "x", "b", "a"})
        EXPECT_EQ(reader.valueOr<std::int64_t>(key, 0), key[0] == 'x' ? 0 : key[0] - 'a' + 1) << key;
    const Json empty = Json::object();
    EXPECT_EQ(ObjectReader(empty).find("a"), nullptr);
}

TEST(JsonDecodeTest, ErrorsNameThePathOfTheBadValue) {
    // The first hotkey is valid and the second has the bad member, so the path must carry index 1
    // as well as the key.
    const Json value =
        parse(R"({"hotkeys": [{"keyCode": 1, "carbonModifiers": 0}, {"keyCode": 1, "carbonModifiers": "x"}]})");
    try {
        ObjectReader(value).required<std::vector<HotkeyConfig>>("hotkeys");
        FAIL() << "expected a decode error";
    } catch (const DecodeError& error) {
        EXPECT_EQ(error.path(), "hotkeys[1].carbonModifiers");
        EXPECT_EQ(error.message(), "Expected to decode Int but found a string instead.");
        EXPECT_STREQ(error.what(), "hotkeys[1].carbonModifiers: Expected to decode Int but found a string instead.");
    }
}

TEST(JsonDecodeTest, DocumentsAreBuiltAsTheLibraryBuildsThem) {
    const char* documents[] = {
        R"({"b": 1, "a": [true, null, -2, 3.5, 18446744073709551615], "c": {"d": {}, "e": []}})",
        // A repeated key keeps its first place and takes the last value.
        R"({"x": 1, "y": [1, {"x": 0}], "x": {"z": "\u00e9\/"}})",
        R"([[], [{}], "text", 0])",
        R"("alone")",
        // Numbers keep the library's types: unsigned unless negative, a
        // double with a fraction or an exponent, an integer too large for
        // 64 bits as a double, and tiny doubles as zero.
        "[0, -0, -0.0, 1E2, 2e-3, -9223372036854775808, 9223372036854775808, 18446744073709551616, "
        "-9223372036854775809, 1e-400, 0.1, 123456789.125]",
        // Escapes, surrogate pairs and UTF-8 as it stands.
        R"(["\"\\\/\b\f\n\r\t", "\u0000\u001f\u00E9\u20ac\ud83d\ude00", "é€😀 plain", ""])",
        // Whitespace of every kind JSON allows, a byte order mark first.
        " \t\r\n{ \"a\" :\n[ 1 ,\t2 ] } \n",
        "\xEF\xBB\xBF{\"a\": 1}",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        // Comparing the dumped text checks the order of members as well as their values.
        EXPECT_EQ(parse(text).dump(), Json::parse(text).dump());
    }
    // An object of many members, one of them repeated far from its first place.
    std::string many = "{";
    // Writes k0 to k99, each followed by a comma, so the repeated k7 completes the object. The
    // result must hold 100 members, with k7 still in eighth place but now holding the text last.
    for (int i = 0; i < 100; ++i) many += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    many += "\"k7\": \"last\"}";
    EXPECT_EQ(parse(many).dump(), Json::parse(many).dump());
}

TEST(JsonDecodeTest, TextTheLibraryRefusesIsRefused) {
    const char* malformed[] = {
        "{\"a\": 1,}", "[1, 2,]", "[01]", "[1.]", "[.5]", "[+1]", "[1e]", "[-]", "[tru]", "[nulls]",
        "{\"a\" 1}", "{a: 1}", "[\"\\x\"]", "[\"\\u12G4\"]", "[\"\\ud83d\"]", "[\"\\ude00\"]",
        "[\"\\ud83d\\u0041\"]", "[\"tab\there\"]", "[\"\xC0\xAF\"]", "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]", "[\"\xE2\x82\"]", "[\"open", "[1] [2]", "   ", "[1e400]",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        // This line tests the list itself: a text that the library accepts would not belong here.
        EXPECT_THROW(Json::parse(text), Json::exception);
        EXPECT_THROW(parse(text), DecodeError);
    }
}

TEST(JsonDecodeTest, MalformedTextIsADecodeError) {
    EXPECT_THROW(parse("{\"a\": "), DecodeError);
    EXPECT_THROW(parse(R"({"a": [1, 2}, "b": 3})"), DecodeError);
    EXPECT_THROW(parse(""), DecodeError);
    // A number no double can hold is the library's range error, not a syntax error.
    EXPECT_THROW(parse("{\"menus\": 43E49657}"), DecodeError);
    const Json array = parse("[]");
    // The braces matter: with parentheses the statement would declare a new variable called array
    // instead of building a reader from the existing one.
    EXPECT_THROW(ObjectReader{array}, DecodeError);
}

TEST(JsonDecodeTest, NestingBeyondTheLimitIsRefusedBeforeAnythingIsBuilt) {
    // Wraps inner in depth pairs of open and close, so a depth of 2 with square brackets around 1
    // gives [[1]].
    const auto nested = [](std::size_t depth, const char* open, const char* close, const std::string& inner) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += open;
        text += inner;
        for (std::size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    // Deep enough to overflow the stack when built: the key after the deep
    // value makes the object grow and copy it.
    const std::string deepArrays = R"({"a": )" + nested(100000, "[", "]", "") + R"(, "b": 1})";
    EXPECT_THROW(parse(deepArrays), DecodeError);
    EXPECT_THROW(parse(nested(100000, R"({"x": )", "}", "1")), DecodeError);
    // One level past the limit must fail, and the check below shows that the limit itself is still
    // allowed, which pins the boundary exactly.
    EXPECT_THROW(parse(nested(maxNestingDepth + 1, "[", "]", "")), DecodeError);

    EXPECT_NO_THROW(parse(nested(maxNestingDepth, "[", "]", "")));
    // Brackets inside strings, escaped quotes included, are text.
    const std::string brackets = R"("\"[[[[)" + std::string(2 * maxNestingDepth, '[') + R"(")";
    // The string holds more brackets than the limit permits, yet it must parse. Its decoded length
    // is one quote, four brackets and then 2 * maxNestingDepth more, hence the + 5. Ending the
    // string at the escaped quote would make the brackets count as nesting.
    EXPECT_EQ(parse(R"({"s": )" + brackets + "}")["s"].get<std::string>().size(), 2 * maxNestingDepth + 5);
}

}  // namespace
}  // namespace quillet::json
