#include "platform/x11/QtTrayIconWindow.h"

#include <chrono>

#include <QGuiApplication>
#include <QMetaMethod>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include "logging/PieLog.h"

namespace quillet {

namespace {

// The name the xcb plugin knows the icon's window by: it is the window it
// asks the tray to dock, and shows only once docked.
constexpr QStringView qtTrayIconWindowName = u"QSystemTrayIconSysWindow";
// The xcb plugin's notice that the screen's tray came or went.
constexpr const char* qtTrayChangedSignal = "systemTrayWindowChanged(QScreen*)";

// Qt hears of a tray that comes from its announcement, which may reach it a
// moment after Qt has seen the tray by asking the server, as it does when
// asked whether a tray runs: only a window still missing that much later
// says that Qt shows the icon in none.
constexpr std::chrono::seconds qtWindowMissingConfirmation{2};

// Qt declares the plugin's object only in its private headers: a QObject is
// all it is, and its only base.
QObject* platformNativeInterface() {
    return reinterpret_cast<QObject*>(QGuiApplication::platformNativeInterface());
}

}  // namespace

QtTrayIconWindow::QtTrayIconWindow() {
    QObject* plugin = platformNativeInterface();
    const int signal = plugin ? plugin->metaObject()->indexOfSignal(qtTrayChangedSignal) : -1;
    const int slot = staticMetaObject.indexOfSlot("takeQtsNotice()");
    // Heard at once, and taken on a later turn; a queued connection would
    // ask Qt to copy the screen along.
    hearsQt_ = signal >= 0 && connect(plugin, plugin->metaObject()->method(signal), this,
                                      staticMetaObject.method(slot), Qt::DirectConnection);
    if (!hearsQt_)
        qCWarning(PieLog::ui(),
                  "Qt's platform plugin \"%s\" gives no notice %s: whether the tray shows the icon is what Qt says",
                  qUtf8Printable(QGuiApplication::platformName()), qtTrayChangedSignal);
}

QtTrayIconWindow::~QtTrayIconWindow() = default;

std::optional<WId> QtTrayIconWindow::lookUp() {
    WId found = 0;
    // One being replaced may linger, hidden, beside its successor.
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->objectName() == qtTrayIconWindowName && window->isVisible() && window->handle())
            found = window->winId();
    if (found || !QSystemTrayIcon::isSystemTrayAvailable()) return found;
    return std::nullopt;
}

std::optional<WId> QtTrayIconWindow::window() {
    const std::optional<WId> found = lookUp();
    if (found || confirmingMissing_) return found;
    confirmingMissing_ = true;
    QTimer::singleShot(qtWindowMissingConfirmation, this, [this] {
        confirmingMissing_ = false;
        if (lookUp()) return;
        if (!toldOfMissing_)
            qCInfo(PieLog::ui(),
                   "Qt sees a tray but shows the icon in no window %s: a status-notifier host on the session bus "
                   "takes it, or Qt names the window otherwise; whether the tray shows the icon is what Qt says",
                   qUtf8Printable(qtTrayIconWindowName.toString()));
        toldOfMissing_ = true;
        emit missing();
    });
    return found;
}

void QtTrayIconWindow::takeQtsNotice() {
    QMetaObject::invokeMethod(this, &QtTrayIconWindow::remade, Qt::QueuedConnection);
}

}  // namespace quillet
