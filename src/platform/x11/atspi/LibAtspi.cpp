#include "platform/x11/atspi/LibAtspi.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include <atspi/atspi.h>

#include "platform/x11/DescriptorPassing.h"
#include "platform/x11/PressKeeperProtocol.h"

namespace quillet {

namespace {

using AtspiReaderProtocol::PressResult;

// Applications other than those answering within the element's time-out
// may still come up slowly the first time they are asked.
constexpr int startupTimeoutMs = 2000;
constexpr int defaultTimeoutMs = 800;

// The log domain libatspi writes its messages in.
constexpr const char* libraryLogDomain = "dbind";

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};
using Owned = std::unique_ptr<AtspiAccessible, Unref>;

AtspiAccessible* newReference(AtspiAccessible* object) { return static_cast<AtspiAccessible*>(g_object_ref(object)); }

std::string takeText(gchar* text) {
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

bool isLate(const GError* error) {
    return error && error->message &&
           (std::strstr(error->message, "reply") || std::strstr(error->message, "imeout"));
}

void applyTimeout(double timeout) { atspi_set_timeout(int(LibAtspi::effectiveTimeout(timeout) * 1000), startupTimeoutMs); }

// What libatspi says while this lives is kept here instead of written out.
class HeldLibraryMessages {
public:
    HeldLibraryMessages()
        : handler_(g_log_set_handler(libraryLogDomain,
                                     GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                                     &HeldLibraryMessages::hold, this)) {}
    ~HeldLibraryMessages() { g_log_remove_handler(libraryLogDomain, handler_); }
    HeldLibraryMessages(const HeldLibraryMessages&) = delete;
    HeldLibraryMessages& operator=(const HeldLibraryMessages&) = delete;

    std::vector<LibAtspi::Said> said;

private:
    static void hold(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer self) {
        // GLib ends the process after a fatal one: it is written at once.
        if (level & G_LOG_FLAG_FATAL) {
            g_log_default_handler(domain, level, message, nullptr);
            return;
        }
        static_cast<HeldLibraryMessages*>(self)->said.push_back(
            {int(level & G_LOG_LEVEL_MASK), message ? message : ""});
    }

    guint handler_;
};

struct DBusFailure {
    DBusError error;
    DBusFailure() { dbus_error_init(&error); }
    ~DBusFailure() { dbus_error_free(&error); }
    DBusFailure(const DBusFailure&) = delete;
    DBusFailure& operator=(const DBusFailure&) = delete;
    bool isLate() const {
        return dbus_error_is_set(&error) &&
               (dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) || dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT));
    }
};

int milliseconds(double timeout) { return int(LibAtspi::effectiveTimeout(timeout) * 1000); }

// A connection to the application opened for one press, and closed here
// once the press is answered or given up on: the keeper holds it on.
class PressConnection {
public:
    PressConnection(const std::string& address, const char* busName, double timeout) : busName_(busName) {
        DBusFailure failure;
        connection_ = dbus_connection_open_private(address.c_str(), &failure.error);
        if (!connection_) return;
        dbus_connection_set_exit_on_disconnect(connection_, FALSE);
        // Made sure of before the press: the application must take the
        // connection while it answers, or a press written into it would wait
        // unsent for the application to authenticate it. It is given as long
        // as one that just started.
        DBusMessage* ping = dbus_message_new_method_call(busName_, "/org/a11y/atspi/accessible/root",
                                                         DBUS_INTERFACE_PEER, "Ping");
        const int wait = std::max(milliseconds(timeout), startupTimeoutMs);
        DBusMessage* reply =
            ping ? dbus_connection_send_with_reply_and_block(connection_, ping, wait, &failure.error) : nullptr;
        if (ping) dbus_message_unref(ping);
        if (reply) dbus_message_unref(reply);
        ready_ = reply != nullptr;
        late_ = failure.isLate();
    }
    ~PressConnection() {
        if (!connection_) return;
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
    PressConnection(const PressConnection&) = delete;
    PressConnection& operator=(const PressConnection&) = delete;

    bool isReady() const { return ready_; }
    bool wasLate() const { return late_; }
    DBusConnection* connection() const { return connection_; }

    PressResult press(const char* path, gint action, double timeout) {
        DBusMessage* call = dbus_message_new_method_call(busName_, path, "org.a11y.atspi.Action", "DoAction");
        if (!call) return PressResult::failure;
        const dbus_int32_t index = action;
        dbus_message_append_args(call, DBUS_TYPE_INT32, &index, DBUS_TYPE_INVALID);
        DBusFailure failure;
        DBusMessage* reply =
            dbus_connection_send_with_reply_and_block(connection_, call, milliseconds(timeout), &failure.error);
        dbus_message_unref(call);
        if (!reply) {
            late_ = failure.isLate();
            // Written all the same: the application reads it when it goes on,
            // and runs the command then.
            return late_ ? PressResult::cannotComplete : PressResult::invalidElement;
        }
        dbus_bool_t done = FALSE;
        const bool read = dbus_message_get_args(reply, &failure.error, DBUS_TYPE_BOOLEAN, &done, DBUS_TYPE_INVALID);
        dbus_message_unref(reply);
        return read && done ? PressResult::success : PressResult::failure;
    }

private:
    const char* busName_;
    DBusConnection* connection_ = nullptr;
    bool ready_ = false;
    bool late_ = false;
};

// Hands `connection` to the keeper, which holds it open until the
// application is done with it.
bool handOver(DBusConnection* connection, int keeperChannel) {
    int socket = -1;
    const std::uint8_t kind = PressKeeperProtocol::connection;
    return keeperChannel >= 0 && dbus_connection_get_socket(connection, &socket) &&
           DescriptorPassing::send(keeperChannel, &kind, 1, socket) == 1;
}

}  // namespace

double LibAtspi::effectiveTimeout(double timeout) { return timeout > 0 ? timeout : defaultTimeoutMs / 1000.0; }

LibAtspi::~LibAtspi() {
    for (auto& [id, object] : objects_) g_object_unref(object);
    if (bus_) dbus_connection_unref(bus_);
}

bool LibAtspi::failed(GError* error) {
    if (!error) return false;
    if (isLate(error)) late_ = true;
    g_error_free(error);
    return true;
}

PressResult LibAtspi::pressResultOf(GError* error) {
    const bool late = isLate(error);
    failed(error);
    return late ? PressResult::cannotComplete : PressResult::invalidElement;
}

bool LibAtspi::connect(std::vector<Said>& said) {
    HeldLibraryMessages held;
    const bool started = atspi_init() <= 1;
    said = std::move(held.said);
    // Held, so that it is this connection whose end is seen, whatever
    // libatspi does with its own.
    if (started && !bus_) {
        bus_ = atspi_get_a11y_bus();
        if (bus_) dbus_connection_ref(bus_);
    }
    return started && bus_;
}

bool LibAtspi::busGone() const { return bus_ && !dbus_connection_get_is_connected(bus_); }

std::uint64_t LibAtspi::handOut(AtspiAccessible* object) {
    if (!object) return 0;
    if (auto known = ids_.find(object); known != ids_.end()) return known->second;
    const std::uint64_t id = nextId_++;
    objects_.emplace(id, newReference(object));
    ids_.emplace(object, id);
    return id;
}

AtspiAccessible* LibAtspi::find(std::uint64_t id) const {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : found->second;
}

void LibAtspi::release(const std::vector<std::uint64_t>& ids) {
    for (const std::uint64_t id : ids) {
        const auto found = objects_.find(id);
        if (found == objects_.end()) continue;
        ids_.erase(found->second);
        g_object_unref(found->second);
        objects_.erase(found);
    }
}

LibAtspi::MenuBar LibAtspi::menuBar(std::int32_t pid, double timeout) {
    applyTimeout(timeout);
    Owned desktop(atspi_get_desktop(0));
    if (!desktop) return {};
    Owned app;
    GError* error = nullptr;
    const gint apps = atspi_accessible_get_child_count(desktop.get(), &error);
    if (failed(error)) return {};
    // Only a list read whole, every program's process known, shows that
    // the application is not on it.
    bool wholeList = true;
    for (gint i = 0; i < apps && !app; ++i) {
        GError* candidateError = nullptr;
        Owned candidate(atspi_accessible_get_child_at_index(desktop.get(), i, &candidateError));
        if (failed(candidateError) || !candidate) {
            wholeList = false;
            continue;
        }
        GError* processError = nullptr;
        const guint process = atspi_accessible_get_process_id(candidate.get(), &processError);
        if (failed(processError)) wholeList = false;
        else if (process == guint(pid)) app = std::move(candidate);
    }
    if (!app) return {0, wholeList && !late_};
    // Names and children change while the menu is open and closed: they are
    // read afresh. States are noted as they are sent, which libatspi insists
    // on: without them it asks for the states again while it handles the
    // reply that sent them, and over a GTK program's own connection that
    // nested call waits for ever for the dispatch it is made in.
    atspi_accessible_set_cache_mask(app.get(),
                                    AtspiCache(ATSPI_CACHE_ROLE | ATSPI_CACHE_INTERFACES | ATSPI_CACHE_STATES));

    // An application that does not answer is not asked again for each of
    // its windows and their parts: one time-out tells.
    const auto count = [&](AtspiAccessible* object) {
        GError* countError = nullptr;
        const gint n = atspi_accessible_get_child_count(object, &countError);
        return failed(countError) ? -1 : n;
    };
    Owned fallback;
    const gint windows = count(app.get());
    for (gint i = 0; i < windows && !late_; ++i) {
        GError* windowError = nullptr;
        Owned window(atspi_accessible_get_child_at_index(app.get(), i, &windowError));
        if (failed(windowError) || !window) continue;
        // Menu bars sit right under the window or one container below it.
        std::vector<Owned> level;
        level.push_back(Owned(newReference(window.get())));
        Owned bar;
        for (int depth = 0; depth < 3 && !bar && !level.empty() && !late_; ++depth) {
            std::vector<Owned> next;
            for (const auto& object : level) {
                const gint children = count(object.get());
                for (gint c = 0; c < children && !bar && !late_; ++c) {
                    GError* childError = nullptr;
                    Owned child(atspi_accessible_get_child_at_index(object.get(), c, &childError));
                    if (failed(childError) || !child) continue;
                    GError* roleError = nullptr;
                    const AtspiRole role = atspi_accessible_get_role(child.get(), &roleError);
                    if (failed(roleError)) continue;
                    if (role == ATSPI_ROLE_MENU_BAR) bar = std::move(child);
                    else next.push_back(std::move(child));
                }
                if (bar || late_) break;
            }
            level = std::move(next);
        }
        if (!bar) continue;
        AtspiStateSet* states = atspi_accessible_get_state_set(window.get());
        const bool active = states && atspi_state_set_contains(states, ATSPI_STATE_ACTIVE);
        if (states) g_object_unref(states);
        if (active) return {handOut(bar.get())};
        if (!fallback) fallback = std::move(bar);
    }
    return {handOut(fallback.get())};
}

std::optional<LibAtspi::Children> LibAtspi::children(std::uint64_t id, double timeout) {
    AtspiAccessible* object = find(id);
    if (!object) return std::nullopt;
    applyTimeout(timeout);
    GError* error = nullptr;
    const gint count = atspi_accessible_get_child_count(object, &error);
    if (failed(error)) return std::nullopt;
    Children result;
    for (gint i = 0; i < count; ++i) {
        GError* childError = nullptr;
        Owned child(atspi_accessible_get_child_at_index(object, i, &childError));
        // A child that went is left out; an application that stopped
        // answering fails the whole list at once rather than once a child.
        if (failed(childError)) {
            if (late_) return std::nullopt;
            continue;
        }
        if (!child) continue;
        const bool hidden = isHidden(child.get());
        if (late_) return std::nullopt;
        if (!hidden) result.objects.push_back(handOut(child.get()));
    }
    // Only an object without children may be a menu that is filled as it
    // opens; the role is asked of no other.
    if (result.objects.empty()) {
        GError* roleError = nullptr;
        const AtspiRole role = atspi_accessible_get_role(object, &roleError);
        result.opensMenu = !failed(roleError) && role == ATSPI_ROLE_MENU;
    }
    return result;
}

bool LibAtspi::isHidden(AtspiAccessible* child) {
    // GTK says visible of what a menu shows, in a closed menu too. Qt says
    // so only of what is on the screen, and leaves its hidden actions among
    // a menu's children (Konsole's "Default profile", which stands in for
    // its profiles while it has none), stateless as a greyed one; but a
    // greyed one takes room in its menu, closed or not, and a hidden one
    // none.
    AtspiStateSet* states = atspi_accessible_get_state_set(child);
    if (!states) return false;
    const bool mayBeHidden = !atspi_state_set_contains(states, ATSPI_STATE_VISIBLE) &&
                             !atspi_state_set_contains(states, ATSPI_STATE_ENABLED) &&
                             !atspi_state_set_contains(states, ATSPI_STATE_DEFUNCT);
    g_object_unref(states);
    if (!mayBeHidden) return false;
    GError* error = nullptr;
    AtspiRect* extents = atspi_component_get_extents(ATSPI_COMPONENT(child), ATSPI_COORD_TYPE_SCREEN, &error);
    const bool roomless = !error && extents && (extents->width <= 0 || extents->height <= 0);
    if (extents) g_boxed_free(ATSPI_TYPE_RECT, extents);
    // One that cannot tell its room stays, as before it was asked.
    failed(error);
    return roomless;
}

bool LibAtspi::isPopupMenu(std::uint64_t id, double timeout) {
    AtspiAccessible* object = find(id);
    if (!object) return false;
    applyTimeout(timeout);
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &error);
    return !failed(error) && role == ATSPI_ROLE_POPUP_MENU;
}

std::optional<std::string> LibAtspi::name(std::uint64_t id, double timeout) {
    AtspiAccessible* object = find(id);
    if (!object) return std::nullopt;
    applyTimeout(timeout);
    GError* error = nullptr;
    gchar* text = atspi_accessible_get_name(object, &error);
    if (failed(error)) {
        g_free(text);
        return std::nullopt;
    }
    return takeText(text);
}

std::optional<bool> LibAtspi::isEnabled(std::uint64_t id, double timeout) {
    AtspiAccessible* object = find(id);
    if (!object) return std::nullopt;
    applyTimeout(timeout);
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    if (!states) return std::nullopt;
    // A vanished element reports the single state "defunct".
    const bool defunct = atspi_state_set_contains(states, ATSPI_STATE_DEFUNCT);
    const bool enabled = atspi_state_set_contains(states, ATSPI_STATE_ENABLED);
    g_object_unref(states);
    if (defunct) return std::nullopt;
    return enabled;
}

std::optional<std::string> LibAtspi::keyBinding(std::uint64_t id, double timeout) {
    AtspiAccessible* object = find(id);
    if (!object) return std::nullopt;
    applyTimeout(timeout);
    AtspiAction* action = atspi_accessible_get_action_iface(object);
    if (!action) return std::nullopt;
    GError* error = nullptr;
    std::string binding;
    if (atspi_action_get_n_actions(action, &error) > 0 && !error)
        binding = takeText(atspi_action_get_key_binding(action, 0, &error));
    g_object_unref(action);
    if (failed(error)) return std::nullopt;
    return binding;
}

std::optional<bool> LibAtspi::isActive(AtspiAccessible* window, double timeout) {
    // Asked of the application each time: libatspi keeps a window's states
    // as it first read them, and hears of their changes only through events
    // that nothing here listens to.
    const AtspiApplication* application = ATSPI_OBJECT(window)->app;
    const char* path = ATSPI_OBJECT(window)->path;
    if (!application || !application->bus || !application->bus_name || !path) return std::nullopt;
    DBusMessage* call =
        dbus_message_new_method_call(application->bus_name, path, "org.a11y.atspi.Accessible", "GetState");
    if (!call) return std::nullopt;
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(application->bus, call, int(effectiveTimeout(timeout) * 1000), &error);
    dbus_message_unref(call);
    if (dbus_error_is_set(&error)) {
        if (dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) || dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT))
            late_ = true;
        dbus_error_free(&error);
    }
    if (!reply) return std::nullopt;
    std::optional<bool> active;
    DBusMessageIter fields;
    if (dbus_message_iter_init(reply, &fields) && dbus_message_iter_get_arg_type(&fields) == DBUS_TYPE_ARRAY &&
        dbus_message_iter_get_element_type(&fields) == DBUS_TYPE_UINT32) {
        DBusMessageIter words;
        dbus_message_iter_recurse(&fields, &words);
        const dbus_uint32_t* bits = nullptr;
        int count = 0;
        dbus_message_iter_get_fixed_array(&words, &bits, &count);
        const auto has = [&](int state) { return state / 32 < count && (bits[state / 32] >> (state % 32)) & 1u; };
        if (bits && !has(ATSPI_STATE_DEFUNCT)) active = has(ATSPI_STATE_ACTIVE);
    }
    dbus_message_unref(reply);
    return active;
}

std::optional<bool> LibAtspi::isWindowActive(std::uint64_t id, double timeout) {
    AtspiAccessible* object = find(id);
    if (!object) return std::nullopt;
    applyTimeout(timeout);
    // The object's own states are read afresh next too: they are asked
    // along with its window's as the window becomes active again, and the
    // events that tell libatspi of their change may still wait here.
    atspi_accessible_clear_cache(object);
    // A menu item lies a few levels below its window: its menu, the menu
    // bar, a box or two. The window is the last object before the
    // application itself.
    constexpr int deepest = 16;
    Owned current(newReference(object));
    for (int level = 0; level < deepest; ++level) {
        GError* error = nullptr;
        Owned parent(atspi_accessible_get_parent(current.get(), &error));
        if (failed(error) || !parent) return std::nullopt;
        GError* roleError = nullptr;
        const AtspiRole role = atspi_accessible_get_role(parent.get(), &roleError);
        if (failed(roleError)) return std::nullopt;
        if (role == ATSPI_ROLE_APPLICATION) return isActive(current.get(), timeout);
        current = std::move(parent);
    }
    return std::nullopt;
}

std::optional<std::string> LibAtspi::ownAddress(const char* busName, double timeout) {
    if (const auto known = addresses_.find(busName); known != addresses_.end()) return known->second;
    DBusMessage* call = dbus_message_new_method_call(busName, "/org/a11y/atspi/accessible/root",
                                                     "org.a11y.atspi.Application", "GetApplicationBusAddress");
    if (!call) return std::nullopt;
    DBusFailure failure;
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(atspi_get_a11y_bus(), call, milliseconds(timeout), &failure.error);
    dbus_message_unref(call);
    if (!reply) {
        if (failure.isLate()) {
            late_ = true;
            return std::nullopt;
        }
        // A toolkit without the method offers no connection of its own.
        return addresses_[busName] = std::string();
    }
    const char* address = nullptr;
    const bool read = dbus_message_get_args(reply, &failure.error, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID);
    std::string result = read && address ? address : "";
    dbus_message_unref(reply);
    return addresses_[busName] = std::move(result);
}

LibAtspi::Press LibAtspi::press(std::uint64_t id, double timeout, int keeperChannel) {
    AtspiAccessible* object = find(id);
    if (!object) return {};
    applyTimeout(timeout);
    Press press{PressResult::actionUnsupported, std::int32_t(atspi_accessible_get_process_id(object, nullptr))};
    const AtspiApplication* application = ATSPI_OBJECT(object)->app;
    if (!application || !application->bus_name) {
        press.result = PressResult::invalidElement;
        return press;
    }
    // A press never goes over the connections reads come over, nor over
    // the shared bus where the application offers connections of its own:
    // the command runs inside the application's handling of the connection
    // the press came over, and anything that comes over it meanwhile, later
    // presses and reads too, waits for the command, and hangs the
    // application at its dialog's next key. It goes over a connection opened
    // for it alone, handed to the keeper before the press, over which
    // nothing more is ever sent. Its address is asked first, and the
    // connection taken, before anything else: a program that stops after
    // answering still finds the press in it when it goes on.
    const std::optional<std::string> address = ownAddress(application->bus_name, timeout);
    if (!address) {
        press.result = PressResult::cannotComplete;
        return press;
    }
    std::optional<PressConnection> connection;
    if (!address->empty()) {
        connection.emplace(*address, application->bus_name, timeout);
        if (!connection->isReady()) {
            late_ = late_ || connection->wasLate();
            press.result = connection->wasLate() ? PressResult::cannotComplete : PressResult::invalidElement;
            return press;
        }
    }
    AtspiAction* action = atspi_accessible_get_action_iface(object);
    if (!action) return press;
    GError* error = nullptr;
    const gint count = atspi_action_get_n_actions(action, &error);
    gint chosen = count > 0 ? 0 : -1;
    // Toolkits name the activating action differently; the first is the
    // activation where none is called so.
    for (gint i = 0; i < count && !error; ++i) {
        std::string actionName = takeText(atspi_action_get_action_name(action, i, nullptr));
        std::transform(actionName.begin(), actionName.end(), actionName.begin(),
                       [](unsigned char c) { return char(g_ascii_tolower(char(c))); });
        if (actionName == "press" || actionName == "click" || actionName == "activate") {
            chosen = i;
            break;
        }
    }
    if (error) {
        press.result = pressResultOf(error);
    } else if (chosen >= 0 && connection &&
               !(press.handedOver = handOver(connection->connection(), keeperChannel))) {
        press.result = PressResult::notKept;
    } else if (chosen >= 0 && connection) {
        press.result = connection->press(ATSPI_OBJECT(object)->path, chosen, timeout);
        late_ = late_ || connection->wasLate();
    } else if (chosen >= 0) {
        // A program that offers no connection of its own (Qt's) answers
        // over the bus on a thread of its own.
        const gboolean done = atspi_action_do_action(action, chosen, &error);
        press.result = error ? pressResultOf(error) : (done ? PressResult::success : PressResult::failure);
    }
    g_object_unref(action);
    return press;
}

}  // namespace quillet
