/*
 * Checks the text that describes an icon string, which is chosen by the prefix the string starts
 * with.
 */
#include "models/IconString.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Prefixes match by case, so APP:x comes back whole. A file shows just its last path component,
// and text keeps its spaces inside the quotes. An empty string gives a dash, but app: with nothing
// after it gives empty text.
TEST(IconStringTest, DescriptionSaysWhatEachFormShows) {
    const std::pair<const char*, const char*> cases[] = {
            {"", "—"},
            {"app:org.gnome.Terminal", "org.gnome.Terminal"},
            {"app:", ""},
            {"file:/home/me/Pictures/cat.png", "cat.png"},
            {"file:/home/me/.cache/Quillet/favicons/example.com.png", "example.com.png"},
            {"text:Hi", "\"Hi\""},
            {"text:", "\"\""},
            {"text: a ", "\" a \""},
            {"star.fill", "star.fill"},
            {"🐱", "🐱"},
            {"APP:x", "APP:x"},
    };
    for (const auto& [icon, description] : cases)
        EXPECT_EQ(IconString::description(QString::fromUtf8(icon)), QString::fromUtf8(description)) << icon;
}

}  // namespace
}  // namespace quillet
