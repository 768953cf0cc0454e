// Whatever a screen reader or voice control does to a control of the
// settings window through its accessible actions, the click does too, and the
// other way round: walked over every page, each control that offers a press,
// a toggle or a menu is worked once with a click and once with the action,
// from the same start, and the two leave the same configuration, the same
// page and the same windows opened. A slider set through its value does what
// the arrow key does, and a field edited through its text what typing does.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "PageChecks.h"
#include "SettingsWindowWalk.h"
#include "models/json/Json.h"
#include "views/recorders/RecorderFieldChrome.h"
#include "views/settings/AppearanceDrawerLayer.h"
#include "views/settings/BackupResultSheet.h"

namespace quillet {
namespace {

using pages::Page;
using pages::SettingsWindowWalk;

// The objects of a configuration that have an id (menus, items, commands),
// by their id.
void collectById(const QJsonValue& value, std::map<QString, QJsonObject>& found) {
    if (value.isArray())
        for (const QJsonValue& element : value.toArray()) collectById(element, found);
    if (!value.isObject()) return;
    const QJsonObject object = value.toObject();
    if (const QString id = object.value(QStringLiteral("id")).toString(); !id.isEmpty()) found[id] = object;
    for (const QJsonValue& member : object) collectById(member, found);
}

// A configuration as two ways of making it compare: what the start held
// keeps its id, and another (a menu or an item made on the way) is told by
// the order it comes in. A symbol is drawn at random for a new item and for
// an item that loses its action, so only whether it changed counts.
QJsonValue comparable(const QJsonValue& value, const std::map<QString, QJsonObject>& start,
                      std::map<QString, int>& made) {
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray()) array.append(comparable(element, start, made));
        return array;
    }
    if (!value.isObject()) return value;
    QJsonObject object = value.toObject();
    object.remove(QStringLiteral("lastModified"));
    const QString id = object.value(QStringLiteral("id")).toString();
    const QString icon = QStringLiteral("icon");
    if (const auto known = start.find(id); known != start.end()) {
        if (object.contains(icon) && object.value(icon) != known->second.value(icon))
            object.insert(icon, QStringLiteral("changed"));
    } else if (!id.isEmpty()) {
        object.insert(QStringLiteral("id"), QStringLiteral("made %1").arg(made.try_emplace(id, int(made.size())).first->second));
        object.remove(icon);
    }
    for (auto it = object.begin(); it != object.end(); ++it) it.value() = comparable(it.value(), start, made);
    return object;
}

QJsonObject jsonOf(const PieConfiguration& configuration) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(configuration.toJson().dump())).object();
}

// Where two configurations differ, as the paths to what differs.
QStringList differences(const QJsonValue& a, const QJsonValue& b, const QString& at = QStringLiteral("configuration")) {
    if (a == b) return {};
    QStringList found;
    if (a.isObject() && b.isObject()) {
        QStringList keys = a.toObject().keys() + b.toObject().keys();
        keys.removeDuplicates();
        for (const QString& key : keys) found << differences(a.toObject().value(key), b.toObject().value(key), at + u'.' + key);
    } else if (a.isArray() && b.isArray() && a.toArray().size() == b.toArray().size()) {
        for (qsizetype i = 0; i < a.toArray().size(); ++i)
            found << differences(a.toArray().at(i), b.toArray().at(i), QStringLiteral("%1[%2]").arg(at).arg(i));
    } else {
        found << at + QStringLiteral(": ") + QString::fromUtf8(QJsonDocument(QJsonArray{a, b}).toJson(QJsonDocument::Compact));
    }
    return found;
}

// What working a control leaves, as far as the window keeps it.
struct Outcome {
    QJsonObject configuration;
    QString shown;
    QStringList opened;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "shows " << outcome.shown.toStdString() << "; opened [" << outcome.opened.join(", ").toStdString()
               << "]";
}

// Writes down each window or menu that opens while it lives, and closes it
// as a user leaves it; a menu that lists `choice` has it chosen with a click.
class OpenedWindows final : public QObject {
public:
    explicit OpenedWindows(QString choice = {}) : choice_(std::move(choice)) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) before_.push_back(window);
        // A menu runs a loop of its own, in which only a timer gets a turn.
        connect(&tick_, &QTimer::timeout, this, [this] { look(); });
        tick_.start(0);
    }
    ~OpenedWindows() override {
        tick_.stop();
        look();
    }
    OpenedWindows(const OpenedWindows&) = delete;
    OpenedWindows& operator=(const OpenedWindows&) = delete;

    const QStringList& opened() const { return opened_; }

private:
    void look() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || std::find(before_.begin(), before_.end(), window) != before_.end()) continue;
            before_.push_back(window);
            if (auto* menu = qobject_cast<QMenu*>(window)) {
                QStringList entries;
                QAction* chosen = nullptr;
                for (QAction* action : menu->actions()) {
                    entries << action->text();
                    if (!choice_.isEmpty() && action->text() == choice_) chosen = action;
                }
                opened_ << QStringLiteral("menu of ") + entries.join(u'|');
                if (chosen) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
                    continue;
                }
            } else {
                opened_ << QString::fromUtf8(window->metaObject()->className()) + u' ' + window->windowTitle();
            }
            window->close();
        }
    }

    QString choice_;
    std::vector<QPointer<QWidget>> before_;
    QStringList opened_;
    QTimer tick_;
};

// How a control is found again in a window built anew: by the roles and
// names on the way down to it, and which of its siblings of that role and
// name it is.
struct Step {
    QAccessible::Role role;
    QString name;
    int ordinal;
};
using Path = std::vector<Step>;

QString describe(const Path& path) {
    QStringList steps;
    for (const Step& step : path) steps << QStringLiteral("%1 \"%2\"").arg(pages::roleName(step.role), step.name);
    return steps.join(QStringLiteral(" > "));
}

QAccessibleInterface* find(QAccessibleInterface* root, const Path& path) {
    QAccessibleInterface* node = root;
    for (const Step& step : path) {
        QAccessibleInterface* next = nullptr;
        int ordinal = 0;
        for (int i = 0; node && i < node->childCount() && !next; ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child || child->role() != step.role || child->text(QAccessible::Name) != step.name) continue;
            if (ordinal++ == step.ordinal) next = child;
        }
        node = next;
    }
    return node;
}

// The widget a part of a control lives in.
QWidget* ownerOf(QAccessibleInterface* node) {
    for (QAccessibleInterface* at = node; at; at = at->parent())
        if (auto* widget = qobject_cast<QWidget*>(at->object())) return widget;
    return nullptr;
}

enum class Way { press, toggle, showMenu, choose, value, text };

const char* nameOf(Way way) {
    switch (way) {
    case Way::press: return "press";
    case Way::toggle: return "toggle";
    case Way::showMenu: return "show the menu of";
    case Way::choose: return "choose";
    case Way::value: return "step";
    case Way::text: return "edit";
    }
    return "";
}

struct Target {
    Path path;
    Way way;
};

class AccessibleActionsTest : public ::testing::TestWithParam<Page> {
protected:
    void SetUp() override {
        walk = std::make_unique<SettingsWindowWalk>(AppLanguage::english);
        ASSERT_TRUE(walk->settle());
        start = walk->state().config();
        collectById(jsonOf(start), startObjects);
    }
    void TearDown() override {
        leave();
        walk.reset();
    }

    const Page& page() const { return GetParam(); }
    QWidget* root() const { return page().root(*walk); }

    // Closes what the last trial opened and ends a recording it started.
    void leave() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != walk->window()) window->close();
        for (auto* field : walk->window()->findChildren<RecorderFieldChrome*>())
            if (field->isRecording()) field->click();
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    }
    // The page as it first showed, with the configuration it started from:
    // built again when a trial left it, or typed into it (a search).
    void restart(bool typedInto = false) {
        leave();
        if (!typedInto && atStart && root() && outcome() == *atStart) {
            // What the page loads (an application's menu bar) loads again.
            page().show(*walk);
            ASSERT_TRUE(walk->settle());
            return;
        }
        walk->state().setShowAppearancePanel(false);
        walk->state().setShowingPreferencesPane(false);
        walk->state().setSelectedAppId(std::nullopt);
        walk->state().setSelectedMenuId(std::nullopt);
        walk->state().setConfig(start);
        ASSERT_TRUE(walk->settle());
        page().show(*walk);
        ASSERT_TRUE(walk->settle());
        ASSERT_TRUE(root()) << "the page does not show";
        if (!atStart) atStart = outcome();
    }

    Outcome outcome(const OpenedWindows* windows = nullptr) const {
        std::map<QString, int> made;
        Outcome result;
        result.configuration = comparable(jsonOf(walk->state().config()), startObjects, made).toObject();
        const SettingsView& view = *walk->view();
        QStringList shown{view.shownRoute().identity()};
        if (auto* editor = walk->detail<MenuEditorView>(); editor && editor->selectedItemId())
            shown << QStringLiteral("item ") + editor->selectedItemId()->toString();
        if (view.drawer() && view.drawer()->isOpen()) shown << QStringLiteral("appearance");
        if (BackupResultSheet* sheet = view.sheet()) shown << QStringLiteral("sheet ") + sheet->accessibleName();
        for (auto* field : walk->window()->findChildren<RecorderFieldChrome*>())
            if (field->isRecording()) shown << QStringLiteral("recording ") + field->accessibleName();
        if (const MenuRenameSession& rename = walk->sidebar()->rename(); rename.isActive())
            shown << QStringLiteral("renamed to ") + rename.draft();
        result.shown = shown.join(QStringLiteral("; "));
        for (const auto& [id, order] : made)
            result.shown.replace(QUuid::fromString(id).toString(QUuid::WithoutBraces), QStringLiteral("made %1").arg(order),
                                 Qt::CaseInsensitive);
        if (windows) result.opened = windows->opened();
        return result;
    }

    // The controls of the page that can be worked, a few of each kind of a
    // list: the rest of the list works as they do.
    std::vector<Target> targets() {
        std::vector<Target> found;
        std::map<QString, int> ofKind;
        std::function<void(QAccessibleInterface*, Path)> visit = [&](QAccessibleInterface* node, Path path) {
            const QAccessible::State state = node->state();
            QAccessibleInterface* parent = node->parent();
            const bool entryOfList =
                parent && parent->role() == QAccessible::ComboBox && node->role() == QAccessible::ListItem;
            if (state.invalid || (state.invisible && !entryOfList)) return;
            const QObject* object = node->object();
            const QString kind = describe(Path(path.begin(), path.end() - (path.empty() ? 0 : 1))) +
                                 pages::roleName(node->role()) +
                                 (object ? QString::fromUtf8(object->metaObject()->className()) : QString());
            const auto add = [&](Way way) {
                if (ofKind[kind + nameOf(way)]++ < 2) found.push_back({path, way});
            };
            if (QAccessibleActionInterface* actions = node->actionInterface()) {
                const QStringList names = actions->actionNames();
                if (entryOfList && names.contains(QAccessibleActionInterface::pressAction())) add(Way::choose);
                if (!entryOfList && names.contains(QAccessibleActionInterface::pressAction())) add(Way::press);
                if (names.contains(QAccessibleActionInterface::toggleAction())) add(Way::toggle);
                if (names.contains(QAccessibleActionInterface::showMenuAction())) add(Way::showMenu);
            }
            if (node->valueInterface() && node->role() == QAccessible::Slider) add(Way::value);
            if (node->editableTextInterface() && !state.readOnly) add(Way::text);
            std::map<std::pair<int, QString>, int> siblings;
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (!child) continue;
                const QString name = child->text(QAccessible::Name);
                Path below = path;
                below.push_back({child->role(), name, siblings[{int(child->role()), name}]++});
                visit(child, below);
            }
        };
        visit(QAccessible::queryAccessibleInterface(root()), {});
        return found;
    }

    // Where a user clicks the control: its middle, or where along its middle
    // line no other control of its own (a field inside it) takes the click,
    // when the window has it there and nothing lies over it.
    std::optional<std::pair<QWidget*, QPoint>> clickPoint(QAccessibleInterface* node) {
        QWidget* owner = ownerOf(node);
        if (!owner || !owner->isVisible()) return std::nullopt;
        const auto partRect = [&] {
            return node->object() ? owner->rect()
                                  : QRect(owner->mapFromGlobal(node->rect().topLeft()), node->rect().size());
        };
        if (partRect().isEmpty()) return std::nullopt;
        pages::scrollTo(owner, partRect());
        walk->settle(owner->window());
        const QRect part = partRect();
        QWidget* window = owner->window();
        for (const double across : {0.5, 0.25, 0.75, 0.1, 0.9}) {
            const QPoint at = owner->mapTo(window, QPoint(part.left() + int(part.width() * across), part.center().y()));
            QWidget* hit = window->childAt(at);
            if (!hit || (hit != owner && !owner->isAncestorOf(hit))) return std::nullopt;
            if (hit != owner && (qobject_cast<QAbstractButton*>(hit) || hit->focusPolicy() != Qt::NoFocus)) continue;
            return std::pair{hit, hit->mapFrom(window, at)};
        }
        return std::nullopt;
    }

    // Works the control as a user does: a click, a click on the entry in
    // its list's menu, the arrow key, typing.
    bool byHand(const Target& target, QAccessibleInterface* node) {
        if (target.way == Way::value) {
            auto* slider = qobject_cast<QWidget*>(node->object());
            if (!slider) return false;
            slider->setFocus(Qt::TabFocusReason);
            QTest::keyClick(slider, Qt::Key_Right);
            return true;
        }
        if (target.way == Way::choose) node = node->parent();
        const auto point = clickPoint(node);
        if (!point) return false;
        auto [hit, at] = *point;
        QTest::mouseClick(hit, Qt::LeftButton, {}, at);
        if (target.way == Way::text) {
            QTest::keyClick(hit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(hit, QStringLiteral("42"));
            hit->clearFocus();
        }
        return true;
    }

    // Works it through what assistive technology is offered.
    static void byAction(const Target& target, QAccessibleInterface* node) {
        switch (target.way) {
        case Way::press:
        case Way::choose: node->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); break;
        case Way::toggle: node->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); break;
        case Way::showMenu: node->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction()); break;
        case Way::value: {
            QAccessibleValueInterface* value = node->valueInterface();
            value->setCurrentValue(value->currentValue().toDouble() + value->minimumStepSize().toDouble());
            break;
        }
        case Way::text: {
            auto* widget = qobject_cast<QWidget*>(node->object());
            widget->setFocus(Qt::OtherFocusReason);
            node->editableTextInterface()->replaceText(0, node->textInterface()->characterCount(), QStringLiteral("42"));
            widget->clearFocus();
            break;
        }
        }
    }

    std::unique_ptr<SettingsWindowWalk> walk;
    PieConfiguration start;
    std::map<QString, QJsonObject> startObjects;
    std::optional<Outcome> atStart;
};

TEST_P(AccessibleActionsTest, EveryActionDoesWhatTheClickDoes) {
    restart();
    const std::vector<Target> found = targets();
    ASSERT_FALSE(found.empty());
    bool typedInto = false;
    for (const Target& target : found) {
        const QString what = QString::fromUtf8(nameOf(target.way)) + u' ' + describe(target.path);
        SCOPED_TRACE(what.toStdString());
        restart(typedInto);
        typedInto = target.way == Way::text;
        QAccessibleInterface* node = find(QAccessible::queryAccessibleInterface(root()), target.path);
        ASSERT_TRUE(node) << "gone once the page shows again";
        std::optional<Outcome> clicked;
        {
            OpenedWindows windows(target.way == Way::choose ? node->text(QAccessible::Name) : QString());
            if (!byHand(target, node)) {
                ADD_FAILURE() << "no place in it takes a click";
                continue;
            }
            ASSERT_TRUE(walk->settle());
            clicked = outcome(&windows);
        }
        restart(target.way == Way::text);
        node = find(QAccessible::queryAccessibleInterface(root()), target.path);
        ASSERT_TRUE(node) << "gone once the page shows again";
        OpenedWindows windows;
        byAction(target, node);
        // Chosen by its action, an entry of a list needs no menu.
        if (target.way == Way::choose) clicked->opened.clear();
        // A press of Qt's own buttons clicks a moment later.
        EXPECT_TRUE(testing::eventually([&] { return outcome(&windows) == *clicked; }, 5000))
            << "by hand: " << *clicked << "\nby its action: " << outcome(&windows) << "\n"
            << differences(clicked->configuration, outcome(&windows).configuration).join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, AccessibleActionsTest, ::testing::ValuesIn(pages::walkedPages()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
