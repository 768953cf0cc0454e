#include <algorithm>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"
#include "services/commands/PieSubActionResolver.h"
#include "support/Artifacts.h"
#include "views/pie/OrbikView.h"
#include "views/pie/OrbikWindowController.h"
#include "views/pie/OverlayPanel.h"
#include "views/pie/PieLegibility.h"
#include "views/pie/PieSectorGeometry.h"
#include "views/pie/PieTestMenus.h"

namespace quillet {
namespace {

namespace Legibility = testing::PieLegibility;
using testing::defaultMenu;
using testing::runningAppsItems;
using testing::someAppCommands;
using Legibility::luminance;

enum class DefaultMenu { main, appCommands, activeApps };

struct Case {
    DefaultMenu menu;
    bool whiteWindow;
    bool compositing;
};

std::string nameOf(const Case& c) {
    const char* menus[] = {"Main", "AppCommands", "ActiveApps"};
    return std::string(menus[static_cast<int>(c.menu)]) + (c.whiteWindow ? "OverWhite" : "OverBlack") +
           (c.compositing ? "Composited" : "Opaque");
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) { return nameOf(info.param); }

void PrintTo(const Case& c, std::ostream* out) { *out << nameOf(c); }

// Each default menu at rest over a white and a black window, with a
// compositor showing the window through the pie or without one (the window
// cut to the pie, opaque), read from the pixels a screen would show.
class PieLegibilityTest : public ::testing::TestWithParam<Case> {
protected:
    PieLegibilityTest() {
        desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 0, 1440, 900), 1}});
        desktop.screens->movePointer({720, 450});
        desktop.pieWindowSystem->compositing = GetParam().compositing;
        switch (GetParam().menu) {
        case DefaultMenu::main:
            controller.show(defaultMenu(OrbikKind::standard));
            break;
        case DefaultMenu::appCommands:
            controller.show(defaultMenu(OrbikKind::appCommands), std::nullopt, std::nullopt, someAppCommands());
            break;
        case DefaultMenu::activeApps:
            controller.show(defaultMenu(OrbikKind::runningApps), runningAppsItems(3));
            break;
        }
        // Past the grow-in and any spring, before the first blink.
        desktop.scheduler->advance(1);
        screen = composite();
    }
    ~PieLegibilityTest() override {
        controller.hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QImage composite() const {
        OrbikView* view = controller.view();
        OverlayPanel* panel = controller.window();
        const QImage frame = view->renderFrame(QRect(-view->pos(), panel->size()), GetParam().compositing);
        QImage image(frame.size(), QImage::Format_RGB32);
        image.fill(GetParam().whiteWindow ? Qt::white : Qt::black);
        QPainter painter(&image);
        if (!GetParam().compositing) painter.setClipRegion(panel->mask());
        painter.drawImage(0, 0, frame);
        return image;
    }

    // A point of the view, in the composited image.
    QColor at(QPointF viewPoint) const { return screen.pixelColor((viewPoint + controller.view()->pos()).toPoint()); }
    Legibility::PixelAt pixels() const {
        return [this](QPointF p) { return at(p); };
    }

    FakeDesktop desktop;
    OrbikWindowController controller{desktop.platform(), [] { return true; }};
    QImage screen;
};

TEST_P(PieLegibilityTest, RestingSectorsAndTheHubStayDarkAndTheirDigitsRead) {
    const auto sectors = Legibility::restingSectors(*controller.view());
    ASSERT_FALSE(sectors.empty());
    for (const auto& sector : sectors) {
        SCOPED_TRACE(sector.position);
        double body = 0;
        for (const QPointF& p : sector.body) body = std::max(body, luminance(at(p)));
        EXPECT_LE(body, 110);
        const QColor grey = QColor::fromRgbF(body / 255, body / 255, body / 255);
        EXPECT_GE(Legibility::contrast(Legibility::brightestAround(sector.digit, pixels()), grey), 1.8);
    }
    for (const QPointF& p : Legibility::hubSamples(*controller.view())) EXPECT_LE(luminance(at(p)), 110);
}

// Over a dark window the black head would sink into the dark hub. Walking in
// from the hub toward the eyes, the first thing met is the light rim of the
// head, which stands out from the hub around it. (Over a white window the
// hub is lighter than the head by itself.)
class PieOverADarkWindowTest : public PieLegibilityTest {};

TEST_P(PieOverADarkWindowTest, TheCatsHeadStandsOutFromTheHub) {
    EXPECT_GE(Legibility::headRimContrast(*controller.view(), pixels()), 3.0);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultMenus, PieOverADarkWindowTest,
    ::testing::Values(Case{DefaultMenu::main, false, true}, Case{DefaultMenu::main, false, false},
                      Case{DefaultMenu::appCommands, false, true}, Case{DefaultMenu::appCommands, false, false},
                      Case{DefaultMenu::activeApps, false, true}, Case{DefaultMenu::activeApps, false, false}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    DefaultMenus, PieLegibilityTest,
    ::testing::Values(Case{DefaultMenu::main, true, true}, Case{DefaultMenu::main, false, true},
                      Case{DefaultMenu::main, true, false}, Case{DefaultMenu::main, false, false},
                      Case{DefaultMenu::appCommands, true, true}, Case{DefaultMenu::appCommands, false, true},
                      Case{DefaultMenu::appCommands, true, false}, Case{DefaultMenu::appCommands, false, false},
                      Case{DefaultMenu::activeApps, true, true}, Case{DefaultMenu::activeApps, false, true},
                      Case{DefaultMenu::activeApps, true, false}, Case{DefaultMenu::activeApps, false, false}),
    caseName);

// The commands the default app-commands menu shows for an application whose
// window allows all of them.
OrbikAppCommands defaultAppCommands(FakeAccessibility& accessibility) {
    constexpr std::int32_t pid = 42;
    accessibility.setFocusedWindow(pid, accessibility.addWindow(pid, {}));
    const auto entries = defaultMenu(OrbikKind::appCommands).appCommandsDefaultEntries;
    return {QStringLiteral("org.example.Editor"),
            PieSubActionResolver::actions(entries, {pid, QStringLiteral("Editor")})};
}

struct IconCase {
    DefaultMenu menu;
    bool highContrast;
};

std::string nameOf(const IconCase& c) {
    return std::string(c.menu == DefaultMenu::main ? "Main" : "AppCommands") + (c.highContrast ? "HighContrast" : "");
}

std::string iconCaseName(const ::testing::TestParamInfo<IconCase>& info) { return nameOf(info.param); }

// A high-contrast theme makes every sector opaque, filled in its item's
// colour: an icon drawn in that colour, or in a stored one close to it,
// would sink into it. Each icon of the default menus stands out from its
// sector then; without the theme it keeps its own colour.
class PieIconContrastTest : public ::testing::TestWithParam<IconCase> {
protected:
    PieIconContrastTest() {
        desktop.install();
        desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 0, 1440, 900), 1}});
        desktop.screens->movePointer({720, 450});
        desktop.displayAccessibility->setOptions({false, GetParam().highContrast});
        if (GetParam().menu == DefaultMenu::main)
            controller.show(defaultMenu(OrbikKind::standard));
        else
            controller.show(defaultMenu(OrbikKind::appCommands), std::nullopt, std::nullopt,
                            defaultAppCommands(*desktop.accessibility));
        desktop.scheduler->advance(1);
        OrbikView* view = controller.view();
        const QImage frame = view->renderFrame(QRect(-view->pos(), controller.window()->size()), true);
        screen = QImage(frame.size(), QImage::Format_RGB32);
        screen.fill(Qt::black);
        QPainter(&screen).drawImage(0, 0, frame);
    }
    ~PieIconContrastTest() override {
        controller.hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeDesktop desktop;
    OrbikWindowController controller{desktop.platform(), [] { return true; }};
    QImage screen;
};

TEST_P(PieIconContrastTest, EveryIconReadsOnItsSector) {
    const OrbikView& view = *controller.view();
    screen.save(testing::artifactPath(QStringLiteral("pie-icons-%1.png").arg(nameOf(GetParam()).c_str())));
    const auto& content = view.content();
    const OrbikAppearance& look = content.appearance;
    const int n = static_cast<int>(content.items.size());
    ASSERT_GT(n, 0);
    const auto place = [&](int i) {
        const double start = PieSectorGeometry::startAngle(i, n, look.rotationDegrees);
        return Legibility::SectorIcon{content.menuCenter, look.innerRadius, look.radius, look.iconDistance,
                                      look.iconSize, start, PieSectorGeometry::endAngle(i, n, look.rotationDegrees)};
    };
    Legibility::expectIconsRead(content.items, place,
                                [&](QPointF p) { return screen.pixelColor((p + view.pos()).toPoint()); },
                                GetParam().highContrast);
}

INSTANTIATE_TEST_SUITE_P(DefaultMenus, PieIconContrastTest,
                         ::testing::Values(IconCase{DefaultMenu::main, true}, IconCase{DefaultMenu::main, false},
                                           IconCase{DefaultMenu::appCommands, true},
                                           IconCase{DefaultMenu::appCommands, false}),
                         iconCaseName);

}  // namespace
}  // namespace quillet
