// What the hotkey and keystroke fields share: the keys that walk the focus,
// the keys of a combination just recorded, and the keyboard a recording takes.
#include "views/recorders/ShortcutRecorderField.h"

#include <functional>
#include <memory>
#include <utility>

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "RecorderTestSupport.h"
#include "platform/fake/FakeDesktop.h"
#include "services/l10n/LocalizationStore.h"
#include "views/recorders/HotkeyRecorderView.h"
#include "views/recorders/KeystrokeRecorderView.h"

namespace quillet {
namespace {

using testing::runQueued;
using testing::sendKey;
using testing::typeKey;

// What a field stores: the hotkey's key code and mask, or the keystroke's key
// code and event flags.
using Stored = std::pair<std::int64_t, std::int64_t>;

enum class RecorderKind { hotkey, keystroke };

const char* nameOf(RecorderKind kind) { return kind == RecorderKind::hotkey ? "hotkey field" : "keystroke field"; }

// One recording field between two text fields, on values the test owns.
class FieldHarness {
public:
    FieldHarness(RecorderKind kind, Stored start) : kind_(kind), start_(start) {
        desktop_.install();
        if (kind == RecorderKind::hotkey) {
            field_ = new HotkeyRecorderView(
                Binding<HotkeyConfig>{[this] { return HotkeyConfig{value_.first, value_.second}; },
                                      [this](const HotkeyConfig& hotkey) {
                                          value_ = {hotkey.keyCode, hotkey.carbonModifiers};
                                      }},
                true, localizer_);
        } else {
            field_ = new KeystrokeRecorderView(Binding<std::int64_t>::to(value_.first),
                                               Binding<std::int64_t>::to(value_.second), localizer_);
        }
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(before_);
        layout->addWidget(field_);
        layout->addWidget(after_);
        window_.resize(360, 140);
        window_.show();
        QApplication::setActiveWindow(&window_);
        reset();
    }
    ~FieldHarness() { Platform::uninstall(); }
    FieldHarness(const FieldHarness&) = delete;
    FieldHarness& operator=(const FieldHarness&) = delete;

    ShortcutRecorderField* field() const { return field_; }
    QWidget& window() { return window_; }
    FakeKeyboardGrab& keyboard() const { return *desktop_.keyboardGrab; }
    QLineEdit* before() const { return before_; }
    const Stored& value() const { return value_; }
    const char* name() const { return nameOf(kind_); }

    // Back to the starting value, the focus in the idle field.
    void reset() {
        value_ = start_;
        field_->refresh();
        field_->setFocus(Qt::OtherFocusReason);
    }

    // Where `key` (Tab or Backtab) takes the focus from the idle field.
    QWidget* focusAfter(int qtKey, std::uint32_t state) {
        reset();
        typeKey(48, qtKey, state);
        QWidget* reached = QApplication::focusWidget();
        reset();
        return reached;
    }

    void click() { QTest::mouseClick(field_, Qt::LeftButton, {}, QPoint(30, field_->height() / 2)); }

private:
    FakeDesktop desktop_;
    RecorderKind kind_;
    Stored start_;
    Stored value_;
    LocalizationStore localizer_{AppLanguage::english};
    QWidget window_;
    QLineEdit* before_ = new QLineEdit;
    ShortcutRecorderField* field_;
    QLineEdit* after_ = new QLineEdit;
};

// Tab and Shift+Tab alone walk the focus from an idle field and from a
// recording trigger field (a bare Tab grabbed desktop-wide would take the key
// from every program); a recording keystroke field records them, as keys an
// application is sent, and Escape is how the keyboard leaves it.
TEST(ShortcutRecorderFieldTest, TabAndShiftTabWalkTheFocusUnlessAKeystrokeFieldRecordsThem) {
    enum class Focus { field, next, previous };
    struct Outcome {
        std::optional<Stored> stored;  // none: unchanged
        Focus focus;
    };
    struct Case {
        const char* keys;
        std::int64_t keyCode;
        int qtKey;
        std::uint32_t state;
        Outcome idle;  // either field, not recording
        Outcome hotkey;
        Outcome keystroke;
    };
    const Outcome unchanged{std::nullopt, Focus::field};
    const Case cases[] = {
        {"Tab", 48, Qt::Key_Tab, 0, {std::nullopt, Focus::next}, {std::nullopt, Focus::next},
         {Stored{48, 0}, Focus::field}},
        {"Shift+Tab", 48, Qt::Key_Backtab, XCoreModifiers::shift, {std::nullopt, Focus::previous},
         {std::nullopt, Focus::previous}, {Stored{48, 0x20000}, Focus::field}},
        {"Escape", 53, Qt::Key_Escape, 0, unchanged, {Stored{-1, 0}, Focus::field}, unchanged},
        {"F6", 97, Qt::Key_F6, 0, unchanged, {Stored{97, 0}, Focus::field}, {Stored{97, 0}, Focus::field}},
        {"Ctrl+Tab", 48, Qt::Key_Tab, XCoreModifiers::control, unchanged, {Stored{48, 0x1000}, Focus::field},
         {Stored{48, 0x40000}, Focus::field}},
    };
    const std::pair<RecorderKind, Stored> recorders[] = {{RecorderKind::hotkey, {49, 0x1800}},
                                                         {RecorderKind::keystroke, {21, 0x120000}}};
    for (const auto& [kind, start] : recorders) {
        FieldHarness h(kind, start);
        QWidget* next = h.focusAfter(Qt::Key_Tab, 0);
        QWidget* previous = h.focusAfter(Qt::Key_Backtab, XCoreModifiers::shift);
        ASSERT_EQ(previous, h.before()) << h.name();
        ASSERT_NE(next, h.field()) << h.name();
        for (const bool recording : {false, true}) {
            for (const auto& c : cases) {
                const std::string what =
                    std::string(h.name()) + (recording ? ", recording, " : ", idle, ") + c.keys;
                h.reset();
                if (recording) {
                    h.click();
                    ASSERT_TRUE(h.field()->engine().isRecording()) << what;
                }
                typeKey(c.keyCode, c.qtKey, c.state);
                if (c.state & XCoreModifiers::control) sendKey(QEvent::KeyRelease, 59, Qt::Key_Control, c.state);
                runQueued();
                EXPECT_FALSE(h.field()->engine().isRecording()) << what;
                const Outcome& expected =
                    !recording ? c.idle : kind == RecorderKind::hotkey ? c.hotkey : c.keystroke;
                EXPECT_EQ(h.value(), expected.stored.value_or(start)) << what;
                QWidget* focus =
                    expected.focus == Focus::field ? h.field() : expected.focus == Focus::next ? next : previous;
                EXPECT_EQ(QApplication::focusWidget(), focus) << what;
            }
        }
        if (kind != RecorderKind::keystroke) continue;
        // Out of a recording keystroke field with the keyboard alone: Escape,
        // then Tab.
        h.reset();
        h.click();
        typeKey(53, Qt::Key_Escape);
        runQueued();
        typeKey(48, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_EQ(h.value(), start);
    }
}

// Ctrl+Alt+Space recorded and held: X11 repeats the Space as fresh presses,
// and its release follows. A Space that reached the focused field would click
// it into a recording of whatever comes next.
TEST(ShortcutRecorderFieldTest, TheKeysOfTheCombinationJustRecordedNeverStartAnotherRecording) {
    const std::uint32_t held = XCoreModifiers::control | XCoreModifiers::alt;
    const std::pair<RecorderKind, Stored> recorders[] = {{RecorderKind::hotkey, {49, 0x1800}},
                                                         {RecorderKind::keystroke, {49, 0xC0000}}};
    for (const auto& [kind, recorded] : recorders) {
        FieldHarness h(kind, {-1, 0});
        quillet::testing::ReceivedKeys received(h.field());
        const auto space = [](QEvent::Type type, std::uint32_t state, bool autoRepeat = false) {
            sendKey(type, 49, Qt::Key_Space, state, QStringLiteral(" "), nullptr, autoRepeat);
        };
        h.click();
        sendKey(QEvent::KeyPress, 59, Qt::Key_Control, 0);
        sendKey(QEvent::KeyPress, 58, Qt::Key_Alt, XCoreModifiers::control);
        space(QEvent::KeyPress, held);
        runQueued();
        ASSERT_FALSE(h.field()->engine().isRecording()) << h.name();
        EXPECT_EQ(h.value(), recorded) << h.name();

        space(QEvent::KeyPress, held);
        space(QEvent::KeyPress, held);
        // A repeat the toolkit recognised, as a release and a press.
        space(QEvent::KeyRelease, held, true);
        space(QEvent::KeyPress, held, true);
        // Ctrl and Alt let go first: the Space alone still repeats.
        sendKey(QEvent::KeyRelease, 59, Qt::Key_Control, held);
        sendKey(QEvent::KeyRelease, 58, Qt::Key_Alt, XCoreModifiers::alt);
        space(QEvent::KeyPress, 0);
        space(QEvent::KeyRelease, 0);
        runQueued();
        EXPECT_FALSE(h.field()->engine().isRecording()) << h.name();
        EXPECT_EQ(h.value(), recorded) << h.name();
        EXPECT_FALSE(received.presses.contains(Qt::Key_Space)) << h.name();
        EXPECT_FALSE(TriggerSuspension::shared().isSuspended()) << h.name();

        // Every key is up: Space is the keyboard's way into the field again.
        space(QEvent::KeyPress, 0);
        space(QEvent::KeyRelease, 0);
        EXPECT_TRUE(h.field()->engine().isRecording()) << h.name();
        h.field()->engine().stop();

        // Held while Quillet loses the keyboard, the Space goes up unseen;
        // back in the window, the next Space is a press like any other.
        h.click();
        space(QEvent::KeyPress, 0);
        runQueued();
        space(QEvent::KeyPress, 0);
        QApplicationStateChangeEvent away(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(qApp, &away);
        QApplicationStateChangeEvent back(Qt::ApplicationActive);
        QCoreApplication::sendEvent(qApp, &back);
        space(QEvent::KeyPress, 0);
        space(QEvent::KeyRelease, 0);
        EXPECT_TRUE(h.field()->engine().isRecording()) << h.name();
        h.field()->engine().stop();
    }
}

// While a field records, its window has the whole keyboard, so that a
// combination the window manager holds reaches it; every way out of the
// recording gives the keyboard back, and the triggers with it. A way out that
// records nothing leaves the field as it was.
TEST(ShortcutRecorderFieldTest, EveryWayOutOfARecordingGivesTheKeyboardBack) {
    struct Way {
        const char* what;
        std::function<void(FieldHarness&)> end;
        bool keepsValue = true;
    };
    const Way ways[] = {
        {"a combination",
         [](FieldHarness&) {
             typeKey(97, Qt::Key_F6);
             runQueued();
         },
         false},
        {"Escape",
         [](FieldHarness&) {
             typeKey(53, Qt::Key_Escape);
             runQueued();
         },
         false},
        {"a second click", [](FieldHarness& h) { h.click(); }},
        {"a click on another control", [](FieldHarness& h) { QTest::mouseClick(h.before(), Qt::LeftButton); }},
        {"a click on the window's background",
         [](FieldHarness& h) { QTest::mouseClick(&h.window(), Qt::LeftButton, {}, QPoint(2, 2)); }},
        {"a click outside Quillet", [](FieldHarness& h) { h.keyboard().pressPointerElsewhere(); }},
        {"another window active", [](FieldHarness&) { QApplication::setActiveWindow(nullptr); }},
        {"the window closed", [](FieldHarness& h) { h.window().close(); }},
        {"the field hidden", [](FieldHarness& h) { h.field()->hide(); }},
        {"the field destroyed", [](FieldHarness& h) { delete h.field(); }},
    };
    for (const RecorderKind kind : {RecorderKind::hotkey, RecorderKind::keystroke}) {
        for (const Way& way : ways) {
            const std::string what = std::string(nameOf(kind)) + ", " + way.what;
            const Stored before{96, 0};  // F5
            FieldHarness h(kind, before);
            const QPointer<ShortcutRecorderField> field(h.field());
            h.click();
            ASSERT_TRUE(h.field()->engine().isRecording()) << what;
            EXPECT_EQ(h.keyboard().holder, h.window().internalWinId()) << what;

            way.end(h);
            EXPECT_FALSE(field && field->engine().isRecording()) << what;
            EXPECT_FALSE(h.keyboard().holder) << what;
            EXPECT_EQ(h.keyboard().releases, 1) << what;
            EXPECT_FALSE(TriggerSuspension::shared().isSuspended()) << what;
            if (way.keepsValue) {
                EXPECT_EQ(h.value(), before) << what;
            }
        }
    }
}

}  // namespace
}  // namespace quillet
