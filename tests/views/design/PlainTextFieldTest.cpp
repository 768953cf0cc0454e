/*
 * Drives a text field with simulated keys, clicks and focus changes, and checks when its text
 * reaches the bound value. build() must run first in a test: it fills the shared inputs with
 * callbacks that log to `writes` and `events`, makes the field, and leaves focus on a second
 * control. Tests then type, end editing, or change the inputs and hand them over again with
 * update(). Two modes are covered: writing at every edit, and holding the text back until editing
 * ends. Work the field puts off to a later turn shows after drainEvents().
 */
#include "views/design/FocusTrackingTextField.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "views/design/PlainTextFieldSetup.h"

namespace quillet {
namespace {

// Handling one event can post another, so several rounds are run to let such chains finish.
void drainEvents() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

class PlainTextFieldTest : public ::testing::Test {
protected:
    QWidget window;
    // Has no parent until build() adds it to the layout, which makes it a child of `window`; from
    // then on the window deletes it.
    QPushButton* other = new QPushButton(QStringLiteral("Other"));
    FocusTrackingTextField* field = nullptr;
    QString bound;
    QStringList writes;
    bool focused = false;
    QStringList events;
    PlainTextFieldSetup inputs;

    void build(bool commitsOnBlur, QString initial = {}) {
        bound = initial;
        // The getter reads `bound` at the time of the call, so a test can change the value from
        // outside by assigning it and calling update().
        inputs.text = {[this] { return bound; },
                       [this](const QString& value) {
                           bound = value;
                           writes << value;
                           events << "write " + value;
                       }};
        inputs.placeholder = QStringLiteral("Name");
        inputs.isFocused = Binding<bool>::to(focused);
        inputs.commitsOnBlur = commitsOnBlur;
        // Logs the value as it stands at the moment of submitting, which tells whether the commit
        // came before or after.
        inputs.onSubmit = [this] { events << "submit with " + bound; };
        inputs.onResignFocus = [this] { events << QStringLiteral("resigned"); };
        field = inputs.makeField();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.resize(300, 120);
        window.show();
        // Qt gives keyboard focus within the active window, and a test cannot count on a window
        // manager to activate this one.
        QApplication::setActiveWindow(&window);
        // Activation focuses the first field; start from the other control.
        other->setFocus(Qt::OtherFocusReason);
        // Drops whatever building and the focus change recorded, so a test sees just the effects
        // of its own steps.
        writes.clear();
        events.clear();
    }

    void focusAndType(const QString& text) {
        // Focus by mouse does not select the text as Tab does, so the keys add to what is there
        // instead of replacing it.
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, text);
    }
};

TEST_F(PlainTextFieldTest, ContinuousModeWritesEveryEdit) {
    build(false);
    focusAndType(QStringLiteral("ab"));
    EXPECT_TRUE(focused);
    EXPECT_EQ(writes, (QStringList{"a", "ab"}));
}

TEST_F(PlainTextFieldTest, OnBlurModeCommitsWhenAClickOutsideEndsEditing) {
    build(true);
    focusAndType(QStringLiteral("abc"));
    EXPECT_TRUE(writes.isEmpty());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(field->isEditing()) << "a click inside leaves editing alone";

    // Set up after the click inside the field, so the count of one belongs to the click outside.
    QSignalSpy clicked(other, &QPushButton::clicked);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(focused);
    EXPECT_EQ(bound, QStringLiteral("abc"));
    EXPECT_EQ(clicked.size(), 1) << "the click still reaches what was clicked";
    EXPECT_FALSE(field->hasClickMonitor());
}

// A right press does not make a button emit clicked(), so the end of editing cannot depend on the
// other control reacting.
TEST_F(PlainTextFieldTest, ARightClickOutsideEndsEditingToo) {
    build(true);
    focusAndType(QStringLiteral("x"));
    QTest::mousePress(other, Qt::RightButton);
    QTest::mouseRelease(other, Qt::RightButton);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(bound, QStringLiteral("x"));
}

// The field holds "old" with all of it selected, so typing gives "abc" while `bound` is still
// "old". Return logs the submit with "old", then ending editing writes "abc", and the resign
// callback comes last.
TEST_F(PlainTextFieldTest, ReturnSubmitsBeforeTheCommitThatEndingEditingBrings) {
    build(true, QStringLiteral("old"));
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("abc"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(events, (QStringList{"submit with old", "write abc", "resigned"}));
    EXPECT_FALSE(focused);
}

TEST_F(PlainTextFieldTest, AnOwnerThatHandsNewInputsWhileTakingTheValueGetsItWhole) {
    // An editor's write makes the window re-read every field, and re-reading
    // hands this field fresh inputs while the old binding is still running.
    build(true);
    int refreshes = 0;
    // A lambda cannot name itself, so it receives itself as `self`; its setter calls it again to
    // install a new binding from inside the write.
    const auto rebind = [&](auto& self) -> void {
        PlainTextFieldSetup fresh = inputs;
        fresh.text = Binding<QString>{[this] { return bound; },
                                      [this, &self](const QString& value) {
                                          bound = value;
                                          self(self);
                                      }}
                         .followedBy([&refreshes] { ++refreshes; });
        fresh.update(*field);
    };
    rebind(rebind);
    focusAndType(QStringLiteral("abc"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(bound, QStringLiteral("abc"));
    // The follow-up of the replaced binding still runs, and runs once: the refresh during the
    // write causes no second write.
    EXPECT_EQ(refreshes, 1);
}

// While "typed" is being edited, an outside "abc" is held off, but an outside empty value clears
// the field at once.
TEST_F(PlainTextFieldTest, OutsideValuesWaitWhileEditingExceptAnEmptyOne) {
    build(true);
    focusAndType(QStringLiteral("typed"));
    bound = QStringLiteral("abc");
    inputs.update(*field);
    EXPECT_EQ(field->text(), QStringLiteral("typed"));
    bound.clear();
    inputs.update(*field);
    EXPECT_EQ(field->text(), QString());

    // Editing has to end before `bound` is set, since in this mode ending it can commit the
    // field's own text over the new value.
    field->clearFocus();
    bound = QStringLiteral("abc");
    inputs.update(*field);
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
}

// The selection made on focus is still there right after setFocus(); the caret moves to position
// 5, the end of "hello", once pending events have run.
TEST_F(PlainTextFieldTest, FocusByTabLeavesTheCaretAtTheEnd) {
    build(false, QStringLiteral("hello"));
    field->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(field->selectionLength(), 5) << "Qt selects everything on Tab";
    drainEvents();
    EXPECT_EQ(field->selectionLength(), 0);
    EXPECT_EQ(field->cursorPosition(), 5);
}

TEST_F(PlainTextFieldTest, PlaceholderAndCursorFollowEditing) {
    build(false);
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Name"));
    EXPECT_EQ(field->cursor().shape(), Qt::PointingHandCursor);
    field->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(field->placeholderText(), QString());
    EXPECT_EQ(field->cursor().shape(), Qt::IBeamCursor);

    // A placeholder handed over during editing is kept back and appears when editing ends, without
    // another update().
    inputs.placeholder = QStringLiteral("New name");
    inputs.update(*field);
    EXPECT_EQ(field->placeholderText(), QString()) << "not applied while editing";
    field->clearFocus();
    EXPECT_EQ(field->placeholderText(), QStringLiteral("New name"));
    EXPECT_EQ(field->cursor().shape(), Qt::PointingHandCursor);
}

// The request is a two-way binding: update() leaves focus alone for now, and serving the request
// later sets the flag back to false, so it is not served again.
TEST_F(PlainTextFieldTest, AFocusRequestIsServedOnTheNextTurnAndReset) {
    build(false);
    bool request = true;
    inputs.requestFocus = Binding<bool>::to(request);
    inputs.update(*field);
    EXPECT_FALSE(field->hasFocus());
    drainEvents();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_FALSE(request);
}

TEST_F(PlainTextFieldTest, TheControlFontSticksUntilChanged) {
    // `field` is still null here, as build() has not run, so this starts from the default font.
    QFont big = field ? field->font() : QFont();
    build(false);
    big.setPointSizeF(20);
    inputs.controlFont = big;
    inputs.update(*field);
    EXPECT_EQ(field->font().pointSizeF(), 20);
    // An unset font means "leave the font as it is", not "go back to the default", so the size
    // stays 20.
    inputs.controlFont.reset();
    inputs.update(*field);
    EXPECT_EQ(field->font().pointSizeF(), 20);
}

}  // namespace
}  // namespace quillet
