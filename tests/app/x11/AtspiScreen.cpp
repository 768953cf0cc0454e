#include "AtspiScreen.h"

#include <memory>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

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

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// An object of the program's tree: its bus name and path.
struct Node {
    QString bus;
    QString path;
};

QDBusMessage call(const Node& node, const QString& interface, const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(node.bus, node.path, interface, method);
    message.setArguments(arguments);
    return message;
}

QDBusMessage property(const Node& node, const QString& interface, const QString& name) {
    return call(node, propertiesInterface, QStringLiteral("Get"), {interface, name});
}

// Every request is sent before any answer is awaited: the program answers
// them one after another in a turn of its loop, where asking one at a time
// waited for it to be scheduled again for each, which on a busy machine
// made every search of a window take seconds.
std::vector<QDBusMessage> ask(QDBusConnection& bus, const std::vector<QDBusMessage>& messages) {
    std::vector<QDBusPendingCall> pending;
    pending.reserve(messages.size());
    for (const QDBusMessage& message : messages) pending.push_back(bus.asyncCall(message));
    std::vector<QDBusMessage> replies;
    replies.reserve(pending.size());
    for (QDBusPendingCall& answer : pending) {
        answer.waitForFinished();
        replies.push_back(answer.reply());
    }
    return replies;
}

// The first argument of a reply, unwrapped from a property's variant; empty
// for an error (a control that went away while it was read is simply not
// there).
QVariant answerOf(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    QVariant answer = reply.arguments().front();
    if (answer.canConvert<QDBusVariant>()) answer = answer.value<QDBusVariant>().variant();
    return answer;
}

std::vector<Node> childrenIn(const QDBusMessage& reply) {
    std::vector<Node> children;
    const QVariant answer = answerOf(reply);
    if (!answer.canConvert<QDBusArgument>()) return children;
    const auto list = answer.value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Node child;
        QDBusObjectPath path;
        list.beginStructure();
        list >> child.bus >> path;
        list.endStructure();
        child.path = path.path();
        children.push_back(child);
    }
    list.endArray();
    return children;
}

bool hasState(const QDBusMessage& reply, AtspiStateType state) {
    const QVariant answer = answerOf(reply);
    if (!answer.canConvert<QDBusArgument>()) return false;
    const auto words = qdbus_cast<QList<uint>>(answer.value<QDBusArgument>());
    const auto word = qsizetype(state / 32);
    return word < words.size() && (words[word] >> (state % 32)) & 1u;
}

struct Entry {
    Node node;
    int depth = -1;
    std::vector<std::size_t> children;
    AtspiScreen::Control control;
};

// Calls `visit` for every showing control of the tree under `root` in tree
// order, with its name, role and states read, and its depth. The tree is
// read a level at a time.
void walk(QDBusConnection& bus, const Node& root, const std::function<void(const Node&, AtspiScreen::Control&, int)>& visit) {
    std::vector<Entry> entries{{root, -1, {}, {}}};
    std::vector<std::size_t> level{0};
    while (!level.empty()) {
        std::vector<QDBusMessage> asked;
        for (std::size_t at : level) asked.push_back(call(entries[at].node, accessibleInterface, QStringLiteral("GetChildren")));
        const auto childReplies = ask(bus, asked);
        std::vector<std::size_t> fresh;
        for (std::size_t i = 0; i < level.size(); ++i)
            for (const Node& child : childrenIn(childReplies[i])) {
                entries[level[i]].children.push_back(entries.size());
                fresh.push_back(entries.size());
                entries.push_back({child, entries[level[i]].depth + 1, {}, {}});
            }
        asked.clear();
        for (std::size_t at : fresh) {
            const Node& node = entries[at].node;
            asked.push_back(call(node, accessibleInterface, QStringLiteral("GetState")));
            asked.push_back(property(node, accessibleInterface, QStringLiteral("Name")));
            asked.push_back(call(node, accessibleInterface, QStringLiteral("GetRole")));
        }
        const auto replies = ask(bus, asked);
        level.clear();
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            AtspiScreen::Control& control = entries[fresh[i]].control;
            const QDBusMessage& states = replies[3 * i];
            if (!hasState(states, ATSPI_STATE_SHOWING)) continue;
            control.focused = hasState(states, ATSPI_STATE_FOCUSED);
            control.checked = hasState(states, ATSPI_STATE_CHECKED);
            control.selected = hasState(states, ATSPI_STATE_SELECTED);
            control.pressed = hasState(states, ATSPI_STATE_PRESSED);
            control.expanded = hasState(states, ATSPI_STATE_EXPANDED);
            control.name = answerOf(replies[3 * i + 1]).toString();
            const QVariant role = answerOf(replies[3 * i + 2]);
            if (role.isValid()) control.role = takeText(atspi_role_get_name(AtspiRole(role.toUInt())));
            level.push_back(fresh[i]);
        }
    }
    // Only the showing ones were read on; the others have no role.
    const std::function<void(const Entry&)> inOrder = [&](const Entry& parent) {
        for (std::size_t at : parent.children) {
            Entry& entry = entries[at];
            if (entry.control.role.isEmpty()) continue;
            visit(entry.node, entry.control, entry.depth);
            inOrder(entry);
        }
    };
    inOrder(entries.front());
}

// Fills in what a control found by its name and role needs for a click or
// a check: reading it for every control would double each search.
void readDetails(QDBusConnection& bus, const std::vector<Node>& nodes, std::vector<AtspiScreen::Control>& controls) {
    const QString component = QStringLiteral("org.a11y.atspi.Component");
    const QString value = QStringLiteral("org.a11y.atspi.Value");
    const QString text = QStringLiteral("org.a11y.atspi.Text");
    std::vector<QDBusMessage> asked;
    for (const Node& node : nodes) {
        asked.push_back(property(node, accessibleInterface, QStringLiteral("Description")));
        asked.push_back(call(node, component, QStringLiteral("GetExtents"), {uint(ATSPI_COORD_TYPE_SCREEN)}));
        asked.push_back(property(node, value, QStringLiteral("CurrentValue")));
        asked.push_back(property(node, value, QStringLiteral("MinimumValue")));
        asked.push_back(property(node, value, QStringLiteral("MaximumValue")));
        asked.push_back(property(node, value, QStringLiteral("MinimumIncrement")));
        // To the end: an end of -1 reads the whole text.
        asked.push_back(call(node, text, QStringLiteral("GetText"), {0, -1}));
    }
    const auto replies = ask(bus, asked);
    constexpr std::size_t asks = 7;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        AtspiScreen::Control& control = controls[i];
        const QDBusMessage* reply = &replies[asks * i];
        control.description = answerOf(reply[0]).toString();
        if (const QVariant extents = answerOf(reply[1]); extents.canConvert<QDBusArgument>()) {
            const auto rect = extents.value<QDBusArgument>();
            int x = 0, y = 0, width = 0, height = 0;
            rect.beginStructure();
            rect >> x >> y >> width >> height;
            rect.endStructure();
            control.extents = QRect(x, y, width, height);
        }
        control.value = answerOf(reply[2]).toDouble();
        control.minimum = answerOf(reply[3]).toDouble();
        control.maximum = answerOf(reply[4]).toDouble();
        control.step = answerOf(reply[5]).toDouble();
        control.text = answerOf(reply[6]).toString();
    }
}

// The program's object on the accessibility bus.
std::optional<Node> applicationNode(qint64 pid) {
    Ref app = application(pid);
    if (!app) return std::nullopt;
    const AtspiObject& object = app->parent;
    if (!object.app || !object.app->bus_name || !object.path) return std::nullopt;
    return Node{QString::fromUtf8(object.app->bus_name), QString::fromUtf8(object.path)};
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

// Told on the library's connection, which the Qt event loop serves through
// GLib's default context while a test waits.
struct AtspiScreen::SelectionListener {
    SelectionListener() : listener(atspi_event_listener_new(&heard, this, nullptr)) {
        GError* error = nullptr;
        atspi_event_listener_register(listener, "object:state-changed:selected", &error);
        drop(error);
    }
    ~SelectionListener() {
        GError* error = nullptr;
        atspi_event_listener_deregister(listener, "object:state-changed:selected", &error);
        drop(error);
        g_object_unref(listener);
    }
    SelectionListener(const SelectionListener&) = delete;
    SelectionListener& operator=(const SelectionListener&) = delete;

    // Owns `event`. Only a control that became selected counts.
    static void heard(AtspiEvent* event, void* self) {
        if (event->detail1 && event->source) {
            GError* error = nullptr;
            const qint64 pid = atspi_accessible_get_process_id(event->source, &error);
            drop(error);
            const QString name = takeText(atspi_accessible_get_name(event->source, &error));
            drop(error);
            static_cast<SelectionListener*>(self)->selected.emplace_back(pid, name);
        }
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    AtspiEventListener* listener;
    std::vector<std::pair<qint64, QString>> selected;
};

AtspiScreen::~AtspiScreen() = default;

void AtspiScreen::listenForSelections() {
    if (connected_ && !selections_) selections_ = std::make_unique<SelectionListener>();
}

QStringList AtspiScreen::heardSelected(qint64 pid) const {
    QStringList names;
    if (selections_)
        for (const auto& [from, name] : selections_->selected)
            if (from == pid) names << name;
    return names;
}

std::vector<AtspiScreen::Control> AtspiScreen::find(qint64 pid, const Match& matches) const {
    std::vector<Control> found;
    if (!connected_) return found;
    const auto app = applicationNode(pid);
    if (!app) return found;
    std::vector<Node> nodes;
    walk(bus(), *app, [&](const Node& node, Control& control, int) {
        if (!matches(control)) return;
        nodes.push_back(node);
        found.push_back(control);
    });
    readDetails(bus(), nodes, found);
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
    const auto app = applicationNode(pid);
    if (!app) return found;
    walk(bus(), *app, [&](const Node&, Control& control, int) {
        if (control.focused) found << control.role + ":" + control.name;
    });
    return found;
}

QString AtspiScreen::dump(qint64 pid) const {
    if (!connected_) return QStringLiteral("(no accessibility bus)");
    const auto app = applicationNode(pid);
    if (!app) return QStringLiteral("(the program is not on the accessibility bus)");
    std::vector<Node> nodes;
    std::vector<Control> controls;
    std::vector<int> depths;
    walk(bus(), *app, [&](const Node& node, Control& control, int depth) {
        nodes.push_back(node);
        controls.push_back(control);
        depths.push_back(depth);
    });
    readDetails(bus(), nodes, controls);
    QString lines;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        lines += QStringLiteral("%1%2 \"%3\" [%4] %5,%6 %7x%8\n")
                     .arg(QString(depths[i] * 2, ' '), control.role, control.name, control.description)
                     .arg(control.extents.x())
                     .arg(control.extents.y())
                     .arg(control.extents.width())
                     .arg(control.extents.height());
    }
    return lines;
}

QDBusConnection& AtspiScreen::bus() const {
    static QDBusConnection connection =
        QDBusConnection::connectToBus(QString::fromUtf8(qgetenv("AT_SPI_BUS_ADDRESS")), QStringLiteral("quillet-test-atspi"));
    return connection;
}

AtspiScreen::Match named(const QString& name, const QString& role) {
    return [name, role](const AtspiScreen::Control& control) {
        return control.name == name && (role.isEmpty() || control.role == role);
    };
}

}  // namespace quillet::endtoend
