// A recording fed by real X key events: xdotool types into the focused
// settings field while one of Quillet's menus, or another program, holds the
// same combination as its global trigger.
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QCursor>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "models/ModifierMasks.h"
#include "models/VirtualKeyCodes.h"
#include "platform/Platform.h"
#include "platform/fake/FakeScheduler.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/X11HotkeyService.h"
#include "platform/x11/X11KeyGrabs.h"
#include "platform/x11/X11KeyboardGrab.h"
#include "platform/x11/X11KeyboardTap.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/TriggerServices.h"
#include "services/triggers/TriggerMenus.h"
#include "support/Eventually.h"
#include "views/recorders/HotkeyRecorderView.h"

// Xlib's macros break the headers after it.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include "support/KeyHolder.h"
#include "support/PanelWindow.h"
#include "support/X11KeyRepeat.h"

namespace quillet {
namespace {

using namespace HotkeyMask;
using testing::eventually;

void xdotool(const QStringList& arguments) { ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0); }

// Clicks at a point with xdotool; where the pointer is when the program reads
// the press decides whose window it was on, so the pointer goes back where it
// was only once the test has seen the outcome.
class ClickAt final {
public:
    explicit ClickAt(QPoint at) {
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
    }
    ~ClickAt() {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(was_.x()),
                                                      QString::number(was_.y())});
    }
    ClickAt(const ClickAt&) = delete;
    ClickAt& operator=(const ClickAt&) = delete;

private:
    QPoint was_ = QCursor::pos();
};

// Whether the X server has given `window` the keyboard focus since this was
// made. Qt counts its window active as soon as it has asked the window
// manager for the focus. When the window of the test before went with the
// focus, Qt waits a moment for the focus to come back before it makes the
// application inactive; only a FocusIn ends that wait, which would otherwise
// deactivate the new window for a moment, in the middle of its recording.
class ServerFocusIn final : public QAbstractNativeEventFilter {
public:
    explicit ServerFocusIn(WId window) : window_(xcb_window_t(window)) {
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }
    bool arrived() const { return arrived_; }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_focus_in_event_t*>(message);
        // Qt makes nothing of a FocusIn that only follows the pointer.
        if (eventType == "xcb_generic_event_t" && (event->response_type & 0x7F) == XCB_FOCUS_IN &&
            event->event == window_ && event->detail != XCB_NOTIFY_DETAIL_POINTER)
            arrived_ = true;
        return false;
    }

    xcb_window_t window_;
    bool arrived_ = false;
};

class RecorderFieldX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "xdotool is missing";
        platform.scheduler = std::make_shared<QtScheduler>();
        platform.hotkeys = std::make_shared<X11HotkeyService>(grabs);
        platform.keyboardTap = std::make_shared<X11KeyboardTap>(grabs);
        platform.keyboardGrab = std::make_shared<X11KeyboardGrab>();
        Platform::install(platform);
        triggers = std::make_unique<HotkeyManagerTriggers>(platform);
        triggers->onHotkeyPressed = [this](const std::vector<std::uint32_t>&) { ++triggerPresses; };
        // The menu's trigger is the combination the user is about to record.
        triggers->registerAll({testing::menu(35, control | option)});

        field = new HotkeyRecorderView(Binding<HotkeyConfig>::to(hotkey), platform.keyboardTap->seesFnKey(), localizer);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        // A window shortcut on the same keys must not take them either.
        auto* shortcut = new QAction(&window);
        shortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+P")));
        window.addAction(shortcut);
        QObject::connect(shortcut, &QAction::triggered, [this] { ++shortcutRuns; });
        window.resize(360, 80);
        const ServerFocusIn focused(window.winId());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(eventually([&] { return focused.arrived() && QApplication::activeWindow() == &window; }));
    }

    void TearDown() override {
        if (triggers) triggers->unregisterAll();
        Platform::uninstall();
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("F6"),
                                                      QStringLiteral("space"), QStringLiteral("ctrl"),
                                                      QStringLiteral("alt")});
    }

    void startRecording() {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(30, field->height() / 2));
        ASSERT_TRUE(field->engine().isRecording());
    }
    // Starts a recording, types `keys` with xdotool and waits for the recording to end.
    void record(const QString& keys) {
        startRecording();
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
        ASSERT_TRUE(eventually([this] { return !field->engine().isRecording(); }));
    }

    std::shared_ptr<X11KeyGrabs> grabs = std::make_shared<X11KeyGrabs>();
    Platform platform;
    std::unique_ptr<HotkeyManagerTriggers> triggers;
    int triggerPresses = 0;
    int shortcutRuns = 0;
    HotkeyConfig hotkey;
    LocalizationStore localizer{AppLanguage::english};
    QWidget window;
    HotkeyRecorderView* field = nullptr;
};

TEST_F(RecorderFieldX11Test, XKeyEventsArriveAsVirtualKeyCodeAndMaskWhileTheTriggerStandsAside) {
    struct Case {
        const char* keys;
        HotkeyConfig recorded;
    };
    const Case cases[] = {
        {"ctrl+alt+p", {35, control | option}},
        {"super+shift+Home", {115, command | shift}},
        {"F5", {96, 0}},
    };
    for (const auto& c : cases) {
        record(QString::fromLatin1(c.keys));
        EXPECT_EQ(hotkey, c.recorded) << c.keys;
    }
    EXPECT_EQ(triggerPresses, 0);
    EXPECT_EQ(shortcutRuns, 0);

    // The menu's trigger is back once the recording has ended.
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+alt+p")});
    EXPECT_TRUE(eventually([this] { return triggerPresses == 1; }));
}

// Recorded while it is a menu's trigger and held on: the trigger comes back
// only once the key is up, and the key's auto-repeat never opens the menu.
TEST_F(RecorderFieldX11Test, HoldingTheRecordedTriggerDoesNotOpenItsMenu) {
    triggers->registerAll({testing::menu(97, 0)});  // F6
    const int f6 = *VirtualKeyCodes::toXKeycode(97);
    int presses = 0;
    const int watch = grabs->addListener(0, [&](const X11KeyGrabs::KeyEvent& event) {
        if (event.press && event.xKeycode == f6) ++presses;
        return false;
    });
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(30, field->height() / 2));
    ASSERT_TRUE(field->engine().isRecording());
    xdotool({QStringLiteral("keydown"), QStringLiteral("F6")});
    ASSERT_TRUE(eventually([this] { return !field->engine().isRecording(); }));
    EXPECT_EQ(hotkey, (HotkeyConfig{97, 0}));
    // Held until X has repeated it a few times.
    EXPECT_TRUE(eventually([&] { return presses >= 4 || triggerPresses > 0; }));
    EXPECT_EQ(triggerPresses, 0);

    xdotool({QStringLiteral("keyup"), QStringLiteral("F6")});
    EXPECT_TRUE(eventually([] { return !TriggerSuspension::shared().isSuspended(); }));
    xdotool({QStringLiteral("key"), QStringLiteral("F6")});
    EXPECT_TRUE(eventually([this] { return triggerPresses == 1; }));
    grabs->removeListener(watch);
}

// Main on Ctrl+Alt+Space, recorded again and held past the key's repeat
// delay: X repeats the Space, then it goes up. The field, which Space would
// click, takes neither for a start of the next recording.
TEST_F(RecorderFieldX11Test, ACombinationWithSpaceHeldUntilItRepeatsIsRecordedOnce) {
    triggers->registerAll({testing::menu(49, control | option)});
    const int space = *VirtualKeyCodes::toXKeycode(49);
    int presses = 0;
    const int watch = grabs->addListener(0, [&](const X11KeyGrabs::KeyEvent& event) {
        if (event.press && event.xKeycode == space) ++presses;
        return false;
    });
    {
        Display* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
        const testing::FastKeyRepeat repeat(display, 100, 30);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(30, field->height() / 2));
        ASSERT_TRUE(field->engine().isRecording());
        xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+space")});
        ASSERT_TRUE(eventually([this] { return !field->engine().isRecording(); }));
        EXPECT_EQ(hotkey, (HotkeyConfig{49, control | option}));
        // Held until X has repeated the Space twice.
        EXPECT_TRUE(eventually([&] { return presses >= 3; })) << "no repeat came";
        xdotool({QStringLiteral("keyup"), QStringLiteral("space")});
        xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt")});
    }
    grabs->removeListener(watch);
    // Every key is up once the triggers are back; a new recording holds them too.
    EXPECT_TRUE(eventually(
        [this] { return !TriggerSuspension::shared().isSuspended() || field->engine().isRecording(); }));
    EXPECT_FALSE(field->engine().isRecording());
    EXPECT_EQ(hotkey, (HotkeyConfig{49, control | option}));

    // The next Ctrl+Alt+Space opens the menu.
    const int opened = triggerPresses;
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+alt+space")});
    EXPECT_TRUE(eventually([&] { return triggerPresses == opened + 1; }));
    EXPECT_FALSE(field->engine().isRecording());
}

// IceWM holds Ctrl+Alt+D and hides every window on it. While the field
// records, its window has the whole keyboard: the combination is recorded
// and the other program never sees it. However the recording ends, the other
// program has its combination again and the keyboard is free the moment it
// has ended.
TEST_F(RecorderFieldX11Test, ACombinationAnotherProgramHoldsIsRecordedAndEveryWayOutGivesTheKeyboardBack) {
    testing::KeyHolder windowManager;
    ASSERT_TRUE(windowManager.grab(XK_d, ControlMask | Mod1Mask));
    const auto activate = [this] {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(eventually([this] { return QApplication::activeWindow() == &window; }));
    };

    startRecording();
    EXPECT_FALSE(windowManager.canGrabKeyboard());
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+alt+d")});
    ASSERT_TRUE(eventually([this] { return !field->engine().isRecording(); }));
    EXPECT_EQ(hotkey, (HotkeyConfig{2, control | option}));
    EXPECT_EQ(windowManager.presses(), 0);
    // Kept until the keys are up, which the field hears a moment later.
    EXPECT_TRUE(eventually([&] { return windowManager.canGrabKeyboard(); }));

    struct Way {
        const char* what;
        std::function<void()> end;
    };
    const Way ways[] = {
        {"Escape",
         [this] {
             xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
             ASSERT_TRUE(eventually([this] { return !field->engine().isRecording(); }));
         }},
        {"a second click", [this] { QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(30, field->height() / 2)); }},
        {"a click on the window's background",
         [this] { QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(2, 2)); }},
        {"a click on another program's panel, which moves no focus",
         [this] {
             const QRect screen = window.screen()->geometry();
             const QRect place(screen.right() - 120, screen.bottom() - 40, 120, 40);
             ASSERT_FALSE(window.frameGeometry().intersects(place));
             testing::PanelWindow panel(place.x(), place.y(), place.width(), place.height());
             ASSERT_TRUE(panel.isShown());
             const HotkeyConfig before = hotkey;
             const ClickAt click(place.center());
             ASSERT_TRUE(eventually([this] { return !field->engine().isRecording(); }));
             EXPECT_EQ(hotkey, before);
             EXPECT_EQ(QApplication::activeWindow(), &window);
         }},
        {"another window active",
         [this] {
             QWidget other;
             other.resize(200, 60);
             other.show();
             other.activateWindow();
             ASSERT_TRUE(eventually([this] { return !field->engine().isRecording(); }));
         }},
        {"the window closed", [this] { window.close(); }},
        {"the field hidden", [this] { field->hide(); }},
        {"the field destroyed", [this] { delete field; }},
    };
    for (const Way& way : ways) {
        activate();
        field->show();
        startRecording();
        ASSERT_FALSE(windowManager.canGrabKeyboard()) << way.what;
        way.end();
        EXPECT_TRUE(windowManager.canGrabKeyboard()) << way.what;
    }
    field = nullptr;

    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+alt+d")});
    EXPECT_TRUE(eventually([&] { return windowManager.presses() == 1; }));
}

// F6 is recorded and held on; meanwhile the user starts recording in another
// field, and the first one's wait for the key runs out. The second field
// keeps the whole keyboard: Ctrl+Alt+D, which another program holds,
// reaches it.
TEST_F(RecorderFieldX11Test, ARecordingStartedDuringAnotherFieldsReleaseWaitKeepsTheKeyboard) {
    testing::KeyHolder windowManager;
    ASSERT_TRUE(windowManager.grab(XK_d, ControlMask | Mod1Mask));
    // The wait runs out when the test says.
    const auto waits = std::make_shared<FakeScheduler>();
    Platform::shared().scheduler = waits;
    HotkeyConfig secondHotkey;
    auto* second = new HotkeyRecorderView(Binding<HotkeyConfig>::to(secondHotkey), false, localizer);
    window.layout()->addWidget(second);
    second->show();

    startRecording();
    xdotool({QStringLiteral("keydown"), QStringLiteral("F6")});
    ASSERT_TRUE(eventually([this] { return !field->engine().isRecording(); }));
    EXPECT_EQ(hotkey, (HotkeyConfig{97, 0}));
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(30, second->height() / 2));
    ASSERT_TRUE(second->engine().isRecording());
    waits->advance(HotkeyCaptureEngine::releaseWaitLimit);
    EXPECT_FALSE(windowManager.canGrabKeyboard());

    xdotool({QStringLiteral("keyup"), QStringLiteral("F6")});
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+alt+d")});
    ASSERT_TRUE(eventually([&] { return !second->engine().isRecording() || windowManager.presses() > 0; }));
    EXPECT_EQ(secondHotkey, (HotkeyConfig{2, control | option}));
    EXPECT_EQ(windowManager.presses(), 0);
}

// X11 never reports the Fn/Globe key, so no preset offers it.
TEST_F(RecorderFieldX11Test, TheFnKeyIsNotOffered) {
    QStringList titles;
    for (const auto& entry : field->presetEntries()) titles << entry.title;
    EXPECT_TRUE(titles.contains(QStringLiteral("Tab")));
    EXPECT_FALSE(titles.contains(QStringLiteral("Fn")));
}

}  // namespace
}  // namespace quillet
