#pragma once

// Includes Xlib: include it after every Qt header.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace quillet::testing {

// Held keys repeat after `delayMs` and then every `intervalMs` on the whole
// display while this lives, so a test holds a key only briefly until X has
// repeated it; the display's own rate comes back after.
class FastKeyRepeat {
public:
    FastKeyRepeat(Display* display, unsigned delayMs, unsigned intervalMs) : display_(display) {
        XkbGetAutoRepeatRate(display_, XkbUseCoreKbd, &delay_, &interval_);
        XkbSetAutoRepeatRate(display_, XkbUseCoreKbd, delayMs, intervalMs);
        XAutoRepeatOn(display_);
        XSync(display_, False);
    }
    ~FastKeyRepeat() {
        XkbSetAutoRepeatRate(display_, XkbUseCoreKbd, delay_, interval_);
        XSync(display_, False);
    }
    FastKeyRepeat(const FastKeyRepeat&) = delete;
    FastKeyRepeat& operator=(const FastKeyRepeat&) = delete;

private:
    Display* display_;
    unsigned delay_ = 0;
    unsigned interval_ = 0;
};

}  // namespace quillet::testing
