#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QUuid>

#include "models/AppLanguage.h"
#include "models/MenuShortcut.h"
#include "models/json/JsonFwd.h"
#include "models/json/RawEnum.h"

namespace quillet {

// One command of a per-application command set: a command of the
// application's menu bar, named by its path, or a built-in operation.
struct AppSubMenuEntry {
    enum class Kind {
        menuItem,
        hideApp,
        minimizeWindow,
        toggleFullScreen,
        tileLeft,
        tileRight,
        tileTop,
        tileBottom,
        fillScreen,
        centerWindow,
        closeWindow,
        quitApp,
    };

    QUuid id = QUuid::createUuid();
    Kind kind = Kind::menuItem;
    // For menuItem: at least two titles, top-level menu first. Empty otherwise.
    std::vector<QString> menuPath;
    std::optional<QString> shortcutCharacter;
    // In the form of MenuShortcut::Modifiers.
    std::optional<std::int64_t> shortcutModifiers;
    // An icon string chosen by the user; absent or empty means automatic.
    std::optional<QString> icon;

    bool operator==(const AppSubMenuEntry&) const = default;

    static QString defaultIcon(Kind kind);
    // The title of a built-in entry as the pie and the editor show it; empty
    // for menuItem, whose title comes from the application's menu.
    static QString title(Kind kind, const QString& appName, AppLanguage language);
    // The title of this entry wherever it is listed: the command's own
    // title (the last of its path, without padding), or the built-in's.
    QString displayTitle(const QString& appName, AppLanguage language) const;

    // The recorded key equivalent, character upper-cased; command alone when
    // no modifiers were recorded.
    std::optional<MenuShortcut> shortcut() const;
    // The chosen icon, else the kind's symbol, else a guess from the command.
    QString resolvedIcon() const;

    // The eight entries a new app-commands menu starts with, each with a new
    // id. Their order places them clockwise from the top on a ring of eight
    // rotated by −22.5°.
    static std::vector<AppSubMenuEntry> automaticBuiltIns();
    // The built-in operations an editor offers, in the order it lists them:
    // every kind but menuItem, window operations first.
    static const std::vector<Kind>& builtIns();

    static AppSubMenuEntry fromJson(const json::Json& value);
    json::Json toJson() const;
    void writeMembers(json::ObjectWriter& out) const;
};

template <>
struct RawValues<AppSubMenuEntry::Kind> {
    using K = AppSubMenuEntry::Kind;
    static constexpr std::string_view typeName = "Kind";
    static constexpr std::array<std::pair<K, std::string_view>, 12> table{{
        {K::menuItem, "menuItem"},
        {K::hideApp, "hideApp"},
        {K::minimizeWindow, "minimizeWindow"},
        {K::toggleFullScreen, "toggleFullScreen"},
        {K::tileLeft, "tileLeft"},
        {K::tileRight, "tileRight"},
        {K::tileTop, "tileTop"},
        {K::tileBottom, "tileBottom"},
        {K::fillScreen, "fillScreen"},
        {K::centerWindow, "centerWindow"},
        {K::closeWindow, "closeWindow"},
        {K::quitApp, "quitApp"},
    }};
};

}  // namespace quillet
