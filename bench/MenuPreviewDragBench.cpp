// One repaint of the settings window's wheel preview of a 24-item menu while
// a sector is dragged around the ring: the sectors through the pie's own
// painter, the dragged one on top, and the hub. Offscreen by default.
// Target: at most 4 ms per frame, so that dragging stays at 60 frames per
// second with room to spare.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"

#include "platform/fake/FakeDesktop.h"
#include "services/l10n/LocalizationStore.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/appearance/MenuPreviewWheelCanvas.h"

namespace {

using namespace quillet;

Orbik twentyFourItemMenu() {
    const char* icons[] = {"star.fill", "bolt.fill", "folder.fill", "gearshape", "music.note", "text:Mail",
                           "globe",     "🐱",        "envelope",    "trash",     "doc.on.doc", "text:Hi"};
    Orbik menu;
    for (int i = 0; i < 24; ++i) {
        OrbikItem item;
        item.title = QStringLiteral("Item %1").arg(i);
        item.icon = QString::fromUtf8(icons[i % 12]);
        item.color = OrbikItem::sectorPaletteColor(i);
        item.action = i % 5 == 4 ? MenuAction::unassigned() : MenuAction::openURL(QStringLiteral("https://example.org"));
        item.sectorIndex = i;
        menu.items.push_back(item);
    }
    return menu;
}

struct Preview {
    FakeDesktop desktop;
    LocalizationStore localizer{AppLanguage::english};
    Orbik menu = twentyFourItemMenu();
    std::optional<QUuid> selection = menu.items[3].id;
    std::unique_ptr<MenuPreviewView> view;

    Preview() {
        desktop.install();
        MenuPreviewInputs inputs;
        inputs.menu = Binding<Orbik>::to(menu);
        inputs.selectedItemId = Binding<std::optional<QUuid>>::to(selection);
        inputs.hapticFeedbackEnabled = [] { return true; };
        inputs.isAppearancePanelVisible = [] { return false; };
        inputs.onToggleAppearancePanel = [] {};
        inputs.onAddItem = [] {};
        view = std::make_unique<MenuPreviewView>(
            std::move(inputs), localizer,
            MenuPreviewServices{desktop.scheduler, desktop.haptics, desktop.clipboard, {}, {}});
        view->resize(460, 460);
        view->show();
        QApplication::processEvents();
    }

    MenuPreviewWheelCanvas& canvas() { return *view->canvas(); }

    QPointF onRing(double degrees) {
        const auto values = canvas().canvasValues();
        const double r = (values.innerRadius + values.outerRadius) / 2;
        const double a = (degrees - 90) * std::numbers::pi / 180;
        return values.center + r * QPointF(std::cos(a), std::sin(a));
    }

    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, canvas().mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&canvas(), &event);
    }
};

// One repetition is one frame: the pointer turns on by 2 degrees, so the
// drop slot moves on every few frames as under a real drag, and the wheel is
// painted once. The preview has been painted before the drag begins, as it
// has on screen.
void BM_RepaintWhileDragging(benchmark::State& state) {
    static Preview* preview = [] {
        auto* p = new Preview;  // its widgets must not outlive the application
        QImage warm(p->canvas().size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&warm);
        p->canvas().render(&painter);
        p->send(QEvent::MouseButtonPress, p->onRing(7.5), Qt::LeftButton, Qt::LeftButton);
        return p;
    }();
    static double degrees = 15;
    static QImage frame(preview->canvas().size(), QImage::Format_ARGB32_Premultiplied);
    MenuPreviewWheelCanvas& canvas = preview->canvas();
    for (auto _ : state) {
        degrees += 2;
        const auto start = std::chrono::steady_clock::now();
        preview->send(QEvent::MouseMove, preview->onRing(degrees), Qt::NoButton, Qt::LeftButton);
        frame.fill(Qt::transparent);
        {
            QPainter painter(&frame);
            canvas.render(&painter);
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!canvas.gestures().draggedItemId()) state.SkipWithError("no sector was dragged");
}
BENCHMARK(BM_RepaintWhileDragging)->Apply(quillet::bench::singleRuns<400>);

}  // namespace

int main(int argc, char** argv) {
    return quillet::bench::runWithApplication(argc, argv);
}
