#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <QRectF>

#include "platform/Accessibility.h"
#include "platform/WindowSizeHints.h"

namespace quillet {

class FakeScheduler;

// Applications with menu bars and windows as plain trees of elements. Like
// the system this stands in for, every menu bar starts with the system's own
// menu. Requests can be made to cost time on the fake clock.
class FakeAccessibility final : public Accessibility {
public:
    struct Node {
        std::map<Attribute, Value> values;
        std::vector<Attribute> settable;
        bool alive = true;
        // A stopped application's elements answer nothing and cost their
        // time-out.
        bool answering = true;
        std::optional<double> timeout;
        Error pressResult = Error::success;
        int pressCount = 0;
        WindowSizeHints sizeHints;
        std::optional<QRectF> ownFrame;
    };

    struct MenuItem {
        QString title;
        std::optional<QString> cmdChar = std::nullopt;
        std::optional<std::int64_t> cmdModifiers = std::nullopt;
        // Empty: the item reports no enabled state.
        std::optional<bool> enabled = true;
        std::vector<MenuItem> submenu = {};
        // Opens a submenu even while `submenu` is empty, as in a program that
        // fills it only as it opens.
        bool hasSubmenu = false;
    };
    struct Menu {
        QString title;
        std::vector<MenuItem> items;
    };

    struct Window {
        QString subrole = standardWindowSubrole.toString();
        QRectF frame{100, 100, 800, 600};
        bool minimized = false;
        // Empty: the window cannot go to or leave full screen.
        std::optional<bool> fullScreen = false;
        bool maximized = false;
        // Where the window goes back to out of full screen and maximised,
        // while the window manager holds it at `frame`, moves and sizes
        // asked or not. Empty: it stays at `frame`.
        std::optional<QRectF> ownFrame = std::nullopt;
        // Moves and resizes: what the window allows, also in full screen or
        // maximised, where the window manager holds it.
        bool movable = true;
        bool minimizable = true;
        // Empty: the window has no close button.
        std::optional<bool> closeButtonEnabled = true;
        // Of the frame: a fake window has no decoration.
        WindowSizeHints sizeHints = {};
    };

    explicit FakeAccessibility(std::shared_ptr<FakeScheduler> clock);

    // What canReadMenus() answers. Menu bars answer either way, as those of
    // applications that publish them whatever the desktop's switch says do:
    // the program asks before it reads them.
    bool menusReadable = true;
    // What canPressMenuCommands() answers.
    bool menusPressable = true;
    // Seconds the fake clock moves forward on every request.
    double requestDelay = 0;
    // Whether the window manager keeps windows to their size hints; some
    // give whatever size is asked.
    bool keepsSizeHints = true;

    // Arranging.
    AccessibilityElement newElement();
    Node& node(const AccessibilityElement& element);
    // The menu bar of `pid`: the system menu, then `menus`.
    void setMenuBar(std::int32_t pid, const std::vector<Menu>& menus);
    // The element at `path` (menu-bar title first), or a null element.
    AccessibilityElement menuItem(std::int32_t pid, const std::vector<QString>& path);
    AccessibilityElement addWindow(std::int32_t pid, const Window& window);
    void setFocusedWindow(std::int32_t pid, const AccessibilityElement& window);
    void setMainWindow(std::int32_t pid, const AccessibilityElement& window);
    QRectF frame(const AccessibilityElement& window);
    // Every element of the application stops answering.
    void quit(std::int32_t pid);
    // The application stops answering, or answers again, as a program that
    // is stopped and continued does.
    void setAnswering(std::int32_t pid, bool answering);
    // The application leaves the accessibility bus's list of programs, or
    // joins it, as one that made itself known there late: its menu bar can
    // be had only while it is listed; its windows, the window manager's,
    // answer either way.
    void setListed(std::int32_t pid, bool listed);

    // Inspecting.
    int readCount(Attribute attribute) const;
    std::vector<std::pair<Attribute, Value>> changes(const AccessibilityElement& element) const;

    bool canReadMenus() const override { return menusReadable; }
    bool canPressMenuCommands() const override { return menusPressable; }
    MissingMenuBar whyNoMenuBar(std::int32_t pid) override;
    AccessibilityElement applicationElement(std::int32_t pid) override;
    void setMessagingTimeout(const AccessibilityElement& element, double seconds) override;
    std::optional<Value> attribute(const AccessibilityElement& element, Attribute name) override;
    std::optional<std::vector<std::optional<Value>>> attributes(const AccessibilityElement& element,
                                                                const std::vector<Attribute>& names) override;
    bool isAttributeSettable(const AccessibilityElement& element, Attribute name) override;
    Error setAttribute(const AccessibilityElement& element, Attribute name, const Value& value) override;
    QSizeF fittedFrameSize(const AccessibilityElement& window, QSizeF size) override;
    Error performAction(const AccessibilityElement& element, Action action) override;

private:
    Node* live(const AccessibilityElement& element);
    void spendRequestTime();
    AccessibilityElement buildMenu(std::int32_t pid, const std::vector<MenuItem>& items);

    std::shared_ptr<FakeScheduler> clock_;
    std::map<std::int32_t, AccessibilityElement> applications_;
    std::map<std::int32_t, std::vector<AccessibilityElement>> owned_;
    std::map<Attribute, int> reads_;
    std::map<const void*, std::vector<std::pair<Attribute, Value>>> changes_;
    std::set<std::int32_t> unansweredMenuBars_;
    std::set<std::int32_t> unlisted_;
    // Applications that were not listed when their menu bar was last asked for.
    std::set<std::int32_t> unlistedMenuBars_;
};

}  // namespace quillet
