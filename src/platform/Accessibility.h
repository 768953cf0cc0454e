#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include "models/AccessibilityElement.h"

namespace quillet {

// Other applications' menu bars and windows, read and changed element by
// element. Elements carry named attributes and actions; every request blocks
// while the other application answers, so callers stay off the main thread.
class Accessibility {
public:
    using Value = std::variant<bool, std::int64_t, double, QString, QPointF, QSizeF, AccessibilityElement,
                               std::vector<AccessibilityElement>>;

    enum class Error {
        success,
        failure,
        // The application did not answer within the element's time-out.
        cannotComplete,
        // The element no longer exists.
        invalidElement,
        attributeUnsupported,
        actionUnsupported,
    };

    // What the program asks of an element. Geometry is in global coordinates
    // with y growing downwards; a window's position and size are what the user
    // sees of it, its frame included. Setting `fullScreen` or `maximized`
    // returns once the window has taken the new state (`cannotComplete` when
    // it has not in time), so that its frame read next is that state's.
    enum class Attribute {
        menuBar,
        children,
        title,
        menuItemCmdChar,
        menuItemCmdModifiers,
        enabled,
        focusedWindow,
        mainWindow,
        windows,
        subrole,
        minimized,
        position,
        size,
        fullScreen,
        // Filling its screen as the window manager's maximise does, in either
        // direction or both.
        maximized,
        closeButton,
        // Of a menu item: whether the window its menu bar lies in holds the
        // keyboard focus as its application sees it. GTK takes another
        // program's keyboard grab (a hotkey's, a pie's) for a loss of the
        // focus, says its window is inactive and greys the commands that
        // act on the focus (Select All, Paste …) until the grab ends.
        windowActive,
    };
    enum class Action { press };
    static constexpr QStringView standardWindowSubrole = u"AXStandardWindow";

    virtual ~Accessibility() = default;

    // Whether other applications' menu bars can be read and pressed: the
    // desktop's accessibility support is on. Their windows are the window
    // manager's, and answer whatever it says.
    virtual bool canReadMenus() const = 0;
    // Whether a menu command found can be pressed: everything pressing
    // needs is installed. Any thread.
    virtual bool canPressMenuCommands() const { return true; }

    // Why the requests for the application's menu bar brought none.
    enum class MissingMenuBar {
        // It answered, and shows none; also while nothing was asked of it.
        notShown,
        // It let the last request go unanswered, or every one since one
        // did: it is stopped, or too busy to answer in time.
        unanswered,
        // At the last request it was not among the programs the
        // accessibility bus lists, so nothing could be asked of it.
        notListed,
    };
    // Waits while another request is under way: not for the main thread.
    virtual MissingMenuBar whyNoMenuBar(std::int32_t pid) = 0;

    virtual AccessibilityElement applicationElement(std::int32_t pid) = 0;
    // How long each later request to `element` may wait for its application.
    virtual void setMessagingTimeout(const AccessibilityElement& element, double seconds) = 0;

    // The value, or nothing when the request fails or the value is missing.
    virtual std::optional<Value> attribute(const AccessibilityElement& element, Attribute name) = 0;
    // Several values in one request: nothing when the request as a whole
    // fails, else one slot per name, empty where that attribute failed.
    virtual std::optional<std::vector<std::optional<Value>>> attributes(const AccessibilityElement& element,
                                                                        const std::vector<Attribute>& names) = 0;
    // False also when the question itself fails. A window's position and size
    // are settable when they are once it is out of full screen and the
    // maximised state, in which some window managers hold it still.
    virtual bool isAttributeSettable(const AccessibilityElement& element, Attribute name) = 0;
    virtual Error setAttribute(const AccessibilityElement& element, Attribute name, const Value& value) = 0;
    // The frame size `window` takes when its size is set to `size`, as a
    // window manager keeps the window's own size hints (whole character
    // cells, least and greatest sizes). `size` itself where the window asks
    // for nothing of the kind, or cannot be asked.
    virtual QSizeF fittedFrameSize(const AccessibilityElement& window, QSizeF size) = 0;
    virtual Error performAction(const AccessibilityElement& element, Action action) = 0;

    // Typed reads: the value when the request succeeds and has type T.
    template <typename T>
    std::optional<T> attributeAs(const AccessibilityElement& element, Attribute name) {
        auto value = attribute(element, name);
        if (!value) return std::nullopt;
        if (const T* typed = std::get_if<T>(&*value)) return *typed;
        return std::nullopt;
    }
};

}  // namespace quillet
