// The real program's tray icon as a panel shows it, read from the screen:
// on a dark and on a light panel it stands out, and where the tray says in
// which colour its icons draw, it takes that colour and follows it, and
// still stands out when that colour is the panel's own.
#include <map>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>

#include "QuilletProcess.h"
#include "support/Artifacts.h"
#include "support/ContrastRatio.h"
#include "support/Eventually.h"

// Xlib's macros must come after Qt's headers; the line also keeps this file
// out of the unity batches.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quillet {
namespace {

using endtoend::QuilletProcess;
using testing::contrastRatio;

QImage screenArea(const QRect& area) {
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// The panel's colour: the most common one on it.
QColor panelColor() {
    const QImage panel = screenArea(QuilletProcess::trayPanel());
    std::map<QRgb, int> counts;
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x) ++counts[panel.pixel(x, y) | 0xff000000];
    QRgb most = 0;
    int mostCount = 0;
    for (const auto& [rgb, count] : counts)
        if (count > mostCount) std::tie(most, mostCount) = std::tie(rgb, count);
    return QColor::fromRgb(most);
}

// How many pixels of the icon `accept` takes.
int iconPixels(const QString& icon, const std::function<bool(const QColor&)>& accept) {
    const QImage shown = screenArea(endtoend::windowGeometry(icon));
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (accept(shown.pixelColor(x, y))) ++count;
    return count;
}

int pixelsStandingOutFrom(const QString& icon, const QColor& panel) {
    return iconPixels(icon, [&](const QColor& c) { return contrastRatio(c, panel) >= 3; });
}

int pixelsOfColor(const QString& icon, const QColor& wanted) {
    return iconPixels(icon, [&](const QColor& c) {
        return std::abs(c.red() - wanted.red()) <= 8 && std::abs(c.green() - wanted.green()) <= 8 &&
               std::abs(c.blue() - wanted.blue()) <= 8;
    });
}

// Publishes on the running tray's manager window the colours its icons
// draw in, as trays of the system tray protocol 0.4 do: `normal` first,
// then those of errors, warnings and success. None withdraws them.
void publishTrayColors(std::optional<QColor> normal) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_TRUE(display);
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    const Window tray = XGetSelectionOwner(display, XInternAtom(display, name.constData(), False));
    ASSERT_NE(tray, Window(0)) << "no tray runs";
    const Atom property = XInternAtom(display, "_NET_SYSTEM_TRAY_COLORS", False);
    if (normal) {
        // Xlib takes 32-bit items as longs.
        const long values[12] = {normal->red() * 257L, normal->green() * 257L, normal->blue() * 257L,
                                 0xffff, 0, 0, 0xffff, 0xa5a5, 0, 0, 0x8080, 0};
        XChangeProperty(display, tray, property, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values), 12);
    } else {
        XDeleteProperty(display, tray, property);
    }
    XCloseDisplay(display);
}

struct Panel {
    const char* name;
    const char* tint;
};

void PrintTo(const Panel& panel, std::ostream* out) { *out << panel.name; }

class TrayIconEndToEnd : public ::testing::Test {
protected:
    // Starts the program beside a tray tinted `tint`, and gives its icon.
    QString startBesideTray(const char* tint) {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) return {};
        const QStringList look{"--transparent", "true", "--alpha", "0", "--tint", tint};
        if (!quillet.startTrayHost(look) || !quillet.markIntroductionSeen() || !quillet.start()) return {};
        return QuilletProcess::trayIconWindow();
    }

    void keepScreenshot(const char* name) {
        screenArea(QuilletProcess::trayPanel()).save(testing::artifactPath(QStringLiteral("tray-%1.png").arg(name)));
    }

    QuilletProcess quillet;
};

class TrayIconOnPanels : public TrayIconEndToEnd, public ::testing::WithParamInterface<Panel> {};

// A tray that says nothing of its colours: whatever the panel, the icon
// stands out from it.
TEST_P(TrayIconOnPanels, StandsOutFromThePanel) {
    const QString icon = startBesideTray(GetParam().tint);
    if (icon.isEmpty()) GTEST_SKIP() << "no tray host (trayer), or xdotool is missing";
    const QColor panel = panelColor();
    const bool standsOut = testing::eventually([&] { return pixelsStandingOutFrom(icon, panel) >= 40; });
    keepScreenshot(GetParam().name);
    EXPECT_TRUE(standsOut) << pixelsStandingOutFrom(icon, panel) << " pixels of the icon at 3:1 against "
                           << panel.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tints, TrayIconOnPanels,
                         ::testing::Values(Panel{"Dark", "0x2b2b2b"}, Panel{"Light", "0xf0f0f0"}),
                         [](const ::testing::TestParamInfo<Panel>& info) { return std::string(info.param.name); });

// A panel whose theme changed keeps the colour it published before
// (xfce4-panel until it restarts): the dark one on a panel now dark, the
// light one on a panel now light. The icon in that colour still stands out.
struct StaleColour {
    const char* name;
    const char* tint;
    QColor published;
};

void PrintTo(const StaleColour& stale, std::ostream* out) { *out << stale.name; }

class TrayIconInAStaleColour : public TrayIconEndToEnd, public ::testing::WithParamInterface<StaleColour> {};

TEST_P(TrayIconInAStaleColour, StillStandsOutFromThePanel) {
    const QString icon = startBesideTray(GetParam().tint);
    if (icon.isEmpty()) GTEST_SKIP() << "no tray host (trayer), or xdotool is missing";
    const QColor panel = panelColor();
    // A colour of its own first, so that its going shows the stale one taken.
    const QColor orange(255, 165, 0);
    publishTrayColors(orange);
    ASSERT_TRUE(testing::eventually([&] { return pixelsOfColor(icon, orange) >= 40; }));
    publishTrayColors(GetParam().published);
    ASSERT_TRUE(testing::eventually([&] { return pixelsOfColor(icon, orange) == 0; }));
    keepScreenshot(GetParam().name);
    EXPECT_GE(pixelsStandingOutFrom(icon, panel), 40)
        << "pixels of the icon at 3:1 against " << panel.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Themes, TrayIconInAStaleColour,
    ::testing::Values(StaleColour{"DarkPanelDarkColour", "0x303030", QColor(46, 52, 54)},
                      StaleColour{"LightPanelLightColour", "0xf0f0f0", QColor(238, 238, 236)}),
    [](const ::testing::TestParamInfo<StaleColour>& info) { return std::string(info.param.name); });

TEST_F(TrayIconEndToEnd, TakesTheColourTheTraySaysAndFollowsIt) {
    const QString icon = startBesideTray("0x2b2b2b");
    if (icon.isEmpty()) GTEST_SKIP() << "no tray host (trayer), or xdotool is missing";
    const QColor panel = panelColor();

    for (const QColor& color : {QColor(255, 165, 0), QColor(0xee, 0xee, 0xee)}) {
        publishTrayColors(color);
        EXPECT_TRUE(testing::eventually([&] { return pixelsOfColor(icon, color) >= 40; }))
            << pixelsOfColor(icon, color) << " pixels of the icon in " << color.name().toStdString();
    }
    keepScreenshot("published");

    // Once the tray says nothing again, the black cat in its light rim
    // comes back.
    publishTrayColors(std::nullopt);
    EXPECT_TRUE(testing::eventually([&] { return pixelsOfColor(icon, Qt::black) >= 40; }));
    EXPECT_GE(pixelsStandingOutFrom(icon, panel), 40);
}

}  // namespace
}  // namespace quillet
