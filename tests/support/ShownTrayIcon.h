#pragma once

#include <QGuiApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWindow>

namespace quillet::testing {

// A tray icon of Qt's, shown as the program shows its own: wherever a tray
// runs, Qt gives it a window of its own and asks the tray to take that in,
// and makes it anew as trays come and go. It goes when it ends.
class ShownTrayIcon final {
public:
    ShownTrayIcon() {
        QPixmap picture(22, 22);
        picture.fill(Qt::darkCyan);
        icon_.setIcon(QIcon(picture));
        icon_.show();
    }

    // Whether `window` is one that Qt shows now: a window it asked a tray
    // to take in and has not let go since (it lets one go when a tray comes
    // or goes). A tray may take such a window in until this process next
    // handles its events, for only then does Qt destroy it.
    static bool isShownByQt(WId window) {
        for (QWindow* shown : QGuiApplication::allWindows())
            if (shown->handle() && shown->winId() == window && shown->isVisible()) return true;
        return false;
    }

private:
    QSystemTrayIcon icon_;
};

}  // namespace quillet::testing
