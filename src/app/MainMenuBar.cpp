#include "app/MainMenuBar.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWidget>

#include "extensions/WindowMessages.h"
#include "services/l10n/LocalizationStore.h"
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

// The settings and onboarding windows; never the pie's panel, a popup or
// the bar itself.
bool isProgramWindow(const QWidget* widget) {
    return widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog) &&
           !qobject_cast<const QMenuBar*>(widget);
}

QList<QWidget*> shownProgramWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (isProgramWindow(widget) && widget->isVisible()) windows << widget;
    return windows;
}

void showAbout(const QString& title) {
    auto* about = new QMessageBox(
        QMessageBox::NoIcon, title,
        QStringLiteral("%1 %2").arg(QApplication::applicationName(), QApplication::applicationVersion()),
        QMessageBox::NoButton, QApplication::activeWindow());
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    about->addButton(LocalizationStore::shared().text(L10nKey::close), QMessageBox::AcceptRole);
    WindowMessages::open(about);
}

// What an entry does here; none where nothing on this desktop can do it:
// other programs' windows are not ours to hide or show, every window of the
// program keeps the size it was given, and there are no services.
std::function<void()> perform(const MainMenuModel::Entry& entry, const std::function<void()>& openSettings,
                              const std::function<void()>& terminate) {
    const QString& action = entry.action;
    if (action == u"openSettings") return openSettings;
    if (action == u"terminate:") return terminate;
    if (action == u"orderFrontStandardAboutPanel:") return [title = entry.title] { showAbout(title); };
    // Hiding a program is iconifying all its windows.
    if (action == u"hide:")
        return [] {
            for (QWidget* window : shownProgramWindows()) window->showMinimized();
        };
    if (action == u"performMiniaturize:")
        return [] {
            if (QWidget* window = QApplication::activeWindow(); window && isProgramWindow(window))
                window->showMinimized();
        };
    if (action == u"arrangeInFront:")
        return [] {
            const QList<QWidget*> windows = shownProgramWindows();
            for (QWidget* window : windows) {
                if (window->isMinimized()) window->showNormal();
                window->raise();
            }
            if (!windows.isEmpty()) windows.last()->activateWindow();
        };
    // Delete takes the selection away as the Delete key does.
    if (action == u"delete:")
        return [] {
            QWidget* focus = QApplication::focusWidget();
            if (!focus) return;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(focus, &press);
            QApplication::sendEvent(focus, &release);
        };
    if (const char* slot = editSlot(action))
        return [slot] {
            if (QWidget* focus = QApplication::focusWidget()) QMetaObject::invokeMethod(focus, slot);
        };
    return {};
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
        // Separators stand only between entries that are shown.
        bool separatorDue = false;
        for (const auto& entry : submenu.entries) {
            if (entry.isSeparator()) {
                separatorDue = !menu->isEmpty();
                continue;
            }
            std::function<void()> run = perform(entry, openSettings, terminate);
            if (!run) continue;
            if (separatorDue) menu->addSeparator();
            separatorDue = false;
            QAction* action = menu->addAction(entry.title);
            action->setData(entry.action);
            action->setShortcut(keys(entry));
            QObject::connect(action, &QAction::triggered, action, std::move(run));
        }
    }
    new ActiveWindowKeys(bar.get());
    return bar;
}

WhenAWindowShows::WhenAWindowShows() { qApp->installEventFilter(this); }

WhenAWindowShows::~WhenAWindowShows() = default;

void WhenAWindowShows::install(const MainMenuModel& model, std::function<void()> openSettings,
                               std::function<void()> terminate) {
    make_ = [model, openSettings = std::move(openSettings), terminate = std::move(terminate)] {
        return make(model, openSettings, terminate);
    };
    // Replaced as a whole; nothing of the previous menu is reused.
    if (bar_) bar_ = make_();
}

QList<QAction*> WhenAWindowShows::settingsWindowActions() {
    if (!bar_) makeBar();
    if (!bar_ || bar_->actions().isEmpty() || !bar_->actions().front()->menu()) return {};
    QList<QAction*> shown;
    for (QAction* action : bar_->actions().front()->menu()->actions()) {
        if (action->data().toString() == u"openSettings") continue;
        // Separators stand only between entries.
        if (action->isSeparator() && (shown.isEmpty() || shown.back()->isSeparator())) continue;
        shown << action;
    }
    if (!shown.isEmpty() && shown.back()->isSeparator()) shown.removeLast();
    return shown;
}

void WhenAWindowShows::makeBar() {
    if (!make_) return;
    qApp->removeEventFilter(this);
    // The new bar hands its keys to the window in front as it is made.
    bar_ = make_();
}

bool WhenAWindowShows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowActivate || bar_ || !make_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !isProgramWindow(widget)) return false;
    makeBar();
    return false;
}

}  // namespace quillet::MainMenuBar
