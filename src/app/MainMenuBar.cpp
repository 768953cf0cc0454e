#include "app/MainMenuBar.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QWidget>

#include "services/shell/MainMenuModel.h"

namespace quillet::MainMenuBar {

namespace {

QKeySequence keys(const MainMenuModel::Entry& entry) {
    if (!entry.key) return {};
    // Command is Ctrl on Linux; Option is Alt.
    int combination = QChar(*entry.key).toUpper().unicode();
    if (entry.command) combination |= Qt::CTRL;
    if (entry.shift) combination |= Qt::SHIFT;
    if (entry.option) combination |= Qt::ALT;
    return QKeySequence(combination);
}

// The edit actions that a focused text widget answers as a slot.
const char* editSlot(const QString& action) {
    if (action == u"undo:") return "undo";
    if (action == u"redo:") return "redo";
    if (action == u"cut:") return "cut";
    if (action == u"copy:") return "copy";
    if (action == u"paste:") return "paste";
    if (action == u"selectAll:") return "selectAll";
    return nullptr;
}

// No desktop shows a program's own menu bar, so the bar's keys are handed
// to whichever of the program's windows comes to the front.
class ActiveWindowKeys final : public QObject {
public:
    explicit ActiveWindowKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {
        qApp->installEventFilter(this);
        if (QWidget* window = QApplication::activeWindow(); window && isProgramWindow(window)) attach(window);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && isProgramWindow(widget)) attach(widget);
        }
        return false;
    }

private:
    // The settings and onboarding windows; never the pie's panel, a popup
    // or the bar itself.
    static bool isProgramWindow(const QWidget* widget) {
        return widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog) &&
               !qobject_cast<const QMenuBar*>(widget);
    }

    void attach(QWidget* window) {
        for (QMenu* menu : bar_->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (!action->shortcut().isEmpty() && !window->actions().contains(action)) window->addAction(action);
    }

    QMenuBar* bar_;
};

}  // namespace

std::unique_ptr<QMenuBar> make(const MainMenuModel& model, std::function<void()> openSettings,
                               std::function<void()> terminate) {
    auto bar = std::make_unique<QMenuBar>();
    for (const auto& submenu : model.submenus) {
        QMenu* menu = bar->addMenu(submenu.title.isEmpty() ? QApplication::applicationName() : submenu.title);
        for (const auto& entry : submenu.entries) {
            if (entry.isSeparator()) {
                menu->addSeparator();
                continue;
            }
            if (entry.submenuTitle) {
                menu->addMenu(entry.title)->setObjectName(*entry.submenuTitle);
                continue;
            }
            QAction* action = menu->addAction(entry.title);
            action->setShortcut(keys(entry));
            if (entry.action == u"openSettings") {
                QObject::connect(action, &QAction::triggered, action, [openSettings] { openSettings(); });
            } else if (entry.action == u"terminate:") {
                QObject::connect(action, &QAction::triggered, action, [terminate] { terminate(); });
            } else if (const char* slot = editSlot(entry.action)) {
                QObject::connect(action, &QAction::triggered, action, [slot] {
                    if (QWidget* focus = QApplication::focusWidget()) QMetaObject::invokeMethod(focus, slot);
                });
            } else {
                action->setEnabled(false);
            }
        }
    }
    new ActiveWindowKeys(bar.get());
    return bar;
}

}  // namespace quillet::MainMenuBar
