/*
 * Reads another application's menu commands through the platform's accessibility interface.
 * topMenus() finds the menus under the bar; from there the walk follows one path of titles, while
 * readCommands() collects commands level by level within a time budget. find() tries the path
 * first and turns to the collected commands only when the path fails and a shortcut is known.
 * Results are not cached, so each call asks the application again. Platform::shared() must have
 * its accessibility and scheduler in place before any of this runs.
 */
#include "services/commands/AppMenuCommandReader.h"

#include <utility>

#include <QList>
#include <QTextBoundaryFinder>

#include "models/MenuTitle.h"
#include "platform/Accessibility.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"

namespace quillet::AppMenuCommandReader {

namespace {

using A = Accessibility::Attribute;
using Elements = std::vector<AccessibilityElement>;

// The fallback search by key equivalent must not hold the menu up for long.
constexpr double shortcutSearchBudget = 0.35;
// Counts menu levels from those directly under the bar, so 3 reaches commands whose path has up to
// four titles.
constexpr int shortcutSearchDepth = 3;

// What one menu item answered. An item with submenus is a step on a path; one without is taken as
// a command.
struct ItemValues {
    std::optional<QString> title;
    std::optional<MenuShortcut> shortcut;
    bool isEnabled = true;
    Elements submenus;
};

Accessibility& accessibility() { return *Platform::shared().accessibility; }
double currentTime() { return Platform::shared().scheduler->uptime(); }

// readItem() takes the answers by position, from 0 for the title to 4 for the children, so the
// order here and the indexes there must change together.
const std::vector<Accessibility::Attribute>& itemAttributes() {
    static const std::vector<Accessibility::Attribute> names{A::title, A::menuItemCmdChar, A::menuItemCmdModifiers, A::enabled,
                                                A::children};
    return names;
}

// None both for an absent value and for one of another type; get_if is used because it does not
// throw on a mismatch.
template <typename T>
std::optional<T> as(const std::optional<Accessibility::Value>& value) {
    if (!value) return std::nullopt;
    if (const T* typed = std::get_if<T>(&*value)) return *typed;
    return std::nullopt;
}

// Glyphs of function keys, arrows and the like live in the private-use range;
// such items have no key equivalent a user could be shown or matched by.
bool isPrivateUse(char32_t scalar) { return scalar >= 0xE000 && scalar <= 0xF8FF; }

std::optional<MenuShortcut> shortcutFrom(const std::optional<Accessibility::Value>& character,
                                         const std::optional<Accessibility::Value>& modifiers) {
    auto text = as<QString>(character);
    if (!text) return std::nullopt;
    // One character may be a surrogate pair or carry combining marks; count
    // what a reader sees as one.
    if (text->isEmpty()) return std::nullopt;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, *text);
    // The first boundary equals the size only if the whole text is one grapheme: "e" with a
    // combining accent has both at 2, while "F5" has its boundary at 1 and its size at 2 and is
    // refused.
    if (graphemes.toNextBoundary() != text->size() || isPrivateUse(text->toUcs4().front())) return std::nullopt;
    MenuShortcut shortcut;
    // sameText() minds letter case, so a shortcut passed to find() matches a letter only if it is
    // in upper case as well.
    shortcut.character = text->toUpper();
    // Modifiers that are absent or of another type count as 0; the shortcut is kept.
    shortcut.modifiers.rawValue = as<std::int64_t>(modifiers).value_or(0);
    return shortcut;
}

std::optional<ItemValues> readItem(const AccessibilityElement& item) {
    accessibility().setMessagingTimeout(item, messagingTimeout);
    auto values = accessibility().attributes(item, itemAttributes());
    // The size test keeps the fixed indexes below in range.
    if (!values || values->size() != itemAttributes().size()) return std::nullopt;
    ItemValues result;
    if (auto title = as<QString>((*values)[0])) result.title = MenuTitle::trimmed(*title);
    result.shortcut = shortcutFrom((*values)[1], (*values)[2]);
    // An item that does not say whether it is enabled counts as enabled.
    result.isEnabled = as<bool>((*values)[3]).value_or(true);
    result.submenus = as<Elements>((*values)[4]).value_or(Elements{});
    return result;
}

// A failed read and a menu without children both give an empty list.
Elements childrenOf(const AccessibilityElement& element) {
    accessibility().setMessagingTimeout(element, messagingTimeout);
    return accessibility().attributeAs<Elements>(element, A::children).value_or(Elements{});
}

// Titles are read trimmed; a stored one may still carry the padding.
bool sameTitle(const QString& read, const QString& wanted) {
    return sameText(read, wanted) || sameText(read, MenuTitle::trimmed(wanted));
}

struct TitleSearch {
    std::optional<std::pair<AccessibilityElement, ItemValues>> found;
    // Whether the menus held any item at all.
    bool heldItems = false;
};

// Searches all the given menus in order and returns the first match, so of two items with the same
// title the earlier one wins.
TitleSearch firstItem(const QString& title, const Elements& menus) {
    TitleSearch search;
    for (const auto& menu : menus) {
        for (const auto& child : childrenOf(menu)) {
            // Set before the item is read, so an item that gives no values still shows that the
            // menu was filled.
            search.heldItems = true;
            auto values = readItem(child);
            if (values && values->title && sameTitle(*values->title, title)) {
                search.found = std::pair{child, *values};
                return search;
            }
        }
    }
    return search;
}

NoCommandsReason whyNoMenuBar(std::int32_t pid) {
    switch (accessibility().whyNoMenuBar(pid)) {
    case Accessibility::MissingMenuBar::unanswered: return NoCommandsReason::noAnswer;
    case Accessibility::MissingMenuBar::notListed: return NoCommandsReason::notListed;
    case Accessibility::MissingMenuBar::notShown: break;
    }
    return NoCommandsReason::noMenuBar;
}

// Reasons that hold for the whole application: it has no menus to search.
bool isWholeApplication(const std::optional<NoCommandsReason>& reason) {
    // An empty optional equals none of these, so a walk that failed without a reason still allows
    // the search by shortcut.
    return reason == NoCommandsReason::noAnswer || reason == NoCommandsReason::noMenuBar ||
           reason == NoCommandsReason::notListed;
}

// Follows `path` one title per level. For File, Export, PDF it picks the bar's File, finds Export
// in its menus, goes on with Export's submenus and ends at PDF. A result with neither item nor
// reason means that the path does not lead to a command, or is too short to name one.
Found walkExplained(std::int32_t pid, const std::vector<QString>& path) {
    if (path.size() < 2) return {};
    auto tops = topMenus(pid);
    if (tops.empty()) return {std::nullopt, whyNoMenuBar(pid)};
    std::optional<Elements> menus;
    for (auto& top : tops) {
        if (sameTitle(top.title, path.front())) {
            menus = std::move(top.menus);
            break;
        }
    }
    if (!menus) return {};
    for (std::size_t i = 1; i < path.size(); ++i) {
        auto search = firstItem(path[i], *menus);
        if (!search.found) {
            // Other items without the wanted one mean the title is not there; no items at all
            // suggest menus filled only when opened.
            if (search.heldItems) return {};
            return {std::nullopt, NoCommandsReason::menusFilledWhenOpened};
        }
        auto& [element, values] = *search.found;
        if (i + 1 < path.size()) {
            // A command where the path goes on: no menu to look in.
            if (values.submenus.empty()) return {};
            menus = values.submenus;
            continue;
        }
        // The last title names a submenu, which is not a command.
        if (!values.submenus.empty()) return {};
        return {AppMenuItemInfo{MenuTitle::trimmed(path), values.shortcut, values.isEnabled, element}, std::nullopt};
    }
    return {};
}

// Takes the path by value, so the caller's copy stays as it was for the menu's other items.
std::vector<QString> extended(std::vector<QString> path, const QString& title) {
    path.push_back(title);
    return path;
}

}  // namespace

// The cheap exact test comes first. Otherwise the composed forms are compared, so U+00E9 equals
// "e" followed by U+0301, while "Save" and "save" differ.
bool sameText(const QString& a, const QString& b) {
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// An empty list stands for no bar, no answer or no titled item; callers ask whyNoMenuBar() to tell
// these apart. A titled item without menus is kept, with an empty list.
std::vector<TopMenu> topMenus(std::int32_t pid) {
    auto app = accessibility().applicationElement(pid);
    accessibility().setMessagingTimeout(app, messagingTimeout);
    auto bar = accessibility().attributeAs<AccessibilityElement>(app, A::menuBar);
    if (!bar) return {};
    accessibility().setMessagingTimeout(*bar, messagingTimeout);
    auto items = accessibility().attributeAs<Elements>(*bar, A::children);
    if (!items) return {};
    std::vector<TopMenu> result;
    for (const auto& item : *items) {
        accessibility().setMessagingTimeout(item, messagingTimeout);
        auto title = accessibility().attributeAs<QString>(item, A::title);
        if (!title || MenuTitle::trimmed(*title).isEmpty()) continue;
        result.push_back({MenuTitle::trimmed(*title),
                          accessibility().attributeAs<Elements>(item, A::children).value_or(Elements{})});
    }
    return result;
}

Commands readCommands(std::int32_t pid, double budget, int maxDepth) {
    const double deadline = currentTime() + budget;
    const auto tops = topMenus(pid);
    if (tops.empty()) return {{}, whyNoMenuBar(pid), {}};
    using Level = std::vector<std::pair<AccessibilityElement, std::vector<QString>>>;
    Level level;
    for (const auto& top : tops) {
        // Each menu travels with the titles that lead to it, so an item's full path is known when
        // it is read.
        for (const auto& menu : top.menus) level.emplace_back(menu, std::vector<QString>{top.title});
    }
    Commands read;
    // Returns with neither items nor a reason: the bar is there, but no level was asked for.
    if (maxDepth < 1) return read;

    // Breadth-first, so that a budget that runs out still has the upper
    // levels' commands.
    const auto walkLevels = [&] {
        for (int depth = 0; depth < maxDepth && !level.empty(); ++depth) {
            if (currentTime() > deadline) return false;
            Level next;
            for (const auto& [menu, path] : level) {
                // The clock is checked before each menu and each item, since reading one means
                // asking the other application. What was read before the deadline stays in `read`.
                if (currentTime() >= deadline) return false;
                const auto children = childrenOf(menu);
                if (children.empty()) read.emptyMenus.push_back(path);
                for (const auto& child : children) {
                    if (currentTime() >= deadline) return false;
                    auto values = readItem(child);
                    if (!values || !values->title || values->title->isEmpty()) continue;
                    auto itemPath = extended(path, *values->title);
                    // Only items without submenus are recorded; the others merely supply menus for
                    // the next level.
                    if (values->submenus.empty()) {
                        read.items.push_back({itemPath, values->shortcut, values->isEnabled, child});
                    } else {
                        for (const auto& submenu : values->submenus) next.emplace_back(submenu, itemPath);
                    }
                }
            }
            // After the last permitted round, `level` holds the menus that lie too deep to be
            // read, which the choice of reason below relies on.
            level = std::move(next);
        }
        return true;
    };
    const bool inTime = walkLevels();
    // A reason is given only when no command was found; a partial list cut off by the deadline
    // carries none.
    if (read.items.empty()) {
        if (!inTime) read.whyNone = NoCommandsReason::noAnswer;
        // Menus left below the depth may hold what the empty ones do not.
        else if (level.empty() && !read.emptyMenus.empty()) read.whyNone = NoCommandsReason::menusFilledWhenOpened;
    }
    return read;
}

std::optional<AppMenuItemInfo> walk(std::int32_t pid, const std::vector<QString>& path) {
    return walkExplained(pid, path).item;
}

Found find(std::int32_t pid, const std::vector<QString>& path, const std::optional<MenuShortcut>& shortcut) {
    // Access is checked here only; walk() and readCommands() do not test it themselves.
    if (!accessibility().canReadMenus()) return {std::nullopt, NoCommandsReason::noAccess};
    Found walked = walkExplained(pid, path);
    if (walked.item || !shortcut) return walked;
    // Without a menu bar there is nothing to search by key, and an
    // application that did not answer is not asked again at once.
    if (isWholeApplication(walked.whyNot)) return walked;
    auto all = readCommands(pid, shortcutSearchBudget, shortcutSearchDepth);
    for (auto& candidate : all.items) {
        // Items come level by level, so among commands with the same shortcut the one nearest the
        // bar wins. Character and modifiers must both match.
        if (candidate.shortcut && sameText(candidate.shortcut->character, shortcut->character) &&
            candidate.shortcut->modifiers == shortcut->modifiers)
            return {std::move(candidate), std::nullopt};
    }
    // The walk's reason concerns the wanted path itself, so it goes before the one from the wider
    // search.
    return {std::nullopt, walked.whyNot ? walked.whyNot : all.whyNone};
}

std::optional<AppMenuItemInfo> item(std::int32_t pid, const std::vector<QString>& path,
                                    const std::optional<MenuShortcut>& shortcut) {
    return find(pid, path, shortcut).item;
}

}  // namespace quillet::AppMenuCommandReader
