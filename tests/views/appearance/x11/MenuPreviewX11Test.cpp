// The wheel preview under a real window manager, driven by XTest through
// xdotool: the Alt key that turns the wheel travels as X delivers it.
#include <cmath>
#include <numbers>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/x11/QtScheduler.h"
#include "services/l10n/LocalizationStore.h"
#include "support/Eventually.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/appearance/MenuPreviewWheelCanvas.h"

namespace quillet {
namespace {

using testing::eventually;

void xdotool(const QStringList& arguments) { ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0); }

class MenuPreviewX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "xdotool is missing";
        desktop.install();
        for (int i = 0; i < 6; ++i) {
            OrbikItem item;
            item.title = QString(QChar('A' + i));
            item.icon = QStringLiteral("star.fill");
            item.sectorIndex = i;
            menu.items.push_back(item);
        }
        MenuPreviewInputs inputs;
        inputs.menu = {[this] { return menu; }, [this](const Orbik& m) { menu = m; }};
        inputs.selectedItemId = Binding<std::optional<QUuid>>::to(selection);
        inputs.hapticFeedbackEnabled = [] { return false; };
        inputs.isAppearancePanelVisible = [] { return false; };
        inputs.onToggleAppearancePanel = [] {};
        view = std::make_unique<MenuPreviewView>(
            std::move(inputs), localizer,
            MenuPreviewServices{std::make_shared<QtScheduler>(), desktop.haptics, desktop.clipboard, {}, {}});
        view->resize(420, 420);
        view->show();
        view->activateWindow();
        ASSERT_TRUE(eventually([this] { return QApplication::activeWindow() == view.get(); }));
    }
    // Also after a failure between a press and its release.
    void TearDown() override {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("alt")});
    }

    // The screen point on the middle of the ring at `degrees` clockwise from
    // twelve o'clock.
    QPoint onRing(double degrees) {
        const auto& canvas = *view->canvas();
        const auto values = canvas.canvasValues();
        const double r = (values.innerRadius + values.outerRadius) / 2;
        const double a = (degrees - 90) * std::numbers::pi / 180;
        return canvas.mapToGlobal((values.center + r * QPointF(std::cos(a), std::sin(a))).toPoint());
    }

    void moveTo(QPoint p) {
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        QApplication::processEvents();
    }

    FakeDesktop desktop;
    LocalizationStore localizer{AppLanguage::english};
    Orbik menu;
    std::optional<QUuid> selection;
    std::unique_ptr<MenuPreviewView> view;
};

// Window managers that move windows on Alt and a press (openbox among them)
// take the press before the window sees it; Alt pressed once the button is
// down reaches the preview all the same.
TEST_F(MenuPreviewX11Test, AltPressedAfterTheButtonTurnsTheWheel) {
    moveTo(onRing(30));
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    xdotool({QStringLiteral("keydown"), QStringLiteral("alt")});
    for (int d = 34; d <= 94; d += 4) moveTo(onRing(d));
    ASSERT_TRUE(eventually([this] { return view->canvas()->gestures().isRotatingWheel(); }));
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
    ASSERT_TRUE(eventually([this] { return !view->canvas()->gestures().isRotatingWheel(); }));
    EXPECT_EQ(menu.rotationDegrees, 60);
    EXPECT_EQ(menu.items[0].sectorIndex, 0);
}

}  // namespace
}  // namespace quillet
