#include "platform/x11/X11Connection.h"

#include <mutex>
#include <set>

// Xlib defines names (Bool, Status, None, KeyPress...) that clash with Qt: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>

namespace quillet {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IOErrorHandler = int (*)(Display*);

// Never destroyed: a thread whose connection breaks as the main thread ends
// the program still looks its connection up while the exit runs.
std::mutex& registryMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::set<const X11Connection*>& connections() {
    static auto* set = new std::set<const X11Connection*>;
    return *set;
}
ErrorHandler& previousHandler() {
    static ErrorHandler handler = nullptr;
    return handler;
}
IOErrorHandler& previousIOHandler() {
    static IOErrorHandler handler = nullptr;
    return handler;
}

}  // namespace

int X11Connection::handleError(Display* display, void* rawEvent) {
    auto* event = static_cast<XErrorEvent*>(rawEvent);
    {
        std::lock_guard lock(registryMutex());
        for (const X11Connection* connection : connections())
            if (connection->display_ == display) {
                int expected = 0;
                connection->lastError_.compare_exchange_strong(expected, event->error_code);
                return 0;
            }
    }
    // Errors on other connections go where they went before.
    return previousHandler() ? previousHandler()(display, event) : 0;
}

// The handler before this one (Qt's, then Xlib's own) ends the process
// from whichever thread met the loss first, while the main thread may be
// ending it too, and again from inside the exit when a connection closes.
// Only Qt's own connection ends it, on the main thread.
int X11Connection::handleIOError(Display* display) {
    {
        std::lock_guard lock(registryMutex());
        for (const X11Connection* connection : connections())
            if (connection->display_ == display) return 0;
    }
    return previousIOHandler() ? previousIOHandler()(display) : 0;
}

// What Xlib calls last, in place of ending the process itself.
void X11Connection::handleLoss(Display*, void* connection) { static_cast<X11Connection*>(connection)->lost_ = true; }

std::shared_ptr<X11Connection> X11Connection::open() {
    XInitThreads();
    Display* display = XOpenDisplay(nullptr);
    return std::shared_ptr<X11Connection>(new X11Connection(display));
}

X11Connection::X11Connection(Display* display) : display_(display) {
    if (!display_) return;
    root_ = DefaultRootWindow(display_);
    std::lock_guard lock(registryMutex());
    static std::once_flag installed;
    std::call_once(installed, [] {
        previousHandler() = XSetErrorHandler(reinterpret_cast<ErrorHandler>(&X11Connection::handleError));
        previousIOHandler() = XSetIOErrorHandler(&X11Connection::handleIOError);
    });
    connections().insert(this);
    XSetIOErrorExitHandler(display_, &X11Connection::handleLoss, this);
}

// Known until closed: a server lost as the close talks to it is this
// connection's loss, not one that ends the program from this thread.
X11Connection::~X11Connection() {
    if (!display_) return;
    XCloseDisplay(display_);
    std::lock_guard lock(registryMutex());
    connections().erase(this);
}

void X11Connection::beginTrap() const {
    if (display_) XSync(display_, False);
    lastError_ = 0;
}

int X11Connection::endTrap() const {
    if (display_) XSync(display_, False);
    return lastError_.exchange(0);
}

Atom X11Connection::atom(const char* name) const {
    if (!display_) return 0;
    std::lock_guard lock(mutex_);
    return XInternAtom(display_, name, False);
}

namespace {

// Reads a 32-bit property into longs, as Xlib hands them out.
std::vector<unsigned long> readLongs(Display* display, XID window, Atom property, Atom type, long limit) {
    std::vector<unsigned long> values;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, limit, False, type, &actualType, &format, &count,
                           &remaining, &data) == Success &&
        data) {
        if (format == 32) {
            auto* longs = reinterpret_cast<unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        XFree(data);
    }
    return values;
}

}  // namespace

std::vector<unsigned long> X11Connection::cardinals(XID window, const char* property, long limit) const {
    if (!display_) return {};
    std::vector<unsigned long> values;
    trapped([&] { values = readLongs(display_, window, atom(property), AnyPropertyType, limit); });
    return values;
}

std::optional<unsigned long> X11Connection::cardinal(XID window, const char* property) const {
    auto values = cardinals(window, property);
    if (values.empty()) return std::nullopt;
    return values.front();
}

X11Connection::RootReading X11Connection::rootCardinals(const char* property) const {
    if (!display_) return {};
    std::lock_guard lock(mutex_);
    // Named first: interning it may be a request of its own.
    const Atom name = atom(property);
    RootReading reading;
    reading.serial = NextRequest(display_);
    // The root window cannot vanish, so no error is to be waited for.
    reading.values = readLongs(display_, root_, name, AnyPropertyType, valuesLimit);
    return reading;
}

std::vector<Atom> X11Connection::atoms(XID window, const char* property) const { return cardinals(window, property); }

std::vector<QString> X11Connection::texts(XID window, const std::vector<const char*>& properties, long limit) const {
    std::vector<QString> values(properties.size());
    if (!display_) return values;
    const Atom utf8 = atom("UTF8_STRING");
    trapped([&] {
        for (std::size_t i = 0; i < properties.size(); ++i) {
            Atom actualType = 0;
            int format = 0;
            unsigned long count = 0, remaining = 0;
            unsigned char* data = nullptr;
            // The length is counted in 32-bit units.
            if (XGetWindowProperty(display_, window, atom(properties[i]), 0, (limit + 3) / 4, False, AnyPropertyType,
                                   &actualType, &format, &count, &remaining, &data) != Success ||
                !data)
                continue;
            if (format == 8 && (actualType == utf8 || actualType == XA_STRING))
                values[i] = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
            XFree(data);
        }
    });
    return values;
}

std::pair<QString, QString> X11Connection::windowClass(XID window) const {
    if (!display_) return {};
    std::pair<QString, QString> names;
    trapped([&] {
        XClassHint hint{nullptr, nullptr};
        if (XGetClassHint(display_, window, &hint)) {
            names = {QString::fromUtf8(hint.res_name ? hint.res_name : ""),
                     QString::fromUtf8(hint.res_class ? hint.res_class : "")};
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
        }
    });
    return names;
}

std::optional<std::int32_t> X11Connection::processOf(XID window) const {
    if (auto pid = cardinal(window, "_NET_WM_PID"); pid && *pid > 0) return static_cast<std::int32_t>(*pid);
    if (!display_) return std::nullopt;
    std::optional<std::int32_t> pid;
    trapped([&] {
        int eventBase = 0, errorBase = 0;
        if (!XResQueryExtension(display_, &eventBase, &errorBase)) return;
        XResClientIdSpec spec{window, XRES_CLIENT_ID_PID_MASK};
        long count = 0;
        XResClientIdValue* ids = nullptr;
        if (XResQueryClientIds(display_, 1, &spec, &count, &ids) != Success) return;
        for (long i = 0; i < count && !pid; ++i) {
            const pid_t found = XResGetClientPid(&ids[i]);
            if (found > 0) pid = static_cast<std::int32_t>(found);
        }
        XResClientIdsDestroy(count, ids);
    });
    return pid;
}

bool X11Connection::windowExists(XID window) const {
    if (!display_ || window == 0) return false;
    XWindowAttributes attributes;
    Status status = 0;
    const int error = trapped([&] { status = XGetWindowAttributes(display_, window, &attributes); });
    return error == 0 && status != 0;
}

void X11Connection::sendRootMessage(XID window, const char* type, const std::vector<long>& data) const {
    if (!display_) return;
    std::lock_guard lock(mutex_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(type);
    event.xclient.format = 32;
    for (std::size_t i = 0; i < data.size() && i < 5; ++i) event.xclient.data.l[i] = data[i];
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

}  // namespace quillet
