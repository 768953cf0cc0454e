#include "AtspiScreen.h"

#include <atomic>
#include <memory>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QStandardPaths>

#include "QuilletProcess.h"
#include "support/Eventually.h"

// Only the library's names of roles and states are used: its connection is
// one for the whole process, made once and kept, where each test has a bus
// of its own. The AT-SPI headers pull in GLib, whose names must not meet
// Qt's keywords.
#undef signals
#include <atspi/atspi.h>

namespace quillet::endtoend {

namespace {

QString takeText(gchar* text) {
    QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString registryBusName = QStringLiteral("org.a11y.atspi.Registry");
// What a screen reader asks to hear of, as the registry knows it.
const QString selectionEvent = QStringLiteral("object:state-changed:selected");

// An object of the program's tree: its bus name and path.
struct Node {
    QString bus;
    QString path;
};

// The root of the desktop, whose children are the applications on the bus.
const Node desktopNode{registryBusName, QStringLiteral("/org/a11y/atspi/accessible/root")};
const Node registryNode{registryBusName, QStringLiteral("/org/a11y/atspi/registry")};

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
std::vector<QDBusMessage> ask(const QDBusConnection& bus, const std::vector<QDBusMessage>& messages) {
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
void walk(const QDBusConnection& bus, const Node& root, const std::function<void(const Node&, AtspiScreen::Control&, int)>& visit) {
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
            control.active = hasState(states, ATSPI_STATE_ACTIVE);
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
void readDetails(const QDBusConnection& bus, const std::vector<Node>& nodes, std::vector<AtspiScreen::Control>& controls) {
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

// The process behind each of `connections` (unique bus names); 0 where it
// has gone.
std::vector<qint64> processesOf(const QDBusConnection& bus, const QStringList& connections) {
    std::vector<QDBusMessage> asked;
    for (const QString& connection : connections) {
        asked.push_back(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("GetConnectionUnixProcessID")));
        asked.back().setArguments({connection});
    }
    std::vector<qint64> pids;
    for (const QDBusMessage& reply : ask(bus, asked)) pids.push_back(answerOf(reply).toLongLong());
    return pids;
}

// The program's object on the accessibility bus.
std::optional<Node> applicationNode(const QDBusConnection& bus, qint64 pid) {
    const std::vector<Node> applications =
        childrenIn(ask(bus, {call(desktopNode, accessibleInterface, QStringLiteral("GetChildren"))}).front());
    QStringList connections;
    for (const Node& application : applications) connections << application.bus;
    const std::vector<qint64> pids = processesOf(bus, connections);
    for (std::size_t i = 0; i < applications.size(); ++i)
        if (pids[i] == pid) return applications[i];
    return std::nullopt;
}

}  // namespace

AtspiScreen::AtspiScreen(const QProcessEnvironment& environment) {
    // Asked outright, not read off the screen, where a stale address may be.
    const QString reply = run("dbus-send",
                              {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                               "org.a11y.Bus.GetAddress"},
                              environment);
    const QString address = reply.section('"', 1, 1);
    if (address.isEmpty()) return;
    static std::atomic<int> screens = 0;
    bus_ = QDBusConnection::connectToBus(address, QStringLiteral("quillet-test-atspi-%1").arg(++screens));
}

// Hears the controls that became selected, as a screen reader does: it asks
// the registry for the event, which tells the programs on the bus to send it.
class SelectionListener final : public QObject {
    Q_OBJECT

public:
    explicit SelectionListener(const QDBusConnection& bus) : bus_(bus) {
        bus_.connect({}, {}, eventInterface, QStringLiteral("StateChanged"), {QStringLiteral("selected")}, {}, this,
                     SLOT(heard(QDBusMessage)));
        ask(bus_, {registryCall(QStringLiteral("RegisterEvent"), {selectionEvent, QStringList(), QString()})});
    }
    ~SelectionListener() override {
        ask(bus_, {registryCall(QStringLiteral("DeregisterEvent"), {selectionEvent})});
        bus_.disconnect({}, {}, eventInterface, QStringLiteral("StateChanged"), {QStringLiteral("selected")}, {},
                        this, SLOT(heard(QDBusMessage)));
    }
    SelectionListener(const SelectionListener&) = delete;
    SelectionListener& operator=(const SelectionListener&) = delete;

    // Each selected control heard so far, by process, oldest first.
    std::vector<std::pair<qint64, QString>> selected;

private Q_SLOTS:
    // Only a control that became selected counts (the first number is 1).
    void heard(const QDBusMessage& event) {
        const QVariantList arguments = event.arguments();
        if (arguments.size() < 2 || arguments.at(1).toInt() == 0) return;
        const Node source{event.service(), event.path()};
        const QDBusMessage name = endtoend::property(source, accessibleInterface, QStringLiteral("Name"));
        selected.emplace_back(processesOf(bus_, {source.bus}).front(), answerOf(ask(bus_, {name}).front()).toString());
    }

private:
    static inline const QString eventInterface = QStringLiteral("org.a11y.atspi.Event.Object");

    static QDBusMessage registryCall(const QString& method, const QVariantList& arguments) {
        return call(registryNode, QStringLiteral("org.a11y.atspi.Registry"), method, arguments);
    }

    QDBusConnection bus_;
};

AtspiScreen::~AtspiScreen() {
    selections_.reset();
    if (bus_.isConnected()) QDBusConnection::disconnectFromBus(bus_.name());
}

void AtspiScreen::listenForSelections() {
    if (isConnected() && !selections_) selections_ = std::make_unique<SelectionListener>(bus_);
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
    if (!isConnected()) return found;
    const auto app = applicationNode(bus_, pid);
    if (!app) return found;
    std::vector<Node> nodes;
    walk(bus_, *app, [&](const Node& node, Control& control, int) {
        if (!matches(control)) return;
        nodes.push_back(node);
        found.push_back(control);
    });
    readDetails(bus_, nodes, found);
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

bool AtspiScreen::doAction(qint64 pid, const Match& matches, const QString& action) const {
    if (!isConnected()) return false;
    const auto app = applicationNode(bus_, pid);
    if (!app) return false;
    std::optional<Node> found;
    walk(bus_, *app, [&](const Node& node, Control& control, int) {
        if (!found && matches(control)) found = node;
    });
    if (!found) return false;
    const QString actions = QStringLiteral("org.a11y.atspi.Action");
    const QVariant offered = answerOf(ask(bus_, {call(*found, actions, QStringLiteral("GetActions"))}).front());
    if (!offered.canConvert<QDBusArgument>()) return false;
    // Each action as its name, its description and its key binding.
    const auto list = offered.value<QDBusArgument>();
    int index = -1;
    list.beginArray();
    for (int at = 0; !list.atEnd(); ++at) {
        QString name, description, keyBinding;
        list.beginStructure();
        list >> name >> description >> keyBinding;
        list.endStructure();
        if (index < 0 && name == action) index = at;
    }
    list.endArray();
    if (index < 0) return false;
    return answerOf(ask(bus_, {call(*found, actions, QStringLiteral("DoAction"), {index})}).front()).toBool();
}

QStringList AtspiScreen::focused(qint64 pid) const {
    QStringList found;
    if (!isConnected()) return found;
    const auto app = applicationNode(bus_, pid);
    if (!app) return found;
    walk(bus_, *app, [&](const Node&, Control& control, int) {
        if (control.focused) found << control.role + ":" + control.name;
    });
    return found;
}

QString AtspiScreen::dump(qint64 pid) const {
    if (!isConnected()) return QStringLiteral("(no accessibility bus)");
    const auto app = applicationNode(bus_, pid);
    if (!app) return QStringLiteral("(the program is not on the accessibility bus)");
    std::vector<Node> nodes;
    std::vector<Control> controls;
    std::vector<int> depths;
    walk(bus_, *app, [&](const Node& node, Control& control, int depth) {
        nodes.push_back(node);
        controls.push_back(control);
        depths.push_back(depth);
    });
    readDetails(bus_, nodes, controls);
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

AtspiScreen::Match named(const QString& name, const QString& role) {
    return [name, role](const AtspiScreen::Control& control) {
        return control.name == name && (role.isEmpty() || control.role == role);
    };
}

std::unique_ptr<AtspiScreen> screenForSettings(QuilletProcess& quillet, QString& missing) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        missing = QStringLiteral("xdotool is missing");
        return nullptr;
    }
    if (!quillet.startAccessibilityBus()) {
        missing = QStringLiteral("no accessibility bus");
        return nullptr;
    }
    if (!quillet.startTrayHost()) {
        missing = QStringLiteral("no tray host (trayer)");
        return nullptr;
    }
    auto screen = std::make_unique<AtspiScreen>(quillet.environment());
    if (!screen->isConnected()) {
        missing = QStringLiteral("the accessibility library does not start");
        return nullptr;
    }
    return screen;
}

}  // namespace quillet::endtoend

#include "AtspiScreen.moc"
