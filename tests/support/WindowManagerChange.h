#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "support/ChildProcesses.h"
#include "support/Eventually.h"

// Xlib's macros must come after Qt's headers: include this header last.
#include "support/ManagerSelectionOwner.h"

namespace quillet::testing {

// Has the window manager's selection (WM_S0) change owner, as it does when
// another window manager takes over. Openbox, which the x11 tests run under,
// restarts in place: the same process lets the selection go and takes it
// again with a new window. With no window manager at all, a stand-in of the
// test's own takes the selection and lets it go. Either way the display
// ends with the window manager it had.
class WindowManagerChange {
public:
    WindowManagerChange() : display_(XOpenDisplay(nullptr)) {
        if (display_) selection_ = XInternAtom(display_, "WM_S" + QByteArray::number(DefaultScreen(display_)), False);
    }
    ~WindowManagerChange() {
        if (display_) XCloseDisplay(display_);
    }
    WindowManagerChange(const WindowManagerChange&) = delete;
    WindowManagerChange& operator=(const WindowManagerChange&) = delete;

    // Why no change can be made on this display; empty when one can.
    QString unavailable() const {
        if (!display_) return QStringLiteral("no X display");
        if (!XGetSelectionOwner(display_, selection_)) return {};
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() || !runsOpenbox())
            return QStringLiteral("the window manager is not openbox, which could restart in place");
        return {};
    }

    // Changes the owner, and returns once the window manager runs again.
    bool happen() {
        const Window owner = XGetSelectionOwner(display_, selection_);
        if (!owner) {
            ManagerSelectionOwner standIn("WM_S");
            standIn.start();
            standIn.sync();
            return true;
        }
        XSelectInput(display_, owner, StructureNotifyMask);
        XSync(display_, False);
        QProcess restart;
        endWithThisProcess(restart);
        restart.start(QStringLiteral("openbox"), {QStringLiteral("--restart")});
        if (!restart.waitForFinished(otherProcessGuardMs) || restart.exitCode() != 0) return false;
        // The new window may well have the old one's id: the restarted
        // process connects again on the id base its old connection let go.
        bool gone = false;
        return eventually([&] {
            XEvent event;
            while (XCheckTypedWindowEvent(display_, owner, DestroyNotify, &event)) gone = true;
            return gone && XGetSelectionOwner(display_, selection_) && runsOpenbox();
        }) && managesWindowsAgain();
    }

private:
    static constexpr int remapAfterMs = 200;

    // Openbox, starting, drops what comes before it has settled: a request
    // sent, a window mapped, which then stays unframed for good. It has
    // settled once it frames a window mapped now; a window still unframed a
    // while later is mapped again. The window goes again, and the display is
    // as it was.
    bool managesWindowsAgain() {
        const Window probe = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        QDeadlineTimer remap;  // expired: map it at once
        const bool framed = eventually([&] {
            Window root = None, parent = None, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display_, probe, &root, &parent, &children, &count)) return false;
            if (children) XFree(children);
            if (parent != root) return true;
            if (remap.hasExpired()) {
                XUnmapWindow(display_, probe);
                XMapWindow(display_, probe);
                XSync(display_, False);
                remap.setRemainingTime(remapAfterMs);
            }
            return false;
        });
        XDestroyWindow(display_, probe);
        XSync(display_, False);
        return framed;
    }

    // What the window manager's check window calls it. A window manager that
    // restarts may have let its window go meanwhile: the error that asking
    // of it brings is no failure.
    bool runsOpenbox() const {
        auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        const bool openbox = namedOpenbox();
        XSync(display_, False);
        XSetErrorHandler(previous);
        return openbox;
    }
    bool namedOpenbox() const {
        const auto read = [this](Window window, const char* property, Atom type) {
            Atom actualType = None;
            int format = 0;
            unsigned long count = 0, remaining = 0;
            unsigned char* data = nullptr;
            QByteArray value;
            if (XGetWindowProperty(display_, window, XInternAtom(display_, property, False), 0, 256, False, type,
                                   &actualType, &format, &count, &remaining, &data) == Success &&
                data) {
                value = QByteArray(reinterpret_cast<const char*>(data), format == 32 ? int(sizeof(Window)) : int(count));
            }
            if (data) XFree(data);
            return value;
        };
        const QByteArray check = read(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        if (check.size() != int(sizeof(Window))) return false;
        const Window window = *reinterpret_cast<const Window*>(check.constData());
        return read(window, "_NET_WM_NAME", XInternAtom(display_, "UTF8_STRING", False)) == "Openbox";
    }

    Display* display_;
    Atom selection_ = None;
};

}  // namespace quillet::testing
