#include "platform/x11/QtClipboard.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// On a real X server the clipboard goes through selection ownership, so this
// checks that what we put there reads back through the same path.
TEST(QtClipboardTest, CustomDataAndTextReplaceEachOther) {
    QtClipboard clipboard;
    clipboard.setData("application/x-quillet-test", "{\"a\":1}");
    EXPECT_EQ(clipboard.data("application/x-quillet-test"), QByteArray("{\"a\":1}"));
    EXPECT_EQ(clipboard.text(), std::nullopt);

    clipboard.setText("hello");
    EXPECT_EQ(clipboard.text(), QString("hello"));
    EXPECT_EQ(clipboard.data("application/x-quillet-test"), std::nullopt);
}

}  // namespace
}  // namespace quillet
