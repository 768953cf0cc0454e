/*
 * Puts hotkeys into words, stores them as JSON and translates their modifiers. Two mask layouts
 * are in play: a HotkeyConfig holds HotkeyMask bits, which displayString, glyphString and
 * usesFnKey test, while keystrokeDisplayString expects EventFlags bits. cgEventModifiers converts
 * from the first layout to the second. Both kinds of text go through modifierNames and
 * keyCodeToString, so names and their order agree everywhere.
 */
#include "models/HotkeyConfig.h"

#include <algorithm>
#include <unordered_map>

#include <QStringList>

#include "models/ModifierMasks.h"
#include "models/json/Json.h"

namespace quillet {

using namespace Qt::StringLiterals;

namespace {

// Built once, on the first call. The codes do not follow the order of letters or digits: 0, 1 and
// 2 are A, S and D, and 22 is "6" while 23 is "5". Codes may be missing, such as 52, so look names
// up through keyCodeToString, which has a fallback.
const std::unordered_map<std::int64_t, QString>& keyNames() {
    static const std::unordered_map<std::int64_t, QString> names{
        {0, "A"},        {1, "S"},         {2, "D"},        {3, "F"},         {4, "H"},          {5, "G"},
        {6, "Z"},        {7, "X"},         {8, "C"},        {9, "V"},         {10, u"§"_qs},     {11, "B"},
        {12, "Q"},       {13, "W"},        {14, "E"},       {15, "R"},        {16, "Y"},         {17, "T"},
        {18, "1"},       {19, "2"},        {20, "3"},       {21, "4"},        {22, "6"},         {23, "5"},
        {24, "="},       {25, "9"},        {26, "7"},       {27, "-"},        {28, "8"},         {29, "0"},
        {30, "]"},       {31, "O"},        {32, "U"},       {33, "["},        {34, "I"},         {35, "P"},
        {36, "Return"},  {37, "L"},        {38, "J"},       {39, "'"},        {40, "K"},         {41, ";"},
        {42, "\\"},      {43, ","},        {44, "/"},       {45, "N"},        {46, "M"},         {47, "."},
        {48, "Tab"},     {49, "Space"},    {50, "`"},       {51, "Backspace"}, {53, "Esc"},       {63, "Fn"},
        {64, "F17"},     {79, "F18"},      {80, "F19"},     {90, "F20"},      {96, "F5"},        {97, "F6"},
        {98, "F7"},      {99, "F3"},       {100, "F8"},     {101, "F9"},      {103, "F11"},      {105, "F13"},
        {106, "F16"},    {107, "F14"},     {109, "F10"},    {111, "F12"},     {113, "F15"},      {114, "Insert"},
        {115, "Home"},   {116, "Page Up"}, {117, "Delete"}, {118, "F4"},     {119, "End"},      {120, "F2"},
        {121, "Page Down"}, {122, "F1"},   {123, u"←"_qs},  {124, u"→"_qs},   {125, u"↓"_qs},    {126, u"↑"_qs},
    };
    return names;
}

// Expects HotkeyMask bits; each test turns one bit into a flag for modifierNames. The key is
// appended last and is always present, so the list is never empty.
QStringList hotkeyParts(std::int64_t keyCode, std::int64_t mask) {
    return HotkeyConfig::modifierNames(mask & HotkeyMask::control, mask & HotkeyMask::option,
                                       mask & HotkeyMask::shift, mask & HotkeyMask::command,
                                       mask & HotkeyMask::function)
           << HotkeyConfig::keyCodeToString(keyCode);
}

}  // namespace

// Fn counts both as the key itself and as a modifier held with another key. The isAssigned test
// comes first so that leftover values in an unassigned hotkey do not count.
bool HotkeyConfig::usesFnKey() const {
    return isAssigned() && (keyCode == fnKeyCode || (carbonModifiers & HotkeyMask::function) != 0);
}

bool HotkeyConfig::isArrowKey(std::int64_t code) {
    return std::find(arrowKeyVirtualCodes.begin(), arrowKeyVirtualCodes.end(), code) != arrowKeyVirtualCodes.end();
}

HotkeyConfig HotkeyConfig::fromJson(const json::Json& value) {
    json::ObjectReader reader(value);
    HotkeyConfig config;
    // Both members are read as required, with no fallback: a key code without its modifiers would
    // describe a different hotkey.
    config.keyCode = reader.required<std::int64_t>("keyCode");
    config.carbonModifiers = reader.required<std::int64_t>("carbonModifiers");
    return config;
}

void HotkeyConfig::writeMembers(json::ObjectWriter& out) const { out.set("keyCode", keyCode).set("carbonModifiers", carbonModifiers); }

json::Json HotkeyConfig::toJson() const { return json::encode(*this); }

QString HotkeyConfig::unassignedText(AppLanguage language) {
    // Every language other than Russian gets the English text.
    return language == AppLanguage::russian ? QStringLiteral("Не назначено") : QStringLiteral("Unassigned");
}

QStringList HotkeyConfig::modifierNames(bool control, bool option, bool shift, bool command, bool function) {
    // The order is fixed here and does not depend on the mask: control and shift always read
    // "Ctrl", "Shift". Option is shown as "Alt" and command as "Super".
    QStringList names;
    if (control) names << "Ctrl";
    if (option) names << "Alt";
    if (shift) names << "Shift";
    if (command) names << "Super";
    if (function) names << "Fn";
    return names;
}

QString HotkeyConfig::keyCodeToString(std::int64_t code) {
    const auto& names = keyNames();
    if (auto it = names.find(code); it != names.end()) return it->second;
    // Keeps an unknown key distinguishable instead of blank: code 52 becomes "Key52".
    return QStringLiteral("Key") + QString::number(code);
}

QString HotkeyConfig::displayString(AppLanguage language) const {
    // Has to precede hotkeyParts, which produces a key name for whatever code it is given, even
    // that of an unassigned hotkey.
    if (!isAssigned()) return unassignedText(language);
    return hotkeyParts(keyCode, carbonModifiers).join(" + ");
}

QString HotkeyConfig::glyphString() const {
    // Unlike displayString, an unassigned hotkey gives an empty string here, so no language is
    // needed. An assigned one is joined without spaces, as in "Ctrl+Shift+A".
    if (!isAssigned()) return {};
    return hotkeyParts(keyCode, carbonModifiers).join("+");
}

QString HotkeyConfig::keystrokeDisplayString(std::int64_t code, std::int64_t modifiers, AppLanguage language) {
    // Event flags are an unsigned mask; a negative value can only come from a
    // hand-edited file and is shown as if no modifier were set.
    if (modifiers < 0) modifiers = 0;
    // Code 0 is also the A key, so it reads as unassigned only when no modifier is set: with the
    // shift flag it gives "Shift + A". Negative modifiers were set to 0 above, so together with
    // code 0 they count as unassigned too.
    if (code == 0 && modifiers == 0) return unassignedText(language);
    return (modifierNames(modifiers & EventFlags::control, modifiers & EventFlags::option,
                          modifiers & EventFlags::shift, modifiers & EventFlags::command,
                          modifiers & EventFlags::secondaryFn)
            << keyCodeToString(code))
        .join(" + ");
}

// Each known bit is carried over by itself, so combinations need no cases of their own: command
// with shift gives EventFlags::command | EventFlags::shift. Bits not tested here are dropped, and
// an empty mask gives 0. A new modifier needs a line here as well as in hotkeyParts.
std::int64_t HotkeyConfig::cgEventModifiers(std::int64_t mask) {
    std::int64_t flags = 0;
    if (mask & HotkeyMask::command) flags |= EventFlags::command;
    if (mask & HotkeyMask::shift) flags |= EventFlags::shift;
    if (mask & HotkeyMask::option) flags |= EventFlags::option;
    if (mask & HotkeyMask::control) flags |= EventFlags::control;
    if (mask & HotkeyMask::function) flags |= EventFlags::secondaryFn;
    return flags;
}

}  // namespace quillet
