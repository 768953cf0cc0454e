#pragma once

#include <utility>
#include <vector>

// Includes Xlib: include it after every Qt header.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace quillet::testing {

// Another X client that grabs keys as a window manager does, whatever the
// state of Caps Lock and Num Lock (Num Lock is Mod2 in the test server's
// keymap). It lets go of everything when it ends, and the server has carried
// that out when end() returns: closing the connection alone frees the grabs
// whenever the server gets round to it.
class KeyHolder final {
public:
    // Core grabs, as most window managers take them, or XInput2 grabs for
    // every master device, as GNOME's takes them.
    enum class Kind { core, xinput };

    explicit KeyHolder(Kind kind = Kind::core) : display_(XOpenDisplay(nullptr)), kind_(kind) {}
    ~KeyHolder() { end(); }
    KeyHolder(const KeyHolder&) = delete;
    KeyHolder& operator=(const KeyHolder&) = delete;

    bool grab(KeySym sym, unsigned modifiers) {
        if (!display_) return false;
        bool taken = true;
        const int keycode = XKeysymToKeycode(display_, sym);
        for (unsigned lock : {0U, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)}) {
            if (kind_ == Kind::core)
                XGrabKey(display_, keycode, modifiers | lock, DefaultRootWindow(display_), False, GrabModeAsync,
                         GrabModeAsync);
            else
                taken = grabThroughXInput(keycode, modifiers | lock) && taken;
            grabs_.emplace_back(keycode, modifiers | lock);
        }
        XSync(display_, False);
        return taken;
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
        for (auto [keycode, modifiers] : grabs_) {
            if (kind_ == Kind::core) {
                XUngrabKey(display_, keycode, modifiers, DefaultRootWindow(display_));
            } else {
                XIGrabModifiers set{static_cast<int>(modifiers), 0};
                XIUngrabKeycode(display_, XIAllMasterDevices, keycode, DefaultRootWindow(display_), 1, &set);
            }
        }
        XSync(display_, False);
        XCloseDisplay(display_);
        display_ = nullptr;
    }

private:
    bool grabThroughXInput(int keycode, unsigned modifiers) {
        int major = 2, minor = 2;
        if (XIQueryVersion(display_, &major, &minor) != Success) return false;
        unsigned char bits[XIMaskLen(XI_KeyRelease)] = {};
        XISetMask(bits, XI_KeyPress);
        XISetMask(bits, XI_KeyRelease);
        XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
        XIGrabModifiers set{static_cast<int>(modifiers), 0};
        return XIGrabKeycode(display_, XIAllMasterDevices, keycode, DefaultRootWindow(display_), XIGrabModeAsync,
                             XIGrabModeAsync, False, &mask, 1, &set) == 0;
    }

    Display* display_;
    Kind kind_;
    // Each key with the modifier state it was grabbed with.
    std::vector<std::pair<int, unsigned>> grabs_;
    int presses_ = 0;
};

}  // namespace quillet::testing
