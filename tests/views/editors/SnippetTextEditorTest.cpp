/*
 * Tests the multi-line snippet field: its placeholder, focus, plain-text typing and pasting, and
 * its link to a bound string. Typing goes from the text view through the binding into text,
 * counted by writes; refresh() carries an outside change the other way and must not count as an
 * edit. Editing begins with a click in the text view and ends with a click elsewhere. The fixture
 * therefore uses real mouse events and a second widget that can take the focus.
 */
#include "views/editors/SnippetTextEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "views/editors/SnippetEditingTextView.h"

namespace quillet {
namespace {

// The window adopts both widgets through its layout and deletes them. It is declared after text
// and writes, so the strings and counters that the binding captures outlive the editor.
class SnippetTextEditorTest : public ::testing::Test {
protected:
    SnippetTextEditorTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(editor);
        layout->addWidget(other);
        window.resize(300, 240);
        window.show();
        QApplication::setActiveWindow(&window);
        // Moves the focus away from the editor, so that each test starts with an idle field.
        other->setFocus(Qt::OtherFocusReason);
        // Discards anything written while the window was set up; tests count from here.
        writes = 0;
    }

    SnippetEditingTextView* view() const { return editor->textView(); }
    // Clicks the viewport, since a scroll area receives its mouse events there, and a real click
    // takes the same path as a user's.
    void focus() { QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, QPoint(20, 10)); }

    QString text;
    int writes = 0;
    QWidget window;
    SnippetTextEditor* editor = new SnippetTextEditor(QStringLiteral("Enter text..."),
                                                      {[this] { return text; },
                                                       [this](const QString& value) {
                                                           text = value;
                                                           ++writes;
                                                       }});
    QPushButton* other = new QPushButton(QStringLiteral("Other"));
};

TEST_F(SnippetTextEditorTest, ThePlaceholderShowsOnlyWhileEmptyAndIdle) {
    EXPECT_TRUE(editor->showsPlaceholder());
    EXPECT_EQ(view()->placeholderText(), "Enter text...");
    focus();
    EXPECT_TRUE(editor->isFocused());
    EXPECT_FALSE(editor->showsPlaceholder());
    EXPECT_TRUE(view()->placeholderText().isEmpty()) << "gone before anything is typed";
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_FALSE(editor->isFocused());
    EXPECT_TRUE(editor->showsPlaceholder());
    // The pointing hand invites a click while idle; during editing the cursor is an I-beam, as the
    // keystroke test checks.
    EXPECT_EQ(view()->viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(SnippetTextEditorTest, EveryKeystrokeReachesTheTextAndTabAndReturnStayInIt) {
    focus();
    QTest::keyClicks(view(), "a\"b--c");
    EXPECT_EQ(text, "a\"b--c") << "no smart quotes or dashes";
    QTest::keyClick(view(), Qt::Key_Tab);
    QTest::keyClick(view(), Qt::Key_Return);
    QTest::keyClicks(view(), "https://x.org");
    EXPECT_EQ(text, "a\"b--c\t\nhttps://x.org");
    EXPECT_TRUE(view()->hasFocus()) << "Tab does not move the focus";
    EXPECT_EQ(view()->viewport()->cursor().shape(), Qt::IBeamCursor);

    // The comparison is with the bound string, not the view's content, so undo has to write
    // through the binding as well.
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(text, "a\"b--c\t\nhttps://x.org") << "undo works within the field";
}

TEST_F(SnippetTextEditorTest, PastedRichTextArrivesAsPlainText) {
    focus();
    struct Case {
        const char* html;
        const char* plain;  // nullptr: the clipboard holds HTML only
        const char* expected;
    };
    const Case cases[] = {
        {"<b>Bold</b> <i>words</i>", "Bold words", "Bold words"},
        {"<p>Only <span style='color:red'>HTML</span></p>", nullptr, "Only HTML"},
    };
    for (const auto& c : cases) {
        view()->clear();
        auto* data = new QMimeData;
        data->setHtml(QString::fromUtf8(c.html));
        // With no plain text on offer, the paste has to derive it from the markup: the second case
        // must yield "Only HTML".
        if (c.plain) data->setText(QString::fromUtf8(c.plain));
        // The clipboard takes ownership of the data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(data);
        view()->paste();
        EXPECT_EQ(text, c.expected);
        QTextCursor first(view()->document());
        // charFormat() describes the character before the cursor, so position 1 reads the first
        // letter, the "B" of "Bold" in the first case.
        first.setPosition(1);
        EXPECT_NE(first.charFormat().fontWeight(), QFont::Bold);
    }
}

TEST_F(SnippetTextEditorTest, AClickOutsideEndsEditingAndStillReachesItsTarget) {
    focus();
    EXPECT_TRUE(view()->hasClickMonitor());
    // A click inside the text view, or on its margin inside the chrome,
    // leaves editing alone only in the first case.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, QPoint(5, 40));
    EXPECT_TRUE(editor->isFocused());
    // One click must do both jobs: end the editing and press the button. An outside click that was
    // swallowed would leave this spy empty.
    QSignalSpy clicked(other, &QPushButton::clicked);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_FALSE(editor->isFocused());
    EXPECT_FALSE(view()->hasClickMonitor());
    EXPECT_EQ(clicked.size(), 1);

    focus();
    // Uses the right button to show that ending the editing does not depend on the left one.
    QTest::mouseClick(editor, Qt::RightButton, {}, QPoint(2, 2));  // the chrome's margin
    EXPECT_FALSE(editor->isFocused());
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(editor->isFocused()) << "the margin starts no editing";
}

TEST_F(SnippetTextEditorTest, AnOutsideTextReplacesTheContentOnlyWhenItDiffers) {
    text = "hello world";
    editor->refresh();
    EXPECT_EQ(view()->toPlainText(), "hello world");
    EXPECT_EQ(writes, 0) << "showing a value is no edit";
    QTextCursor caret = view()->textCursor();
    // Setting the whole text again would send the caret back to 0. Finding it still at 5 after a
    // refresh with an equal string shows that the content was left alone.
    caret.setPosition(5);
    view()->setTextCursor(caret);
    editor->refresh();
    EXPECT_EQ(view()->textCursor().position(), 5);
    text = "bye";
    editor->refresh();
    EXPECT_EQ(view()->toPlainText(), "bye");
}

TEST_F(SnippetTextEditorTest, LongTextWrapsAndScrollsOnlyVertically) {
    EXPECT_GE(editor->height(), 96);
    EXPECT_FALSE(view()->verticalScrollBar()->isVisible());
    // 2000 characters with spaces to break at, far more than a window 300 wide and 240 high can
    // show.
    text = QString("word ").repeated(400);
    editor->refresh();
    // The scroll bars depend on the final geometry, so the layout and pending events are worked
    // off before they are checked.
    window.layout()->activate();
    QApplication::processEvents();
    EXPECT_TRUE(view()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(view()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(view()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(SnippetTextEditorTest, ALargeSnippetTakesTypingAtItsEnd) {
    // 100 KB of text: the field and the bound text stay in step.
    text = QString(QStringLiteral("0123456789abcdef\n")).repeated(6100);
    editor->refresh();
    focus();
    // The click in focus() leaves the caret near the top, so it is moved before typing.
    view()->moveCursor(QTextCursor::End);
    QTest::keyClicks(view(), "xyz");
    // One write per key and none from refresh().
    EXPECT_EQ(writes, 3);
    EXPECT_TRUE(text.endsWith("xyz"));
    // Each repeated line is 16 characters and a newline, so 6100 × 17 = 103,700, plus the three
    // typed.
    EXPECT_EQ(text.size(), 6100 * 17 + 3);
}

}  // namespace
}  // namespace quillet
