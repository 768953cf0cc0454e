#include "extensions/WindowMessages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace quillet::WindowMessages {

namespace {

// How many transient steps lead from `window` to `owner`; 0 when it is not
// over `owner` at all.
int stepsAbove(const QWindow* window, const QWindow* owner) {
    int steps = 0;
    for (const QWindow* below = window->transientParent(); below; below = below->transientParent()) {
        ++steps;
        if (below == owner) return steps;
    }
    return 0;
}

bool isDialog(const QWidget* widget) {
    return widget->windowType() == Qt::Dialog || widget->windowType() == Qt::Sheet;
}

// The dialogs open over `owner`, its own first, then those over them.
std::vector<QWidget*> dialogsOver(const QWindow* owner) {
    std::vector<std::pair<int, QWidget*>> over;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !isDialog(widget) || !widget->windowHandle()) continue;
        if (const int steps = stepsAbove(widget->windowHandle(), owner)) over.emplace_back(steps, widget);
    }
    std::stable_sort(over.begin(), over.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> dialogs;
    for (const auto& [steps, widget] : over) dialogs.push_back(widget);
    return dialogs;
}

// Raises `over` (as dialogsOver gives them) and gives the keyboard to the
// one the user has to answer first, which it returns.
QWidget* raiseDialogs(const std::vector<QWidget*>& over) {
    if (over.empty()) return nullptr;
    for (QWidget* widget : over) widget->raise();
    QWidget* front = over.back();
    QWidget* modal = QApplication::activeModalWidget();
    if (std::find(over.begin(), over.end(), modal) != over.end()) front = modal;
    front->activateWindow();
    return front;
}

// A window manager that focuses whatever window is clicked (openbox does)
// gives the keyboard to a window a modal dialog blocks, and Qt follows it:
// the keys then go to a window that takes none, and Escape no longer
// reaches the dialog. The keyboard goes back to what stands over it.
void keepTheKeyboardOverBlockedWindows() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    static QPointer<QObject> watching;
    if (!app || watching) return;
    watching = new QObject(app);
    QObject::connect(app, &QGuiApplication::focusWindowChanged, watching, [](QWindow* focused) {
        if (!focused) return;
        const std::vector<QWidget*> over = dialogsOver(focused);
        const bool blocked = std::any_of(over.begin(), over.end(), [](const QWidget* dialog) {
            return dialog->windowHandle()->modality() != Qt::NonModal;
        });
        if (blocked) raiseDialogs(over);
    });
}

void showInFront(QDialog* message) {
    message->open();
    message->raise();
    message->activateWindow();
}

// Tries again to open its message when the window it belongs over is shown
// (a closed window may have given back the native window the message is
// made transient for) or comes onto the screen. Goes with the message.
class OpenAgainOn final : public QObject {
public:
    OpenAgainOn(QObject* window, QEvent::Type type, QDialog* message)
        : QObject(message), type_(type), message_(message) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) {
            watched->removeEventFilter(this);
            deleteLater();
            // A message put away meanwhile stays away.
            if (!message_->testAttribute(Qt::WA_WState_ExplicitShowHide)) open(message_);
        }
        return false;
    }

private:
    QEvent::Type type_;
    QDialog* message_;
};

}  // namespace

void open(QDialog* message) {
    keepTheKeyboardOverBlockedWindows();
    QWidget* parent = message->parentWidget();
    if (!parent) {
        showInFront(message);
        return;
    }
    QWidget* window = parent->window();
    QWindow* owner = window->windowHandle();
    if (!owner || !window->isVisible()) {
        new OpenAgainOn(window, QEvent::Show, message);
        return;
    }
    // The native window, so that it can be made transient before it shows.
    // Modal to that window only: the native window keeps the modality it was
    // made with (a dialog made modal is modal to the whole program) where
    // the dialog's own open() changes only the widget's.
    message->setWindowModality(Qt::WindowModal);
    message->winId();
    message->windowHandle()->setModality(Qt::WindowModal);
    message->windowHandle()->setTransientParent(owner);
    if (owner->isExposed())
        showInFront(message);
    else
        new OpenAgainOn(owner, QEvent::Expose, message);
}

void ask(QDialog* message, const std::function<void()>& accepted) {
    // Kept for its answer to be read; deleted here after.
    message->setAttribute(Qt::WA_DeleteOnClose, false);
    const QPointer<QDialog> guard(message);
    QEventLoop answered;
    QObject::connect(message, &QDialog::finished, &answered, &QEventLoop::quit);
    QObject::connect(message, &QObject::destroyed, &answered, &QEventLoop::quit);
    open(message);
    answered.exec(QEventLoop::DialogExec);
    if (!guard) return;
    if (guard->result() == QDialog::Accepted && accepted) accepted();
    delete guard.data();
}

std::optional<QString> askForFile(QFileDialog* dialog) {
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    std::optional<QString> path;
    ask(dialog, [&] {
        if (!dialog->selectedFiles().isEmpty()) path = dialog->selectedFiles().constFirst();
    });
    return path;
}

std::vector<QWidget*> openOver(const QWidget* window) {
    const QWindow* owner = window->windowHandle();
    return owner ? dialogsOver(owner) : std::vector<QWidget*>();
}

QWidget* raiseOver(QWidget* window) { return raiseDialogs(openOver(window)); }

}  // namespace quillet::WindowMessages
