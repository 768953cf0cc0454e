#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/TrayColors.h"

namespace quillet {

class ManagerSelectionWatcher;
class X11Connection;

// The colours the system tray's manager publishes on its window
// (_NET_SYSTEM_TRAY_COLORS, system tray protocol 0.4), followed as they
// change and as trays come and go.
class X11TrayColors final : public TrayColors {
    Q_OBJECT
public:
    // `connection` serves this reader only: it reads its events.
    explicit X11TrayColors(std::shared_ptr<X11Connection> connection);
    ~X11TrayColors() override;

    std::optional<QColor> iconColor() const override { return iconColor_; }

    // The colour of ordinary icons in the property's twelve cardinals: red,
    // green and blue from 0 to 65535 of the normal, error, warning and
    // success colours, in that order. None when they are not that.
    static std::optional<QColor> iconColorOf(const std::vector<unsigned long>& cardinals);

private:
    void update();

    std::unique_ptr<ManagerSelectionWatcher> tray_;
    std::optional<QColor> iconColor_;
};

}  // namespace quillet
