/*
 * Counts the users of raw keys and of raw button presses, turns the two counts into one event mask
 * on the root window, and decodes the xcb events that come of it. The first subscription looks the
 * extension up and so sets the opcode. Until that has succeeded the decoders turn every event
 * away, so a filter may call them at any time. They read nothing but the event and the opcode and
 * keep no state between events.
 */
#include "platform/x11/X11RawKeyEvents.h"

#include <cstddef>
#include <cstring>

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XI2proto.h>
#include <X11/extensions/XInput2.h>
#include <xcb/xcb.h>

#include "logging/PieLog.h"

namespace quillet {

namespace {

// Null before the QGuiApplication exists and when Qt runs on another platform than X11. The
// display stays Qt's own: it is not to be closed here.
Display* qtDisplay() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->display() : nullptr;
}

}  // namespace

X11RawKeyEvents& X11RawKeyEvents::shared() {
    static X11RawKeyEvents instance;
    return instance;
}

bool X11RawKeyEvents::lookUpExtension(Display* display) {
    // A failure is remembered too: later calls return false without asking the server or warning
    // again.
    if (lookedUp_) return opcode_ >= 0;
    lookedUp_ = true;
    // Raw events reach a client during another client's grab only from
    // version 2.1 on.
    int event = 0, error = 0, major = 2, minor = 2;
    if (!XQueryExtension(display, "XInputExtension", &opcode_, &event, &error) ||
        XIQueryVersion(display, &major, &minor) != Success || (major == 2 && minor < 1)) {
        // XQueryExtension may have stored an opcode before the version fell short. Back at -1, it
        // keeps the decoders and later subscriptions refusing.
        opcode_ = -1;
        qCWarning(PieLog::hotkey(), "XInput2 is missing: keys are seen only through grabs");
    }
    return opcode_ >= 0;
}

bool X11RawKeyEvents::subscribe() { return join(subscribers_); }

void X11RawKeyEvents::unsubscribe() { leave(subscribers_); }

bool X11RawKeyEvents::subscribeButtonPresses() { return join(buttonSubscribers_); }

void X11RawKeyEvents::unsubscribeButtonPresses() { leave(buttonSubscribers_); }

bool X11RawKeyEvents::join(int& subscribers) {
    Display* display = qtDisplay();
    if (!display || !lookUpExtension(display)) return false;
    // The count rises before select() reads it, so going from 0 to 1 puts the bits in; from 1 to 2
    // nothing is sent.
    if (subscribers++ == 0) select(display);
    return true;
}

void X11RawKeyEvents::leave(int& subscribers) {
    // A surplus call at 0 changes nothing, and only the step from 1 to 0 selects anew. A
    // subscription that returned false was not counted: paired with a leave, it would take away
    // another user's count.
    if (subscribers == 0 || --subscribers > 0) return;
    if (Display* display = qtDisplay()) select(display);
}

void X11RawKeyEvents::select(Display* display) {
    // A selection replaces the connection's last one on the window, so it
    // always holds everything still wanted.
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (subscribers_ > 0) {
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
    }
    if (buttonSubscribers_ > 0) XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    // Xlib only buffers the request; without the flush it could lie there until something else is
    // sent.
    XFlush(display);
}

std::optional<X11RawKeyEvents::Event> X11RawKeyEvents::parse(const void* xcbEvent) const {
    const auto* generic = static_cast<const xcb_ge_generic_event_t*>(xcbEvent);
    // The top bit marks an event sent by a client, so it is masked off. Extensions share the
    // generic event type, hence the opcode test before event_type means anything.
    if (opcode_ < 0 || (generic->response_type & 0x7F) != XCB_GE_GENERIC || generic->extension != opcode_)
        return std::nullopt;
    if (generic->event_type != XI_RawKeyPress && generic->event_type != XI_RawKeyRelease) return std::nullopt;
    // The fields read all lie in the event's first 32 bytes, where xcb keeps
    // the wire layout.
    const auto* raw = static_cast<const xXIRawEvent*>(xcbEvent);
    return Event{generic->event_type == XI_RawKeyPress, static_cast<int>(raw->detail), raw->time};
}

std::optional<X11RawKeyEvents::GrabbedKey> X11RawKeyEvents::parseGrabbedKey(const void* xcbEvent) const {
    const auto* generic = static_cast<const xcb_ge_generic_event_t*>(xcbEvent);
    if (opcode_ < 0 || (generic->response_type & 0x7F) != XCB_GE_GENERIC || generic->extension != opcode_)
        return std::nullopt;
    if (generic->event_type != XI_KeyPress && generic->event_type != XI_KeyRelease) return std::nullopt;
    const auto* wire = static_cast<const unsigned char*>(xcbEvent);
    // Past the first 32 bytes xcb has put the full sequence number into the
    // wire layout: every field there lies 4 bytes further on.
    const auto field = [wire](std::size_t offset) { return wire + (offset < 32 ? offset : offset + 4); };
    const auto read = [&](std::size_t offset, auto value) {
        // Copied bytewise, as the shifted fields fit no struct; the argument `value` only gives
        // the type.
        std::memcpy(&value, field(offset), sizeof value);
        return value;
    };
    GrabbedKey grabbed;
    grabbed.key.press = generic->event_type == XI_KeyPress;
    grabbed.key.xKeycode = static_cast<int>(read(offsetof(xXIDeviceEvent, detail), std::uint32_t{}));
    grabbed.key.time = read(offsetof(xXIDeviceEvent, time), std::uint32_t{});
    grabbed.modifiers = read(offsetof(xXIDeviceEvent, mods) + offsetof(xXIModifierInfo, effective_mods), std::uint32_t{});
    // Fixed point, 16 bits of fraction.
    grabbed.rootX = read(offsetof(xXIDeviceEvent, root_x), std::int32_t{}) >> 16;
    // The shift rounds down: 100.5 gives 100, and -0.5 gives -1.
    grabbed.rootY = read(offsetof(xXIDeviceEvent, root_y), std::int32_t{}) >> 16;
    return grabbed;
}

bool X11RawKeyEvents::isButtonPress(const void* xcbEvent) const {
    const auto* generic = static_cast<const xcb_ge_generic_event_t*>(xcbEvent);
    if (opcode_ < 0 || (generic->response_type & 0x7F) != XCB_GE_GENERIC || generic->extension != opcode_ ||
        generic->event_type != XI_RawButtonPress)
        return false;
    // Buttons 4 to 7 are the wheel's turns, a scroll rather than a click.
    const auto button = static_cast<const xXIRawEvent*>(xcbEvent)->detail;
    // So 1 to 3 and 8 upwards count as clicks, while 5 does not.
    return button < 4 || button > 7;
}

}  // namespace quillet
