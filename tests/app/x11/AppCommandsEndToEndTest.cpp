// Starts the real program with a command set for the application in front,
// opens the "App commands" pie from its hotkey and chooses a window command.
#include <unistd.h>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include "QuilletProcess.h"
#include "models/ModifierMasks.h"
#include "models/PieConfiguration.h"
#include "platform/x11/X11Connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quillet {
namespace {

using endtoend::xdotool;

const QString frontAppId = QStringLiteral("quillet-e2e-tiling");

// The application in front: a plain window of this process, which the
// program knows by the desktop entry its class names.
class FrontWindow {
public:
    FrontWindow() {
        display = XOpenDisplay(nullptr);
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 60, 80, 400, 300, 0, 0, 0xffffff);
        XClassHint hint{const_cast<char*>("tilingprobe"), const_cast<char*>("TilingProbe")};
        XSetClassHint(display, window, &hint);
        long pid = ::getpid();
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
        XMapWindow(display, window);
        XSync(display, False);
    }
    ~FrontWindow() {
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    bool isActive() const { return x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW") == window; }

    // What the window manager drew around the window: the root's child that
    // holds it, border included.
    QRect frame() const {
        ::Window outer = window;
        for (;;) {
            ::Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display, outer, &root, &parent, &children, &count)) return {};
            if (children) XFree(children);
            if (parent == root) break;
            outer = parent;
        }
        ::Window root = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        XGetGeometry(display, outer, &root, &x, &y, &width, &height, &border, &depth);
        return QRect(x, y, int(width + 2 * border), int(height + 2 * border));
    }

    std::shared_ptr<X11Connection> x11 = X11Connection::open();
    Display* display = nullptr;
    ::Window window = 0;
};

AppSubMenuEntry builtIn(AppSubMenuEntry::Kind kind) {
    AppSubMenuEntry entry;
    entry.kind = kind;
    return entry;
}

struct AppCommandsEndToEnd : ::testing::Test {
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        // Without accessibility the program offers no window command.
        if (!quillet.startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
        PieConfiguration config = PieConfiguration::defaultConfig();
        auto menu = std::find_if(config.menus.begin(), config.menus.end(),
                                 [](const Orbik& m) { return m.kind == OrbikKind::appCommands; });
        ASSERT_NE(menu, config.menus.end());
        ASSERT_EQ(menu->name, "App commands");
        // Ctrl+Alt+C (C is virtual key 8).
        menu->hotkey = {8, HotkeyMask::control | HotkeyMask::option};
        // Two sectors, turned by the menu's -22.5°: tileRight holds the
        // right half, tileLeft the left one.
        AppSubMenu commands;
        commands.bundleIdentifier = frontAppId;
        commands.entries = {builtIn(AppSubMenuEntry::Kind::tileRight), builtIn(AppSubMenuEntry::Kind::tileLeft)};
        config.appSubMenus = {commands};
        ASSERT_TRUE(quillet.writeConfig(config));
        ASSERT_TRUE(quillet.write(quillet.dataHome() + "/applications/" + frontAppId + ".desktop",
                                  "[Desktop Entry]\nType=Application\nName=Tiling probe\nExec=true\n"
                                  "StartupWMClass=TilingProbe\n"));
        ASSERT_TRUE(quillet.start());
    }
    void TearDown() override { xdotool({"keyup", "c", "alt", "ctrl"}); }

    endtoend::QuilletProcess quillet;
};

TEST_F(AppCommandsEndToEnd, TheFrontApplicationsCommandsOpenFromTheHotkeyAndTileLeftTilesItsWindow) {
    FrontWindow front;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (front.isActive()) return true;
            xdotool({"windowactivate", QString::number(front.window)});
            return false;
        },
        10000));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect leftHalf(area.x(), area.y(), area.width() / 2, area.height());
    ASSERT_NE(front.frame(), leftHalf);

    xdotool({"mousemove", "700", "450"});
    ASSERT_TRUE(quillet.holdUntilPieShows("ctrl+alt+c"));
    xdotool({"mousemove_relative", "--", "-110", "0"});
    xdotool({"keyup", "c"});
    xdotool({"keyup", "alt", "ctrl"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return front.frame() == leftHalf; }, 5000))
        << "frame " << front.frame().x() << "," << front.frame().y() << " " << front.frame().width() << "x"
        << front.frame().height();
}

}  // namespace
}  // namespace quillet
