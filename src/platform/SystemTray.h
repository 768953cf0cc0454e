#pragma once

#include <QObject>
#include <QtGui/qwindowdefs.h>

namespace quillet {

// The panel's system tray, on desktops whose tray takes the icons' own
// windows in (the system tray protocol with XEMBED): whether one runs, and
// whether it shows the window of the program's icon. Panels start and end
// at any time, and whatever the panel, the tray's coming and going and its
// taking the window in or letting it go are what tell. Main thread only.
class SystemTray : public QObject {
    Q_OBJECT
public:
    // Whether some panel runs a tray now.
    virtual bool isRunning() const = 0;
    // Follows `window`, the icon's, from now on in place of the one followed
    // before; 0 follows none. What it finds is there once this returns:
    // changed() tells only of later changes.
    virtual void followIcon(WId window) = 0;
    // Whether a running tray has taken the followed window in and maps it.
    virtual bool showsIcon() const = 0;

signals:
    // isRunning() or showsIcon() changed.
    void changed();
};

}  // namespace quillet
