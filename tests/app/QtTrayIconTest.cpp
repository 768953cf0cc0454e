#include "app/QtTrayIcon.h"

#include <map>

#include <gtest/gtest.h>

#include <QSystemTrayIcon>

#include "app/StatusBarIcon.h"
#include "platform/fake/FakeSystemTray.h"
#include "platform/fake/FakeTrayColors.h"

namespace quillet {
namespace {

// The most common colour among the icon's opaque pixels.
QRgb inkOf(const QIcon& icon) {
    const QImage image = icon.pixmap(StatusBarIcon::points, StatusBarIcon::points).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) ++counts[image.pixel(x, y)];
    QRgb ink = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) std::tie(ink, most) = std::tie(colour, count);
    return ink;
}

// Whether some opaque pixel of the icon is white: the rim that a tray
// without colours gets.
bool hasWhiteRim(const QIcon& icon) {
    const QImage image = icon.pixmap(StatusBarIcon::points, StatusBarIcon::points).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgba(255, 255, 255, 255)) return true;
    return false;
}

TEST(QtTrayIconTest, IconFollowsTheColourTheTraySaysAndReadsAnywhereWithoutOne) {
    const auto tray = std::make_shared<FakeTrayColors>();
    QtTrayIcon item(tray);
    EXPECT_EQ(inkOf(item.icon()->icon()), qRgba(0, 0, 0, 255));
    EXPECT_TRUE(hasWhiteRim(item.icon()->icon()));

    tray->setIconColor(QColor(255, 165, 0));
    EXPECT_EQ(inkOf(item.icon()->icon()), qRgba(255, 165, 0, 255));
    EXPECT_FALSE(hasWhiteRim(item.icon()->icon()));

    tray->setIconColor(QColor(0xee, 0xee, 0xee));
    EXPECT_EQ(inkOf(item.icon()->icon()), qRgba(0xee, 0xee, 0xee, 255));

    tray->setIconColor(std::nullopt);
    EXPECT_EQ(inkOf(item.icon()->icon()), qRgba(0, 0, 0, 255));
    EXPECT_TRUE(hasWhiteRim(item.icon()->icon()));
}

// Where the tray follows the icon, the icon shows only while a running tray
// has taken it in, and each change is told; where it cannot follow it, what
// Qt says counts, whatever the tray would say.
TEST(QtTrayIconTest, ShowsWhatTheTraySaysWhereItFollowsTheIconAndWhatQtSaysElsewhere) {
    const auto tray = std::make_shared<FakeSystemTray>();
    {
        QtTrayIcon item({}, tray);
        ASSERT_TRUE(tray->isAskedToFollow());
        int told = 0;
        item.onVisibilityChanged = [&] { ++told; };
        EXPECT_FALSE(item.isVisible());
        EXPECT_FALSE(item.trayHostPresent());

        tray->setRunning(true);
        EXPECT_TRUE(item.trayHostPresent());
        EXPECT_FALSE(item.isVisible()) << "a tray runs, but has not taken the icon in";
        tray->setShowing(true);
        EXPECT_TRUE(item.isVisible());
        tray->setShowing(false);
        EXPECT_FALSE(item.isVisible()) << "the tray hides the icon";
        EXPECT_EQ(told, 3);

        tray->setCanFollow(false);
        EXPECT_EQ(item.isVisible(), item.icon()->isVisible());
        EXPECT_TRUE(item.isVisible()) << "Qt shows the icon";
        EXPECT_EQ(item.trayHostPresent(), QSystemTrayIcon::isSystemTrayAvailable());
    }
    EXPECT_FALSE(tray->isAskedToFollow()) << "the icon is gone, and still followed";
}

}  // namespace
}  // namespace quillet
