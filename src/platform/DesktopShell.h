#pragma once

namespace quillet {

// What the running desktop's shell offers a program besides windows: an
// overview that shows all windows at once, and the settings of the panel
// that hosts tray icons. Each exists on some desktops only, so a control
// that opens one is offered only where it can.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;

    // Whether the desktop has an overview of all windows that a program can
    // open, now.
    virtual bool canShowOverview() const = 0;
    // False when there is none or the shell did not take the request.
    virtual bool showOverview() = 0;

    // Whether the desktop has a settings page for its panel that a program
    // can open.
    virtual bool canOpenPanelSettings() const = 0;
    virtual bool openPanelSettings() = 0;
};

}  // namespace quillet
