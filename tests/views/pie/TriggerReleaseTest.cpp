// Letting go of the trigger on the real pie, through the router that decides
// what the release chooses.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "../../services/shell/ShellFakes.h"
#include "models/ModifierMasks.h"
#include "platform/fake/FakeDesktop.h"
#include "services/shell/TriggerRouter.h"
#include "views/pie/OrbikView.h"
#include "views/pie/OrbikWindowController.h"
#include "views/pie/PieTestMenus.h"

namespace quillet {
namespace {

using testing::menuOf;

constexpr std::int64_t space = 49, f5 = 96, tab = 48, kKey = 40, threeKey = 20;
constexpr std::uint64_t heldFlags = EventFlags::control | EventFlags::option;

class TriggerReleaseTest : public ::testing::Test {
protected:
    TriggerReleaseTest() {
        config.menus = {menuOf(4), menuOf(4), menuOf(0, OrbikKind::runningApps), menuOf(0, OrbikKind::appCommands)};
        config.menus[0].hotkey = {space, HotkeyMask::control | HotkeyMask::option};
        config.menus[1].hotkey = {f5, 0};
        config.menus[2].hotkey = {tab, HotkeyMask::command};
        config.menus[3].hotkey = {kKey, HotkeyMask::control | HotkeyMask::option};
        appCommands.known = testing::someAppCommands().commands;

        TriggerRouter::Environment env;
        env.scheduler = desktop.scheduler;
        env.configuration = [this]() -> const PieConfiguration& { return config; };
        env.frontmostApplication = [] { return std::optional<RunningApplication>(); };
        env.ownAppId = [] { return std::optional<QString>("quillet"); };
        env.activate = [](const RunningApplication&) {};
        env.execute = [this](const OrbikItem& item, std::optional<std::int32_t>) { executed.push_back(item.title); };
        env.runningAppsItems = [](const Orbik&) { return menuOf(3).items; };
        env.snippetCaption = [] { return QString(); };
        router.emplace(pie, appCommands, trackpad, snippets, env);
    }
    ~TriggerReleaseTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Where a point of the ring is on the screens.
    QPointF onScreens(QPointF fromCentre) const {
        const OrbikView* view = pie.view();
        return QPointF(view->mapToGlobal(QPoint(0, 0))) + view->content().menuCenter + fromCentre;
    }

    FakeDesktop desktop;
    OrbikWindowController pie{desktop.platform(), [] { return false; }};
    testing::FakeAppCommands appCommands;
    testing::FakeTrackpad trackpad;
    testing::FakeSnippetPreview snippets;
    PieConfiguration config;
    std::optional<TriggerRouter> router;
    std::vector<QString> executed;
};

// A flick ends with the release of the trigger; on a busy machine that
// release can be handled before the flick's last movement arrives as an
// event. What is under the pointer when the trigger goes up is chosen.
TEST_F(TriggerReleaseTest, TheReleaseChoosesWhatIsUnderThePointerEvenBeforeItsMovementArrives) {
    struct Case {
        const char* name;
        std::uint32_t menu;
        QPointF flick;  // from the ring's centre, made without a movement event
        std::function<void()> release;
        QString chosen;
    };
    const Case cases[] = {
        {"modifiers let go", 0, {100, 0}, [this] { desktop.pieWindowSystem->setModifiers(0); }, "Item 1"},
        {"a bare key let go", 1, {0, 100}, [this] { router->handleHotkeyReleased({1}); }, "Item 2"},
        {"modifiers let go beyond the screen's usable area", 0, {-100000, 0},
         [this] { desktop.pieWindowSystem->setModifiers(0); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        executed.clear();
        desktop.screens->movePointer({720, 450});
        desktop.pieWindowSystem->setModifiers(heldFlags);
        router->handleHotkeyPressed({c.menu});
        desktop.scheduler->runPending();
        ASSERT_TRUE(pie.isVisible());
        ASSERT_EQ(pie.currentSelection(), std::nullopt);

        desktop.screens->movePointer(onScreens(c.flick));
        c.release();
        EXPECT_FALSE(pie.isVisible());
        EXPECT_EQ(executed, c.chosen.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.chosen});
    }
}

// A pointer that stayed where it was leaves the highlight the trigger moved.
TEST_F(TriggerReleaseTest, APointerThatDidNotMoveKeepsTheHighlightTheKeysMoved) {
    desktop.screens->movePointer({720, 450});
    desktop.pieWindowSystem->setModifiers(EventFlags::command);
    router->handleHotkeyPressed({2});
    desktop.scheduler->runPending();
    ASSERT_EQ(pie.currentSelection()->asItem()->title, "Item 0");
    router->handleHotkeyReleased({2});
    desktop.scheduler->advance(0.05);
    router->handleHotkeyPressed({2});
    ASSERT_EQ(pie.currentSelection()->asItem()->title, "Item 1");

    desktop.pieWindowSystem->setModifiers(0);
    EXPECT_EQ(executed, std::vector<QString>{"Item 1"});
}

// The keyboard is held for the pie from its trigger on: what is typed before
// it shows reaches it, in the order typed with the release of the trigger's
// modifiers; a trigger that opens nothing gives it back to the application.
TEST_F(TriggerReleaseTest, KeysTypedAsThePieOpensKeepTheirOrderAndReachIt) {
    const PieKeyEvent three{PieKeyEvent::Type::keyDown, threeKey, "3", "3", heldFlags, false};
    FakePieWindowSystem& keyboard = *desktop.pieWindowSystem;
    const auto key = [&] { keyboard.sendKey(three); };
    const auto letGo = [&] { keyboard.setModifiers(0); };
    struct Case {
        const char* name;
        std::function<void()> beforeShowing;
        std::function<void()> afterShowing;
        bool opens;
        std::vector<QString> performed;
        std::vector<PieKeyEvent> givenBack;
    };
    const Case cases[] = {
        {"a key before it shows", key, {}, true, {"Command 3"}, {}},
        {"a key once it shows", {}, key, true, {"Command 3"}, {}},
        {"the modifiers let go before it shows", letGo, {}, true, {}, {}},
        {"a key, then the modifiers let go", [&] { key(); letGo(); }, {}, true, {"Command 3"}, {}},
        {"the modifiers let go, then a key", [&] { letGo(); key(); }, {}, true, {}, {}},
        {"a key for a menu with nothing to open", key, {}, false, {}, {three}},
    };
    RunningApplication editor;
    editor.processIdentifier = 42;
    editor.bundleIdentifier = "org.example.Editor";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appCommands.performed.clear();
        keyboard.givenBack.clear();
        appCommands.target = c.opens ? std::optional(editor) : std::nullopt;
        keyboard.setModifiers(heldFlags);
        // As the hotkey service does the moment it hands the press on.
        keyboard.holdKeysForTrigger(kKey, heldFlags);
        if (c.beforeShowing) c.beforeShowing();
        router->handleHotkeyPressed({3});
        desktop.scheduler->runPending();
        EXPECT_EQ(pie.isVisible(), c.opens && c.afterShowing);
        if (c.afterShowing) c.afterShowing();

        std::vector<QString> performed;
        for (const auto& [command, previous] : appCommands.performed) performed.push_back(command.title);
        EXPECT_EQ(performed, c.performed);
        EXPECT_EQ(keyboard.givenBack, c.givenBack);
        EXPECT_FALSE(pie.isVisible());
        EXPECT_FALSE(keyboard.holdsKeys());
    }
}

}  // namespace
}  // namespace quillet
