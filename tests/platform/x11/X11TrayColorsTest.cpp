#include "platform/x11/X11TrayColors.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/x11/X11Connection.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/ManagerSelectionOwner.h"

// Xlib's macros must come after Qt's headers; the line also keeps this file
// out of the unity batches.
#include <X11/Xlib.h>

namespace quillet {
namespace {

using testing::eventually;

constexpr const char* trayColorsProperty = "_NET_SYSTEM_TRAY_COLORS";

// Normal, error, warning and success, each red, green and blue.
std::vector<long> trayColors(long red, long green, long blue) {
    return {red, green, blue, 0xffff, 0, 0, 0xffff, 0xa5a5, 0, 0, 0x8080, 0};
}

TEST(X11TrayColorsTest, TheNormalColourIsTheFirstOfTwelveCardinals) {
    struct Case {
        const char* what;
        std::vector<unsigned long> cardinals;
        std::optional<QColor> color;
    };
    const auto all = [](std::initializer_list<unsigned long> normal, std::size_t count) {
        std::vector<unsigned long> cardinals(normal);
        cardinals.resize(count, 0);
        return cardinals;
    };
    const Case cases[] = {
        {"white", all({0xffff, 0xffff, 0xffff}, 12), QColor(255, 255, 255)},
        {"a dark grey", all({0x2b2b, 0x2b2b, 0x2b2b}, 12), QColor(0x2b, 0x2b, 0x2b)},
        {"orange", all({0xffff, 0xa5a5, 0}, 12), QColor(255, 165, 0)},
        {"none at all", {}, std::nullopt},
        {"one colour only", all({0xffff, 0xffff, 0xffff}, 3), std::nullopt},
        {"one cardinal too many", all({0xffff, 0xffff, 0xffff}, 13), std::nullopt},
        {"a channel past 65535", all({0x10000, 0, 0}, 12), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(X11TrayColors::iconColorOf(c.cardinals), c.color) << c.what;
}

TEST(X11TrayColorsTest, FollowsATrayThatStartsChangesItsColoursAndGoes) {
    X11TrayColors colors(X11Connection::open());
    EXPECT_FALSE(colors.iconColor()) << "no tray runs on the test display";
    QSignalSpy changes(&colors, &TrayColors::changed);

    testing::ManagerSelectionOwner tray("_NET_SYSTEM_TRAY_S");
    tray.publishCardinals(trayColorsProperty, trayColors(0xffff, 0xa5a5, 0));
    tray.start();
    ASSERT_TRUE(eventually([&] { return colors.iconColor() == QColor(255, 165, 0); }));

    tray.publishCardinals(trayColorsProperty, trayColors(0xeeee, 0xeeee, 0xeeee));
    ASSERT_TRUE(eventually([&] { return colors.iconColor() == QColor(0xee, 0xee, 0xee); }));

    tray.withdraw(trayColorsProperty);
    ASSERT_TRUE(eventually([&] { return !colors.iconColor(); }));

    tray.publishCardinals(trayColorsProperty, trayColors(0, 0, 0xffff));
    ASSERT_TRUE(eventually([&] { return colors.iconColor() == QColor(0, 0, 255); }));
    const qsizetype before = changes.size();
    tray.stop();
    ASSERT_TRUE(eventually([&] { return !colors.iconColor(); }));
    EXPECT_EQ(changes.size(), before + 1);
}

// A panel rewrites its colours several times in a row on a theme change:
// whatever the watcher is reading when the last of them comes, the icon ends
// on that last one.
TEST(X11TrayColorsTest, TheLastColoursOfABurstWin) {
    testing::ManagerSelectionOwner tray("_NET_SYSTEM_TRAY_S");
    tray.publishCardinals(trayColorsProperty, trayColors(0, 0, 0));
    tray.start();
    X11TrayColors colors(X11Connection::open());
    // The last change comes in the midst of the watcher's own reading in
    // some bursts only: twenty give it every chance.
    for (long burst = 1; burst <= 20; ++burst) {
        // Each change is carried out before the next is made, so they keep
        // coming while the watcher reads.
        std::thread panel([&] {
            for (long shade = 0; shade < 200; ++shade) {
                tray.publishCardinals(trayColorsProperty, trayColors(shade, shade, shade));
                tray.sync();
            }
            tray.publishCardinals(trayColorsProperty, trayColors(0xffff, burst, 0));
            tray.sync();
        });
        const bool followed =
            eventually([&] { return colors.iconColor() == QColor::fromRgba64(0xffff, quint16(burst), 0); });
        panel.join();
        ASSERT_TRUE(followed) << "burst " << burst;
    }
}

// The same while the program starts: colours changed as the watcher is being
// made are followed as well.
TEST(X11TrayColorsTest, ColoursChangedWhileTheWatcherIsMadeAreFollowed) {
    testing::ManagerSelectionOwner tray("_NET_SYSTEM_TRAY_S");
    tray.publishCardinals(trayColorsProperty, trayColors(0, 0, 0));
    tray.start();
    for (long start = 1; start <= 20; ++start) {
        std::atomic<bool> made = false;
        long last = 0;
        std::thread panel([&] {
            do {
                tray.publishCardinals(trayColorsProperty, trayColors(start, ++last, 0));
                tray.sync();
            } while (!made);
        });
        X11TrayColors colors(X11Connection::open());
        made = true;
        panel.join();
        const QColor lastColor = QColor::fromRgba64(quint16(start), quint16(last), 0);
        ASSERT_TRUE(eventually([&] { return colors.iconColor() == lastColor; })) << "start " << start;
    }
}

// A panel restarted, or another one started, takes the tray over while the
// first may live on: the first one's window is no longer listened to, so its
// moves and changes cost nothing.
TEST(X11TrayColorsTest, ATrayThatWasReplacedIsNoLongerListenedTo) {
    const auto connection = X11Connection::open();
    X11TrayColors colors(connection);
    testing::ManagerSelectionOwner first("_NET_SYSTEM_TRAY_S");
    first.publishCardinals(trayColorsProperty, trayColors(0xffff, 0xa5a5, 0));
    first.start();
    ASSERT_TRUE(eventually([&] { return colors.iconColor() == QColor(255, 165, 0); }));

    testing::ManagerSelectionOwner second("_NET_SYSTEM_TRAY_S");
    second.publishCardinals(trayColorsProperty, trayColors(0, 0, 0xffff));
    second.start();
    ASSERT_TRUE(eventually([&] { return colors.iconColor() == QColor(0, 0, 255); }));
    XWindowAttributes attributes{};
    {
        std::lock_guard lock(connection->mutex());
        ASSERT_TRUE(XGetWindowAttributes(connection->display(), first.window(), &attributes));
    }
    EXPECT_EQ(attributes.your_event_mask, NoEventMask);
}

TEST(X11TrayColorsTest, ColoursThatCannotBeReadAreLoggedAndLeaveNone) {
    testing::LogCapture log;
    testing::ManagerSelectionOwner tray("_NET_SYSTEM_TRAY_S");
    tray.publishCardinals(trayColorsProperty, {0xffff, 0xffff, 0xffff});
    tray.start();
    X11TrayColors colors(X11Connection::open());
    EXPECT_FALSE(colors.iconColor());
    EXPECT_TRUE(log.contains("quillet.ui: the tray's colours are unreadable: 3 values of 32 bits")) << log.lines().join('\n').toStdString();
}

}  // namespace
}  // namespace quillet
