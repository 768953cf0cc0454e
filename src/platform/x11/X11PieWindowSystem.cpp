#include "platform/x11/X11PieWindowSystem.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "platform/x11/X11RawKeyEvents.h"
#include "logging/PieLog.h"

namespace quillet {

X11PieWindowSystem::X11PieWindowSystem(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<X11FreezeWatch> freezes)
    : scheduler_(scheduler),
      hold_(scheduler, std::move(freezes),
            {[this](X11KeyboardHold::Taker taker, const PieKeyEvent& event) {
                 if (const auto found = keyMonitors_.find(taker); found != keyMonitors_.end()) {
                     KeyHandler handler = found->second.handler;
                     handler(event);
                 }
             },
             [this](std::uint64_t flags) { tellModifierMonitors(flags); },
             [this](X11KeyboardHold::Taker taker) {
                 if (const auto found = keyMonitors_.find(taker); found != keyMonitors_.end() && found->second.onLost) {
                     std::function<void()> onLost = found->second.onLost;
                     onLost();
                 }
             }}) {}

X11PieWindowSystem::~X11PieWindowSystem() {
    *alive_ = false;
    std::vector<MonitorToken> tokens;
    for (const auto& [token, monitor] : keyMonitors_) tokens.push_back(token);
    for (const auto& [token, handler] : modifierMonitors_) tokens.push_back(token);
    for (MonitorToken token : tokens) removeMonitor(token);
    if (filterInstalled_ && qApp) qApp->removeNativeEventFilter(this);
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
                                                                               KeyHandler handler,
                                                                               std::function<void()> onLost) {
    if (!display() || window == 0) return std::nullopt;
    ensureEventFilter();
    const MonitorToken token = nextToken_++;
    keyMonitors_[token] = {std::move(handler), std::move(onLost)};
    hold_.addTaker(token, window);
    return token;
}

bool X11PieWindowSystem::holdKeysForTrigger(std::int64_t keyCode, std::uint64_t modifierFlags) {
    if (!display()) return false;
    ensureEventFilter();
    return hold_.holdForTrigger(keyCode, modifierFlags);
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
    if (keyMonitors_.erase(token) > 0) {
        hold_.removeTaker(token);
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

std::uint64_t X11PieWindowSystem::currentModifierFlags() const { return hold_.currentModifierFlags(); }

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
    // Whatever comes first once a stopped main thread runs again: the
    // keyboard let go of meanwhile is known before any of it is acted on.
    hold_.catchUpWithFreezeWatch();
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & ~0x80;
    if (xfixesFirstEvent_ != 0 && type == xfixesFirstEvent_ + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
        if (notify->selection == compositorSelection_)
            compositing_ = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                           notify->owner != XCB_NONE;
        return false;
    }
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (watchedRoot_ != 0 && notify->window == watchedRoot_ && notify->atom == blurAtom_)
            blurring_ = notify->state == XCB_PROPERTY_NEW_VALUE;
        return false;
    }
    const X11KeyboardHold::Read read = hold_.read(message);
    if (read == X11KeyboardHold::Read::consumed) return true;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
        // Passed on: the trigger's own key handling must still see its key go
        // up and come down again while the pie holds the keyboard.
        if (read != X11KeyboardHold::Read::key && !modifierMonitors_.empty()) postModifierChange();
        return false;
    }
    // While the keyboard is held here its own keys say when the modifiers
    // change, in order with the others.
    if (hold_.isFree() && !modifierMonitors_.empty() && X11RawKeyEvents::shared().parse(message))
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

}  // namespace quillet
