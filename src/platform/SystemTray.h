#pragma once

#include <QObject>

namespace quillet {

// The panel's system tray, on desktops whose tray takes the icons' own
// windows in (the system tray protocol with XEMBED): whether one runs, and
// whether it shows the window the toolkit shows the program's icon in.
// Panels start and end at any time, and whatever the panel, the tray's
// coming and going and its taking the window in or letting it go are what
// tell. Main thread only.
class SystemTray : public QObject {
    Q_OBJECT
public:
    // Whether some panel runs a tray now.
    virtual bool isRunning() const = 0;

    // Follows, from now on, the window the toolkit shows the program's tray
    // icon in, whichever it is as the toolkit makes it anew while trays come
    // and go; called once the icon is shown. What it finds is there once
    // this returns: changed() tells only of later changes.
    virtual void followIcon() = 0;
    // Follows no icon any more, as before the icon goes.
    virtual void forgetIcon() = 0;
    // Whether the icon is followed: not where the toolkit hands it to the
    // desktop another way (a status-notifier host on the session bus), nor
    // where the toolkit's window cannot be found. isRunning() and
    // showsIcon() then say nothing of the icon, and the toolkit's own word
    // on it counts.
    virtual bool followsIcon() const = 0;
    // Whether a running tray has taken the followed window in and maps it.
    virtual bool showsIcon() const = 0;

signals:
    // isRunning(), followsIcon() or showsIcon() changed, or the toolkit made
    // the icon's window anew: what the toolkit says of the icon may have
    // changed too.
    void changed();
};

}  // namespace quillet
