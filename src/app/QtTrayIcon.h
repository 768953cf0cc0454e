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
// says the tray's icons take; without one it reads on any panel. Whether it
// shows is what `systemTray` says where it follows the icon, else what Qt
// says.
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

private:
    void showTrayPicture();
    // Whether the tray's word on the icon counts, not Qt's.
    bool followsTray() const;

    std::shared_ptr<TrayColors> trayColors_;
    std::shared_ptr<SystemTray> systemTray_;
    QSystemTrayIcon* icon_;
    QMenu* menu_;
    QAction* settings_;
    QAction* quit_;
};

}  // namespace quillet
