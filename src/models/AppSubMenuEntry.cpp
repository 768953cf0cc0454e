/*
 * Gives an entry of a command set its title, icon, shortcut and JSON form. An entry is either a
 * menuItem, described by its menu path and shortcut, or a built-in command, whose title and
 * default icon follow from its kind; displayTitle() and resolvedIcon() branch on that difference.
 * Built-in titles come from MenuTitles or from the per-language tables here. Decoding refuses a
 * menuItem with too short a path, yet the getters also cope with an empty one, as an entry built
 * in code may have it.
 */
#include "models/AppSubMenuEntry.h"

#include <array>

#include "models/SubActionIconGuess.h"
#include "models/MenuTitle.h"
#include "models/MenuTitles.h"
#include "models/json/Json.h"

namespace quillet {

namespace {

using Kind = AppSubMenuEntry::Kind;

// One text per language, in the order of AppLanguage.
using PerLanguage = std::array<const char*, 13>;

// Works as an index because the enumerators have no explicit values and so count from 0: german is
// 11, which picks "Vollbild ein/aus" from the full-screen table.
std::size_t languageIndex(AppLanguage language) { return static_cast<std::size_t>(language); }

// Null means that the kind has no table here: title() takes hide, quit and minimize from
// MenuTitles before it asks, and a menuItem carries its own words. The tables are static, so the
// returned pointer stays valid. A table with a text too few still compiles and ends in a null
// pointer, so a new language needs its text in each of them.
const PerLanguage* fixedTitles(Kind kind) {
    //                                        ru, en, zh, hi, es, ar, fr, bn, pt, ur, id, de, ja
    static const PerLanguage fullScreen{"Полноэкранный режим", "Toggle Full Screen", "切换全屏幕",
                                        "पूर्ण स्क्रीन टॉगल करें", "Pantalla completa", "تبديل ملء الشاشة",
                                        "Basculer en plein écran", "পূর্ণ স্ক্রিন টগল করুন", "Alternar tela cheia",
                                        "فل اسکرین ٹوگل کریں", "Alihkan Layar Penuh", "Vollbild ein/aus",
                                        "フルスクリーンの切り替え"};
    static const PerLanguage left{"Окно слева", "Tile Left", "移到左侧", "बाईं ओर रखें", "Mover a la izquierda",
                                  "نقل إلى اليسار", "Placer à gauche", "বাঁ দিকে রাখুন", "Mover para a esquerda",
                                  "بائیں طرف رکھیں", "Pindah ke Kiri", "Links anordnen", "左に配置"};
    static const PerLanguage right{"Окно справа", "Tile Right", "移到右侧", "दाईं ओर रखें", "Mover a la derecha",
                                   "نقل إلى اليمين", "Placer à droite", "ডান দিকে রাখুন", "Mover para a direita",
                                   "دائیں طرف رکھیں", "Pindah ke Kanan", "Rechts anordnen", "右に配置"};
    static const PerLanguage top{"Окно сверху", "Tile Top", "移到上方", "ऊपर रखें", "Mover arriba",
                                 "نقل إلى الأعلى", "Placer en haut", "ওপরে রাখুন", "Mover para cima", "اوپر رکھیں",
                                 "Pindah ke Atas", "Oben anordnen", "上に配置"};
    static const PerLanguage bottom{"Окно снизу", "Tile Bottom", "移到下方", "नीचे रखें", "Mover abajo",
                                    "نقل إلى الأسفل", "Placer en bas", "নিচে রাখুন", "Mover para baixo", "نیچے رکھیں",
                                    "Pindah ke Bawah", "Unten anordnen", "下に配置"};
    static const PerLanguage fill{"Развернуть окно", "Fill Screen", "填充屏幕", "स्क्रीन भरें", "Llenar pantalla",
                                  "ملء الشاشة", "Remplir l’écran", "স্ক্রিন ভরুন", "Preencher a tela", "اسکرین بھریں",
                                  "Isi Layar", "Bildschirm füllen", "画面いっぱいに"};
    static const PerLanguage center{"Окно по центру", "Center Window", "居中", "बीच में रखें", "Centrar", "توسيط",
                                    "Centrer", "মাঝখানে রাখুন", "Centralizar", "درمیان میں رکھیں", "Tengahkan",
                                    "Zentrieren", "中央に配置"};
    static const PerLanguage close{"Закрыть окно", "Close Window", "关闭窗口", "विंडो बंद करें", "Cerrar ventana",
                                   "إغلاق النافذة", "Fermer la fenêtre", "উইন্ডো বন্ধ করুন", "Fechar janela",
                                   "ونڈو بند کریں", "Tutup Jendela", "Fenster schließen", "ウインドウを閉じる"};
    switch (kind) {
    case Kind::toggleFullScreen: return &fullScreen;
    case Kind::tileLeft: return &left;
    case Kind::tileRight: return &right;
    case Kind::tileTop: return &top;
    case Kind::tileBottom: return &bottom;
    case Kind::fillScreen: return &fill;
    case Kind::centerWindow: return &center;
    case Kind::closeWindow: return &close;
    // Named one by one instead of under a default, so that a compiler that checks switches over
    // enums can point out a kind added later.
    case Kind::menuItem:
    case Kind::minimizeWindow:
    case Kind::hideApp:
    case Kind::quitApp: return nullptr;
    }
    return nullptr;
}

}  // namespace

QString AppSubMenuEntry::defaultIcon(Kind kind) {
    switch (kind) {
    case Kind::menuItem: return QStringLiteral("command");
    case Kind::hideApp: return QStringLiteral("eye.slash");
    case Kind::minimizeWindow: return QStringLiteral("minus.square");
    case Kind::toggleFullScreen: return QStringLiteral("arrow.up.left.and.arrow.down.right");
    case Kind::tileLeft: return QStringLiteral("rectangle.lefthalf.filled");
    case Kind::tileRight: return QStringLiteral("rectangle.righthalf.filled");
    case Kind::tileTop: return QStringLiteral("rectangle.tophalf.filled");
    case Kind::tileBottom: return QStringLiteral("rectangle.bottomhalf.filled");
    case Kind::fillScreen: return QStringLiteral("rectangle.inset.filled");
    case Kind::centerWindow: return QStringLiteral("rectangle.center.inset.filled");
    case Kind::closeWindow: return QStringLiteral("xmark.square");
    case Kind::quitApp: return QStringLiteral("power");
    }
    // Reached only by a value that no case names; it gets the same icon as a menuItem.
    return QStringLiteral("command");
}

// The application's name matters to hide and quit alone. A menuItem falls through to the empty
// string, which is why displayTitle() deals with that kind before calling this.
QString AppSubMenuEntry::title(Kind kind, const QString& appName, AppLanguage language) {
    // The same words the main menu uses, so a command reads alike everywhere.
    if (kind == Kind::hideApp) return MenuTitles::hide(appName, language);
    if (kind == Kind::quitApp) return MenuTitles::quit(appName, language);
    if (kind == Kind::minimizeWindow) return MenuTitles::minimize(language);
    if (const PerLanguage* titles = fixedTitles(kind)) return QString::fromUtf8((*titles)[languageIndex(language)]);
    return {};
}

QString AppSubMenuEntry::displayTitle(const QString& appName, AppLanguage language) const {
    if (kind != Kind::menuItem) return title(kind, appName, language);
    // A menuItem is named by the last title of its path, so File, Export shows as Export, in the
    // words the path holds whatever the interface language.
    return menuPath.empty() ? QString() : MenuTitle::trimmed(menuPath.back());
}

std::optional<MenuShortcut> AppSubMenuEntry::shortcut() const {
    // An empty character counts as no shortcut, just like a missing one.
    if (!shortcutCharacter || shortcutCharacter->isEmpty()) return std::nullopt;
    // Upper case makes a stored "s" and "S" the same key. Without stored modifiers the mask is 0.
    return MenuShortcut{shortcutCharacter->toUpper(), {shortcutModifiers.value_or(0)}};
}

// Tries the sources from the most specific on: an icon stored with the entry, where an empty
// string counts as none, then the fixed icon of a built-in kind, and for a menuItem a guess from
// its last title and its shortcut.
QString AppSubMenuEntry::resolvedIcon() const {
    if (icon && !icon->isEmpty()) return *icon;
    if (kind != Kind::menuItem) return defaultIcon(kind);
    return SubActionIconGuess::icon(menuPath.empty() ? QString() : menuPath.back(), shortcut());
}

std::vector<AppSubMenuEntry> AppSubMenuEntry::automaticBuiltIns() {
    std::vector<AppSubMenuEntry> entries;
    // The order matters, since AppCommandsMenuItems::preview() turns the place in the list into
    // the sector index. With eight sectors, entries four apart face each other: tileTop at 0 and
    // tileBottom at 4, tileRight at 2 and tileLeft at 6. Adding, removing or moving a kind breaks
    // these pairs.
    for (Kind kind : {Kind::tileTop, Kind::toggleFullScreen, Kind::tileRight, Kind::fillScreen, Kind::tileBottom,
                      Kind::quitApp, Kind::tileLeft, Kind::centerWindow}) {
        AppSubMenuEntry entry;
        entry.kind = kind;
        entries.push_back(std::move(entry));
    }
    return entries;
}

const std::vector<Kind>& AppSubMenuEntry::builtIns() {
    // Holds the kinds handled above except menuItem, which means nothing without a path of its
    // own. Built once, so the reference stays valid.
    static const std::vector<Kind> kinds{Kind::toggleFullScreen, Kind::tileLeft,       Kind::tileRight,
                                         Kind::tileTop,          Kind::tileBottom,     Kind::fillScreen,
                                         Kind::centerWindow,     Kind::minimizeWindow, Kind::closeWindow,
                                         Kind::hideApp,          Kind::quitApp};
    return kinds;
}

AppSubMenuEntry AppSubMenuEntry::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    AppSubMenuEntry entry;
    // Without a stored id the entry keeps the one it was constructed with.
    if (auto id = reader.optional<QUuid>("id")) entry.id = *id;
    entry.kind = reader.required<Kind>("kind");
    entry.menuPath = reader.valueOr("menuPath", entry.menuPath);
    entry.shortcutCharacter = reader.optional<QString>("shortcutCharacter");
    entry.shortcutModifiers = reader.optional<std::int64_t>("shortcutModifiers");
    entry.icon = reader.optional<QString>("icon");
    // Checked once both members are read, as the rule joins them: a menuItem needs at least a
    // top-level menu and a command in it, such as File, Save. Built-in kinds pass with any path,
    // even none.
    if (entry.kind == Kind::menuItem && entry.menuPath.size() < 2)
        throw json::DecodeError("menuItem needs a path of at least two titles", "menuPath");
    return entry;
}

// Unset optionals are left out and read back as unset by fromJson(). The id is written each time,
// so an entry keeps its identity once saved.
void AppSubMenuEntry::writeMembers(json::ObjectWriter& out) const {
    out.set("id", id)
        .set("kind", kind)
        .set("menuPath", menuPath)
        .setIfPresent("shortcutCharacter", shortcutCharacter)
        .setIfPresent("shortcutModifiers", shortcutModifiers)
        .setIfPresent("icon", icon);
}

json::Json AppSubMenuEntry::toJson() const { return json::encode(*this); }

}  // namespace quillet
