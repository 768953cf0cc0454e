// A Qt Widgets program with a menu bar made as KDE programs make theirs (as
// Konsole's), for the tests that read and press another program's menus:
// every title has an access key, and only some commands have a shortcut.
// File: Clone Tab and Detach Current Tab (access keys C and e, no shortcut),
// New Window Ctrl+Shift+N, and New Tab, a submenu whose items (Default
// profile, Root shell) are added only as it opens, as Konsole adds its
// profiles, beside a command it keeps hidden (Standard profile), as Konsole
// keeps the one that stands in for its profiles while it has none.
// Edit: Find… Ctrl+Shift+F.
// Prints "ready" once its window is on the screen, then "triggered" and the
// title of each command chosen. A line "open New Tab" on its input opens
// that submenu as a user would and closes it again, then prints "opened".
// Run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1: its menus are read over the
// accessibility bus.
#include <unistd.h>

#include <cstdio>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QWindow>

namespace {

void say(const QByteArray& line) {
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

QAction* command(QMenu* menu, const QString& title, const char* keys = nullptr) {
    QAction* action = menu->addAction(title);
    if (keys) action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    QObject::connect(action, &QAction::triggered, [action] {
        // The title as the menu shows it, without its access-key marks.
        say("triggered " + QString(action->text()).remove(QLatin1Char('&')).toUtf8());
    });
    return action;
}

// Opens `menu` where a user would see it and closes it again once it shows.
void openAndClose(QMenu* menu, QWidget* near) {
    auto shown = std::make_shared<QMetaObject::Connection>();
    *shown = QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, shown] {
        QObject::disconnect(*shown);
        // Closed on the next turn, once the menu is on the screen.
        QMetaObject::invokeMethod(
            menu,
            [menu] {
                menu->hide();
                say("opened");
            },
            Qt::QueuedConnection);
    });
    menu->popup(near->mapToGlobal(QPoint(20, 40)));
}

// Says "ready" once the window is on the screen: a window gone while the
// window manager takes it on may stay in its list, as if left behind.
class ExposeWatch final : public QObject {
public:
    explicit ExposeWatch(QWindow* window) : window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && !said_) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (said_ || !window_->isExposed()) return;
                    said_ = true;
                    say("ready");
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWindow* window_;
    bool said_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qt menu application"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    command(file, QStringLiteral("&Clone Tab"));
    command(file, QStringLiteral("D&etach Current Tab"));
    command(file, QStringLiteral("New &Window"), "Ctrl+Shift+N");
    QMenu* newTab = file->addMenu(QStringLiteral("New &Tab"));
    command(newTab, QStringLiteral("&Standard profile"))->setVisible(false);
    QObject::connect(newTab, &QMenu::aboutToShow, newTab, [newTab] {
        if (!newTab->isEmpty()) return;
        command(newTab, QStringLiteral("&Default profile"));
        command(newTab, QStringLiteral("&Root shell"));
    });
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    command(edit, QStringLiteral("&Find…"), "Ctrl+Shift+F");

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t length = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) {
            input.setEnabled(false);
            return;
        }
        if (QByteArray(buffer, int(length)).contains("open New Tab")) openAndClose(newTab, &window);
    });

    // Tests beside this one type into windows of their own: take no focus.
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.resize(400, 300);
    window.show();
    ExposeWatch ready(window.windowHandle());
    return QApplication::exec();
}
