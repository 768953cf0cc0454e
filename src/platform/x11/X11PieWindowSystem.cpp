#include "platform/x11/X11PieWindowSystem.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "models/VirtualKeyCodes.h"
#include "platform/x11/X11KeyGrabs.h"
#include "platform/x11/X11RawKeyEvents.h"
#include "platform/x11/X11Ungrabs.h"
#include "logging/PieLog.h"

namespace quillet {

namespace {

// The window manager maps the pie a moment after it is shown, and the
// trigger's own grab may still be active: a refused grab is retried for up to
// half a second.
constexpr double grabRetryInterval = 0.01;
constexpr int grabAttempts = 50;

QString lookUpText(Display* display, unsigned keycode, unsigned state) {
    XKeyEvent key{};
    key.type = KeyPress;
    key.display = display;
    key.keycode = keycode;
    key.state = state;
    char buffer[32];
    KeySym symbol = NoSymbol;
    const int length = XLookupString(&key, buffer, sizeof buffer, &symbol, nullptr);
    return QString::fromLatin1(buffer, length);
}

// The keys the server has down now.
std::set<unsigned> keysDownOnTheServer(Display* dpy) {
    std::set<unsigned> down;
    if (!dpy) return down;
    char keys[32] = {};
    XQueryKeymap(dpy, keys);
    for (unsigned code = 0; code < 256; ++code)
        if (keys[code / 8] & (1 << (code % 8))) down.insert(code);
    return down;
}

// The core modifier bits each modifier key sets.
std::map<unsigned, unsigned> modifierKeysOnTheServer(Display* dpy) {
    std::map<unsigned, unsigned> modifierKeys;
    XModifierKeymap* map = dpy ? XGetModifierMapping(dpy) : nullptr;
    if (!map) return modifierKeys;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            const KeyCode code = map->modifiermap[modifier * map->max_keypermod + k];
            if (code != 0) modifierKeys[code] |= 1u << modifier;
        }
    }
    XFreeModifiermap(map);
    return modifierKeys;
}

std::uint64_t modifierFlagsOf(const std::set<unsigned>& down, const std::map<unsigned, unsigned>& modifierKeys) {
    unsigned state = 0;
    for (const auto& [code, bits] : modifierKeys)
        if (down.contains(code)) state |= bits;
    return X11KeyGrabs::eventFlagsOf(state);
}

// Holds whose key monitor is still worth knowing: their keys may still wait
// on the main queue.
constexpr std::uint64_t rememberedHolds = 16;

}  // namespace

X11PieWindowSystem::X11PieWindowSystem(std::shared_ptr<Scheduler> scheduler) : scheduler_(std::move(scheduler)) {}

X11PieWindowSystem::~X11PieWindowSystem() {
    *alive_ = false;
    std::vector<MonitorToken> tokens;
    for (const auto& [token, monitor] : keyMonitors_) tokens.push_back(token);
    for (const auto& [token, handler] : modifierMonitors_) tokens.push_back(token);
    for (MonitorToken token : tokens) removeMonitor(token);
    if (keyboard_ != Keyboard::free) letGoOfKeyboard();
    if (filterInstalled_ && qApp) qApp->removeNativeEventFilter(this);
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (noteWindow_ != 0 && x11 && x11->connection()) {
        xcb_destroy_window(x11->connection(), noteWindow_);
        xcb_flush(x11->connection());
    }
}

Display* X11PieWindowSystem::display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

void X11PieWindowSystem::ensureEventFilter() {
    if (filterInstalled_) return;
    qApp->installNativeEventFilter(this);
    filterInstalled_ = true;
}

std::optional<PieWindowSystem::MonitorToken> X11PieWindowSystem::addKeyMonitor(std::uint64_t window,
                                                                               KeyHandler handler) {
    Display* dpy = display();
    if (!dpy || window == 0) return std::nullopt;
    ensureEventFilter();
    // Without this X sends a release before every repeated press, and a held
    // key would look like a stream of new presses. It holds for the
    // connection's life, and asking costs a round trip to the server.
    if (!detectableAutoRepeat_) detectableAutoRepeat_ = XkbSetDetectableAutoRepeat(dpy, True, nullptr);
    const MonitorToken token = nextToken_++;
    keyMonitors_[token] = {window, std::move(handler), {}};
    pieWindows_.insert(window);
    if (keyboard_ == Keyboard::held) takeHold(token);
    else tryGrab(token, grabAttempts);
    return token;
}

void X11PieWindowSystem::tryGrab(MonitorToken token, int attemptsLeft) {
    auto found = keyMonitors_.find(token);
    Display* dpy = display();
    if (found == keyMonitors_.end() || !dpy) return;
    KeyMonitor& monitor = found->second;
    // Keys already down (the trigger's, typically) only repeat from here on.
    // Read before the grab: a key pressed after it comes here as a press.
    std::optional<std::set<unsigned>> before;
    if (keyboard_ == Keyboard::free) {
        if (modifierKeys_.empty()) modifierKeys_ = modifierKeysOnTheServer(dpy);
        before = keysDownOnTheServer(dpy);
    }
    // Taken from a hold, the grab lets the keys the server kept come here.
    const int status = XGrabKeyboard(dpy, static_cast<Window>(monitor.window), False, GrabModeAsync, GrabModeAsync,
                                     CurrentTime);
    XFlush(dpy);
    if (status == GrabSuccess) {
        if (before) {
            // A modifier let go between the look and the grab went to the
            // window in front, and no key event here will tell it: the
            // modifiers are those the server holds once the grab is in place.
            pressedKeycodes_ = std::move(*before);
            startSession(modifierFlagsOf(keysDownOnTheServer(dpy), modifierKeys_));
        }
        keyboard_ = Keyboard::monitor;
        grabOwner_ = token;
        return;
    }
    if (attemptsLeft <= 1) {
        qCWarning(PieLog::ui(), "Could not take the keyboard for the pie (X status %d)", status);
        if (keyboard_ == Keyboard::held && !holdPending_) letGoOfKeyboard();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    monitor.retry = scheduler_->postAfter(grabRetryInterval, [this, alive, token, attemptsLeft] {
        if (alive.lock() && *alive.lock()) tryGrab(token, attemptsLeft - 1);
    });
}

bool X11PieWindowSystem::holdKeysForTrigger(std::int64_t keyCode, std::uint64_t modifierFlags) {
    Display* dpy = display();
    if (!dpy) return false;
    ensureEventFilter();
    if (keyboard_ != Keyboard::held) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection) return false;
        // The trigger's own passive grab, or the open pie's, becomes one that
        // freezes the keyboard: the server keeps what is typed from here on.
        // The trigger's grab is this client's, so nothing can refuse this
        // one, and the pie's first frame need not wait for the answer.
        xcb_discard_reply(connection, xcb_grab_keyboard(connection, 0, static_cast<xcb_window_t>(DefaultRootWindow(dpy)),
                                                        XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC)
                                          .sequence);
        xcb_flush(connection);
        // Keys down before the trigger went up to whoever had them then; the
        // modifiers held are the trigger's.
        if (keyboard_ == Keyboard::free) {
            pressedKeycodes_.clear();
            startSession(modifierFlags);
        }
        keyboard_ = Keyboard::held;
    }
    // A grab tried meanwhile would let the keyboard go on before the trigger's turn.
    for (auto& [token, monitor] : keyMonitors_) monitor.retry.cancel();
    if (const auto xKeycode = VirtualKeyCodes::toXKeycode(keyCode)) pressedKeycodes_.insert(*xKeycode);
    const std::uint64_t hold = ++hold_;
    holdPending_ = true;
    std::erase_if(holdTakers_, [hold](const auto& taken) { return taken.first + rememberedHolds < hold; });
    // Queued after what the trigger's listeners queued, and again after what
    // that queued: a trigger may be reported on one turn of the main queue
    // (the keyboard tap's are) and routed to its pie on the next.
    std::weak_ptr<bool> alive = alive_;
    scheduler_->post([this, alive, hold] {
        if (auto live = alive.lock(); !live || !*live) return;
        scheduler_->post([this, alive, hold] {
            if (auto live = alive.lock(); live && *live) endHold(hold);
        });
    });
    return true;
}

void X11PieWindowSystem::endHold(std::uint64_t hold) {
    if (hold != hold_ || !holdPending_) return;
    holdPending_ = false;
    if (keyMonitors_.empty()) letGoOfKeyboard();
    else takeHold(keyMonitors_.rbegin()->first);
}

void X11PieWindowSystem::takeHold(MonitorToken token) {
    holdPending_ = false;
    holdTakers_[hold_] = token;
    tryGrab(token, grabAttempts);
}

void X11PieWindowSystem::letGoOfKeyboard() {
    for (auto& [token, monitor] : keyMonitors_) monitor.retry.cancel();
    // Whatever comes next may be a key made for the window in front (a
    // keystroke item) or another program taking the keyboard: the grab
    // must have ended by then.
    X11Ungrabs::keyboard();
    keyboard_ = Keyboard::free;
    grabOwner_ = 0;
    holdPending_ = false;
    orderedModifiers_.reset();
}

// A trigger may be on its way under the pie's grab while the pie closes: the
// server sent it, this program has not read it yet. Let go at once, and what
// is typed after it would reach the window in front before the trigger's
// hold is taken. The keyboard is frozen instead until every event sent before
// has been read.
void X11PieWindowSystem::releaseKeyboard() {
    Display* dpy = display();
    if (keyboard_ == Keyboard::free || !dpy) return;
    if (keyboard_ == Keyboard::monitor &&
        XGrabKeyboard(dpy, DefaultRootWindow(dpy), False, GrabModeAsync, GrabModeSync, CurrentTime) != GrabSuccess) {
        letGoOfKeyboard();
        return;
    }
    for (auto& [token, monitor] : keyMonitors_) monitor.retry.cancel();
    keyboard_ = Keyboard::held;
    holdPending_ = false;
    const std::uint64_t hold = ++hold_;
    if (!askForDrainNote(hold)) letGoOfKeyboard();
}

bool X11PieWindowSystem::askForDrainNote(std::uint64_t hold) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    Display* dpy = display();
    if (!connection || !dpy) return false;
    if (noteWindow_ == 0) {
        static constexpr char name[] = "_QUILLET_PIE_KEYS_READ";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (!atom) return false;
        noteType_ = atom->atom;
        std::free(atom);
        noteWindow_ = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, noteWindow_,
                          static_cast<xcb_window_t>(DefaultRootWindow(dpy)), -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    // Sent to a window of this client with no event mask, it comes back to
    // this client alone.
    xcb_client_message_event_t note{};
    note.response_type = XCB_CLIENT_MESSAGE;
    note.format = 32;
    note.window = noteWindow_;
    note.type = noteType_;
    note.data.data32[0] = static_cast<std::uint32_t>(hold);
    xcb_send_event(connection, 0, noteWindow_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&note));
    xcb_flush(connection);
    return true;
}

void X11PieWindowSystem::startSession(std::uint64_t modifierFlags) {
    ++session_;
    orderedModifiers_ = modifierFlags;
    // Read at the first hold and after the keyboard's mapping changed.
    if (modifierKeys_.empty()) modifierKeys_ = modifierKeysOnTheServer(display());
}

std::optional<PieWindowSystem::MonitorToken> X11PieWindowSystem::addModifierMonitor(ModifierHandler handler) {
    Display* dpy = display();
    if (!dpy) return std::nullopt;
    ensureEventFilter();
    if (modifierMonitors_.empty()) subscribedRawKeys_ = X11RawKeyEvents::shared().subscribe();
    const MonitorToken token = nextToken_++;
    modifierMonitors_[token] = std::move(handler);
    return token;
}

void X11PieWindowSystem::removeMonitor(MonitorToken token) {
    if (auto found = keyMonitors_.find(token); found != keyMonitors_.end()) {
        found->second.retry.cancel();
        keyMonitors_.erase(found);
        const auto taker = holdTakers_.find(hold_);
        const bool tookHold = keyboard_ == Keyboard::held && !holdPending_ && taker != holdTakers_.end() &&
                              taker->second == token;
        // A hold whose trigger's turn is still to come waits for it.
        if (tookHold || (keyboard_ == Keyboard::monitor && grabOwner_ == token)) releaseKeyboard();
        return;
    }
    if (modifierMonitors_.erase(token) > 0) {
        if (modifierMonitors_.empty() && subscribedRawKeys_) {
            X11RawKeyEvents::shared().unsubscribe();
            subscribedRawKeys_ = false;
        }
        return;
    }
    screenObservers_.erase(token);
}

std::uint64_t X11PieWindowSystem::currentModifierFlags() const {
    if (keyboard_ != Keyboard::free && orderedModifiers_) return *orderedModifiers_;
    Display* dpy = display();
    return modifierFlagsOf(keysDownOnTheServer(dpy),
                           modifierKeys_.empty() ? modifierKeysOnTheServer(dpy) : modifierKeys_);
}

std::optional<PieWindowSystem::MonitorToken> X11PieWindowSystem::addScreenChangeObserver(
    std::function<void()> onChange) {
    if (!qGuiApp) return std::nullopt;
    auto context = std::make_unique<QObject>();
    QObject* owner = context.get();
    auto watchScreen = [owner, onChange](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, owner, onChange);
        QObject::connect(screen, &QScreen::availableGeometryChanged, owner, onChange);
    };
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, owner, [watchScreen, onChange](QScreen* screen) {
        watchScreen(screen);
        onChange();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, owner, onChange);
    const MonitorToken token = nextToken_++;
    screenObservers_[token] = std::move(context);
    return token;
}

// The answer is kept and followed through the compositor's selection: asking
// the server at every opening would hold the pie's first frame back by a
// round trip. Without the XFixes extension it is asked each time.
bool X11PieWindowSystem::isCompositing() const {
    if (compositing_) return *compositing_;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    Display* dpy = display();
    if (!dpy) return false;
    if (compositorSelection_ == 0) {
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(dpy));
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.constData()),
            nullptr);
        if (!atom) return false;
        compositorSelection_ = atom->atom;
        std::free(atom);
        const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
        if (xfixes && xfixes->present) {
            xcb_xfixes_query_version_reply_t* version = xcb_xfixes_query_version_reply(
                connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
                nullptr);
            if (version && version->major_version >= 1) {
                xfixesFirstEvent_ = xfixes->first_event;
                xcb_xfixes_select_selection_input(connection, static_cast<xcb_window_t>(DefaultRootWindow(dpy)),
                                                  compositorSelection_,
                                                  XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                                      XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                                      XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
                const_cast<X11PieWindowSystem*>(this)->ensureEventFilter();
            }
            std::free(version);
        }
    }
    // Asked after the watch is in place, so that no change falls between the two.
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, compositorSelection_), nullptr);
    const bool compositing = owner && owner->owner != XCB_NONE;
    std::free(owner);
    if (xfixesFirstEvent_ != 0) compositing_ = compositing;
    return compositing;
}

// The frame becomes the window's background: the server paints a window's
// background as it maps it, so the frame is on screen with the map itself,
// before any expose reaches this program and it paints. Mapping here rather
// than in the toolkit's show, which does more and waits for the server,
// gets it there sooner; the toolkit's map of a mapped window changes nothing.
void X11PieWindowSystem::showFirstFrame(std::uint64_t window, const QImage& frame) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || window == 0 || frame.isNull()) return;
    const auto target = static_cast<xcb_window_t>(window);
    // The window keeps its background from one map to the next.
    if (window != framedWindow_ || frame.cacheKey() != frameKey_) {
        if (!setBackground(connection, target, frame)) return;
        framedWindow_ = window;
        frameKey_ = frame.cacheKey();
    }
    xcb_map_window(connection, target);
    xcb_flush(connection);
}

// KWin blurs what lies behind the rectangles of this property; other
// compositors ignore it (picom blurs translucent windows by its own rules).
std::uint32_t X11PieWindowSystem::blurAtom(xcb_connection_t* connection) const {
    if (blurAtom_ != 0) return blurAtom_;
    static constexpr char name[] = "_KDE_NET_WM_BLUR_BEHIND_REGION";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!reply) return 0;
    blurAtom_ = reply->atom;
    std::free(reply);
    return blurAtom_;
}

// KWin's blur announces itself with a property of that name on the root
// window, there while the blur is on. The answer is kept and followed
// through the root's property changes, as the compositor's is.
bool X11PieWindowSystem::blursBehind() const {
    if (!isCompositing()) return false;
    if (blurring_) return *blurring_;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    Display* dpy = display();
    if (!connection || !dpy) return false;
    const std::uint32_t atom = blurAtom(connection);
    if (atom == 0) return false;
    const auto root = static_cast<xcb_window_t>(DefaultRootWindow(dpy));
    if (watchedRoot_ != root) {
        // The toolkit watches the root's properties already; should it not,
        // the watch is added to its own, not put in their place.
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr);
        if (!attributes) return false;
        const std::uint32_t mask = attributes->your_event_mask;
        std::free(attributes);
        if (!(mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
            const std::uint32_t watched = mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &watched);
        }
        const_cast<X11PieWindowSystem*>(this)->ensureEventFilter();
        watchedRoot_ = root;
    }
    // Asked after the watch is in place, so that no change falls between the two.
    xcb_get_property_reply_t* property =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, atom, XCB_ATOM_ANY, 0, 0), nullptr);
    const bool blurring = property && property->type != XCB_NONE;
    std::free(property);
    blurring_ = blurring;
    return blurring;
}

// The window keeps the region from one opening to the next, so it is sent
// only when the ring has moved within the window.
void X11PieWindowSystem::setBlurBehind(std::uint64_t window, const QRegion& region) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || window == 0 || (window == blurredWindow_ && region == blurredRegion_)) return;
    if (blurAtom(connection) == 0) return;
    std::vector<std::uint32_t> rectangles;
    for (const QRect& r : region) {
        rectangles.insert(rectangles.end(), {static_cast<std::uint32_t>(r.x()), static_cast<std::uint32_t>(r.y()),
                                             static_cast<std::uint32_t>(r.width()),
                                             static_cast<std::uint32_t>(r.height())});
    }
    // An empty value would mean the whole window.
    if (rectangles.empty())
        xcb_delete_property(connection, static_cast<xcb_window_t>(window), blurAtom_);
    else
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), blurAtom_,
                            XCB_ATOM_CARDINAL, 32, static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
    blurredWindow_ = window;
    blurredRegion_ = region;
}

bool X11PieWindowSystem::setBackground(xcb_connection_t* connection, std::uint32_t target, const QImage& frame) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    const bool translucent = frame.hasAlphaChannel();
    const QImage image =
        frame.convertToFormat(translucent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const std::uint8_t depth = translucent ? 32 : screen->root_depth;
    // The image's memory is the server's pixel layout only for 32-bit pixels
    // stored least significant byte first.
    bool fourBytePixels = false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == depth) fourBytePixels = format.data->bits_per_pixel == 32;
    if (!fourBytePixels || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;

    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, depth, pixmap, target, static_cast<std::uint16_t>(image.width()),
                      static_cast<std::uint16_t>(image.height()));
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    const auto rowBytes = static_cast<std::uint32_t>(image.bytesPerLine());
    constexpr std::uint32_t requestHeader = 24;
    const std::uint32_t maximum = xcb_get_maximum_request_length(connection) * 4;
    const int rowsPerRequest = std::max(1, static_cast<int>((maximum - requestHeader) / rowBytes));
    for (int top = 0; top < image.height(); top += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, image.height() - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, static_cast<std::uint16_t>(image.width()),
                      static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(top), 0, depth,
                      rowBytes * static_cast<std::uint32_t>(rows), image.constScanLine(top));
    }
    xcb_free_gc(connection, gc);
    // The window keeps the pixmap for as long as it is its background.
    xcb_change_window_attributes(connection, target, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_free_pixmap(connection, pixmap);
    return true;
}

bool X11PieWindowSystem::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & ~0x80;
    if (xfixesFirstEvent_ != 0 && type == xfixesFirstEvent_ + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
        if (notify->selection == compositorSelection_)
            compositing_ = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                           notify->owner != XCB_NONE;
        return false;
    }
    if (type == XCB_MAPPING_NOTIFY) {
        modifierKeys_.clear();
        return false;
    }
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (watchedRoot_ != 0 && notify->window == watchedRoot_ && notify->atom == blurAtom_)
            blurring_ = notify->state == XCB_PROPERTY_NEW_VALUE;
        return false;
    }
    if (type == XCB_CLIENT_MESSAGE && noteWindow_ != 0) {
        const auto* note = static_cast<const xcb_client_message_event_t*>(message);
        if (note->window != noteWindow_ || note->type != noteType_) return false;
        // Every key sent before the pie closed has been read, and no trigger
        // among them took the keyboard.
        const std::uint64_t hold = note->data.data32[0];
        if (keyboard_ == Keyboard::held && !holdPending_ && static_cast<std::uint32_t>(hold_) == hold &&
            !holdTakers_.contains(hold_))
            letGoOfKeyboard();
        return true;
    }
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        // Under this client's grab every key comes here, to the pie's window,
        // or to the root window when it came in the moment before a hold.
        // Passed on: the trigger's own key handling must still see its key go
        // up and come down again while the pie holds the keyboard.
        if (keyboard_ != Keyboard::free && (key->event == key->root || pieWindows_.contains(key->event)))
            handleCoreKey(message, type == XCB_KEY_PRESS);
        else if (!modifierMonitors_.empty())
            postModifierChange();
        return false;
    }
    // While the keyboard is held here its own keys say when the modifiers
    // change, in order with the others.
    if (keyboard_ == Keyboard::free && !modifierMonitors_.empty() && X11RawKeyEvents::shared().parse(message))
        postModifierChange();
    return false;
}

// A raw event only says that some key moved; what is held comes from the
// server's keymap, read when the posted task runs.
void X11PieWindowSystem::postModifierChange() {
    std::weak_ptr<bool> alive = alive_;
    scheduler_->post([this, alive] {
        auto live = alive.lock();
        if (!live || !*live || modifierMonitors_.empty()) return;
        tellModifierMonitors(currentModifierFlags());
    });
}

void X11PieWindowSystem::tellModifierMonitors(std::uint64_t flags) {
    std::vector<MonitorToken> tokens;
    for (const auto& [token, handler] : modifierMonitors_) tokens.push_back(token);
    for (MonitorToken token : tokens) {
        auto found = modifierMonitors_.find(token);
        if (found == modifierMonitors_.end()) continue;
        ModifierHandler handler = found->second;
        handler(flags);
    }
}

unsigned X11PieWindowSystem::stateIgnoringModifiers(unsigned coreState) {
    // XKB keeps the active layout's group in bits 13 and 14 of a core state.
    constexpr unsigned groupBits = 0x6000;
    return coreState & (ShiftMask | LockMask | groupBits);
}

// A key event's state is the modifiers before it: a modifier key changes
// them itself.
std::uint64_t X11PieWindowSystem::modifierFlagsAfter(unsigned keycode, unsigned coreState, bool press) const {
    unsigned after = coreState;
    if (const auto bits = modifierKeys_.find(keycode); bits != modifierKeys_.end())
        after = press ? (after | bits->second) : (after & ~bits->second);
    return X11KeyGrabs::eventFlagsOf(after);
}

void X11PieWindowSystem::handleCoreKey(const void* message, bool press) {
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    Display* dpy = display();
    HeldKey held;
    PieKeyEvent& event = held.event;
    event.type = press ? PieKeyEvent::Type::keyDown : PieKeyEvent::Type::keyUp;
    event.keyCode = VirtualKeyCodes::fromXKeycode(key->detail).value_or(-1);
    event.modifierFlags = X11KeyGrabs::eventFlagsOf(key->state);
    if (dpy) {
        event.characters = lookUpText(dpy, key->detail, key->state);
        event.charactersIgnoringModifiers = lookUpText(dpy, key->detail, stateIgnoringModifiers(key->state));
    }
    // X11 repeats a held key as further presses; only the first one counts.
    if (press) event.isRepeat = !pressedKeycodes_.insert(key->detail).second;
    else pressedKeycodes_.erase(key->detail);
    if (keyboard_ == Keyboard::held) held.hold = hold_;
    else held.monitor = grabOwner_;
    held.modifierFlags = modifierFlagsAfter(key->detail, key->state, press);
    held.session = session_;

    std::weak_ptr<bool> alive = alive_;
    scheduler_->post([this, alive, held] {
        auto live = alive.lock();
        if (live && *live) deliver(held);
    });
}

void X11PieWindowSystem::deliver(const HeldKey& key) {
    std::optional<MonitorToken> target = key.monitor;
    if (!target)
        if (const auto taker = holdTakers_.find(key.hold); taker != holdTakers_.end()) target = taker->second;
    if (target) {
        if (const auto found = keyMonitors_.find(*target); found != keyMonitors_.end()) {
            KeyHandler handler = found->second.handler;
            handler(key.event);
        }
    }
    // The handler may have let the keyboard go: the keys of that grab no
    // longer say what is held.
    if (key.session != session_ || !orderedModifiers_ || *orderedModifiers_ == key.modifierFlags) return;
    orderedModifiers_ = key.modifierFlags;
    tellModifierMonitors(key.modifierFlags);
}

}  // namespace quillet
