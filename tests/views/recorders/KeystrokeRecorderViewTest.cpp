/*
 * Records into a keystroke field through two bound integers, a key code and its event flags, and
 * checks what each combination leaves there. One test runs three recordings in a row on the same
 * values, so the Escape at the end is judged against what the second recording stored. The
 * modifiers are event flags, not the hotkey's mask.
 */
#include "views/recorders/KeystrokeRecorderView.h"

#include <QAccessible>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "RecorderTestSupport.h"
#include "models/HotkeyConfig.h"
#include "services/l10n/LocalizationStore.h"

namespace quillet {
namespace {

using testing::runQueued;
using testing::sendKey;
using testing::typeKey;

class KeystrokeRecorderViewTest : public ::testing::Test {
protected:
    KeystrokeRecorderViewTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        window.resize(360, 60);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    void click() { QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(30, field->height() / 2)); }
    QString description() const {
        return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description);
    }

    std::int64_t keyCode = 0;
    std::int64_t modifiers = 0;
    LocalizationStore localizer{AppLanguage::english};
    QWidget window;
    KeystrokeRecorderView* field = new KeystrokeRecorderView(Binding<std::int64_t>::to(keyCode),
                                                             Binding<std::int64_t>::to(modifiers), localizer);
};

TEST_F(KeystrokeRecorderViewTest, RecordsEventFlagsAndKeepsTheKeystrokeOnEscape) {
    // Key code 0 is the A key, but without modifiers it means no keystroke.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), "Key combination");
    EXPECT_EQ(description(), "Unassigned");

    // Fn/Globe held (only a keyboard that reports it can), then Home.
    click();
    sendKey(QEvent::KeyPress, 63, Qt::Key_unknown);
    // While Fn is down, Home (115) is stored as key 123 with the flag 0x800000, not as 115.
    typeKey(115, Qt::Key_Home);
    runQueued();
    EXPECT_EQ(keyCode, 123);
    EXPECT_EQ(modifiers, 0x800000);
    EXPECT_FALSE(field->engine().isRecording());

    click();
    typeKey(21, Qt::Key_Dollar, XCoreModifiers::super | XCoreModifiers::shift);
    runQueued();
    EXPECT_EQ(keyCode, 21);
    // Super becomes 0x100000 and Shift 0x20000, together 0x120000; the key stays 21 although Qt
    // reports the shifted symbol, Dollar.
    EXPECT_EQ(modifiers, 0x120000);
    EXPECT_EQ(description(), HotkeyConfig::keystrokeDisplayString(21, 0x120000, AppLanguage::english));

    click();
    typeKey(53, Qt::Key_Escape);
    runQueued();
    EXPECT_FALSE(field->engine().isRecording());
    // Escape only ends the recording here, whereas the hotkey field takes it as unassign.
    EXPECT_EQ(keyCode, 21);
    EXPECT_EQ(modifiers, 0x120000);
}

}  // namespace
}  // namespace quillet
