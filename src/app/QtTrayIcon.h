#pragma once

#include <memory>

#include <QObject>

#include "services/shell/TrayIcon.h"

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace quillet {

class SystemTray;
class TrayColors;

// The status item as a tray icon whose click opens its menu: the settings,
// a separator, and quit. Its picture follows the colour that `trayColors`
// says the tray's icons take; without one it reads on any panel. Where Qt
// shows it as a window of its own for the tray to take in, `systemTray`
// says whether the tray did.
class QtTrayIcon final : public QObject, public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(std::shared_ptr<TrayColors> trayColors = {}, std::shared_ptr<SystemTray> systemTray = {},
                        QObject* parent = nullptr);
    ~QtTrayIcon() override;

    void setMenuTitles(const QString& settingsTitle, const QString& quitTitle) override;
    bool isVisible() const override;
    bool trayHostPresent() const override;

    QSystemTrayIcon* icon() const { return icon_; }

private slots:
    // Follows the window Qt shows the icon in now, which it makes anew or
    // lets go as trays come and go, and tells that the tray may show the
    // icon or not since.
    void followIconWindow();

private:
    void showTrayPicture();

    std::shared_ptr<TrayColors> trayColors_;
    // Null where Qt hands the icon to the desktop otherwise (over D-Bus).
    std::shared_ptr<SystemTray> systemTray_;
    QSystemTrayIcon* icon_;
    QMenu* menu_;
    QAction* settings_;
    QAction* quit_;
};

}  // namespace quillet
