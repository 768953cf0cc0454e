#pragma once

#include <vector>

#include <QByteArray>

// Xlib's macros must come after Qt's headers: include this header last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quillet::testing {

// A manager of the test's own, such as a settings daemon or a system tray:
// it takes the screen's selection `selectionPrefix` + screen number with a
// window, announces itself, and publishes properties on that window.
class ManagerSelectionOwner {
public:
    explicit ManagerSelectionOwner(const char* selectionPrefix) : display_(XOpenDisplay(nullptr)) {
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        const QByteArray name = selectionPrefix + QByteArray::number(DefaultScreen(display_));
        selection_ = XInternAtom(display_, name.constData(), False);
    }
    ~ManagerSelectionOwner() {
        if (window_) XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
    ManagerSelectionOwner(const ManagerSelectionOwner&) = delete;
    ManagerSelectionOwner& operator=(const ManagerSelectionOwner&) = delete;

    Window window() const { return window_; }

    void publishBytes(const char* property, const char* type, const QByteArray& data) {
        XChangeProperty(display_, window_, XInternAtom(display_, property, False), XInternAtom(display_, type, False),
                        8, PropModeReplace, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
        XFlush(display_);
    }
    // Xlib takes 32-bit items as longs.
    void publishCardinals(const char* property, const std::vector<long>& values) {
        XChangeProperty(display_, window_, XInternAtom(display_, property, False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
        XFlush(display_);
    }
    // What a window manager shows once it runs: its window names itself as
    // its check window with `property`, and the root window names it.
    void publishCheckWindow(const char* property) {
        const Atom name = XInternAtom(display_, property, False);
        for (const Window window : {window_, DefaultRootWindow(display_)})
            XChangeProperty(display_, window, name, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&window_), 1);
        XFlush(display_);
    }
    // The root window names it no more, unless it names another's by now.
    void withdrawCheckWindow(const char* property) {
        const Atom name = XInternAtom(display_, property, False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        XGrabServer(display_);
        if (XGetWindowProperty(display_, DefaultRootWindow(display_), name, 0, 1, False, XA_WINDOW, &type, &format,
                               &count, &remaining, &data) == Success &&
            data && count == 1 && *reinterpret_cast<const Window*>(data) == window_)
            XDeleteProperty(display_, DefaultRootWindow(display_), name);
        if (data) XFree(data);
        XUngrabServer(display_);
        XFlush(display_);
    }
    // Whether another client has asked for events of `mask` on its window.
    bool followedFor(long mask) {
        XWindowAttributes attributes{};
        return window_ && XGetWindowAttributes(display_, window_, &attributes) && (attributes.all_event_masks & mask);
    }
    // Waits until the server has carried out everything asked so far.
    void sync() { XSync(display_, False); }
    void withdraw(const char* property) {
        XDeleteProperty(display_, window_, XInternAtom(display_, property, False));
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

    // What a system tray does with an icon's window: takes it into a window
    // of its own, keeping it in its save set so that it goes back to the
    // root when the tray ends, and maps it there; unmaps it to hide it.
    void takeIn(Window client) {
        XAddToSaveSet(display_, client);
        XReparentWindow(display_, client, window_, 0, 0);
        XMapWindow(display_, client);
        XFlush(display_);
    }
    void setMapped(Window client, bool mapped) {
        if (mapped) XMapWindow(display_, client);
        else XUnmapWindow(display_, client);
        XFlush(display_);
    }
    // The windows that clients asked the tray to take in so far, oldest
    // first (SYSTEM_TRAY_REQUEST_DOCK); it takes none in by itself.
    const std::vector<Window>& dockRequests() {
        const Atom opcode = XInternAtom(display_, "_NET_SYSTEM_TRAY_OPCODE", False);
        constexpr long requestDock = 0;
        while (XPending(display_) > 0) {
            XEvent event{};
            XNextEvent(display_, &event);
            if (event.type == ClientMessage && event.xclient.message_type == opcode &&
                event.xclient.data.l[1] == requestDock)
                dockRequests_.push_back(Window(event.xclient.data.l[2]));
        }
        return dockRequests_;
    }

private:
    Display* display_;
    Window window_ = 0;
    Atom selection_ = 0;
    std::vector<Window> dockRequests_;
};

}  // namespace quillet::testing
