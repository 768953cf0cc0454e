#pragma once

// Includes Xlib: include it after every Qt header.
#include <X11/Xlib.h>

namespace quillet::testing {

// A window of another X client that no window manager handles, as a panel's
// or a dock's: a click on it goes to it alone and moves no focus. It goes
// when it ends.
class PanelWindow final {
public:
    PanelWindow(int x, int y, int width, int height) : display_(XOpenDisplay(nullptr)) {
        if (!display_) return;
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.event_mask = ButtonPressMask | StructureNotifyMask;
        window_ = XCreateWindow(display_, DefaultRootWindow(display_), x, y, unsigned(width), unsigned(height), 0,
                                CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask,
                                &attributes);
        XMapRaised(display_, window_);
        XSync(display_, False);
    }
    ~PanelWindow() {
        if (!display_) return;
        XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
    PanelWindow(const PanelWindow&) = delete;
    PanelWindow& operator=(const PanelWindow&) = delete;

    bool isShown() {
        XWindowAttributes attributes{};
        return display_ && XGetWindowAttributes(display_, window_, &attributes) &&
               attributes.map_state == IsViewable;
    }

private:
    Display* display_;
    Window window_ = 0;
};

}  // namespace quillet::testing
