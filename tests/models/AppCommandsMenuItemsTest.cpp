#include "models/AppCommandsMenuItems.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

QString text(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

TEST(AppCommandsMenuItemsTest, StableIdIsTheDigestPrefix) {
    EXPECT_EQ(text(AppCommandsMenuItems::stableID("abc")), "BA7816BF-8F01-CFEA-4141-40DE5DAE2223");
    EXPECT_EQ(text(AppCommandsMenuItems::stableID("")), "E3B0C442-98FC-1C14-9AFB-F4C8996FB924");
    EXPECT_EQ(AppCommandsMenuItems::stableID("org.gnome.Terminal|3|x"),
              AppCommandsMenuItems::stableID("org.gnome.Terminal|3|x"));
    EXPECT_NE(AppCommandsMenuItems::stableID("abc"), AppCommandsMenuItems::stableID("abd"));
}

}  // namespace
}  // namespace quillet
