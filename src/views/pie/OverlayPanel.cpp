#include "views/pie/OverlayPanel.h"

namespace quillet {

// Bypassing the window manager keeps it from moving the panel off the pointer's
// screen area, from focusing it, and from keeping it off other workspaces and
// full-screen windows.
OverlayPanel::OverlayPanel(bool translucent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace quillet
