// WindowMessages on a real display, under a window manager that gives the
// keyboard to whatever window is clicked (openbox).
#include "extensions/WindowMessages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "support/Eventually.h"

namespace quillet {
namespace {

using testing::eventually;

void xdotool(const QStringList& arguments) { ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0); }

// A click on a window while a dialog modal to it is open leaves the keyboard
// with the dialog, or gives it back: Escape still closes the dialog.
TEST(WindowMessagesX11Test, AClickOnTheBlockedWindowLeavesTheKeyboardWithTheDialog) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "xdotool is missing";
    QWidget window;
    window.setWindowTitle(QStringLiteral("Blocked by a dialog"));
    window.setGeometry(80, 80, 900, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testing::otherProcessGuardMs));
    QPointer<QColorDialog> dialog = new QColorDialog(&window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    WindowMessages::open(dialog);
    ASSERT_TRUE(eventually([&] { return dialog->isVisible() && QGuiApplication::focusWindow() == dialog->windowHandle(); }));

    bool windowFocused = false;
    const auto watch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* focused) {
        windowFocused = windowFocused || focused == window.windowHandle();
    });
    // A corner of the window the dialog does not cover.
    QPoint corner = window.mapToGlobal(QPoint(10, 10));
    if (dialog->frameGeometry().contains(corner)) corner = window.mapToGlobal(QPoint(10, window.height() - 10));
    ASSERT_FALSE(dialog->frameGeometry().contains(corner));
    // Not xdotool's --sync: it waits for the pointer to leave where it was,
    // which a pointer already at the corner (a repeat of the test) never does.
    xdotool({"mousemove", QString::number(corner.x()), QString::number(corner.y())});
    ASSERT_TRUE(eventually([&] { return QCursor::pos() == corner; })) << "the pointer does not come to the corner";
    xdotool({"click", "1"});
    // The click has reached the window manager once it focused the window.
    ASSERT_TRUE(eventually([&] { return windowFocused; })) << "the window manager did not focus the clicked window";
    QObject::disconnect(watch);
    EXPECT_TRUE(eventually([&] { return dialog && QGuiApplication::focusWindow() == dialog->windowHandle(); }))
        << "the keyboard stays with the blocked window";

    xdotool({"key", "Escape"});
    EXPECT_TRUE(eventually([&] { return !dialog; })) << "Escape did not close the dialog";
    if (dialog) dialog->close();
}

}  // namespace
}  // namespace quillet
