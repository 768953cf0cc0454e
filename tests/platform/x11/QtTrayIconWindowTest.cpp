#include "platform/x11/QtTrayIconWindow.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/Eventually.h"
#include "support/ShownTrayIcon.h"
// Xlib's macros must come after Qt's headers; the line also keeps this file
// out of the unity batches.
#include "support/ManagerSelectionOwner.h"

namespace quillet {
namespace {

using testing::eventually;

// What Qt does not promise is there: the window Qt shows its tray icon in is
// the one it asks the tray to take in, and Qt tells when it lets it go as
// the tray ends. Where Qt renames either, the program could no longer tell
// whether the tray shows its icon.
TEST(QtTrayIconWindowTest, FindsTheWindowTheTrayIsAskedToTakeInAndHearsQtLetItGo) {
    testing::ManagerSelectionOwner panel("_NET_SYSTEM_TRAY_S");
    panel.start();
    testing::ShownTrayIcon icon;
    QtTrayIconWindow qt;
    ASSERT_TRUE(qt.hearsQt()) << "Qt's xcb plugin has no signal systemTrayWindowChanged(QScreen*)";

    ASSERT_TRUE(eventually([&] { return !panel.dockRequests().empty(); })) << "Qt asks the tray to take nothing in";
    EXPECT_EQ(qt.window(), std::optional<WId>(panel.dockRequests().back()))
        << "the window Qt asks the tray to take in is not the one found";

    QSignalSpy remade(&qt, &QtTrayIconWindow::remade);
    panel.stop();
    ASSERT_TRUE(eventually([&] { return !remade.empty(); })) << "Qt's notice that the tray went is not heard";
    EXPECT_EQ(qt.window(), std::optional<WId>(0)) << "Qt keeps a window with no tray";
}

}  // namespace
}  // namespace quillet
