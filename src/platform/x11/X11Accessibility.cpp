#include "platform/x11/X11Accessibility.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

#include <QCoreApplication>
#include <QFile>
#include <QRect>
#include <QThread>

#include "platform/WindowSizeHints.h"
#include "platform/x11/AccessibilitySwitchNotices.h"
#include "platform/x11/AtspiKeyBinding.h"
#include "platform/x11/HelperProcess.h"
#include "platform/x11/X11Connection.h"

// Xlib defines names (Bool, Status, None, KeyPress...) that clash with Qt: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quillet {

struct X11Accessibility::Node {
    Kind kind = Kind::application;
    std::int32_t pid = 0;
    unsigned long window = 0;
    AtspiRef object;
    double timeout = 0;
};

namespace {

using A = Accessibility::Attribute;
using Elements = std::vector<AccessibilityElement>;

// Requests the window manager carries out for a tool acting for the user.
constexpr long pagerSource = 2;
constexpr long northWestGravity = 1;
constexpr long stateRemove = 0, stateAdd = 1;

// How long a window may take to change its state: the window manager carries
// the request out in its own time, and a window that draws its own title bar
// then redraws its borders for the new state.
constexpr auto statePatience = std::chrono::milliseconds(1500);
// Window managers change a state in steps: openbox publishes the state first,
// then moves the window, sizes it and gives it its borders, some milliseconds
// apart; kwin fits a window drawing its own title bar to its new invisible
// borders up to some 50 ms after it draws them. Once the frame has stood
// still this long, the change is over.
constexpr auto frameSettling = std::chrono::milliseconds(100);

struct Extents {
    long left = 0, right = 0, top = 0, bottom = 0;
};

Extents extentsOf(const std::vector<unsigned long>& values) {
    if (values.size() < 4) return {};
    return {long(values[0]), long(values[1]), long(values[2]), long(values[3])};
}

// What the user sees of a window beyond its client area, on each side: the
// window manager's decoration (_NET_FRAME_EXTENTS), less the invisible
// borders that a window drawing its own title bar keeps inside its client
// area for shadows and resizing (_GTK_FRAME_EXTENTS). Negative for such a
// window: what shows lies inside the client area.
struct Borders {
    Extents frame, invisible;

    long left() const { return frame.left - invisible.left; }
    long right() const { return frame.right - invisible.right; }
    long top() const { return frame.top - invisible.top; }
    long bottom() const { return frame.bottom - invisible.bottom; }
    QSizeF around() const { return QSizeF(left() + right(), top() + bottom()); }
};

Borders bordersOf(const X11Connection& x11, unsigned long window) {
    return {extentsOf(x11.cardinals(window, "_NET_FRAME_EXTENTS")),
            extentsOf(x11.cardinals(window, "_GTK_FRAME_EXTENTS"))};
}

// The client's size when what shows of the window is `visible`.
QSizeF clientSizeIn(QSizeF visible, const Borders& b) {
    return QSizeF(std::max(1L, long(std::lround(visible.width())) - b.left() - b.right()),
                  std::max(1L, long(std::lround(visible.height())) - b.top() - b.bottom()));
}

// WM_NORMAL_HINTS, with what window managers put in for a size it leaves
// out: the base size and the least size stand in for each other.
WindowSizeHints sizeHintsOf(const X11Connection& x11, unsigned long window) {
    WindowSizeHints hints;
    x11.trapped([&] {
        XSizeHints raw{};
        long supplied = 0;
        if (!XGetWMNormalHints(x11.display(), window, &raw, &supplied)) return;
        const QSizeF base(raw.base_width, raw.base_height), least(raw.min_width, raw.min_height);
        if (raw.flags & PBaseSize) hints.base = base;
        else if (raw.flags & PMinSize) hints.base = least;
        if (raw.flags & PMinSize) hints.minimum = least;
        else if (raw.flags & PBaseSize) hints.minimum = base;
        if (raw.flags & PMaxSize) {
            if (raw.max_width > 0) hints.maximum.setWidth(raw.max_width);
            if (raw.max_height > 0) hints.maximum.setHeight(raw.max_height);
        }
        if (raw.flags & PResizeInc) hints.step = QSizeF(std::max(1, raw.width_inc), std::max(1, raw.height_inc));
    });
    return hints;
}

// The client area in root coordinates, or nothing when the window is gone.
std::optional<QRect> clientGeometry(const X11Connection& x11, unsigned long window) {
    std::optional<QRect> result;
    x11.trapped([&] {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x11.display(), window, &attributes)) return;
        int x = 0, y = 0;
        ::Window child = 0;
        if (!XTranslateCoordinates(x11.display(), window, x11.root(), 0, 0, &x, &y, &child)) return;
        result = QRect(x, y, attributes.width, attributes.height);
    });
    return result;
}

bool hasState(const X11Connection& x11, unsigned long window, const char* state) {
    auto states = x11.atoms(window, "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), x11.atom(state)) != states.end();
}

constexpr const char* fullScreenState = "_NET_WM_STATE_FULLSCREEN";
constexpr const char* maximizedStates[] = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"};

bool isMaximized(const X11Connection& x11, unsigned long window) {
    return hasState(x11, window, maximizedStates[0]) || hasState(x11, window, maximizedStates[1]);
}

// What the window itself lets a window manager do, whatever its state: its
// Motif hints' functions, and for resizing a least size short of its greatest.
bool windowLets(const X11Connection& x11, unsigned long window, Accessibility::Attribute what) {
    constexpr unsigned long functionsGiven = 1, allFunctionsBut = 1, resize = 2, move = 4;
    auto motif = x11.cardinals(window, "_MOTIF_WM_HINTS");
    if (motif.size() >= 2 && (motif[0] & functionsGiven)) {
        const unsigned long function = what == A::position ? move : resize;
        // With "all" set, the functions listed are the ones taken away.
        const bool listed = motif[1] & function;
        if ((motif[1] & allFunctionsBut) ? listed : !listed) return false;
    }
    if (what != A::size) return true;
    const WindowSizeHints hints = sizeHintsOf(x11, window);
    return hints.minimum != hints.maximum;
}

bool isMinimized(const X11Connection& x11, unsigned long window) {
    if (hasState(x11, window, "_NET_WM_STATE_HIDDEN")) return true;
    auto wmState = x11.cardinals(window, "WM_STATE");
    return !wmState.empty() && wmState.front() == IconicState;
}

QString subroleOf(const X11Connection& x11, unsigned long window) {
    auto types = x11.atoms(window, "_NET_WM_WINDOW_TYPE");
    if (types.empty()) {
        // Without a type a window is normal, unless it belongs to another one.
        bool transient = false;
        x11.trapped([&] {
            ::Window owner = 0;
            transient = XGetTransientForHint(x11.display(), window, &owner) && owner != 0;
        });
        return transient ? QStringLiteral("AXDialog") : Accessibility::standardWindowSubrole.toString();
    }
    if (types.front() == x11.atom("_NET_WM_WINDOW_TYPE_NORMAL")) return Accessibility::standardWindowSubrole.toString();
    if (types.front() == x11.atom("_NET_WM_WINDOW_TYPE_DIALOG")) return QStringLiteral("AXDialog");
    return QStringLiteral("AXFloatingWindow");
}

// The application's managed windows, topmost first.
std::vector<unsigned long> windowsOf(const X11Connection& x11, std::int32_t pid) {
    auto stacking = x11.cardinals(x11.root(), "_NET_CLIENT_LIST_STACKING");
    if (stacking.empty()) stacking = x11.cardinals(x11.root(), "_NET_CLIENT_LIST");
    std::vector<unsigned long> result;
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it)
        if (x11.processOf(*it) == pid) result.push_back(*it);
    return result;
}

}  // namespace

X11Accessibility::X11Accessibility(std::shared_ptr<X11Connection> x11, std::shared_ptr<SerialQueueFactory> queues,
                                   QStringList atspiReaderPaths)
    : x11_(std::move(x11)),
      canPress_(
          HelperProcess::isRunnable(QFile::encodeName(AtspiReader::pressKeeperFor(atspiReaderPaths)).toStdString())),
      menus_(std::move(atspiReaderPaths)),
      switchReads_(queues->make(QStringLiteral("Quillet.AccessibilitySwitch"))),
      switchNotices_(std::make_unique<AccessibilitySwitchNotices>(
          [this](std::optional<bool> announced) { menus_.switchMayHaveChanged(announced); })) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        quitWatch_ = std::make_unique<QObject>();
        QObject::connect(app, &QCoreApplication::aboutToQuit, quitWatch_.get(), [this] {
            {
                std::lock_guard lock(quitMutex_);
                hasQuit_ = true;
            }
            quitting_.notify_all();
        });
    }
}

X11Accessibility::~X11Accessibility() {
    quitWatch_.reset();
    // Its tasks read the switch through the menus, which go after it.
    switchReads_.reset();
}

template <typename F>
bool X11Accessibility::waitUntil(std::chrono::steady_clock::time_point deadline, F&& done) {
    for (;;) {
        if (done()) return true;
        std::unique_lock lock(quitMutex_);
        if (hasQuit_ || std::chrono::steady_clock::now() >= deadline) return false;
        // The window manager tells nothing this thread could wait for.
        quitting_.wait_for(lock, std::chrono::milliseconds(5), [this] { return hasQuit_; });
    }
}

X11Accessibility::Node& X11Accessibility::node(const AccessibilityElement& element) {
    return *static_cast<Node*>(const_cast<void*>(element.handle().get()));
}

AccessibilityElement X11Accessibility::element(Kind kind, std::int32_t pid, unsigned long window, AtspiRef object) {
    std::lock_guard lock(nodesMutex_);
    const auto key = std::make_tuple(int(kind), pid, window, static_cast<const void*>(object.get()));
    if (auto existing = nodes_[key].lock()) return AccessibilityElement(existing);
    std::erase_if(nodes_, [](const auto& entry) { return entry.second.expired(); });
    auto created = std::make_shared<Node>(Node{kind, pid, window, std::move(object), 0});
    nodes_[key] = created;
    return AccessibilityElement(std::static_pointer_cast<const void>(created));
}

bool X11Accessibility::canReadMenus() const {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return menus_.isEnabled();
    // The main thread takes the switch as last read or announced, and has it
    // read again on a queue of its own where that may be out of date.
    if (menus_.mayBeOutOfDate() && !switchReadPending_.exchange(true)) {
        switchReads_->async([this] {
            menus_.isEnabled();
            switchReadPending_ = false;
        });
    }
    return menus_.lastKnown();
}

bool X11Accessibility::canPressMenuCommands() const { return canPress_; }

Accessibility::MissingMenuBar X11Accessibility::whyNoMenuBar(std::int32_t pid) { return menus_.whyNoMenuBar(pid); }

AccessibilityElement X11Accessibility::applicationElement(std::int32_t pid) {
    return element(Kind::application, pid, 0, nullptr);
}

void X11Accessibility::setMessagingTimeout(const AccessibilityElement& element, double seconds) {
    if (!element.isNull()) node(element).timeout = seconds;
}

bool X11Accessibility::allows(unsigned long window, const char* action) const {
    auto allowed = x11_->atoms(window, "_NET_WM_ALLOWED_ACTIONS");
    // Window managers that do not publish the list restrict nothing we could
    // know of: an absent list allows everything.
    if (allowed.empty()) return true;
    return std::find(allowed.begin(), allowed.end(), x11_->atom(action)) != allowed.end();
}

std::optional<Accessibility::Value> X11Accessibility::applicationAttribute(const Node& n, Attribute name) {
    if (name == A::menuBar) {
        if (AtspiRef bar = menus_.menuBar(n.pid, n.timeout)) return element(Kind::menuBar, n.pid, 0, bar);
        return std::nullopt;
    }
    if (!x11_->display()) return std::nullopt;
    if (name == A::focusedWindow) {
        auto active = x11_->cardinal(x11_->root(), "_NET_ACTIVE_WINDOW");
        if (!active || *active == 0 || x11_->processOf(*active) != n.pid) return std::nullopt;
        return element(Kind::window, n.pid, *active, nullptr);
    }
    auto windows = windowsOf(*x11_, n.pid);
    if (name == A::mainWindow) {
        if (windows.empty()) return std::nullopt;
        return element(Kind::window, n.pid, windows.front(), nullptr);
    }
    if (name == A::windows) {
        Elements list;
        for (auto window : windows) list.push_back(element(Kind::window, n.pid, window, nullptr));
        return list;
    }
    return std::nullopt;
}

std::optional<Accessibility::Value> X11Accessibility::windowAttribute(const Node& n, Attribute name) {
    if (!x11_->display() || !x11_->windowExists(n.window)) return std::nullopt;
    if (n.kind == Kind::closeButton) {
        if (name == A::enabled) return allows(n.window, "_NET_WM_ACTION_CLOSE");
        return std::nullopt;
    }
    if (name == A::subrole) return subroleOf(*x11_, n.window);
    if (name == A::minimized) return isMinimized(*x11_, n.window);
    if (name == A::fullScreen) return hasState(*x11_, n.window, fullScreenState);
    if (name == A::maximized) return isMaximized(*x11_, n.window);
    if (name == A::closeButton) return element(Kind::closeButton, n.pid, n.window, nullptr);
    if (name == A::position || name == A::size) {
        auto client = clientGeometry(*x11_, n.window);
        if (!client) return std::nullopt;
        const Borders b = bordersOf(*x11_, n.window);
        if (name == A::position) return QPointF(client->x() - b.left(), client->y() - b.top());
        return QSizeF(client->size()) + b.around();
    }
    return std::nullopt;
}

std::optional<Accessibility::Value> X11Accessibility::menuAttribute(const Node& n, Attribute name) {
    if (name == A::children) {
        const auto children = menus_.children(n.object, n.timeout);
        if (!children) return std::nullopt;
        const std::vector<AtspiRef>& objects = children->objects;
        Elements list;
        // Menu bars and menus list their items. An item opens the menus among
        // its children (Qt), or its children are the menu's items themselves
        // (GTK): then the item stands for its own menu, even while it has no
        // items, as one filled only when it opens: pressing it runs nothing.
        if (n.kind == Kind::menuContainer || n.kind == Kind::menuBar) {
            for (auto& child : objects) list.push_back(element(Kind::menuObject, n.pid, 0, child));
            return list;
        }
        if (objects.empty()) {
            if (children->opensMenu) list.push_back(element(Kind::menuContainer, n.pid, 0, n.object));
            return list;
        }
        const bool popups = std::all_of(objects.begin(), objects.end(),
                                        [&](const AtspiRef& c) { return menus_.isPopupMenu(c, n.timeout); });
        if (popups) {
            for (auto& child : objects) list.push_back(element(Kind::menuContainer, n.pid, 0, child));
        } else {
            list.push_back(element(Kind::menuContainer, n.pid, 0, n.object));
        }
        return list;
    }
    if (n.kind != Kind::menuObject) return std::nullopt;
    if (name == A::title) return menus_.name(n.object, n.timeout);
    if (name == A::enabled) return menus_.isEnabled(n.object, n.timeout);
    if (name == A::windowActive) return menus_.isWindowActive(n.object, n.timeout);
    if (name == A::menuItemCmdChar || name == A::menuItemCmdModifiers) {
        auto parsed = shortcutOf(n, menus_.name(n.object, n.timeout));
        if (!parsed) return std::nullopt;
        if (name == A::menuItemCmdChar) return parsed->key;
        return parsed->modifiers;
    }
    return std::nullopt;
}

std::optional<AtspiKeyBinding> X11Accessibility::shortcutOf(const Node& n, const std::optional<QString>& title) {
    const auto binding = menus_.keyBinding(n.object, n.timeout);
    if (!binding) return std::nullopt;
    return AtspiKeyBinding::ofMenuItem(*binding, title.value_or(QString()));
}

std::optional<Accessibility::Value> X11Accessibility::attribute(const AccessibilityElement& element, Attribute name) {
    if (element.isNull()) return std::nullopt;
    const Node& n = node(element);
    switch (n.kind) {
    case Kind::application: return applicationAttribute(n, name);
    case Kind::window:
    case Kind::closeButton: return windowAttribute(n, name);
    case Kind::menuBar:
    case Kind::menuObject:
    case Kind::menuContainer: return menuAttribute(n, name);
    }
    return std::nullopt;
}

std::optional<std::vector<std::optional<Accessibility::Value>>> X11Accessibility::attributes(
    const AccessibilityElement& element, const std::vector<Attribute>& names) {
    if (element.isNull()) return std::nullopt;
    const Node& n = node(element);
    // An item that no longer answers fails as a whole, as one request would.
    if (n.kind == Kind::menuObject && !menus_.isEnabled(n.object, n.timeout)) return std::nullopt;
    std::vector<std::optional<Value>> values;
    // One read of the title and of the key binding serves every value made
    // of them.
    std::optional<std::optional<QString>> title;
    const auto readTitle = [&]() -> const std::optional<QString>& {
        if (!title) title = menus_.name(n.object, n.timeout);
        return *title;
    };
    std::optional<AtspiKeyBinding> binding;
    bool bindingRead = false;
    for (auto name : names) {
        if (n.kind == Kind::menuObject && name == A::title) {
            if (const auto& text = readTitle()) values.emplace_back(*text);
            else values.emplace_back();
            continue;
        }
        if (n.kind == Kind::menuObject && (name == A::menuItemCmdChar || name == A::menuItemCmdModifiers)) {
            if (!bindingRead) {
                binding = shortcutOf(n, readTitle());
                bindingRead = true;
            }
            if (!binding) values.emplace_back();
            else if (name == A::menuItemCmdChar) values.emplace_back(binding->key);
            else values.emplace_back(binding->modifiers);
            continue;
        }
        values.push_back(attribute(element, name));
    }
    return values;
}

bool X11Accessibility::isAttributeSettable(const AccessibilityElement& element, Attribute name) {
    if (element.isNull()) return false;
    const Node& n = node(element);
    if (n.kind != Kind::window || !x11_->display() || !x11_->windowExists(n.window)) return false;
    if (name == A::position || name == A::size) {
        if (allows(n.window, name == A::position ? "_NET_WM_ACTION_MOVE" : "_NET_WM_ACTION_RESIZE")) return true;
        // xfwm4 takes resizing away while a window is maximised, and openbox,
        // mutter and kwin take moving and resizing away in full screen; out of
        // those states, where a tile takes the window first, what the window
        // itself lets them do is what they give back.
        return (hasState(*x11_, n.window, fullScreenState) || isMaximized(*x11_, n.window)) &&
               windowLets(*x11_, n.window, name);
    }
    if (name == A::minimized) return allows(n.window, "_NET_WM_ACTION_MINIMIZE");
    if (name == A::fullScreen) return allows(n.window, "_NET_WM_ACTION_FULLSCREEN");
    if (name == A::maximized)
        return allows(n.window, "_NET_WM_ACTION_MAXIMIZE_HORZ") || allows(n.window, "_NET_WM_ACTION_MAXIMIZE_VERT");
    return false;
}

Accessibility::Error X11Accessibility::setAttribute(const AccessibilityElement& element, Attribute name,
                                                    const Value& value) {
    if (element.isNull()) return Error::invalidElement;
    const Node& n = node(element);
    if (n.kind != Kind::window) return Error::attributeUnsupported;
    if (!x11_->display() || !x11_->windowExists(n.window)) return Error::invalidElement;
    const unsigned long w = n.window;

    if (name == A::position || name == A::size) {
        const Borders b = bordersOf(*x11_, w);
        // North-west gravity: the numbers are the frame's own corner, which
        // the window manager places whatever its decoration. Static gravity
        // would name the client's corner inside its X border, a border that
        // openbox takes away when it frames the window but still counts:
        // every frame would land that many pixels off. A window's invisible
        // borders lie inside the frame, so its corner is that far out from
        // what shows.
        if (const auto* point = std::get_if<QPointF>(&value); point && name == A::position) {
            x11_->sendRootMessage(w, "_NET_MOVERESIZE_WINDOW",
                                  {northWestGravity | (1 << 8) | (1 << 9) | (pagerSource << 12),
                                   std::lround(point->x()) - b.invisible.left,
                                   std::lround(point->y()) - b.invisible.top});
            return Error::success;
        }
        if (const auto* size = std::get_if<QSizeF>(&value); size && name == A::size) {
            const QSizeF client = clientSizeIn(*size, b);
            x11_->sendRootMessage(w, "_NET_MOVERESIZE_WINDOW",
                                  {northWestGravity | (1 << 10) | (1 << 11) | (pagerSource << 12), 0, 0,
                                   long(client.width()), long(client.height())});
            return Error::success;
        }
        return Error::failure;
    }
    if (name == A::minimized) {
        const bool* minimize = std::get_if<bool>(&value);
        if (!minimize) return Error::failure;
        if (*minimize) {
            const int error = x11_->trapped([&] { XIconifyWindow(x11_->display(), w, DefaultScreen(x11_->display())); });
            return error == 0 ? Error::success : Error::failure;
        }
        x11_->sendRootMessage(w, "_NET_ACTIVE_WINDOW", {pagerSource, CurrentTime, 0});
        return Error::success;
    }
    if (name == A::fullScreen || name == A::maximized) {
        const bool* wanted = std::get_if<bool>(&value);
        if (!wanted) return Error::failure;
        return changeState(w, name, *wanted);
    }
    return Error::attributeUnsupported;
}

Accessibility::Error X11Accessibility::changeState(unsigned long w, Attribute state, bool wanted) {
    const auto inState = [&] {
        return state == A::fullScreen ? hasState(*x11_, w, fullScreenState) : isMaximized(*x11_, w);
    };
    if (inState() == wanted) return Error::success;
    const auto deadline = std::chrono::steady_clock::now() + statePatience;
    const auto invisibleBorders = x11_->cardinals(w, "_GTK_FRAME_EXTENTS");
    const long first = long(x11_->atom(state == A::fullScreen ? fullScreenState : maximizedStates[0]));
    const long second = state == A::fullScreen ? 0 : long(x11_->atom(maximizedStates[1]));
    x11_->sendRootMessage(w, "_NET_WM_STATE", {wanted ? stateAdd : stateRemove, first, second, pagerSource});
    if (!waitUntil(deadline, [&] { return !x11_->windowExists(w) || inState() == wanted; }))
        return Error::cannotComplete;
    // A window that draws its own title bar drops its invisible borders in
    // full screen or maximised, and draws them again some frames after it is
    // told it is out: until then its frame would be read without them.
    if (!wanted && !invisibleBorders.empty())
        waitUntil(deadline, [&] { return x11_->cardinals(w, "_GTK_FRAME_EXTENTS") != invisibleBorders; });
    const auto frame = [&] {
        return std::make_tuple(clientGeometry(*x11_, w), x11_->cardinals(w, "_NET_FRAME_EXTENTS"),
                               x11_->cardinals(w, "_GTK_FRAME_EXTENTS"));
    };
    auto last = frame();
    auto still = std::chrono::steady_clock::now();
    const bool settled = waitUntil(deadline, [&] {
        const auto now = std::chrono::steady_clock::now();
        if (auto current = frame(); current != last) {
            last = std::move(current);
            still = now;
        }
        return now - still >= frameSettling;
    });
    return settled ? Error::success : Error::cannotComplete;
}

QSizeF X11Accessibility::fittedFrameSize(const AccessibilityElement& window, QSizeF size) {
    if (window.isNull()) return size;
    const Node& n = node(window);
    if (n.kind != Kind::window || !x11_->display() || !x11_->windowExists(n.window)) return size;
    const Borders b = bordersOf(*x11_, n.window);
    const QSizeF client = clientSizeIn(size, b);
    const QSizeF fitted = sizeHintsOf(*x11_, n.window).fitted(client);
    // Exact, fractions and all, where the hints take nothing away.
    if (fitted == client) return size;
    return fitted + b.around();
}

Accessibility::Error X11Accessibility::performAction(const AccessibilityElement& element, Action action) {
    if (element.isNull()) return Error::invalidElement;
    if (action != Action::press) return Error::actionUnsupported;
    const Node& n = node(element);
    switch (n.kind) {
    case Kind::closeButton:
        if (!x11_->display() || !x11_->windowExists(n.window)) return Error::invalidElement;
        x11_->sendRootMessage(n.window, "_NET_CLOSE_WINDOW", {CurrentTime, pagerSource});
        return Error::success;
    case Kind::menuObject: return menus_.press(n.object, n.pid, n.timeout);
    default: return Error::actionUnsupported;
    }
}

}  // namespace quillet
