#include "extensions/WindowMessages.h"

#include <memory>

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "support/Eventually.h"

namespace quillet {
namespace {

// A window that can give back its native window, as the settings window does
// while it is closed.
struct ReleasingWindow : QWidget {
    using QWidget::destroy;
};

// A window closed for a while gives back its native window; a message about
// it that comes meanwhile waits for the window and then opens over it,
// rather than alone on the screen.
TEST(WindowMessagesTest, AMessageForAWindowWithoutItsNativeWindowOpensOverItWhenItIsShown) {
    ReleasingWindow window;
    window.resize(320, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testing::otherProcessGuardMs));
    window.hide();
    window.destroy();
    ASSERT_FALSE(window.windowHandle());

    auto* message = new QDialog(&window);
    WindowMessages::open(message);
    EXPECT_FALSE(message->isVisible()) << "shown with its window closed";

    window.show();
    ASSERT_TRUE(testing::eventually([&] { return message->isVisible(); }));
    ASSERT_TRUE(message->windowHandle());
    EXPECT_EQ(message->windowHandle()->transientParent(), window.windowHandle());
}

// A dialog made modal (as one that waits for its answer is) opened over a
// window blocks that window alone: the program's other windows, such as the
// tray icon's, still take a click, so the user can bring the window and its
// dialog back to the front.
TEST(WindowMessagesTest, AModalDialogOverAWindowLeavesTheProgramsOtherWindowsFree) {
    QWidget window, other;
    auto* button = new QPushButton(QStringLiteral("Elsewhere"), &other);
    button->resize(120, 40);
    for (QWidget* shown : {&window, &other}) {
        shown->resize(320, 200);
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown, testing::otherProcessGuardMs));
    }
    auto* message = new QDialog(&window);
    message->setModal(true);
    WindowMessages::open(message);
    ASSERT_TRUE(testing::eventually([&] { return message->isVisible(); }));

    EXPECT_EQ(message->windowHandle()->modality(), Qt::WindowModal);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    EXPECT_EQ(clicks, 1) << "the dialog blocks a window it does not stand over";
}

// What the user does with a dialog that is waited for: its answer is read
// only when they accept it, and the dialog goes afterwards; a dialog whose
// window goes first leaves nothing to read.
TEST(WindowMessagesTest, AnAskedDialogGivesItsAnswerOnlyWhenAcceptedAndGoesAfterwards) {
    enum class Answer { accept, reject, closeTheWindow };
    for (Answer answer : {Answer::accept, Answer::reject, Answer::closeTheWindow}) {
        SCOPED_TRACE(int(answer));
        auto window = std::make_unique<QWidget>();
        window->resize(320, 200);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testing::otherProcessGuardMs));
        QPointer<QDialog> message = new QDialog(window.get());
        QTimer::singleShot(0, [&] {
            if (!message || !message->isVisible()) return ADD_FAILURE() << "not shown when the answer comes";
            if (answer == Answer::accept) message->accept();
            if (answer == Answer::reject) message->reject();
            if (answer == Answer::closeTheWindow) window.reset();
        });
        bool read = false;
        WindowMessages::ask(message, [&] { read = message && message->result() == QDialog::Accepted; });
        EXPECT_EQ(read, answer == Answer::accept);
        EXPECT_FALSE(message) << "left behind";
    }
}

}  // namespace
}  // namespace quillet
