/*
 * Keeps an in-memory tree of accessibility elements in which each handle points at a Node holding
 * attribute values, settable names and flags. Arranging calls such as setMenuBar and addWindow
 * write nodes directly, while the request calls first spend time on the fake clock and then go
 * through live(), which decides whether the element answers. Elements below an application are
 * also listed in owned_ under its pid, so that quit and setAnswering can reach them all. Reads and
 * accepted writes are recorded for readCount and changes, and menu bar reads also leave behind the
 * reason whyNoMenuBar reports.
 */
#include "platform/fake/FakeAccessibility.h"

#include <algorithm>

#include "platform/fake/FakeScheduler.h"

namespace quillet {

namespace {

using A = Accessibility::Attribute;

// A missing attribute counts as false, so windows without a fullScreen value need no special case.
bool holds(const std::map<A, Accessibility::Value>& values, A name) {
    auto it = values.find(name);
    return it != values.end() && it->second == Accessibility::Value(true);
}

}  // namespace

FakeAccessibility::FakeAccessibility(std::shared_ptr<FakeScheduler> clock) : clock_(std::move(clock)) {}

AccessibilityElement FakeAccessibility::newElement() {
    return AccessibilityElement(std::static_pointer_cast<const void>(std::make_shared<Node>()));
}

// The element must be non-null and come from newElement, since the cast takes its handle for a
// Node unchecked. Dead and unanswering elements are reached too, at no cost in time and without
// counting as a read.
FakeAccessibility::Node& FakeAccessibility::node(const AccessibilityElement& element) {
    return *static_cast<Node*>(const_cast<void*>(element.handle().get()));
}

// Made on first request, even for a pid nothing was set up for, and the same element from then on.
// It is not put in owned_, so quit and setAnswering treat it separately.
AccessibilityElement FakeAccessibility::applicationElement(std::int32_t pid) {
    auto& app = applications_[pid];
    if (app.isNull()) app = newElement();
    return app;
}

// Recursive: a menu's children are its items, and an item's children are either empty or one menu
// element that holds the next level.
AccessibilityElement FakeAccessibility::buildMenu(std::int32_t pid, const std::vector<MenuItem>& items) {
    auto menu = newElement();
    owned_[pid].push_back(menu);
    std::vector<AccessibilityElement> children;
    for (const auto& item : items) {
        auto element = newElement();
        owned_[pid].push_back(element);
        auto& values = node(element).values;
        values[A::title] = item.title;
        if (item.cmdChar) values[A::menuItemCmdChar] = *item.cmdChar;
        if (item.cmdModifiers) values[A::menuItemCmdModifiers] = *item.cmdModifiers;
        if (item.enabled) values[A::enabled] = *item.enabled;
        std::vector<AccessibilityElement> submenus;
        // With hasSubmenu and no items, the item gets a menu whose own children are empty, which a
        // reader can tell from an item without any menu.
        if (!item.submenu.empty() || item.hasSubmenu) submenus.push_back(buildMenu(pid, item.submenu));
        values[A::children] = submenus;
        children.push_back(element);
    }
    node(menu).values[A::children] = children;
    return menu;
}

void FakeAccessibility::setMenuBar(std::int32_t pid, const std::vector<Menu>& menus) {
    auto bar = newElement();
    owned_[pid].push_back(bar);
    std::vector<AccessibilityElement> barItems;
    for (const auto& menu : menus) {
        auto barItem = newElement();
        owned_[pid].push_back(barItem);
        node(barItem).values[A::title] = menu.title;
        node(barItem).values[A::children] = std::vector<AccessibilityElement>{buildMenu(pid, menu.items)};
        barItems.push_back(barItem);
    }
    node(bar).values[A::children] = barItems;
    // Replaces an earlier bar; the old bar's elements stay in owned_, so quit still ends them.
    node(applicationElement(pid)).values[A::menuBar] = bar;
}

// Walks the nodes directly, so it finds items of a stopped application too. With several items of
// one title at a level, the first wins. An empty path, a missing bar or an unmatched title gives a
// null element.
AccessibilityElement FakeAccessibility::menuItem(std::int32_t pid, const std::vector<QString>& path) {
    auto titleOf = [&](const AccessibilityElement& e) {
        auto it = node(e).values.find(A::title);
        return it == node(e).values.end() ? QString() : std::get<QString>(it->second);
    };
    auto childrenOf = [&](const AccessibilityElement& e) {
        auto it = node(e).values.find(A::children);
        return it == node(e).values.end() ? std::vector<AccessibilityElement>{}
                                          : std::get<std::vector<AccessibilityElement>>(it->second);
    };
    auto app = node(applicationElement(pid)).values;
    auto barIt = app.find(A::menuBar);
    if (barIt == app.end() || path.empty()) return {};
    std::vector<AccessibilityElement> level = childrenOf(std::get<AccessibilityElement>(barIt->second));
    AccessibilityElement found;
    for (const auto& title : path) {
        found = {};
        for (const auto& candidate : level) {
            if (titleOf(candidate) == title) {
                found = candidate;
                break;
            }
        }
        if (found.isNull()) return {};
        level.clear();
        // Steps over the menu element between an item and its entries: for File, Open the first
        // pass matches File among the bar items, and this gathers the items of its menu for the
        // second pass to search.
        for (const auto& menu : childrenOf(found)) {
            auto items = childrenOf(menu);
            level.insert(level.end(), items.begin(), items.end());
        }
    }
    return found;
}

AccessibilityElement FakeAccessibility::addWindow(std::int32_t pid, const Window& window) {
    auto element = newElement();
    owned_[pid].push_back(element);
    auto& n = node(element);
    n.values[A::subrole] = window.subrole;
    n.values[A::minimized] = window.minimized;
    n.values[A::maximized] = window.maximized;
    n.values[A::position] = window.frame.topLeft();
    n.values[A::size] = window.frame.size();
    n.sizeHints = window.sizeHints;
    n.ownFrame = window.ownFrame;
    // Without a fullScreen value the attribute is neither readable nor settable, so setAttribute
    // answers attributeUnsupported for it.
    if (window.fullScreen) {
        n.values[A::fullScreen] = *window.fullScreen;
        n.settable.push_back(A::fullScreen);
    }
    if (window.movable) {
        n.settable.push_back(A::position);
        n.settable.push_back(A::size);
        n.settable.push_back(A::maximized);
    }
    if (window.minimizable) n.settable.push_back(A::minimized);
    if (window.closeButtonEnabled) {
        auto button = newElement();
        owned_[pid].push_back(button);
        node(button).values[A::enabled] = *window.closeButtonEnabled;
        n.values[A::closeButton] = button;
    }
    auto& app = node(applicationElement(pid)).values;
    auto& list = app[A::windows];
    // The first window finds a freshly inserted value that need not be a list, and std::get would
    // throw on another alternative.
    if (!std::holds_alternative<std::vector<AccessibilityElement>>(list)) list = std::vector<AccessibilityElement>{};
    std::get<std::vector<AccessibilityElement>>(list).push_back(element);
    return element;
}

void FakeAccessibility::setFocusedWindow(std::int32_t pid, const AccessibilityElement& window) {
    node(applicationElement(pid)).values[A::focusedWindow] = window;
}

void FakeAccessibility::setMainWindow(std::int32_t pid, const AccessibilityElement& window) {
    node(applicationElement(pid)).values[A::mainWindow] = window;
}

// For elements from addWindow, which stores both values; std::get throws when either has another
// type.
QRectF FakeAccessibility::frame(const AccessibilityElement& window) {
    auto& values = node(window).values;
    return QRectF(std::get<QPointF>(values[A::position]), std::get<QSizeF>(values[A::size]));
}

// The application's element stays in applications_, so asking for this pid again gives the dead
// element and not a new one.
void FakeAccessibility::quit(std::int32_t pid) {
    for (auto& element : owned_[pid]) node(element).alive = false;
    if (auto it = applications_.find(pid); it != applications_.end()) node(it->second).alive = false;
}

void FakeAccessibility::setAnswering(std::int32_t pid, bool answering) {
    for (auto& element : owned_[pid]) node(element).answering = answering;
    node(applicationElement(pid)).answering = answering;
}

void FakeAccessibility::setListed(std::int32_t pid, bool listed) {
    if (listed) unlisted_.erase(pid);
    else unlisted_.insert(pid);
}

// Tells what earlier menu bar reads found, not the present state: after setListed or setAnswering
// the answer changes only once attribute() has read the bar again. Not being listed outranks not
// answering.
Accessibility::MissingMenuBar FakeAccessibility::whyNoMenuBar(std::int32_t pid) {
    if (unlistedMenuBars_.contains(pid)) return MissingMenuBar::notListed;
    return unansweredMenuBars_.contains(pid) ? MissingMenuBar::unanswered : MissingMenuBar::notShown;
}

int FakeAccessibility::readCount(Attribute attribute) const {
    auto it = reads_.find(attribute);
    return it == reads_.end() ? 0 : it->second;
}

std::vector<std::pair<Accessibility::Attribute, Accessibility::Value>> FakeAccessibility::changes(
    const AccessibilityElement& element) const {
    auto it = changes_.find(element.handle().get());
    return it == changes_.end() ? std::vector<std::pair<Attribute, Value>>{} : it->second;
}

// Null for a null, dead or unanswering element. Only one that is alive but not answering costs its
// time-out, as a caller would wait for it; a dead one fails at once. The time-out is the element's
// own: one set on the application does not cover its windows.
FakeAccessibility::Node* FakeAccessibility::live(const AccessibilityElement& element) {
    if (element.isNull()) return nullptr;
    Node& n = node(element);
    if (n.alive && !n.answering && n.timeout && clock_) clock_->advance(*n.timeout);
    return n.alive && n.answering ? &n : nullptr;
}

// Comes before live() in each request, so a stopped element costs both: with a delay of 0.1 and a
// time-out of 1.5 the clock moves 1.6 seconds.
void FakeAccessibility::spendRequestTime() {
    if (requestDelay > 0 && clock_) clock_->advance(requestDelay);
}

void FakeAccessibility::setMessagingTimeout(const AccessibilityElement& element, double seconds) {
    if (!element.isNull()) node(element).timeout = seconds;
}

std::optional<Accessibility::Value> FakeAccessibility::attribute(const AccessibilityElement& element,
                                                                 Attribute name) {
    spendRequestTime();
    // Counted before the element is checked, so failed reads count here, whereas attributes()
    // counts only for an element that answers.
    ++reads_[name];
    Node* n = live(element);
    if (name == A::menuBar) {
        // As over the accessibility bus, only a menu bar read in time shows
        // that the application answers again, and one not listed is not
        // asked at all.
        const bool unanswered = !element.isNull() && node(element).alive && !n;
        // An element that is no application's matches no pid and leaves the menu bar records
        // alone.
        for (const auto& [pid, app] : applications_) {
            if (app != element) continue;
            if (unlisted_.contains(pid)) {
                unlistedMenuBars_.insert(pid);
                return std::nullopt;
            }
            unlistedMenuBars_.erase(pid);
            // An application that answers but has no menu bar matches neither branch, so an
            // earlier unanswered mark stays.
            if (unanswered) unansweredMenuBars_.insert(pid);
            else if (n && n->values.contains(A::menuBar)) unansweredMenuBars_.erase(pid);
        }
    }
    if (!n) return std::nullopt;
    auto it = n->values.find(name);
    if (it == n->values.end()) return std::nullopt;
    return it->second;
}

// The whole batch costs one request delay, however many names it has. A missing attribute leaves
// an empty entry, keeping results in step with names; no result at all means the element did not
// answer.
std::optional<std::vector<std::optional<Accessibility::Value>>> FakeAccessibility::attributes(
    const AccessibilityElement& element, const std::vector<Attribute>& names) {
    spendRequestTime();
    Node* n = live(element);
    if (!n) return std::nullopt;
    std::vector<std::optional<Value>> result;
    for (auto name : names) {
        ++reads_[name];
        auto it = n->values.find(name);
        result.push_back(it == n->values.end() ? std::nullopt : std::optional<Value>(it->second));
    }
    return result;
}

bool FakeAccessibility::isAttributeSettable(const AccessibilityElement& element, Attribute name) {
    spendRequestTime();
    Node* n = live(element);
    return n && std::find(n->settable.begin(), n->settable.end(), name) != n->settable.end();
}

Accessibility::Error FakeAccessibility::setAttribute(const AccessibilityElement& element, Attribute name,
                                                     const Value& value) {
    spendRequestTime();
    Node* n = live(element);
    if (!n) return Error::invalidElement;
    if (std::find(n->settable.begin(), n->settable.end(), name) == n->settable.end())
        return Error::attributeUnsupported;
    // Recorded before the window manager's hold is looked at, so changes() also lists moves and
    // sizes that come to nothing; failed requests are not listed.
    changes_[element.handle().get()].emplace_back(name, value);
    // Taken before the write, so that the check after it can tell a window just released from one
    // that was never held.
    const bool held = holds(n->values, A::fullScreen) || holds(n->values, A::maximized);
    // As window managers do, a request to move or size a window they hold
    // is taken and comes to nothing.
    if ((name == A::position || name == A::size) && held) return Error::success;
    const auto* size = std::get_if<QSizeF>(&value);
    // With steps of 10 by 20 from a base of 0, a request for 805 by 615 is stored as 800 by 600.
    n->values[name] = name == A::size && size && keepsSizeHints ? Value(n->sizeHints.fitted(*size)) : value;
    // Leaving only one of the two states while the other still holds keeps the frame; ownFrame
    // returns once neither is true.
    if (held && !holds(n->values, A::fullScreen) && !holds(n->values, A::maximized) && n->ownFrame) {
        n->values[A::position] = n->ownFrame->topLeft();
        n->values[A::size] = n->ownFrame->size();
    }
    return Error::success;
}

// Applies the hints whatever keepsSizeHints says; an element that does not answer gives the size
// back unchanged.
QSizeF FakeAccessibility::fittedFrameSize(const AccessibilityElement& window, QSizeF size) {
    spendRequestTime();
    Node* n = live(window);
    return n ? n->sizeHints.fitted(size) : size;
}

Accessibility::Error FakeAccessibility::performAction(const AccessibilityElement& element, Action action) {
    spendRequestTime();
    Node* n = live(element);
    if (!n) return Error::invalidElement;
    if (action != Action::press) return Error::actionUnsupported;
    // Counts presses that reach the element, including those for which pressResult is set to an
    // error.
    ++n->pressCount;
    return n->pressResult;
}

}  // namespace quillet
