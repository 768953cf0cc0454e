// The desktop's scale, as its settings daemon publishes it (Xft/DPI), read by
// the real program at start and followed while it runs: the settings window
// fits the screen and scrolls to its last controls, a change of scale lays
// it out and paints it whole at the new scale, and the pie then opens whole
// at the screen's corner.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "support/Eventually.h"

// Xlib's macros must come after Qt's headers: this header comes last.
#include "support/XSettingsManager.h"

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::QuilletProcess;
using endtoend::xdotool;
using testing::eventually;
using testing::otherProcessGuardMs;

QImage screenArea(const QRect& area) {
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

bool differ(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24;
}

// Calls `visit` with each point where two pictures of one size differ.
template <typename Visit>
void forEachDifference(const QImage& a, const QImage& b, Visit&& visit) {
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < first.height(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* other = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            if (differ(one[x], other[x])) visit(x, y);
    }
}

// The share of the pixels of two pictures that differ; all of them when
// the pictures differ in size.
double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 1;
    qint64 differing = 0;
    forEachDifference(a, b, [&](int, int) { ++differing; });
    return double(differing) / (qint64(a.width()) * a.height());
}

// Where two pictures of one area differ.
QRect differingArea(const QImage& a, const QImage& b) {
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    forEachDifference(a, b, [&](int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

struct ScaleEndToEnd : ::testing::Test {
    // A first run shows the permissions introduction, a later one nothing.
    explicit ScaleEndToEnd(bool firstRun = false) : firstRun_(firstRun) {}

    void SetUp() override {
        QString missing;
        screen = endtoend::screenForSettings(quillet, missing);
        if (!screen) GTEST_SKIP() << missing.toStdString();
        if (!firstRun_) {
            ASSERT_TRUE(quillet.markIntroductionSeen());
        }
        // Running before the program starts: Qt follows a settings daemon
        // only when one runs as it starts.
        setScale(1);
        daemon.start();
        // Away from every window, so nothing shows hovered or a tooltip.
        xdotool({"mousemove", "1439", "899"});
    }
    void TearDown() override {
        xdotool({"keyup", "space", "alt", "ctrl"});
        if (terminal.state() != QProcess::NotRunning) {
            terminal.kill();
            terminal.waitForFinished(5000);
        }
    }

    qint64 pid() { return quillet.process().processId(); }
    void setScale(int scale) { daemon.publish({{"Xft/DPI", 96 * 1024 * scale}}, ++serial); }

    // Shows the settings of the running program, as a launcher does.
    void openSettings() {
        ASSERT_TRUE(quillet.startAgain());
        ASSERT_TRUE(screen->waitFor(pid(), "New menu", "push button")) << screen->dump(pid()).toStdString();
        ASSERT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows("Settings").size() == 1; }));
        window = endtoend::visibleQuilletWindows("Settings").front();
    }
    // The window's own area on the screen, without what the window manager
    // draws around it (which xdotool counts in where it says it is).
    QRect inside() const {
        QRect area;
        for (const QString& line : endtoend::run("xwininfo", {"-id", window}).split('\n')) {
            const QString value = line.section(':', 1).trimmed();
            if (line.contains("Absolute upper-left X")) area.moveLeft(value.toInt());
            else if (line.contains("Absolute upper-left Y")) area.moveTop(value.toInt());
            else if (line.contains("Width:")) area.setWidth(value.toInt());
            else if (line.contains("Height:")) area.setHeight(value.toInt());
        }
        return area;
    }
    // The window with what the window manager draws around it.
    QRect framed() const {
        const QRect inside = this->inside();
        const QStringList extents =
            endtoend::run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
        if (extents.size() != 4) return inside;
        return inside.adjusted(-extents[0].trimmed().toInt(), -extents[2].trimmed().toInt(),
                               extents[1].trimmed().toInt(), extents[3].trimmed().toInt());
    }
    QImage shown() const { return screenArea(inside()); }
    // The window's pixels once they no longer change: the same before and
    // after a question the program answers on its main thread, which has
    // painted what it was asked to paint before it answers.
    QImage settled() {
        QImage now;
        const bool still = eventually([&] {
            const QImage before = shown();
            screen->focused(pid());
            now = shown();
            return now == before;
        });
        EXPECT_TRUE(still) << "the window is never painted to the end";
        return now;
    }
    // Whether the window comes to look as `expected`, give or take a
    // blinking cat.
    bool comesToLook(const QImage& expected) {
        return eventually([&] { return differingShare(shown(), expected) < 0.01; });
    }
    void key(const QString& keys) {
        xdotool({"windowactivate", "--sync", window});
        xdotool({"key", keys});
    }
    bool focusIs(const QString& name, const QString& role) {
        return screen->focused(pid()).contains(role + ":" + name);
    }
    // Where the pie draws when it opens at the screen's bottom-right corner,
    // over the plain window there.
    QRect pieAtTheCorner() {
        xdotool({"windowactivate", "--sync", plain});
        const QRect whole = QGuiApplication::primaryScreen()->geometry();
        const QRect corner(whole.right() - 759, whole.bottom() - 699, 760, 700);
        // On a whole point at either scale: where it rests, no sector is
        // hovered, and the pie keeps the shape it opens with.
        endtoend::pointAt(whole.bottomRight() - QPoint(1, 1));
        const QImage withoutPie = screenArea(corner);
        if (!quillet.holdUntilPieShows("ctrl+alt+space")) return {};
        // Once what it draws stops changing.
        QRect drawn;
        eventually([&] {
            const QRect before = drawn;
            drawn = differingArea(withoutPie, screenArea(corner)).translated(corner.topLeft());
            screen->focused(pid());
            return !drawn.isEmpty() && drawn == before;
        });
        xdotool({"key", "Escape"});
        xdotool({"keyup", "space", "alt", "ctrl"});
        EXPECT_TRUE(eventually([&] { return differingArea(withoutPie, screenArea(corner)).isEmpty(); }))
            << "the pie stays";
        return drawn;
    }
    // Presses Tab until the screen reader hears `name` focused.
    void tabTo(const QString& name, const QString& role) {
        for (int presses = 0; presses < 60 && !focusIs(name, role); ++presses) {
            const QStringList before = screen->focused(pid());
            xdotool({"key", "Tab"});
            ASSERT_TRUE(eventually([&] { return screen->focused(pid()) != before; })) << "Tab moves nothing";
        }
        ASSERT_TRUE(focusIs(name, role)) << "the keyboard never reaches " << name.toStdString();
    }

    QuilletProcess quillet;
    std::unique_ptr<AtspiScreen> screen;
    testing::XSettingsManager daemon;
    std::uint32_t serial = 0;
    QString window;
    QProcess terminal;
    // A plain window in the screen's bottom-right corner.
    QString plain;

private:
    bool firstRun_;
};

struct ScaleEndToEndFirstRun : ScaleEndToEnd {
    ScaleEndToEndFirstRun() : ScaleEndToEnd(true) {}
};

// At twice the scale a 1440 × 900 screen is 720 × 450 points, less than the
// settings window's smallest size: the window fits the screen, and what it
// cannot show scrolls to where the keyboard goes.
TEST_F(ScaleEndToEnd, AtTwiceTheScaleTheSettingsFitTheScreenAndScrollToTheirLastControls) {
    setScale(2);
    ASSERT_TRUE(quillet.start());
    ASSERT_NO_FATAL_FAILURE(openSettings());
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(eventually([&] { return whole.contains(framed()); }))
        << "the window lies at " << framed().x() << "," << framed().y() << " " << framed().width() << "x"
        << framed().height();

    const auto settings = screen->waitFor(pid(), endtoend::named("Quillet — Settings"));
    ASSERT_TRUE(settings);
    for (const char* const name : {"New menu", "Preferences"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(tabTo(name, "push button"));
        const auto control = screen->waitFor(pid(), name, "push button");
        ASSERT_TRUE(control);
        EXPECT_TRUE(eventually([&] {
            const auto now = screen->waitFor(pid(), name, "push button");
            return now && settings->extents.contains(now->extents);
        })) << "shown at " << control->extents.y() << " to " << control->extents.bottom() << " in a window from "
            << settings->extents.y() << " to " << settings->extents.bottom();
    }
}

// At thrice the scale a 1440 × 900 screen is 480 × 300 points, less than the
// permissions introduction: its window fits the screen, and the keyboard
// reaches its button, scrolled into view, so the first run can be finished.
TEST_F(ScaleEndToEndFirstRun, AtThriceTheScaleTheIntroductionFitsTheScreenAndItsButtonIsReached) {
    setScale(3);
    ASSERT_TRUE(quillet.start());
    ASSERT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows("Permissions").size() == 1; }));
    window = endtoend::visibleQuilletWindows("Permissions").front();
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(eventually([&] { return whole.contains(framed()); }))
        << "the window lies at " << framed().x() << "," << framed().y() << " " << framed().width() << "x"
        << framed().height();

    const auto introduction = screen->waitFor(pid(), endtoend::named("Permissions"));
    ASSERT_TRUE(introduction);
    xdotool({"windowactivate", "--sync", window});
    // The default menus need no grant: the button lets the user continue.
    ASSERT_NO_FATAL_FAILURE(tabTo("Continue", "push button"));
    std::optional<AtspiScreen::Control> button;
    EXPECT_TRUE(eventually([&] {
        button = screen->waitFor(pid(), "Continue", "push button");
        return button && introduction->extents.contains(button->extents);
    })) << "shown at " << (button ? button->extents.y() : -1) << " in a window from " << introduction->extents.y()
        << " to " << introduction->extents.bottom();
    xdotool({"key", "Return"});
    EXPECT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows("Permissions").isEmpty(); }))
        << "the first run cannot be finished";
}

// The scale changes while the settings show: the window is laid out at the
// new scale within the screen and painted whole, as it is when it opens
// anew at that scale, and after it is minimised and restored; it comes back
// as it was when the scale does; and the pie opens whole at the screen's
// corner.
TEST_F(ScaleEndToEnd, AChangeOfScaleLaysTheSettingsOutAndPaintsThemWholeAndThePieFollows) {
    ASSERT_TRUE(quillet.start());
    plain = endtoend::startTerminal(terminal, "130x60-0-0", "under-the-pie");
    ASSERT_FALSE(plain.isEmpty()) << "the terminal does not come on the screen";
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    // A ring of 150 points, whole, in the corner.
    const QRect pieAtOne = pieAtTheCorner();
    EXPECT_GE(pieAtOne.width(), 300);
    EXPECT_GE(pieAtOne.height(), 300);

    ASSERT_NO_FATAL_FAILURE(openSettings());
    const QImage atOne = settled();
    setScale(2);
    ASSERT_TRUE(eventually([&] { return inside().size() != atOne.size(); }, otherProcessGuardMs))
        << "the window keeps its size";
    EXPECT_TRUE(whole.contains(framed())) << "the window lies at " << framed().x() << "," << framed().y() << " "
                                          << framed().width() << "x" << framed().height();
    // Closed and opened again, the window is made anew at this scale.
    key("ctrl+w");
    ASSERT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows("Settings").isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(openSettings());
    const QImage atTwo = settled();

    setScale(1);
    EXPECT_TRUE(comesToLook(atOne)) << "painted otherwise than before the change";
    setScale(2);
    EXPECT_TRUE(comesToLook(atTwo)) << "painted otherwise than when it opens at this scale";
    EXPECT_TRUE(whole.contains(framed()));
    xdotool({"windowminimize", "--sync", window});
    xdotool({"windowactivate", "--sync", window});
    EXPECT_TRUE(comesToLook(atTwo)) << "painted otherwise once minimised and restored";

    // The ring at twice the scale, whole, in the corner.
    key("ctrl+w");
    ASSERT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows("Settings").isEmpty(); }));
    const QRect pieAtTwo = pieAtTheCorner();
    EXPECT_GE(pieAtTwo.width(), 600);
    EXPECT_GE(pieAtTwo.height(), 600);
    for (const QRect& pie : {pieAtOne, pieAtTwo}) {
        EXPECT_GE(pie.right(), whole.right() - 20);
        EXPECT_GE(pie.bottom(), whole.bottom() - 20);
    }
}

}  // namespace
}  // namespace quillet
