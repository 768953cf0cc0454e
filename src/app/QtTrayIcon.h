#pragma once

#include <QObject>

#include "services/shell/TrayIcon.h"

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace quillet {

// The status item as a tray icon whose click opens its menu: the settings,
// a separator, and quit.
class QtTrayIcon final : public QObject, public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject* parent = nullptr);
    ~QtTrayIcon() override;

    void setMenuTitles(const QString& settingsTitle, const QString& quitTitle) override;
    bool isVisible() const override;
    bool trayHostPresent() const override;

    QSystemTrayIcon* icon() const { return icon_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSystemTrayIcon* icon_;
    QMenu* menu_;
    QAction* settings_;
    QAction* quit_;
};

}  // namespace quillet
