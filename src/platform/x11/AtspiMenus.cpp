#include "platform/x11/AtspiMenus.h"

#include <cstring>

#include <dbus/dbus.h>

// The AT-SPI headers pull in GLib, whose names must not meet Qt's keywords.
#undef signals
#include <atspi/atspi.h>

namespace quillet {

namespace {

using Error = Accessibility::Error;

// Applications other than those answering within the element's time-out
// may still come up slowly the first time they are asked.
constexpr int startupTimeoutMs = 2000;
constexpr int defaultTimeoutMs = 800;

AtspiRef adopt(AtspiAccessible* object) {
    if (!object) return nullptr;
    return AtspiRef(object, [](AtspiAccessible* o) { g_object_unref(o); });
}

Error errorOf(GError* error) {
    if (!error) return Error::success;
    const bool late = error->message && (std::strstr(error->message, "reply") || std::strstr(error->message, "imeout"));
    g_error_free(error);
    return late ? Error::cannotComplete : Error::invalidElement;
}

QString takeText(gchar* text) {
    QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

}  // namespace

AtspiMenus::AtspiMenus() = default;

AtspiMenus::~AtspiMenus() {
    if (session_) {
        dbus_connection_close(session_);
        dbus_connection_unref(session_);
    }
}

bool AtspiMenus::ensureInitialized() {
    if (initialized_) return *initialized_;
    initialized_ = atspi_init() <= 1;
    if (*initialized_) {
        // A context nobody iterates: the library's bus traffic is then handled
        // only inside our own calls, on the thread that makes them, never by
        // the program's main loop at the same time.
        context_ = g_main_context_new();
        atspi_set_main_context(context_);
    }
    return *initialized_;
}

void AtspiMenus::applyTimeout(double timeout) {
    atspi_set_timeout(timeout > 0 ? int(timeout * 1000) : defaultTimeoutMs, startupTimeoutMs);
}

bool AtspiMenus::isEnabled() {
    std::lock_guard lock(mutex_);
    // Asked at every opening of the app-commands pie: a blocking call to the
    // bus there would delay each one.
    if (switchStale_.exchange(false) || !knownSwitch_) knownSwitch_ = readSwitch();
    return knownSwitch_.value_or(false) && ensureInitialized();
}

void AtspiMenus::switchMayHaveChanged() { switchStale_ = true; }

std::optional<bool> AtspiMenus::readSwitch() {
    if (sessionFailed_) return false;
    DBusError error;
    dbus_error_init(&error);
    if (!session_) {
        session_ = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        if (!session_) {
            dbus_error_free(&error);
            sessionFailed_ = true;
            return false;
        }
        dbus_connection_set_exit_on_disconnect(session_, FALSE);
    }
    DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                     "org.freedesktop.DBus.Properties", "Get");
    const char* interface = "org.a11y.Status";
    const char* property = "IsEnabled";
    dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(session_, call, 500, &error);
    dbus_message_unref(call);
    bool enabled = false;
    if (reply) {
        DBusMessageIter iter, variant;
        if (dbus_message_iter_init(reply, &iter) && dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_VARIANT) {
            dbus_message_iter_recurse(&iter, &variant);
            if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) {
                dbus_bool_t value = FALSE;
                dbus_message_iter_get_basic(&variant, &value);
                enabled = value;
            }
        }
        dbus_message_unref(reply);
    }
    // A bus too slow to answer this time is asked again next time; any
    // other answer holds until the bus announces a change.
    const bool late = !reply && (dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) ||
                                 dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT));
    dbus_error_free(&error);
    if (late) return std::nullopt;
    return enabled;
}

AtspiRef AtspiMenus::menuBar(std::int32_t pid, double timeout) {
    std::lock_guard lock(mutex_);
    if (!ensureInitialized()) return nullptr;
    applyTimeout(timeout);
    AtspiRef desktop = adopt(atspi_get_desktop(0));
    if (!desktop) return nullptr;
    AtspiRef app;
    const gint apps = atspi_accessible_get_child_count(desktop.get(), nullptr);
    for (gint i = 0; i < apps && !app; ++i) {
        AtspiRef candidate = adopt(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
        if (candidate && atspi_accessible_get_process_id(candidate.get(), nullptr) == guint(pid)) app = candidate;
    }
    if (!app) return nullptr;
    // Names, states and children change while the menu is open and closed;
    // only what an element is stays the same.
    atspi_accessible_set_cache_mask(app.get(), AtspiCache(ATSPI_CACHE_ROLE | ATSPI_CACHE_INTERFACES));

    AtspiRef fallback;
    const gint windows = atspi_accessible_get_child_count(app.get(), nullptr);
    for (gint i = 0; i < windows; ++i) {
        AtspiRef window = adopt(atspi_accessible_get_child_at_index(app.get(), i, nullptr));
        if (!window) continue;
        // Menu bars sit right under the window or one container below it.
        std::vector<AtspiRef> level{window};
        AtspiRef bar;
        for (int depth = 0; depth < 3 && !bar && !level.empty(); ++depth) {
            std::vector<AtspiRef> next;
            for (const auto& object : level) {
                const gint count = atspi_accessible_get_child_count(object.get(), nullptr);
                for (gint c = 0; c < count && !bar; ++c) {
                    AtspiRef child = adopt(atspi_accessible_get_child_at_index(object.get(), c, nullptr));
                    if (!child) continue;
                    if (atspi_accessible_get_role(child.get(), nullptr) == ATSPI_ROLE_MENU_BAR) bar = child;
                    else next.push_back(child);
                }
            }
            level = std::move(next);
        }
        if (!bar) continue;
        AtspiStateSet* states = atspi_accessible_get_state_set(window.get());
        const bool active = states && atspi_state_set_contains(states, ATSPI_STATE_ACTIVE);
        if (states) g_object_unref(states);
        if (active) return bar;
        if (!fallback) fallback = bar;
    }
    return fallback;
}

std::optional<std::vector<AtspiRef>> AtspiMenus::children(const AtspiRef& object, double timeout) {
    std::lock_guard lock(mutex_);
    if (!ensureInitialized()) return std::nullopt;
    applyTimeout(timeout);
    GError* error = nullptr;
    const gint count = atspi_accessible_get_child_count(object.get(), &error);
    if (error) {
        errorOf(error);
        return std::nullopt;
    }
    std::vector<AtspiRef> result;
    for (gint i = 0; i < count; ++i) {
        if (AtspiRef child = adopt(atspi_accessible_get_child_at_index(object.get(), i, nullptr)))
            result.push_back(std::move(child));
    }
    return result;
}

bool AtspiMenus::isPopupMenu(const AtspiRef& object, double timeout) {
    std::lock_guard lock(mutex_);
    applyTimeout(timeout);
    return atspi_accessible_get_role(object.get(), nullptr) == ATSPI_ROLE_POPUP_MENU;
}

std::optional<QString> AtspiMenus::name(const AtspiRef& object, double timeout) {
    std::lock_guard lock(mutex_);
    applyTimeout(timeout);
    GError* error = nullptr;
    gchar* text = atspi_accessible_get_name(object.get(), &error);
    if (error) {
        errorOf(error);
        return std::nullopt;
    }
    return takeText(text);
}

std::optional<bool> AtspiMenus::isEnabled(const AtspiRef& object, double timeout) {
    std::lock_guard lock(mutex_);
    applyTimeout(timeout);
    AtspiStateSet* states = atspi_accessible_get_state_set(object.get());
    if (!states) return std::nullopt;
    // A vanished element reports the single state "defunct".
    const bool defunct = atspi_state_set_contains(states, ATSPI_STATE_DEFUNCT);
    const bool enabled = atspi_state_set_contains(states, ATSPI_STATE_ENABLED);
    g_object_unref(states);
    if (defunct) return std::nullopt;
    return enabled;
}

std::optional<QString> AtspiMenus::keyBinding(const AtspiRef& object, double timeout) {
    std::lock_guard lock(mutex_);
    applyTimeout(timeout);
    AtspiAction* action = atspi_accessible_get_action_iface(object.get());
    if (!action) return std::nullopt;
    GError* error = nullptr;
    QString binding;
    if (atspi_action_get_n_actions(action, &error) > 0) binding = takeText(atspi_action_get_key_binding(action, 0, &error));
    g_object_unref(action);
    if (error) {
        errorOf(error);
        return std::nullopt;
    }
    return binding;
}

Accessibility::Error AtspiMenus::press(const AtspiRef& object, double timeout) {
    std::lock_guard lock(mutex_);
    applyTimeout(timeout);
    AtspiAction* action = atspi_accessible_get_action_iface(object.get());
    if (!action) return Error::actionUnsupported;
    GError* error = nullptr;
    const gint count = atspi_action_get_n_actions(action, &error);
    gint chosen = count > 0 ? 0 : -1;
    // Toolkits name the activating action differently; the first is the
    // activation where none is called so.
    for (gint i = 0; i < count && !error; ++i) {
        const QString actionName = takeText(atspi_action_get_action_name(action, i, nullptr)).toLower();
        if (actionName == u"press" || actionName == u"click" || actionName == u"activate") {
            chosen = i;
            break;
        }
    }
    Error result = Error::actionUnsupported;
    if (error) {
        result = errorOf(error);
    } else if (chosen >= 0) {
        const gboolean done = atspi_action_do_action(action, chosen, &error);
        result = error ? errorOf(error) : (done ? Error::success : Error::failure);
    }
    g_object_unref(action);
    return result;
}

}  // namespace quillet
