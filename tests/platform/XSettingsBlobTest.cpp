/*
 * Encodes settings into the byte form of the XSETTINGS property and checks what
 * XSettingsBlob::parse makes of it. Sound data must give exact maps of integers and strings;
 * damaged data must give no result at all, not a partial one.
 */
#include "platform/x11/XSettingsBlob.h"

#include <gtest/gtest.h>

#include "support/XSettingsEncoding.h"

namespace quillet {
namespace {

using testing::encodeXSettings;

const std::vector<testing::XSettingsEntry> gnomeLike{
    {"Gtk/EnableAnimations", 0},
    {"Gtk/CursorBlinkTimeout", -1},
    {"Gtk/ColorScheme", std::vector<std::uint16_t>{1, 2, 3, 4}},
    {"Net/ThemeName", QStringLiteral("HighContrast")},
    {"Xft/RGBA", QStringLiteral("rgb")},
};

TEST(XSettingsBlobTest, ReadsIntegersAndStringsInEitherByteOrderAndReadsPastColours) {
    for (const bool msb : {false, true}) {
        SCOPED_TRACE(msb ? "most significant byte first" : "least significant byte first");
        const auto blob = XSettingsBlob::parse(encodeXSettings(gnomeLike, msb));
        ASSERT_TRUE(blob);
        // The colour lies between the integers and the strings, so the strings are found only if
        // parse steps over its full length.
        EXPECT_EQ(blob->integers, (std::map<QString, int>{{"Gtk/EnableAnimations", 0}, {"Gtk/CursorBlinkTimeout", -1}}));
        EXPECT_EQ(blob->strings,
                  (std::map<QString, QString>{{"Net/ThemeName", "HighContrast"}, {"Xft/RGBA", "rgb"}}));
    }
    const auto empty = XSettingsBlob::parse(encodeXSettings({}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->integers.empty() && empty->strings.empty());
}

TEST(XSettingsBlobTest, DataCutShortOrOfAnUnknownKindReadsAsNothing) {
    const QByteArray whole = encodeXSettings(gnomeLike);
    // The header takes 12 bytes, so 11 ends inside it and 20 ends inside the first setting.
    for (qsizetype length : {qsizetype(0), qsizetype(11), qsizetype(20), whole.size() - 1})
        EXPECT_FALSE(XSettingsBlob::parse(whole.left(length))) << length;
    QByteArray unknown = encodeXSettings({{"Gtk/EnableAnimations", 1}});
    unknown[12] = char(7);  // the first setting's type
    EXPECT_FALSE(XSettingsBlob::parse(unknown));
    // A count far beyond the data is no reason to read past it.
    QByteArray boastful = encodeXSettings({{"Gtk/EnableAnimations", 1}});
    // Bytes 8 and 9 belong to the count: in either byte order it becomes 65535 or more, with one
    // setting behind it.
    boastful[8] = char(0xFF);
    boastful[9] = char(0xFF);
    EXPECT_FALSE(XSettingsBlob::parse(boastful));
}

}  // namespace
}  // namespace quillet
