#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>

#include "support/XSettingsEncoding.h"

// Xlib's macros must come after Qt's headers: include this header last.
#include <X11/Xlib.h>

namespace quillet::testing {

// A settings daemon of the test's own: it takes the screen's XSETTINGS
// selection with a window, announces itself, and publishes on that window.
class XSettingsManager {
public:
    XSettingsManager() : display_(XOpenDisplay(nullptr)) {
        const Window root = DefaultRootWindow(display_);
        window_ = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
        settings_ = XInternAtom(display_, "_XSETTINGS_SETTINGS", False);
        const QByteArray name = "_XSETTINGS_S" + QByteArray::number(DefaultScreen(display_));
        selection_ = XInternAtom(display_, name.constData(), False);
    }
    ~XSettingsManager() {
        if (window_) XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
    XSettingsManager(const XSettingsManager&) = delete;
    XSettingsManager& operator=(const XSettingsManager&) = delete;

    void publish(const std::vector<XSettingsEntry>& entries, std::uint32_t serial) {
        const QByteArray data = encodeXSettings(entries, false, serial);
        XChangeProperty(display_, window_, settings_, settings_, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
        XFlush(display_);
    }
    void start() {
        XSetSelectionOwner(display_, selection_, window_, CurrentTime);
        XEvent announce{};
        announce.xclient.type = ClientMessage;
        announce.xclient.window = DefaultRootWindow(display_);
        announce.xclient.message_type = XInternAtom(display_, "MANAGER", False);
        announce.xclient.format = 32;
        announce.xclient.data.l[0] = CurrentTime;
        announce.xclient.data.l[1] = long(selection_);
        announce.xclient.data.l[2] = long(window_);
        XSendEvent(display_, DefaultRootWindow(display_), False, StructureNotifyMask, &announce);
        XFlush(display_);
    }
    void stop() {
        XDestroyWindow(display_, window_);
        window_ = 0;
        XFlush(display_);
    }

private:
    Display* display_;
    Window window_ = 0;
    Atom settings_ = 0;
    Atom selection_ = 0;
};

}  // namespace quillet::testing
