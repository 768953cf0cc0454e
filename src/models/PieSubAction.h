/*
 * Describes one command of the pie as plain data: what to show, what to do and the process id that
 * goes with it. The action is a variant whose cases carry just the target they need, such as a
 * window element or a menu command. Callers build a Kind through its static functions and read it
 * back with is() and as(). Nothing here carries a command out.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include <QString>

#include "models/AccessibilityElement.h"
#include "models/AppMenuCommand.h"
#include "models/NoCommandsReason.h"
#include "models/WindowTile.h"

namespace quillet {

// One command offered in an open app-commands pie.
struct PieSubAction {
    // What the command does; `value` holds the cases in their declared order.
    struct Kind {
        struct MenuCommand {
            AppMenuCommand command;
            bool operator==(const MenuCommand&) const = default;
        };
        struct CloseWindow {
            AccessibilityElement window;
            bool operator==(const CloseWindow&) const = default;
        };
        struct MinimizeWindow {
            AccessibilityElement window;
            bool operator==(const MinimizeWindow&) const = default;
        };
        struct ToggleFullScreen {
            AccessibilityElement window;
            bool operator==(const ToggleFullScreen&) const = default;
        };
        struct TileWindow {
            AccessibilityElement window;
            WindowTile tile = WindowTile::fill;
            bool operator==(const TileWindow&) const = default;
        };
        struct HideApp {
            bool operator==(const HideApp&) const = default;
        };
        struct QuitApp {
            bool operator==(const QuitApp&) const = default;
        };
        // An entry of the command set for which nothing was found to act on;
        // for a menu command, why, once its application's menus were read.
        struct Unavailable {
            // Empty when no reason is given, which is also what unavailable() stores by default.
            std::optional<NoCommandsReason> reason;
            bool operator==(const Unavailable&) const = default;
        };

        using Value = std::variant<MenuCommand, CloseWindow, MinimizeWindow, ToggleFullScreen, TileWindow, HideApp,
                                   QuitApp, Unavailable>;
        // Without this initialiser the variant would start as its first alternative, a
        // MenuCommand; this way a Kind that was never filled in counts as unavailable.
        Value value = Unavailable{};

        // Compares the held case first and its contents second. HideApp and QuitApp have no
        // members, so they equal themselves but not each other.
        bool operator==(const Kind&) const = default;

        static Kind menuCommand(AppMenuCommand command) { return {MenuCommand{std::move(command)}}; }
        static Kind closeWindow(AccessibilityElement window) { return {CloseWindow{std::move(window)}}; }
        static Kind minimizeWindow(AccessibilityElement window) { return {MinimizeWindow{std::move(window)}}; }
        static Kind toggleFullScreen(AccessibilityElement window) { return {ToggleFullScreen{std::move(window)}}; }
        static Kind tileWindow(AccessibilityElement window, WindowTile tile) {
            return {TileWindow{std::move(window), tile}};
        }
        static Kind hideApp() { return {HideApp{}}; }
        static Kind quitApp() { return {QuitApp{}}; }
        static Kind unavailable(std::optional<NoCommandsReason> reason = std::nullopt) {
            return {Unavailable{reason}};
        }

        // Gives a pointer into this Kind, or null when it holds another case. The pointer must not
        // outlive the Kind or be used after a different case is assigned to value.
        template <typename T>
        const T* as() const {
            return std::get_if<T>(&value);
        }
        template <typename T>
        bool is() const {
            return std::holds_alternative<T>(value);
        }
    };

    QString id;
    QString title;
    QString icon;
    // The key equivalent as shown: modifier glyphs, then the character.
    std::optional<QString> shortcut;
    bool isDestructive = false;
    Kind kind;
    std::int32_t pid = 0;

    // Covers every field, so two actions with the same command but a different title or pid are
    // unequal.
    bool operator==(const PieSubAction&) const = default;
};

}  // namespace quillet
