// Starts the real program with the default configuration on this desktop, as
// a new user gets it: the default items start the desktop's own
// applications, and grants are asked for only where a feature needs them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <cmath>

#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "support/Eventually.h"
#include "views/pie/PieSectorGeometry.h"

namespace quillet {
namespace {

using endtoend::run;
using endtoend::xdotool;

const QPoint pointer(700, 450);

QStringList windowsNamed(const QString& pattern) {
    // Unmapped windows count too: a window the program made but the window
    // manager has not shown yet is already there.
    return run("xdotool", {"search", "--name", pattern}).split('\n', Qt::SkipEmptyParts);
}

QStringList terminalWindows() {
    return run("xdotool", {"search", "--onlyvisible", "--class", "xterm"}).split('\n', Qt::SkipEmptyParts);
}

// How far the screen around `centre` differs from `icon` where the icon is
// opaque, at the best of a few pixels of offset: 0 is identical.
double bestDifference(const QImage& screen, const QImage& icon, QPoint centre) {
    double best = 255;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint origin = centre + QPoint(dx, dy) - QPoint(icon.width() / 2, icon.height() / 2);
            double total = 0;
            int counted = 0;
            for (int y = 0; y < icon.height(); ++y) {
                for (int x = 0; x < icon.width(); ++x) {
                    const QColor want = icon.pixelColor(x, y);
                    if (want.alpha() < 255) continue;
                    const QColor got = screen.pixelColor(origin + QPoint(x, y));
                    total += std::abs(want.red() - got.red()) + std::abs(want.green() - got.green()) +
                             std::abs(want.blue() - got.blue());
                    ++counted;
                }
            }
            if (counted > 0) best = std::min(best, total / (3.0 * counted));
        }
    }
    return best;
}

struct DefaultMenu : ::testing::Test {
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        // No session bus: the accessibility bus is off.
        quillet.leaveOutSessionBus();
        ASSERT_TRUE(quillet.markIntroductionSeen());
        xdotool({"mousemove", QString::number(pointer.x()), QString::number(pointer.y())});
    }
    void TearDown() override {
        xdotool({"keyup", "space", "alt", "ctrl"});
        for (const QString& window : terminalWindows()) xdotool({"windowkill", window});
    }

    endtoend::QuilletProcess quillet;
};

TEST_F(DefaultMenu, PermissionsAreAskedForOnlyWhenAConfiguredFeatureNeedsThem) {
    ASSERT_TRUE(quillet.writeConfig(PieConfiguration::defaultConfig()));
    ASSERT_TRUE(quillet.start());
    // Any window after the first is made after start-up decided on the
    // introduction; so is the pie.
    ASSERT_TRUE(quillet.holdUntilPieShows("ctrl+alt+space"));
    EXPECT_TRUE(windowsNamed("^Permissions$").isEmpty());
}

// Window commands are the window manager's: only a command of another
// application's menus needs the accessibility bus, and brings the
// introduction back while it is off.
TEST_F(DefaultMenu, AppCommandsOnAHotkeyBringTheIntroductionBackOnlyForAMenuCommand) {
    for (const bool menuCommand : {false, true}) {
        SCOPED_TRACE(menuCommand ? "a menu command in an application's set" : "window commands only");
        endtoend::QuilletProcess quillet;
        quillet.leaveOutSessionBus();
        ASSERT_TRUE(quillet.markIntroductionSeen());
        PieConfiguration config = PieConfiguration::defaultConfig();
        for (Orbik& menu : config.menus)
            if (menu.kind == OrbikKind::appCommands) menu.hotkey = {40, 0x1800};
        if (menuCommand) {
            AppSubMenu set;
            set.bundleIdentifier = QStringLiteral("org.example.Editor");
            set.entries.resize(1);
            set.entries[0].kind = AppSubMenuEntry::Kind::menuItem;
            set.entries[0].menuPath = {QStringLiteral("File"), QStringLiteral("Save")};
            config.appSubMenus = {set};
        }
        ASSERT_TRUE(quillet.writeConfig(config));
        ASSERT_TRUE(quillet.start());
        if (menuCommand) {
            EXPECT_TRUE(testing::eventually([] { return !windowsNamed("^Permissions$").isEmpty(); }));
            continue;
        }
        // The pie is made after start-up decided on the introduction.
        ASSERT_TRUE(quillet.holdUntilPieShows("ctrl+alt+space"));
        xdotool({"keyup", "space", "alt", "ctrl"});
        EXPECT_TRUE(windowsNamed("^Permissions$").isEmpty());
    }
}

TEST_F(DefaultMenu, TheTerminalSectorShowsAndStartsTheDesktopsTerminal) {
    // The desktop's terminal is xterm, whatever the machine's is.
    if (!quillet.useTerminal("xterm")) GTEST_SKIP() << "xterm is missing";
    const PieConfiguration config = PieConfiguration::defaultConfig();
    const Orbik& main = config.menus.at(0);
    ASSERT_EQ(main.items.at(1).title, "Terminal");
    ASSERT_TRUE(quillet.writeConfig(config));
    ASSERT_TRUE(quillet.start());
    ASSERT_TRUE(quillet.holdUntilPieShows("ctrl+alt+space"));

    // Debian's xterm entries carry this icon; the pie draws it in the sector
    // once the opening animation has settled.
    const QImage icon = QIcon::fromTheme("mini.xterm").pixmap(int(main.iconSize)).toImage();
    ASSERT_FALSE(icon.isNull());
    const auto sectorCentre = [&](int index) {
        const double angle = PieSectorGeometry::midAngle(index, int(main.items.size()), main.rotationDegrees);
        const double distance = main.innerRadius + (main.menuRadius - main.innerRadius) * main.iconDistance;
        return pointer + QPointF(distance * std::cos(angle), distance * std::sin(angle)).toPoint();
    };
    const auto screen = [] { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); };
    const bool drawn = testing::eventually([&] { return bestDifference(screen(), icon, sectorCentre(1)) < 16; });
    const QString artefacts = QCoreApplication::applicationDirPath() + "/artifacts";
    QDir().mkpath(artefacts);
    screen().copy(QRect(pointer - QPoint(160, 160), QSize(320, 320))).save(artefacts + "/default-main-pie.png");
    // Without it, what the sector starts is no xterm either.
    ASSERT_TRUE(drawn) << "difference " << bestDifference(screen(), icon, sectorCentre(1));
    // The Safari sector has no browser here: something else is drawn there.
    EXPECT_GT(bestDifference(screen(), icon, sectorCentre(0)), 40);

    const QPoint terminal = sectorCentre(1) - pointer;
    xdotool({"mousemove_relative", "--", QString::number(terminal.x()), QString::number(terminal.y())});
    xdotool({"keyup", "space"});
    xdotool({"keyup", "alt", "ctrl"});
    EXPECT_TRUE(testing::eventually([] { return !terminalWindows().isEmpty(); }));
}

}  // namespace
}  // namespace quillet
