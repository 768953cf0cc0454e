/*
 * Drives a hotkey field with synthetic clicks and key events, then checks the bound HotkeyConfig,
 * the text that accessibility clients read, and whether triggers are suspended. A click starts a
 * recording, typeKey sends the combination to the focused widget, and runQueued lets the result
 * reach the bound value. Suspension lives in one shared object and lasts until the recorded keys
 * are up. Other tests cover presets, a field whose keyboard tap cannot see Fn, and endings that
 * come from the window rather than the keyboard.
 */
#include "views/recorders/HotkeyRecorderView.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "RecorderTestSupport.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/FieldClearButton.h"
#include "views/design/PullDownOverlay.h"

namespace quillet {
namespace {

using testing::runQueued;
using testing::sendKey;
using testing::typeKey;
using namespace HotkeyMask;

// Key events carry X11 state bits, while the stored trigger uses HotkeyMask values, where Control
// with Option is 0x1800. Unqualified control and option below mean the stored ones.
constexpr std::uint32_t recorderControlState = XCoreModifiers::control;
constexpr std::uint32_t recorderAltState = XCoreModifiers::alt;

QString accessible(QWidget* widget, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

class HotkeyRecorderViewTest : public ::testing::Test {
protected:
    HotkeyRecorderViewTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(sibling);
        window.resize(360, 100);
        window.show();
        // Without an active window no widget has the focus, and sendKey would have nowhere to
        // deliver its keys.
        QApplication::setActiveWindow(&window);
    }

    void click() { QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(30, field->height() / 2)); }

    // Chooses the presets menu entry titled `title`, as a click in the menu does.
    void choosePreset(const QString& title) {
        // The built menu belongs to this function, so both ways out delete it. Only its top level
        // is searched; an unknown title fails the test without stopping it.
        QMenu* menu = field->presetsMenu()->buildMenu();
        for (QAction* action : menu->actions()) {
            if (action->text() == title) {
                action->trigger();
                delete menu;
                // The entry runs once the menu has gone.
                QCoreApplication::sendPostedEvents();
                return;
            }
        }
        delete menu;
        ADD_FAILURE() << "no preset " << title.toStdString();
    }

    // Declared before the window, so that it outlives the field: members are destroyed in reverse,
    // and the window takes the field, bound to this value and the localizer, with it.
    HotkeyConfig hotkey{49, control | option};
    LocalizationStore localizer{AppLanguage::english};
    QWidget window;
    HotkeyRecorderView* field = new HotkeyRecorderView(Binding<HotkeyConfig>::to(hotkey), true, localizer);
    QLineEdit* sibling = new QLineEdit;
};

TEST_F(HotkeyRecorderViewTest, AClickRecordsTheNextCombinationAndEscapeUnassigns) {
    EXPECT_EQ(accessible(field, QAccessible::Name), "Hotkey");
    EXPECT_EQ(accessible(field, QAccessible::Description), hotkey.displayString(AppLanguage::english));
    EXPECT_TRUE(field->clearButton()->isVisible());

    click();
    ASSERT_TRUE(field->engine().isRecording());
    EXPECT_TRUE(TriggerSuspension::shared().isSuspended());
    EXPECT_EQ(accessible(field, QAccessible::Description), "Press a key combination...");
    EXPECT_FALSE(field->clearButton()->isVisible());
    EXPECT_FALSE(field->presetsButton()->isVisible());

    // Only the state bits say that Control and Alt are held; no press of either is sent. Key 35
    // with both gives 35 and 0x1000 | 0x800 = 0x1800.
    typeKey(35, Qt::Key_P, recorderControlState | recorderAltState);
    runQueued();
    EXPECT_EQ(hotkey, (HotkeyConfig{35, 0x1800}));
    EXPECT_FALSE(field->engine().isRecording());
    EXPECT_TRUE(TriggerSuspension::shared().isSuspended()) << "until Control and Option are up too";
    // X11 state describes the moment before the event: Control's release still reports both
    // modifiers, Alt's only Alt. Triggers come back once both are up, not after the first release.
    sendKey(QEvent::KeyRelease, 59, Qt::Key_Control, recorderControlState | recorderAltState);
    sendKey(QEvent::KeyRelease, 58, Qt::Key_Alt, recorderAltState);
    EXPECT_FALSE(TriggerSuspension::shared().isSuspended());
    EXPECT_EQ(accessible(field, QAccessible::Description), hotkey.displayString(AppLanguage::english));

    // A second click ends a recording and keeps the trigger.
    click();
    click();
    runQueued();
    EXPECT_FALSE(field->engine().isRecording());
    EXPECT_EQ(hotkey, (HotkeyConfig{35, 0x1800}));

    click();
    // Shift in the state does not make this a combination: the trigger becomes {-1, 0}, the
    // unassigned value, rather than key 53.
    typeKey(53, Qt::Key_Escape, XCoreModifiers::shift);
    runQueued();
    EXPECT_EQ(hotkey, (HotkeyConfig{-1, 0}));
    EXPECT_EQ(accessible(field, QAccessible::Description), "Unassigned");
    EXPECT_FALSE(field->clearButton()->isVisible());
    EXPECT_TRUE(field->presetsButton()->isVisible());
}

TEST_F(HotkeyRecorderViewTest, ReturnIsRecordedNotPassedOnUntilTheCaptureEnds) {
    // A line edit emits returnPressed only for a Return it receives itself, so the count stays 0
    // while the recorder holds the key and the focus.
    QSignalSpy returns(sibling, &QLineEdit::returnPressed);
    click();
    typeKey(36, Qt::Key_Return);
    runQueued();
    EXPECT_EQ(hotkey, (HotkeyConfig{36, 0}));
    EXPECT_FALSE(sibling->hasFocus());
    EXPECT_EQ(returns.count(), 0);

    // Once the capture ends, Tab walks on: past the field's own clear and
    // presets buttons to the next control.
    for (int stops = 0; stops < 3 && !sibling->hasFocus(); ++stops) typeKey(48, Qt::Key_Tab);
    EXPECT_TRUE(sibling->hasFocus());
    typeKey(36, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
    EXPECT_EQ(hotkey, (HotkeyConfig{36, 0}));
}

TEST_F(HotkeyRecorderViewTest, PresetsSetWhatARecordingCannotCatch) {
    choosePreset(QStringLiteral("F5"));
    // A function key preset replaces the key and keeps the modifiers: 49 with Control and Option
    // becomes 96 with the same two.
    EXPECT_EQ(hotkey, (HotkeyConfig{96, control | option}));

    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    EXPECT_EQ(hotkey, (HotkeyConfig{-1, 0}));
    EXPECT_FALSE(field->engine().isRecording()) << "the clear button is not a click on the field";
    choosePreset(QStringLiteral("Fn"));
    EXPECT_EQ(hotkey, (HotkeyConfig{63, 0}));

    // These entries bring modifiers of their own: the trigger held none after Fn, yet ends with
    // Command.
    choosePreset(HotkeyConfig{48, command}.displayString(AppLanguage::english));
    EXPECT_EQ(hotkey, (HotkeyConfig{48, command}));
    choosePreset(HotkeyConfig{48, command | shift}.displayString(AppLanguage::english));
    EXPECT_EQ(hotkey, (HotkeyConfig{48, command | shift}));

    // A short name says what the button does; the long note is read after it.
    EXPECT_EQ(field->presetsMenu()->accessibleName(), "Hotkey presets");
    EXPECT_EQ(field->presetsMenu()->accessibleDescription(), localizer.text(L10nKey::commandTabRecordingNote));
    // The whole chevron opens the menu, its transparent corners included.
    const QWidget* chevron = field->presetsButton();
    EXPECT_EQ(chevron->childAt(0, 0), field->presetsMenu());
    EXPECT_EQ(chevron->childAt(chevron->width() - 1, chevron->height() - 1), field->presetsMenu());
}

// Where the keyboard tap never sees the Fn/Globe key, a trigger on it would
// do nothing: none is offered, and one already stored (from an imported file)
// says so.
TEST_F(HotkeyRecorderViewTest, WhereFnIsNotSeenItIsNotOfferedAndAStoredOneSaysItCannotWork) {
    HotkeyConfig imported{63, control | option};
    auto* blind = new HotkeyRecorderView(Binding<HotkeyConfig>::to(imported), false, localizer);
    window.layout()->addWidget(blind);
    blind->show();
    const auto titles = [](HotkeyRecorderView* of) {
        QStringList shown;
        for (const auto& entry : of->presetEntries()) shown << entry.title;
        return shown;
    };
    for (const char* key : {"Tab", "F1", "F12"}) EXPECT_TRUE(titles(blind).contains(key)) << key;
    EXPECT_FALSE(titles(blind).contains("Fn"));
    EXPECT_TRUE(titles(field).contains("Fn")) << "offered where the tap sees it";
    EXPECT_FALSE(blind->presetsMenu()->accessibleDescription().contains("Fn"));

    const QString note = localizer.text(L10nKey::fnTriggerCannotWork);
    EXPECT_EQ(blind->cannotWorkNote(), note);
    EXPECT_EQ(accessible(blind, QAccessible::Description),
              imported.displayString(AppLanguage::english) + u'\n' + note);
    // The same trigger in a field told that Fn is seen gets no note. Writing the variable goes
    // round the binding, so refresh has the field read it again.
    hotkey = imported;
    field->refresh();
    EXPECT_TRUE(field->cannotWorkNote().isEmpty());

    QTest::mouseClick(blind->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(blind->cannotWorkNote().isEmpty());
    EXPECT_EQ(accessible(blind, QAccessible::Description), "Unassigned");
}

TEST_F(HotkeyRecorderViewTest, HidingClosingOrLeavingTheWindowEndsTheRecording) {
    const auto leaveWindow = [] { QApplication::setActiveWindow(nullptr); };
    const auto closeWindow = [this] { window.close(); };
    const auto hideField = [this] { field->hide(); };
    for (const auto& [what, end] : {std::pair<const char*, std::function<void()>>{"another window", leaveWindow},
                                    {"window closed", closeWindow},
                                    {"field hidden", hideField}}) {
        // Undoes the previous ending, so each round starts from a visible field in an active
        // window. Closing only hides the window, which can therefore be shown again.
        window.show();
        field->show();
        QApplication::setActiveWindow(&window);
        click();
        ASSERT_TRUE(TriggerSuspension::shared().isSuspended()) << what;
        end();
        // No queued events are run first: the recording and the suspension have to end within the
        // call itself.
        EXPECT_FALSE(field->engine().isRecording()) << what;
        EXPECT_FALSE(TriggerSuspension::shared().isSuspended()) << what;
    }
    EXPECT_EQ(hotkey, (HotkeyConfig{49, control | option}));
}

}  // namespace
}  // namespace quillet
