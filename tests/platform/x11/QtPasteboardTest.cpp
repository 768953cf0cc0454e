#include "platform/x11/QtPasteboard.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// On a real X server the clipboard goes through selection ownership, so this
// checks that what we put there reads back through the same path.
TEST(QtPasteboardTest, CustomDataAndTextReplaceEachOther) {
    QtPasteboard pasteboard;
    pasteboard.setData("application/x-quillet-test", "{\"a\":1}");
    EXPECT_EQ(pasteboard.data("application/x-quillet-test"), QByteArray("{\"a\":1}"));
    EXPECT_EQ(pasteboard.text(), std::nullopt);

    pasteboard.setText("hello");
    EXPECT_EQ(pasteboard.text(), QString("hello"));
    EXPECT_EQ(pasteboard.data("application/x-quillet-test"), std::nullopt);
}

}  // namespace
}  // namespace quillet
