#pragma once

#include <optional>

#include <QObject>
#include <QtGui/qwindowdefs.h>

namespace quillet {

// Qt's hold on a QSystemTrayIcon under X11, which its public interface does
// not give. Qt's xcb plugin shows the icon in a window of its own, known by
// its object name, which it asks the tray to take in (XEMBED), and makes it
// anew whenever a tray comes or goes, once its native interface has told so
// (systemTrayWindowChanged). Neither is promised by Qt: both are looked up,
// and where one is not found that is logged, once, and the icon is left to
// what Qt says of it. Main thread only.
class QtTrayIconWindow final : public QObject {
    Q_OBJECT
public:
    // Hears Qt's notice from now on, where its platform plugin gives one.
    QtTrayIconWindow();
    ~QtTrayIconWindow() override;

    // Whether Qt's notice is heard: not under another platform plugin, nor
    // under one that no longer has it.
    bool hearsQt() const { return hearsQt_; }
    // The window Qt shows the icon in now; 0 while Qt sees no tray, for it
    // makes one when a tray comes. None where Qt sees one and shows the icon
    // in no such window: a status-notifier host on the session bus takes the
    // icon, or Qt no longer names the window so, or Qt has not yet heard of
    // the tray it saw. missing() tells once that is sure.
    std::optional<WId> window();

signals:
    // Qt made the window anew or let it go. Told on a later turn than Qt's
    // notice, once Qt has done it: Qt's own part may hear the notice after
    // this one does.
    void remade();
    // A moment after window() found none, there is still none.
    void missing();

private slots:
    void takeQtsNotice();

private:
    static std::optional<WId> lookUp();

    bool hearsQt_ = false;
    bool confirmingMissing_ = false;
    bool toldOfMissing_ = false;
};

}  // namespace quillet
