// The main of every test program. Views draw offscreen unless the program
// tests the X11 backend, which needs a real display and is skipped (exit 77)
// when none can be opened.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/x11/WholeScriptFonts.h"
#include "support/ApplicationLeftAsFound.h"
#include "support/DefaultSansFont.h"
#include "support/OwnTemporaryFolder.h"

#ifdef QUILLET_TEST_NEEDS_X11
#include "support/DisplayLeftAsFound.h"

#include <X11/Xlib.h>
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest does it before running them) needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // Whatever the tests, and the programs they start, leave in the temporary
    // folder goes once this program has ended, also when it was killed.
    quillet::testing::useOwnTemporaryFolder(argv[0]);

#ifdef QUILLET_TEST_NEEDS_X11
    const char* display = std::getenv("DISPLAY");
    Display* probe = display && *display ? XOpenDisplay(nullptr) : nullptr;
    if (!probe) {
        std::fprintf(stderr, "no X display; skipping\n");
        return 77;
    }
    XCloseDisplay(probe);
    qputenv("QT_QPA_PLATFORM", "xcb");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Keep the tests away from the user's own configuration and caches.
    static QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    // With no session bus given, D-Bus would start one for the display
    // (autolaunch) that outlives the run: an address where nothing listens
    // says there is none. A test that needs a bus starts its own.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home.path() + "/no-session-bus").toUtf8());

    // Texts are drawn in the fonts the program draws them in.
    quillet::WholeScriptFonts::preferThem();
    QApplication app(argc, argv);
    // A run whose desktop names its font, as KDE's theme does, where the
    // offscreen platform's theme names none: for the application, and for
    // menus and tool buttons, which KDE's settings name a font for apart.
    if (const QString named = qEnvironmentVariable(quillet::testing::namedDesktopFontVariable); !named.isEmpty()) {
        QFont font;
        if (!font.fromString(named)) {
            std::fprintf(stderr, "%s names no font: %s\n", quillet::testing::namedDesktopFontVariable,
                         qPrintable(named));
            return 1;
        }
        QGuiApplication::setFont(font);
        for (const char* className : {"QMenu", "QMenuBar", "QToolButton"}) QApplication::setFont(font, className);
    }
    quillet::WholeScriptFonts::holdThemInTheApplicationFonts();
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Quillet"));
    // Listeners end a test in the reverse order: the display is put back
    // first, and the application then hears of the keys and buttons let go.
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(quillet::testing::applicationLeftAsFound());
#ifdef QUILLET_TEST_NEEDS_X11
    listeners.Append(new quillet::testing::DisplayLeftAsFound);
#endif
    return RUN_ALL_TESTS();
}
