#include "AtspiScreen.h"

#include <memory>

#include "QuilletProcess.h"
#include "support/Eventually.h"

// The AT-SPI headers pull in GLib, whose names must not meet Qt's keywords.
#undef signals
#include <atspi/atspi.h>

namespace quillet::endtoend {

namespace {

using Ref = std::unique_ptr<AtspiAccessible, decltype(&g_object_unref)>;

Ref adopt(AtspiAccessible* object) { return Ref(object, &g_object_unref); }

QString takeText(gchar* text) {
    QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

// Errors of a control that went away while it was read are not the test's
// concern: the control is then simply not there.
void drop(GError*& error) {
    if (error) g_clear_error(&error);
}

Ref application(qint64 pid) {
    GError* error = nullptr;
    Ref desktop = adopt(atspi_get_desktop(0));
    if (!desktop) return adopt(nullptr);
    const int count = atspi_accessible_get_child_count(desktop.get(), &error);
    drop(error);
    for (int i = 0; i < count; ++i) {
        Ref app = adopt(atspi_accessible_get_child_at_index(desktop.get(), i, &error));
        drop(error);
        if (!app) continue;
        const guint appPid = atspi_accessible_get_process_id(app.get(), &error);
        drop(error);
        if (qint64(appPid) == pid) {
            // The program's tree changes under the test: read it afresh.
            atspi_accessible_set_cache_mask(app.get(), ATSPI_CACHE_NONE);
            return app;
        }
    }
    return adopt(nullptr);
}

// Fills in what a control found by its name and role needs for a click or
// a check: reading it for every control would double each search.
void readDetails(AtspiAccessible* object, AtspiScreen::Control& control) {
    GError* error = nullptr;
    control.description = takeText(atspi_accessible_get_description(object, &error));
    drop(error);
    if (AtspiComponent* component = atspi_accessible_get_component_iface(object)) {
        if (AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error)) {
            control.extents = QRect(rect->x, rect->y, rect->width, rect->height);
            g_free(rect);
        }
        drop(error);
        g_object_unref(component);
    }
    if (AtspiText* text = atspi_accessible_get_text_iface(object)) {
        const gint count = atspi_text_get_character_count(text, &error);
        drop(error);
        control.text = takeText(atspi_text_get_text(text, 0, count, &error));
        drop(error);
        g_object_unref(text);
    }
    if (AtspiValue* value = atspi_accessible_get_value_iface(object)) {
        control.value = atspi_value_get_current_value(value, &error);
        drop(error);
        control.minimum = atspi_value_get_minimum_value(value, &error);
        drop(error);
        control.maximum = atspi_value_get_maximum_value(value, &error);
        drop(error);
        g_object_unref(value);
    }
}

// Calls `visit` for every showing control under `object` in tree order, with
// its name, role and states read, and its depth.
void walk(AtspiAccessible* object, int depth,
          const std::function<void(AtspiAccessible*, AtspiScreen::Control&, int)>& visit) {
    GError* error = nullptr;
    const int count = atspi_accessible_get_child_count(object, &error);
    drop(error);
    for (int i = 0; i < count; ++i) {
        Ref child = adopt(atspi_accessible_get_child_at_index(object, i, &error));
        drop(error);
        if (!child) continue;
        AtspiStateSet* states = atspi_accessible_get_state_set(child.get());
        if (!states) continue;
        AtspiScreen::Control control;
        const bool showing = atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
        control.focused = atspi_state_set_contains(states, ATSPI_STATE_FOCUSED);
        control.checked = atspi_state_set_contains(states, ATSPI_STATE_CHECKED);
        control.selected = atspi_state_set_contains(states, ATSPI_STATE_SELECTED);
        g_object_unref(states);
        if (!showing) continue;
        control.name = takeText(atspi_accessible_get_name(child.get(), &error));
        drop(error);
        control.role = takeText(atspi_accessible_get_role_name(child.get(), &error));
        drop(error);
        visit(child.get(), control, depth);
        walk(child.get(), depth + 1, visit);
    }
}

}  // namespace

AtspiScreen::AtspiScreen(const QProcessEnvironment& environment) {
    // Told the accessibility bus outright, the library neither keeps the
    // session bus of an earlier test nor reads a stale address off the screen.
    const QString reply = run("dbus-send",
                              {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                               "org.a11y.Bus.GetAddress"},
                              environment);
    const QString address = reply.section('"', 1, 1);
    if (address.isEmpty()) return;
    qputenv("AT_SPI_BUS_ADDRESS", address.toUtf8());
    connected_ = atspi_init() <= 1;
}

AtspiScreen::~AtspiScreen() = default;

std::vector<AtspiScreen::Control> AtspiScreen::find(qint64 pid, const Match& matches) const {
    std::vector<Control> found;
    if (!connected_) return found;
    Ref app = application(pid);
    if (!app) return found;
    walk(app.get(), 0, [&](AtspiAccessible* object, Control& control, int) {
        if (!matches(control)) return;
        readDetails(object, control);
        found.push_back(control);
    });
    return found;
}

std::optional<AtspiScreen::Control> AtspiScreen::waitFor(qint64 pid, const Match& matches) const {
    std::optional<Control> control;
    testing::eventually(
        [&] {
            for (const Control& found : find(pid, matches)) {
                if (found.extents.isEmpty()) continue;
                control = found;
                return true;
            }
            return false;
        },
        testing::otherProcessGuardMs);
    return control;
}

std::optional<AtspiScreen::Control> AtspiScreen::waitFor(qint64 pid, const QString& name, const QString& role) const {
    return waitFor(pid, named(name, role));
}

QStringList AtspiScreen::focused(qint64 pid) const {
    QStringList found;
    if (!connected_) return found;
    Ref app = application(pid);
    if (!app) return found;
    std::function<void(AtspiAccessible*)> visit = [&](AtspiAccessible* object) {
        GError* error = nullptr;
        const int count = atspi_accessible_get_child_count(object, &error);
        drop(error);
        for (int i = 0; i < count; ++i) {
            Ref child = adopt(atspi_accessible_get_child_at_index(object, i, &error));
            drop(error);
            if (!child) continue;
            AtspiStateSet* states = atspi_accessible_get_state_set(child.get());
            if (!states) continue;
            const bool showing = atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
            const bool focus = atspi_state_set_contains(states, ATSPI_STATE_FOCUSED);
            g_object_unref(states);
            if (!showing) continue;
            if (focus) {
                const QString role = takeText(atspi_accessible_get_role_name(child.get(), &error));
                drop(error);
                found << role + ":" + takeText(atspi_accessible_get_name(child.get(), &error));
                drop(error);
            }
            visit(child.get());
        }
    };
    visit(app.get());
    return found;
}

QString AtspiScreen::dump(qint64 pid) const {
    QString lines;
    if (!connected_) return QStringLiteral("(no accessibility bus)");
    Ref app = application(pid);
    if (!app) return QStringLiteral("(the program is not on the accessibility bus)");
    walk(app.get(), 0, [&](AtspiAccessible* object, Control& control, int depth) {
        readDetails(object, control);
        lines += QStringLiteral("%1%2 \"%3\" [%4] %5,%6 %7x%8\n")
                     .arg(QString(depth * 2, ' '), control.role, control.name, control.description)
                     .arg(control.extents.x())
                     .arg(control.extents.y())
                     .arg(control.extents.width())
                     .arg(control.extents.height());
    });
    return lines;
}

AtspiScreen::Match named(const QString& name, const QString& role) {
    return [name, role](const AtspiScreen::Control& control) {
        return control.name == name && (role.isEmpty() || control.role == role);
    };
}

}  // namespace quillet::endtoend
