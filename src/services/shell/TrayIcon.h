#pragma once

#include <functional>

#include <QString>

namespace quillet {

// The program's icon in the panel's tray, with its menu of two entries.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;

    virtual void setMenuTitles(const QString& settingsTitle, const QString& quitTitle) = 0;
    // Whether the panel shows the icon, as far as the icon can tell.
    virtual bool isVisible() const = 0;
    // Whether some panel hosts tray icons at all.
    virtual bool trayHostPresent() const = 0;

    std::function<void()> onOpenSettings;
    std::function<void()> onQuit;
    // A panel took the icon in, or let it go (it ended, or hid the icon):
    // isVisible() or trayHostPresent() may have changed.
    std::function<void()> onVisibilityChanged;
};

}  // namespace quillet
