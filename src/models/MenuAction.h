#pragma once

#include <cstdint>
#include <variant>

#include <QString>

#include "models/SystemActionKind.h"
#include "models/json/JsonFwd.h"

namespace quillet {

// What choosing an item does. One small record per case; `value` holds the
// cases in their declared order, so value.index() is the case's ordinal.
struct MenuAction {
    struct LaunchApp {
        QString bundleIdentifier;
        bool operator==(const LaunchApp&) const = default;
    };
    struct OpenURL {
        QString url;
        bool operator==(const OpenURL&) const = default;
    };
    // `modifiers` are keyboard event flags (EventFlags), not a hotkey mask.
    struct Keystroke {
        std::int64_t keyCode = 0;
        std::int64_t modifiers = 0;
        bool operator==(const Keystroke&) const = default;
    };
    struct SystemShortcut {
        SystemActionKind kind = SystemActionKind::windowOverview;
        bool operator==(const SystemShortcut&) const = default;
    };
    struct Snippet {
        QString text;
        bool operator==(const Snippet&) const = default;
    };
    struct Unassigned {
        bool operator==(const Unassigned&) const = default;
    };

    using Value = std::variant<LaunchApp, OpenURL, Keystroke, SystemShortcut, Snippet, Unassigned>;
    Value value = Unassigned{};

    bool operator==(const MenuAction&) const = default;

    static MenuAction launchApp(QString bundleIdentifier) { return {LaunchApp{std::move(bundleIdentifier)}}; }
    static MenuAction openURL(QString url) { return {OpenURL{std::move(url)}}; }
    static MenuAction keystroke(std::int64_t keyCode, std::int64_t modifiers) { return {Keystroke{keyCode, modifiers}}; }
    static MenuAction systemShortcut(SystemActionKind kind) { return {SystemShortcut{kind}}; }
    static MenuAction snippet(QString text) { return {Snippet{std::move(text)}}; }
    static MenuAction unassigned() { return {Unassigned{}}; }

    // The payload when the action is of case T, else nullptr.
    template <typename T>
    const T* as() const {
        return std::get_if<T>(&value);
    }
    template <typename T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }

    // One member named after the case, holding the payload as an object.
    static MenuAction fromJson(const json::Json& value);
    json::Json toJson() const;
    void writeMembers(json::ObjectWriter& out) const;
};

}  // namespace quillet
