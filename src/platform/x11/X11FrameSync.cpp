#include "platform/x11/X11FrameSync.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/sync.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

namespace quillet {

namespace {

// Xlib names an event of its own Expose.
#pragma push_macro("Expose")
#undef Expose
constexpr QEvent::Type frameSyncExposeEvent = QEvent::Expose;
#pragma pop_macro("Expose")

Display* frameSyncDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The name the window manager gives itself on its check window; empty
// without one.
QString frameSyncManagerName(Display* display) {
    const auto windowOf = [&](Window window, const char* property) -> Window {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Window found = None;
        if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1, False, XA_WINDOW, &type,
                               &format, &count, &after, &data) == Success &&
            data && type == XA_WINDOW && format == 32 && count == 1)
            found = Window(reinterpret_cast<unsigned long*>(data)[0]);
        if (data) XFree(data);
        return found;
    };
    const Window check = windowOf(DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
    // A window manager that went leaves its property naming a window gone.
    if (check == None || windowOf(check, "_NET_SUPPORTING_WM_CHECK") != check) return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString name;
    if (XGetWindowProperty(display, check, XInternAtom(display, "_NET_WM_NAME", False), 0, 256, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 8)
        name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
    if (data) XFree(data);
    return name;
}

bool frameSyncHasFrame(const QWindow* window) {
    const Qt::WindowFlags flags = window->flags();
    const Qt::WindowType type = window->type();
    return window->isTopLevel() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
           !flags.testFlag(Qt::FramelessWindowHint) && !flags.testFlag(Qt::X11BypassWindowManagerHint);
}

}  // namespace

void X11FrameSync::install() {
    if (!qApp || qApp->findChild<X11FrameSync*>(QString(), Qt::FindDirectChildrenOnly)) return;
    Display* display = frameSyncDisplay();
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!display || !XSyncQueryExtension(display, &eventBase, &errorBase) ||
        !XSyncInitialize(display, &major, &minor))
        return;
    auto* sync = new X11FrameSync(qApp);
    sync->display_ = display;
    sync->protocolsAtom_ = XInternAtom(display, "WM_PROTOCOLS", False);
    sync->syncRequestAtom_ = XInternAtom(display, "_NET_WM_SYNC_REQUEST", False);
    sync->frameDrawnAtom_ = XInternAtom(display, "_NET_WM_FRAME_DRAWN", False);
    sync->frameTimingsAtom_ = XInternAtom(display, "_NET_WM_FRAME_TIMINGS", False);
    sync->netWmNameAtom_ = XInternAtom(display, "_NET_WM_NAME", False);
    sync->utf8StringAtom_ = XInternAtom(display, "UTF8_STRING", False);
    sync->syncRequestCounterAtom_ = XInternAtom(display, "_NET_WM_SYNC_REQUEST_COUNTER", False);
    qApp->installEventFilter(sync);
    qApp->installNativeEventFilter(sync);
}

bool X11FrameSync::keepsFramesInStep(const QString& name) {
    return name.contains(QLatin1String("Mutter"), Qt::CaseInsensitive) || name == QLatin1String("GNOME Shell");
}

unsigned long X11FrameSync::counterOf(const QWindow* window) {
    const auto* sync = qApp ? qApp->findChild<X11FrameSync*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!sync || !window || !window->handle()) return 0;
    return sync->counters_.value(window->winId()).id;
}

X11FrameSync::X11FrameSync(QObject* parent) : QObject(parent) {}

X11FrameSync::~X11FrameSync() {
    if (qApp) qApp->removeNativeEventFilter(this);
}

bool X11FrameSync::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::PlatformSurface:
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            const auto type = static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType();
            if (type == QPlatformSurfaceEvent::SurfaceCreated) windowCreated(window);
            else windowGoes(window);
        }
        break;
    case QEvent::UpdateRequest:
    case frameSyncExposeEvent: {
        // Widgets are drawn and handed to the X server as their window
        // handles either; the frame ends once that is done.
        const QWindow* window = qobject_cast<QWindow*>(watched);
        if (!window && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            window = static_cast<QWidget*>(watched)->windowHandle();
        if (window && window->handle() && counters_.contains(window->winId())) beginFrame(window->winId());
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool X11FrameSync::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* generic = static_cast<const xcb_generic_event_t*>(message);
    if ((generic->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format != 32 || !counters_.contains(client->window)) return false;
    if (client->type == protocolsAtom_ && client->data.data32[0] == syncRequestAtom_) {
        // Asked before a resize: the counter reaches the number at the end
        // of the frame drawn for it. Qt answers on its own counter as well,
        // which nobody watches.
        Counter& counter = counters_[client->window];
        counter.asked = qint64(client->data.data32[2]) | (qint64(client->data.data32[3]) << 32);
        beginFrame(client->window);
        return false;
    }
    if (client->type == frameDrawnAtom_) {
        frameDrawn(client->window, qint64(client->data.data32[0]) | (qint64(client->data.data32[1]) << 32));
        return true;
    }
    return client->type == frameTimingsAtom_;
}

void X11FrameSync::windowCreated(QWindow* window) {
    if (!frameSyncHasFrame(window)) return;
    auto* display = static_cast<Display*>(display_);
    if (!keepsFramesInStep(frameSyncManagerName(display))) return;
    const Window id = Window(window->winId());
    const Atom property = syncRequestCounterAtom_;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Qt's own counter, for resizes, which mutter reads when it is alone.
    unsigned long counters[2] = {0, 0};
    if (XGetWindowProperty(display, id, property, 0, 2, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
                Success &&
        data && format == 32 && count >= 1)
        counters[0] = reinterpret_cast<unsigned long*>(data)[0];
    if (data) XFree(data);
    // Without it Qt does not take part in the protocol at all.
    if (!counters[0]) return;
    XSyncValue zero;
    XSyncIntToValue(&zero, 0);
    Counter counter;
    counter.id = XSyncCreateCounter(display, zero);
    if (!counter.id) return;
    counters[1] = counter.id;
    XChangeProperty(display, id, property, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(counters),
                    2);
    XFlush(display);
    counters_.insert(id, counter);
}

void X11FrameSync::windowGoes(QWindow* window) {
    const auto found = counters_.find(window->winId());
    if (found == counters_.end()) return;
    XSyncDestroyCounter(static_cast<Display*>(display_), XSyncCounter(found->id));
    XFlush(static_cast<Display*>(display_));
    counters_.erase(found);
}

void X11FrameSync::beginFrame(unsigned long window) {
    Counter& counter = counters_[window];
    if (counter.value % 2 == 0) {
        ++counter.value;
        set(counter);
    }
    if (counter.endQueued) return;
    counter.endQueued = true;
    // After what is being handled now has drawn and been handed over.
    QMetaObject::invokeMethod(this, [this, window] { endFrame(window); }, Qt::QueuedConnection);
}

void X11FrameSync::endFrame(unsigned long window) {
    const auto found = counters_.find(window);
    if (found == counters_.end()) return;
    Counter& counter = *found;
    counter.endQueued = false;
    if (counter.value % 2 == 0) return;
    ++counter.value;
    counter.nudgeWhenDrawn = true;
    if (counter.asked > counter.value) counter.value = counter.asked + counter.asked % 2;
    counter.asked = 0;
    set(counter);
}

void X11FrameSync::frameDrawn(unsigned long window, qint64 value) {
    const auto found = counters_.find(window);
    // Not the last frame: the window is still drawing, and is told about
    // the frame that ends it.
    if (found == counters_.end() || !found->nudgeWhenDrawn || value != found->value) return;
    found->nudgeWhenDrawn = false;
    // The title told again, unchanged, has mutter redraw the window's frame:
    // damage round the window's contents, which mutter is told of whatever
    // it has not yet taken in inside, and which has it take in the whole
    // window once more. Appending nothing leaves the title as it is.
    auto* display = static_cast<Display*>(display_);
    static const unsigned char nothing = 0;
    XChangeProperty(display, Window(window), netWmNameAtom_, utf8StringAtom_, 8, PropModeAppend, &nothing, 0);
    XFlush(display);
}

void X11FrameSync::set(const Counter& counter) const {
    auto* display = static_cast<Display*>(display_);
    XSyncValue value;
    XSyncIntsToValue(&value, unsigned(counter.value & 0xffffffff), int(counter.value >> 32));
    XSyncSetCounter(display, XSyncCounter(counter.id), value);
    // Before what Qt sends next over the same connection on its own.
    XFlush(display);
}

}  // namespace quillet
