#include <algorithm>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "support/Artifacts.h"
#include "support/ChildProcesses.h"
#include "support/Eventually.h"
#include "views/pie/PieLegibility.h"
#include "views/pie/PieTestMenus.h"

#include "platform/x11/NullHaptics.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/QtScreens.h"
#include "platform/x11/X11PieWindowSystem.h"
#include "services/icons/AppIconResolver.h"
#include "views/pie/OrbikView.h"
#include "views/pie/OrbikWindowController.h"
#include "views/pie/OverlayPanel.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quillet {
namespace {

namespace Legibility = testing::PieLegibility;
using testing::eventually;
using testing::otherProcessGuardMs;

// The application whose commands the pie shows.
const QString heldApp = QStringLiteral("org.example.Terminal");

// Where the pie opens: the middle of the terminal.
constexpr int pointerX = 600;
constexpr int pointerY = 400;

// The pie as the display shows it under a compositor (xcompmgr), over a
// white and over a black terminal, each default menu in turn. The pictures
// are kept among the build's artifacts for people to look at.
class PieOverWindowsX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"xcompmgr", "xterm"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        for (QProcess* process : {&terminal, &compositor}) testing::endWithThisProcess(*process);
        compositor.start(QStringLiteral("xcompmgr"), {QStringLiteral("-n")});
        const std::string manager = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
        const Atom selection = XInternAtom(display, manager.c_str(), False);
        ASSERT_TRUE(eventually([&] { return XGetSelectionOwner(display, selection) != None; }, otherProcessGuardMs));

        platform.scheduler = std::make_shared<QtScheduler>();
        platform.screens = std::make_shared<QtScreens>();
        platform.haptics = std::make_shared<NullHaptics>();
        platform.pieWindowSystem = std::make_shared<X11PieWindowSystem>(platform.scheduler);
        controller = std::make_unique<OrbikWindowController>(platform, [] { return false; });

        // An application icon that fills its whole square, as the desktop's do.
        QPixmap icon(256, 256);
        icon.fill(QColor(230, 110, 20));
        QPainter painter(&icon);
        painter.setPen(QPen(Qt::white, 28));
        painter.drawLine(60, 60, 196, 196);
        painter.drawLine(196, 60, 60, 196);
        painter.end();
        AppIconResolver::shared().write(heldApp.toLower(), {QIcon(icon)});
    }

    void TearDown() override {
        if (controller) controller->hide();
        controller.reset();
        for (QProcess* process : {&terminal, &compositor}) {
            process->terminate();
            process->waitForFinished(5000);
        }
        if (display) XCloseDisplay(display);
    }

    // A terminal of `paper` colour over most of the screen, filled with text
    // of `ink` colour (none to see when the two are the same), as the
    // compositor shows it; what the screen shows then is kept in `behind`.
    void openTerminal(const QString& paper, const QString& ink) {
        paperColour = QColor(paper);
        inkColour = QColor(ink);
        QString line;
        while (line.size() < 190) line += QStringLiteral("The quick brown fox jumps over the lazy dog. 0123456789 ");
        line.truncate(190);
        // A line of red closes the text: once it shows, all the text above
        // it shows too. No line scrolls.
        const QString script = QStringLiteral(
            "i=0; while [ $i -lt 55 ]; do printf '%s\\n' \"$1\"; i=$((i+1)); done; "
            "printf '\\033[41m%190s\\033[0m\\n' ''; exec sleep infinity");
        terminal.start(QStringLiteral("xterm"), {"-bg", paper, "-fg", ink, "-geometry", "200x62+0+0", "-e", "sh", "-c",
                                                 script, "sh", line});
        ASSERT_TRUE(eventually([&] { return textIsClosed(); }, otherProcessGuardMs));
        behind = screen(QRect(0, 0, DisplayWidth(display, DefaultScreen(display)),
                              DisplayHeight(display, DefaultScreen(display))));
    }

    void closeTerminal() {
        terminal.terminate();
        terminal.waitForFinished(5000);
        ASSERT_TRUE(eventually([&] { return !textIsClosed(); }, otherProcessGuardMs));
    }

    // Whether the terminal's closing line of red shows below the pointer.
    bool textIsClosed() const {
        const QImage column = screen(QRect(pointerX, pointerY, 1, DisplayHeight(display, DefaultScreen(display)) - pointerY));
        for (int y = 0; y < column.height(); ++y) {
            const QColor c = column.pixelColor(0, y);
            if (c.red() > 150 && c.green() < 60 && c.blue() < 60) return true;
        }
        return false;
    }

    QImage screen(const QRect& area) const {
        XImage* image = XGetImage(display, DefaultRootWindow(display), area.x(), area.y(),
                                  static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), AllPlanes,
                                  ZPixmap);
        if (!image) return {};
        QImage copy(area.size(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) copy.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)));
        XDestroyImage(image);
        return copy;
    }

    // What the pie draws now, laid over what lay behind its window as a
    // compositor lays it.
    QImage drawnOverWhatLiesBehind() const {
        OrbikView* view = controller->view();
        const QImage frame = view->renderFrame(QRect(-view->pos(), controller->window()->size()), true);
        QImage image = behind.copy(controller->window()->geometry());
        QPainter painter(&image);
        painter.drawImage(0, 0, frame);
        return image;
    }

    // Whether the terminal showed text or paper at a point of the pie's view.
    Legibility::InkAt inkBehind() const {
        const QPoint offset = controller->view()->pos() + controller->window()->geometry().topLeft();
        return [this, offset](QPointF p) -> std::optional<bool> {
            const QColor c = behind.pixelColor((p + offset).toPoint());
            if (c == inkColour) return true;
            if (c == paperColour) return false;
            return std::nullopt;
        };
    }

    // The same picture but for rounding and the odd pixel of an edge.
    static bool alike(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return false;
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))}) > 6)
                    ++differing;
            }
        return differing * 200 < a.width() * a.height();
    }

    // Opens the pie at the pointer and waits until the screen shows it grown
    // in, as it draws itself over the terminal.
    QImage openPie(const std::function<void()>& show) {
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, pointerX, pointerY);
        XSync(display, False);
        show();
        EXPECT_TRUE(controller->isVisible());
        EXPECT_TRUE(controller->window()->testAttribute(Qt::WA_TranslucentBackground));
        QImage shown;
        EXPECT_TRUE(eventually(
            [&] {
                if (controller->view()->appearProgress() < 1) return false;
                shown = screen(controller->window()->geometry());
                return alike(shown, drawnOverWhatLiesBehind());
            },
            otherProcessGuardMs));
        return shown;
    }

    Legibility::PixelAt pixelsOf(const QImage& shown) const {
        const QPoint offset = controller->view()->pos();
        return [shown, offset](QPointF p) { return shown.pixelColor((p + offset).toPoint()); };
    }

    void keep(const QImage& shown, const QString& name) const {
        const QString path = testing::artifactPath(name);
        EXPECT_TRUE(shown.save(path));
        std::printf("%s\n", qPrintable(path));
    }

    void showEachMenu(const QString& colour, const std::function<void(const QImage&)>& check) {
        const std::vector<std::pair<QString, std::function<void()>>> menus{
            {QStringLiteral("main"), [&] { controller->show(testing::defaultMenu(OrbikKind::standard)); }},
            {QStringLiteral("app-commands"),
             [&] {
                 controller->show(testing::defaultMenu(OrbikKind::appCommands), std::nullopt, std::nullopt,
                                  testing::someAppCommands(heldApp));
             }},
            {QStringLiteral("active-apps"),
             [&] { controller->show(testing::defaultMenu(OrbikKind::runningApps), testing::runningAppsItems(3)); }},
        };
        for (const auto& [name, show] : menus) {
            SCOPED_TRACE(name.toStdString());
            const QImage shown = openPie(show);
            keep(shown, QStringLiteral("pie-over-%1-xterm-%2.png").arg(colour, name));
            check(shown);
            controller->hide();
        }
    }

    Display* display = nullptr;
    QProcess compositor;
    QProcess terminal;
    QColor paperColour = Qt::black;
    QColor inkColour = Qt::black;
    // The screen as it was before the pie opened.
    QImage behind;
    Platform platform;
    std::unique_ptr<OrbikWindowController> controller;
};

TEST_F(PieOverWindowsX11Test, OverAWhiteTerminalSectorsAndHubStayDark) {
    openTerminal(QStringLiteral("white"), QStringLiteral("white"));
    showEachMenu(QStringLiteral("white"), [&](const QImage& shown) {
        const auto at = pixelsOf(shown);
        for (const auto& sector : Legibility::restingSectors(*controller->view()))
            for (const QPointF& p : sector.body) EXPECT_LE(Legibility::luminance(at(p)), 110) << sector.position;
        for (const QPointF& p : Legibility::hubSamples(*controller->view()))
            EXPECT_LE(Legibility::luminance(at(p)), 110);
    });
}

TEST_F(PieOverWindowsX11Test, OverABlackTerminalTheCatStandsOutFromTheHub) {
    openTerminal(QStringLiteral("black"), QStringLiteral("black"));
    showEachMenu(QStringLiteral("black"), [&](const QImage& shown) {
        EXPECT_GE(Legibility::headRimContrast(*controller->view(), pixelsOf(shown)), 3.0);
    });
}

// Where the compositor does not blur what lies behind the pie, the pie's
// sectors and hub hide text behind them: what they show over its strokes
// and over its paper differs no more than 1.25:1.
TEST_F(PieOverWindowsX11Test, TextBehindThePieDoesNotReadThroughIt) {
    for (const auto& [paper, ink] : {std::pair{"white", "black"}, std::pair{"black", "white"}}) {
        SCOPED_TRACE(std::string(ink) + " on " + paper);
        openTerminal(QString::fromLatin1(paper), QString::fromLatin1(ink));
        showEachMenu(QStringLiteral("%1-text-on-%2").arg(QString::fromLatin1(ink), QString::fromLatin1(paper)),
                     [&](const QImage& shown) {
                         const auto ghost = Legibility::ghostText(*controller->view(), pixelsOf(shown), inkBehind());
                         std::printf("text through the pie: %.2f:1 in %d patches\n", ghost.contrast, ghost.patches);
                         EXPECT_GE(ghost.patches, 6);
                         EXPECT_LE(ghost.contrast, 1.25);
                     });
        closeTerminal();
    }
}

// A compositor that blurs (KWin) is asked to, behind the ring and its hole.
TEST_F(PieOverWindowsX11Test, TheCompositorIsAskedToBlurBehindTheRing) {
    openTerminal(QStringLiteral("black"), QStringLiteral("black"));
    openPie([&] { controller->show(testing::defaultMenu(OrbikKind::standard)); });
    const Window window = static_cast<Window>(controller->window()->winId());
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(display, window, XInternAtom(display, "_KDE_NET_WM_BLUR_BEHIND_REGION", False), 0,
                                 1 << 16, False, XA_CARDINAL, &type, &format, &count, &after, &data),
              Success);
    QRegion blurred;
    const auto* values = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i + 3 < count; i += 4)
        blurred += QRect(static_cast<int>(values[i]), static_cast<int>(values[i + 1]), static_cast<int>(values[i + 2]),
                         static_cast<int>(values[i + 3]));
    if (data) XFree(data);
    const QPointF centre = controller->view()->content().menuCenter + controller->view()->pos();
    const double radius = controller->view()->content().appearance.radius;
    EXPECT_TRUE(blurred.contains(centre.toPoint()));
    EXPECT_TRUE(blurred.contains((centre + QPointF(0, radius - 2)).toPoint()));
    EXPECT_FALSE(blurred.contains((centre + QPointF(radius, radius) * 0.8).toPoint()));
    EXPECT_TRUE(blurred.subtracted(QRect(QPoint(0, 0), controller->window()->size())).isEmpty());
}

}  // namespace
}  // namespace quillet
