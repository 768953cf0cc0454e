#include "views/recorders/HotkeyCaptureEngine.h"

#include <optional>
#include <utility>

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "RecorderTestSupport.h"
#include "platform/fake/FakeKeyboardGrab.h"
#include "platform/fake/FakeScheduler.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

using testing::runQueued;
using testing::sendKey;
using testing::typeKey;

constexpr std::uint32_t controlState = XCoreModifiers::control;
constexpr std::uint32_t altState = XCoreModifiers::alt;
constexpr std::uint32_t shiftState = XCoreModifiers::shift;

struct Delivery {
    std::optional<CapturedKey> key;  // none: Escape
    bool recordingDuringDelivery = false;
    bool suspendedDuringDelivery = false;
};

class HotkeyCaptureEngineTest : public ::testing::Test {
protected:
    HotkeyCaptureEngineTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus(Qt::OtherFocusReason);
        engine.setField(edit);
        engine.onCaptured = [this](std::int64_t keyCode, std::int64_t mask, bool fn) {
            deliveries.push_back({CapturedKey{keyCode, mask, fn}, engine.isRecording(), suspension.isSuspended()});
        };
        engine.onEscape = [this] { deliveries.push_back({std::nullopt, engine.isRecording(), suspension.isSuspended()}); };
    }

    QWidget window;
    QLineEdit* edit = new QLineEdit;
    TriggerSuspension suspension;
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
    std::shared_ptr<FakeKeyboardGrab> keyboard = std::make_shared<FakeKeyboardGrab>();
    HotkeyCaptureEngine engine{suspension, scheduler, keyboard};
    std::vector<Delivery> deliveries;

    // Whether the field's window has the whole keyboard.
    bool windowHasKeyboard() const { return keyboard->holder == window.internalWinId(); }

    // F6 recorded and still held: the recording has ended and waits, with
    // the keyboard, for the key to go up.
    void recordF6AndHoldIt() {
        engine.start();
        sendKey(QEvent::KeyPress, 97, Qt::Key_F6);
        runQueued();
    }
};

TEST_F(HotkeyCaptureEngineTest, DeliversTheFirstKeyThenEndsTheRecordingAndLiftsTheSuspensionOnceItsKeysAreUp) {
    QSignalSpy recording(&engine, &HotkeyCaptureEngine::isRecordingChanged);
    QSignalSpy suspended(&suspension, &TriggerSuspension::suspendedChanged);
    engine.start();
    engine.start();
    EXPECT_EQ(recording.count(), 1);
    EXPECT_TRUE(suspension.isSuspended());
    EXPECT_TRUE(windowHasKeyboard());
    EXPECT_EQ(keyboard->takes, 1);

    // Held modifiers alone deliver nothing and still reach the window.
    quillet::testing::ReceivedKeys received(edit);
    sendKey(QEvent::KeyPress, 59, Qt::Key_Control);
    sendKey(QEvent::KeyPress, 58, Qt::Key_Alt, controlState);
    runQueued();
    EXPECT_TRUE(deliveries.empty());
    EXPECT_TRUE(engine.isRecording());
    EXPECT_EQ(received.presses, (QList<int>{Qt::Key_Control, Qt::Key_Alt}));

    // The key is swallowed at once and delivered a turn later; a second key
    // pressed before the delivery does not outlive the recording.
    sendKey(QEvent::KeyPress, 35, Qt::Key_P, controlState | altState, QStringLiteral("p"));
    sendKey(QEvent::KeyPress, 0, Qt::Key_A, controlState | altState, QStringLiteral("a"));
    EXPECT_TRUE(deliveries.empty());
    EXPECT_EQ(received.presses.size(), 2);
    runQueued();

    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].key, (CapturedKey{35, 0x1800, false}));
    EXPECT_TRUE(deliveries[0].recordingDuringDelivery);
    EXPECT_TRUE(deliveries[0].suspendedDuringDelivery);
    EXPECT_FALSE(engine.isRecording());
    EXPECT_EQ(recording.count(), 2);
    // A held key repeats, and the other program that holds the combination
    // would take the repeats once the keyboard is given back.
    EXPECT_TRUE(windowHasKeyboard());

    // The combination's keys are still down: its trigger stays away, and
    // the keys reach the focused control again.
    typeKey(11, Qt::Key_B, controlState | altState, QStringLiteral("b"));
    EXPECT_EQ(received.presses.size(), 3);
    struct Release {
        std::int64_t keyCode;
        int qtKey;
        std::uint32_t state;
    };
    for (const Release& up : {Release{35, Qt::Key_P, controlState | altState}, Release{59, Qt::Key_Control, controlState | altState}}) {
        EXPECT_TRUE(suspension.isSuspended());
        sendKey(QEvent::KeyRelease, up.keyCode, up.qtKey, up.state);
    }
    EXPECT_TRUE(suspension.isSuspended());
    EXPECT_TRUE(windowHasKeyboard());
    sendKey(QEvent::KeyRelease, 58, Qt::Key_Alt, altState);
    EXPECT_FALSE(suspension.isSuspended());
    EXPECT_EQ(suspended.count(), 2);
    EXPECT_FALSE(keyboard->holder);
    EXPECT_EQ(keyboard->releases, 1);
}

TEST_F(HotkeyCaptureEngineTest, AKeyHeldOnAndOnLiftsTheSuspensionAfterTheLimit) {
    engine.start();
    sendKey(QEvent::KeyPress, 97, Qt::Key_F6);
    runQueued();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_FALSE(engine.isRecording());
    // X11 repeats a held key as presses.
    sendKey(QEvent::KeyPress, 97, Qt::Key_F6);
    scheduler->advance(HotkeyCaptureEngine::releaseWaitLimit - 0.1);
    EXPECT_TRUE(suspension.isSuspended());
    EXPECT_TRUE(windowHasKeyboard());
    scheduler->advance(0.1);
    EXPECT_FALSE(suspension.isSuspended());
    EXPECT_FALSE(keyboard->holder);

    // A new recording during the wait holds the triggers itself; the old
    // wait's limit no longer ends anything.
    engine.start();
    sendKey(QEvent::KeyPress, 97, Qt::Key_F6);
    runQueued();
    engine.start();
    scheduler->advance(HotkeyCaptureEngine::releaseWaitLimit);
    EXPECT_TRUE(engine.isRecording());
    EXPECT_TRUE(suspension.isSuspended());
    EXPECT_TRUE(windowHasKeyboard());
}

// A second recording, in the same field or in another, starts while the
// first one waits for its keys to go up: it takes the keyboard over. The end
// of the first one's wait leaves the keyboard with it, and a click outside
// Quillet still ends it.
TEST_F(HotkeyCaptureEngineTest, ARecordingStartedDuringAReleaseWaitKeepsTheKeyboardAfterTheWait) {
    auto* otherEdit = new QLineEdit;
    window.layout()->addWidget(otherEdit);
    HotkeyCaptureEngine other(suspension, scheduler, keyboard);
    other.setField(otherEdit);
    const std::pair<const char*, HotkeyCaptureEngine*> seconds[] = {{"the same field", &engine},
                                                                    {"another field", &other}};
    for (const auto& [what, second] : seconds) {
        recordF6AndHoldIt();
        ASSERT_TRUE(windowHasKeyboard()) << what;

        second->start();
        // F6 is held on past the first one's wait.
        scheduler->advance(HotkeyCaptureEngine::releaseWaitLimit);
        EXPECT_TRUE(second->isRecording()) << what;
        EXPECT_TRUE(windowHasKeyboard()) << what;
        EXPECT_TRUE(suspension.isSuspended()) << what;

        keyboard->pressPointerElsewhere();
        EXPECT_FALSE(second->isRecording()) << what;
        EXPECT_FALSE(keyboard->holder) << what;
        EXPECT_FALSE(suspension.isSuspended()) << what;
    }
}

// The user clicks outside Quillet while the keys just recorded are still
// held: the keyboard and the triggers go back at once, and the keys reach
// whatever has the focus again.
TEST_F(HotkeyCaptureEngineTest, AClickOutsideQuilletDuringTheReleaseWaitGivesTheKeyboardBackAtOnce) {
    recordF6AndHoldIt();
    ASSERT_EQ(deliveries.size(), 1u);
    ASSERT_TRUE(windowHasKeyboard());

    keyboard->pressPointerElsewhere();
    EXPECT_FALSE(keyboard->holder);
    EXPECT_EQ(keyboard->releases, 1);
    EXPECT_FALSE(suspension.isSuspended());
    quillet::testing::ReceivedKeys received(edit);
    sendKey(QEvent::KeyPress, 97, Qt::Key_F6);
    EXPECT_EQ(received.presses, (QList<int>{Qt::Key_F6}));
    EXPECT_FALSE(engine.isRecording());
    EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(HotkeyCaptureEngineTest, EscapeWithAnyModifiersIsNeverACapturedKey) {
    for (const std::uint32_t state : {0U, shiftState, XCoreModifiers::super}) {
        engine.start();
        sendKey(QEvent::KeyPress, 53, Qt::Key_Escape, state);
        runQueued();
        EXPECT_FALSE(engine.isRecording());
        EXPECT_FALSE(suspension.isSuspended());
    }
    ASSERT_EQ(deliveries.size(), 3u);
    for (const auto& delivery : deliveries) {
        EXPECT_FALSE(delivery.key.has_value());
        EXPECT_TRUE(delivery.recordingDuringDelivery);
    }
}

TEST_F(HotkeyCaptureEngineTest, KeysWithoutAVirtualCodeAreRefusedAndTheRecordingGoesOn) {
    quillet::testing::LogCapture log;
    engine.start();
    // An event without an X keycode, as a synthesised one would be.
    QKeyEvent unknown(QEvent::KeyPress, Qt::Key_F35, Qt::NoModifier, 0, 0, 0);
    quillet::testing::ReceivedKeys received(edit);
    QApplication::sendEvent(edit, &unknown);
    EXPECT_TRUE(received.presses.isEmpty());
    runQueued();
    EXPECT_TRUE(deliveries.empty());
    EXPECT_TRUE(engine.isRecording());
    EXPECT_TRUE(log.contains("quillet.hotkey: key with X keycode 0 has no virtual key code; not recorded"));
}

TEST_F(HotkeyCaptureEngineTest, StoppingOrDestroyingEndsTheRecordingWithoutADelivery) {
    QSignalSpy recording(&engine, &HotkeyCaptureEngine::isRecordingChanged);
    engine.stop();
    EXPECT_EQ(recording.count(), 0) << "stopping an idle engine publishes nothing";

    engine.start();
    sendKey(QEvent::KeyPress, 35, Qt::Key_P);
    engine.stop();
    runQueued();
    EXPECT_TRUE(deliveries.empty()) << "a key pressed before the stop is not delivered after it";
    EXPECT_FALSE(suspension.isSuspended());
    EXPECT_FALSE(keyboard->holder);

    {
        HotkeyCaptureEngine owned(suspension, scheduler, keyboard);
        owned.setField(edit);
        owned.start();
        EXPECT_TRUE(suspension.isSuspended());
        EXPECT_TRUE(windowHasKeyboard());
    }
    EXPECT_FALSE(suspension.isSuspended());
    EXPECT_FALSE(keyboard->holder);
}

// Another program has taken the whole keyboard: the keys that still reach
// the window are recorded as before.
TEST_F(HotkeyCaptureEngineTest, ARefusedKeyboardLeavesTheRecordingAsItWas) {
    keyboard->refuses = true;
    engine.start();
    EXPECT_EQ(keyboard->takes, 1);
    EXPECT_TRUE(engine.isRecording());
    EXPECT_TRUE(suspension.isSuspended());
    typeKey(97, Qt::Key_F6);
    runQueued();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].key, (CapturedKey{97, 0, false}));
    EXPECT_FALSE(suspension.isSuspended());
    EXPECT_EQ(keyboard->releases, 0);
}

TEST_F(HotkeyCaptureEngineTest, WindowShortcutsDoNotTakeKeysFromARecording) {
    engine.start();
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_P, Qt::ControlModifier,
                       static_cast<quint32>(*VirtualKeyCodes::toXKeycode(35)), 0, controlState);
    override.ignore();
    QApplication::sendEvent(edit, &override);
    EXPECT_TRUE(override.isAccepted());

    // Modifier keys stay with the window.
    QKeyEvent modifier(QEvent::ShortcutOverride, Qt::Key_Control, Qt::ControlModifier,
                       static_cast<quint32>(*VirtualKeyCodes::toXKeycode(59)), 0, 0);
    modifier.ignore();
    QApplication::sendEvent(edit, &modifier);
    EXPECT_FALSE(modifier.isAccepted());
}

}  // namespace
}  // namespace quillet
