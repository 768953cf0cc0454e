// From a trigger reaching the pie's window controller to the pie's first
// painted frame, for a 12-item menu with icons: the program's own share of
// the delay a user feels on every press. Runs offscreen by default; with
// QT_QPA_PLATFORM=xcb on a display it also takes the keyboard grab as the
// program does. What the user meets, key press to pixels on the screen with
// and without a compositor against a bare X client, is measured from outside
// by bench/pie-on-screen-latency.
// Target: the 95th percentile below 8 ms, half a frame at 60 Hz.
#include <algorithm>
#include <chrono>
#include <memory>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"

#include "platform/fake/FakeDesktop.h"
#include "platform/x11/NullHaptics.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/QtScreens.h"
#include "platform/x11/X11PieWindowSystem.h"
#include "views/pie/OrbikView.h"
#include "views/pie/OrbikWindowController.h"

namespace {

using namespace quillet;

Orbik twelveItemMenu() {
    Orbik menu;
    const char* icons[] = {"app:org.gnome.Terminal", "safari", "folder", "gearshape", "music.note", "note.text",
                           "text:Hi", "globe", "star.fill", "🐱", "app:firefox", "envelope"};
    for (int i = 0; i < 12; ++i) {
        OrbikItem item;
        item.title = QStringLiteral("Item %1").arg(i);
        item.icon = QString::fromUtf8(icons[i]);
        item.sectorIndex = i;
        menu.items.push_back(item);
    }
    return menu;
}

// Notes when a pie view has painted, wherever in the opening that happens.
class PaintProbe final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<OrbikView*>(watched)) painted = true;
        return false;
    }
};

// The real clock in every case: the appear animation must run as it does for
// the user, or its first frame would draw nothing.
Platform benchPlatform(FakeDesktop& desktop) {
    Platform platform = desktop.platform();
    platform.scheduler = std::make_shared<QtScheduler>();
    platform.haptics = std::make_shared<NullHaptics>();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return platform;
    platform.screens = std::make_shared<QtScreens>();
    platform.pieWindowSystem = std::make_shared<X11PieWindowSystem>(platform.scheduler);
    return platform;
}

// state.range(0): 0 for a standard menu, which grows in, 1 for the
// running-apps menu, which shows at full size at once. state.range(1): 0
// with the pointer in the middle of the screen, 1 at its top-left corner,
// where the pie is moved in until all it draws is on the screen.
//
// One controller and one menu serve every repetition, as the program keeps
// one controller and its configuration for its whole run.
struct Opening {
    FakeDesktop desktop;
    Platform platform = benchPlatform(desktop);
    std::unique_ptr<OrbikWindowController> controller;
    Orbik menus[2] = {twelveItemMenu(), twelveItemMenu()};
    PaintProbe probe;

    Opening() {
        Platform::install(platform);
        controller = std::make_unique<OrbikWindowController>(platform, [] { return true; });
        menus[1].kind = OrbikKind::runningApps;
        qApp->installEventFilter(&probe);
    }
};

void BM_TriggerToFirstFrame(benchmark::State& state) {
    // Never destroyed: its widgets must not outlive the application.
    static Opening* opening = new Opening;
    OrbikWindowController& controller = *opening->controller;
    const Orbik& menu = opening->menus[state.range(0)];
    PaintProbe& probe = opening->probe;
    const bool atCorner = state.range(1) == 1;
    const QRectF usable = opening->platform.screens->screens().front().visibleFrame;
    const QPointF pointer = atCorner ? usable.topLeft() : usable.center();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCursor::setPos(pointer.toPoint());
    else
        opening->desktop.screens->movePointer(pointer);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        probe.painted = false;
        controller.show(menu);
        QElapsedTimer limit;
        limit.start();
        while (!probe.painted && limit.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto end = std::chrono::steady_clock::now();
        if (!probe.painted) state.SkipWithError("the pie never painted");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        controller.hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
// The slowest opening ("max") is the first one of the run.
BENCHMARK(BM_TriggerToFirstFrame)
    ->ArgNames({"menu", "corner"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Apply(quillet::bench::singleRuns<200>);

}  // namespace

int main(int argc, char** argv) {
    return quillet::bench::runWithApplication(argc, argv);
}
