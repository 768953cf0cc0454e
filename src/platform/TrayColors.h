#pragma once

#include <optional>

#include <QColor>
#include <QObject>

namespace quillet {

// The colour in which the panel that hosts tray icons asks them to draw, on
// desktops whose tray says so (the system tray's _NET_SYSTEM_TRAY_COLORS).
// Main thread only.
class TrayColors : public QObject {
    Q_OBJECT
public:
    // The colour of ordinary icons, fully opaque; none while the tray host
    // says nothing, or no tray host runs.
    virtual std::optional<QColor> iconColor() const = 0;

signals:
    // iconColor() changed.
    void changed();
};

}  // namespace quillet
