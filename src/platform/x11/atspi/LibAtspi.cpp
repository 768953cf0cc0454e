// The accessibility module: the only code that calls libatspi and GObject.
// It is loaded the first time the session's accessibility switch is found on
// and another application's menus are read, so the program does not carry
// those libraries (and GObject's type system) in the usual session.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/x11/AtspiLibrary.h"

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

// The log domain libatspi writes its messages in.
constexpr const char* libraryLogDomain = "dbind";

struct LibraryMessage {
    GLogLevelFlags level;
    std::string text;
    bool operator==(const LibraryMessage&) const = default;
};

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

    std::vector<LibraryMessage> said;

private:
    static void hold(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer self) {
        // GLib ends the program after a fatal one: it is written at once.
        if (level & G_LOG_FLAG_FATAL) {
            g_log_default_handler(domain, level, message, nullptr);
            return;
        }
        static_cast<HeldLibraryMessages*>(self)->said.push_back(
            {GLogLevelFlags(level & G_LOG_LEVEL_MASK), message ? message : ""});
    }

    guint handler_;
};

class LibAtspi final : public AtspiLibrary {
public:
    bool connect() override {
        bool started = false;
        std::vector<LibraryMessage> said;
        {
            HeldLibraryMessages held;
            started = atspi_init() <= 1;
            // The library counts itself started even so, and would answer
            // every later start with "already": end it, so that the next try
            // looks for the bus again.
            if (!started) atspi_exit();
            said = std::move(held.said);
        }
        // A bus that stays away is tried again after a pause, as long as it
        // does, and the program says so once; the library would say why at
        // every try. Why a start failed is written once, and again when it
        // changes.
        for (const LibraryMessage& message : said)
            if (started || std::ranges::find(toldFailure_, message) == toldFailure_.end())
                g_log(libraryLogDomain, message.level, "%s", message.text.c_str());
        toldFailure_ = started ? std::vector<LibraryMessage>{} : std::move(said);
        if (!started) return false;
        // A context nobody iterates: the library's bus traffic is then handled
        // only inside our own calls, on the thread that makes them, never by
        // the program's main loop at the same time.
        atspi_set_main_context(g_main_context_new());
        return true;
    }

    AtspiRef menuBar(std::int32_t pid, double timeout) override {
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

    std::optional<std::vector<AtspiRef>> children(const AtspiRef& object, double timeout) override {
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

    bool isPopupMenu(const AtspiRef& object, double timeout) override {
        applyTimeout(timeout);
        return atspi_accessible_get_role(object.get(), nullptr) == ATSPI_ROLE_POPUP_MENU;
    }

    std::optional<QString> name(const AtspiRef& object, double timeout) override {
        applyTimeout(timeout);
        GError* error = nullptr;
        gchar* text = atspi_accessible_get_name(object.get(), &error);
        if (error) {
            errorOf(error);
            return std::nullopt;
        }
        return takeText(text);
    }

    std::optional<bool> isEnabled(const AtspiRef& object, double timeout) override {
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

    std::optional<QString> keyBinding(const AtspiRef& object, double timeout) override {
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

    Error press(const AtspiRef& object, double timeout) override {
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

private:
    // What libatspi said at the last start, when that start failed.
    std::vector<LibraryMessage> toldFailure_;

    static void applyTimeout(double timeout) {
        atspi_set_timeout(timeout > 0 ? int(timeout * 1000) : defaultTimeoutMs, startupTimeoutMs);
    }
};

}  // namespace
}  // namespace quillet

extern "C" Q_DECL_EXPORT quillet::AtspiLibrary* quillet_make_atspi_library() { return new quillet::LibAtspi(); }
