#include "support/ApplicationLeftAsFound.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestspontaneevent.h>

#include "support/Eventually.h"

namespace quillet::testing {

namespace {

// What is held, grabbed and shown in the application.
struct ApplicationState {
    // As the application has them from its events, and as QTest has them
    // from the presses it sent (it sends its next moves as drags).
    Qt::MouseButtons buttons;
    Qt::MouseButtons testButtons;
    // Only put back, never a fault: see OnTestEnd.
    Qt::KeyboardModifiers modifiers;
    // The pie grabs the mouse while it is open.
    QPointer<QWidget> mouseGrabber;
    // Shown top-level windows, popups and modal ones among them.
    std::vector<QPointer<QWindow>> windows;
};

// A window that animates away, or is deleted later, is gone a moment after
// the test; long enough for a busy machine.
constexpr int applicationSettlesMs = 10000;

ApplicationState applicationState() {
    ApplicationState state;
    state.buttons = QGuiApplication::mouseButtons();
    state.testButtons = QTestPrivate::qtestMouseButtons;
    state.modifiers = QGuiApplication::keyboardModifiers();
    state.mouseGrabber = QWidget::mouseGrabber();
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible()) state.windows.emplace_back(window);
    return state;
}

std::vector<QWindow*> windowsShownSince(const ApplicationState& before, const ApplicationState& now) {
    std::vector<QWindow*> shown;
    for (const QPointer<QWindow>& window : now.windows)
        if (window && std::none_of(before.windows.begin(), before.windows.end(),
                                   [&](const QPointer<QWindow>& earlier) { return earlier == window; }))
            shown.push_back(window);
    return shown;
}

bool sameAs(const ApplicationState& before, const ApplicationState& now) {
    return now.buttons == before.buttons && now.testButtons == before.testButtons &&
           now.mouseGrabber == before.mouseGrabber && windowsShownSince(before, now).empty();
}

QWidget* widgetOf(QWindow* window) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window) return widget;
    return nullptr;
}

std::string windowDescription(QWindow* window) {
    std::string description = window->metaObject()->className();
    if (QWidget* widget = widgetOf(window)) {
        description = widget->metaObject()->className();
        if (!widget->objectName().isEmpty()) description += " " + widget->objectName().toStdString();
        if (widget == QApplication::activePopupWidget()) description += ", a popup";
        if (widget->isModal()) description += ", modal";
    }
    if (!window->title().isEmpty()) description += " \"" + window->title().toStdString() + '"';
    return description;
}

// The application learns buttons and modifiers from the events it is sent
// as if from the window system: one more tells it what is held again. Not
// through sendEvent, which makes any event one of the application's own.
void tellHeld(Qt::MouseButtons leftDown, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
    QWidget receiver;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                   Qt::ForwardButton}) {
        if (!leftDown.testFlag(button)) continue;
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), button, held, modifiers);
        QSpontaneKeyEvent::setSpontaneous(&release);
        qApp->notify(&receiver, &release);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, modifiers);
    QSpontaneKeyEvent::setSpontaneous(&release);
    qApp->notify(&receiver, &release);
}

std::string buttonNames(Qt::MouseButtons buttons) {
    std::string names;
    for (auto [button, name] : {std::pair{Qt::LeftButton, "left"}, {Qt::RightButton, "right"},
                                {Qt::MiddleButton, "middle"}, {Qt::BackButton, "back"},
                                {Qt::ForwardButton, "forward"}})
        if (buttons.testFlag(button)) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

class ApplicationLeftAsFound final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    std::optional<ApplicationState> before_;
};

void ApplicationLeftAsFound::OnTestStart(const ::testing::TestInfo&) {
    before_ = applicationState();
}

void ApplicationLeftAsFound::OnTestEnd(const ::testing::TestInfo&) {
    if (!before_ || !qApp) return;
    const ApplicationState& before = *before_;
    ApplicationState now;
    eventually(
        [&] {
            now = applicationState();
            return sameAs(before, now);
        },
        applicationSettlesMs);

    const Qt::MouseButtons leftDown = (now.buttons | now.testButtons) & ~before.buttons;
    if (leftDown) ADD_FAILURE() << "the test left the " << buttonNames(leftDown) << " mouse button held";
    // QTest's release of a modifier key still carries the modifier, so after
    // any Ctrl+key it sent the application thinks Ctrl is held: no fault of
    // the test, but the next one must not start with it.
    if (leftDown || now.modifiers != before.modifiers) {
        tellHeld(leftDown, before.buttons, before.modifiers);
        QTestPrivate::qtestMouseButtons = before.testButtons;
    }

    if (now.mouseGrabber != before.mouseGrabber && now.mouseGrabber) {
        ADD_FAILURE() << "the test left the mouse grabbed by " << now.mouseGrabber->metaObject()->className();
        now.mouseGrabber->releaseMouse();
    }
    for (QWindow* window : windowsShownSince(before, now)) {
        ADD_FAILURE() << "the test left a window shown (" << windowDescription(window) << ")";
        if (QWidget* widget = widgetOf(window)) widget->hide();
        else window->hide();
    }
    before_.reset();
}

}  // namespace

::testing::TestEventListener* applicationLeftAsFound() { return new ApplicationLeftAsFound; }

}  // namespace quillet::testing
