#pragma once

// Includes Xlib: include it after every Qt header.
#include <X11/Xlib.h>

namespace quillet::testing {

// Another X client that grabs keys as a window manager does, whatever the
// state of Caps Lock and Num Lock (Num Lock is Mod2 in the test server's
// keymap). It lets go of everything when it ends.
class KeyHolder final {
public:
    KeyHolder() : display_(XOpenDisplay(nullptr)) {}
    ~KeyHolder() { end(); }
    KeyHolder(const KeyHolder&) = delete;
    KeyHolder& operator=(const KeyHolder&) = delete;

    bool grab(KeySym sym, unsigned modifiers) {
        if (!display_) return false;
        for (unsigned lock : {0U, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
            XGrabKey(display_, XKeysymToKeycode(display_, sym), modifiers | lock, DefaultRootWindow(display_), False,
                     GrabModeAsync, GrabModeAsync);
        XSync(display_, False);
        return true;
    }
    // How many presses of its combinations have come to it so far.
    int presses() {
        if (!display_) return 0;
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == KeyPress) ++presses_;
        }
        return presses_;
    }
    // Whether it can take the whole keyboard now, as a window manager does
    // for its own key bindings; it gives it back at once.
    bool canGrabKeyboard() {
        const bool grabbed = holdKeyboard();
        if (grabbed) XUngrabKeyboard(display_, CurrentTime);
        if (display_) XSync(display_, False);
        return grabbed;
    }
    // Takes the whole keyboard until it ends.
    bool holdKeyboard() {
        return display_ && XGrabKeyboard(display_, DefaultRootWindow(display_), False, GrabModeAsync, GrabModeAsync,
                                         CurrentTime) == GrabSuccess;
    }
    void end() {
        if (!display_) return;
        XCloseDisplay(display_);
        display_ = nullptr;
    }

private:
    Display* display_;
    int presses_ = 0;
};

}  // namespace quillet::testing
