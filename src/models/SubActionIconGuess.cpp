/*
 * Picks a symbol name for a command from its title, and from its shortcut if no word of the title
 * is known. The title is lowercased and split into words, and each word is tested against a fixed
 * table of prefixes. Both routes end in "command" when nothing fits.
 */
#include "models/SubActionIconGuess.h"

#include <vector>

#include <QList>
#include <QStringList>

namespace quillet::SubActionIconGuess {

namespace {

struct KeywordRow {
    QStringList keywords;
    QString icon;
};

// Several rows can match one title; the first wins, which is why "reopen"
// comes before "close" and "close" before "window".
const std::vector<KeywordRow>& keywords() {
    // Keywords are compared as prefixes of lowercased words, so they must be lower case
    // themselves; a stem such as "вкладк" covers several endings.
    static const std::vector<KeywordRow> rows{
        {{"private", "incognito", "приват", "частн", "инкогнито"}, "sunglasses"},
        {{"reopen", "closed", "закрытую", "закрытое", "закрытые", "вернуть"}, "arrow.uturn.backward"},
        {{"close", "закрыть"}, "xmark.square"},
        {{"tab", "вкладк"}, "plus.square.on.square"},
        {{"window", "окн"}, "macwindow.badge.plus"},
        {{"folder", "папк"}, "folder.badge.plus"},
        {{"settings", "preferences", "настройк", "параметр"}, "gearshape"},
        {{"print", "печат"}, "printer"},
        {{"export", "share", "экспорт", "поделиться"}, "square.and.arrow.up"},
        {{"save", "сохран"}, "square.and.arrow.down"},
        {{"find", "search", "найти", "поиск"}, "magnifyingglass"},
        {{"reload", "refresh", "обновить", "перезагруз"}, "arrow.clockwise"},
        {{"history", "истори"}, "clock"},
        {{"bookmark", "закладк"}, "bookmark"},
        {{"download", "загрузк"}, "arrow.down.circle"},
        {{"sidebar", "боков"}, "sidebar.left"},
        {{"open", "откры"}, "folder"},
        {{"new", "нов", "создать"}, "plus.circle"},
    };
    return rows;
}

// Maximal runs of letters; digits, spaces and punctuation separate words.
QStringList words(const QString& title) {
    QStringList result;
    QString current;
    // Goes by whole code points, so a letter stored as a surrogate pair is not split. "Open Tab 2"
    // gives "open" and "tab".
    for (char32_t scalar : title.toLower().toUcs4()) {
        if (QChar::isLetter(scalar)) {
            current += QString::fromUcs4(&scalar, 1);
        } else if (!current.isEmpty()) {
            result << current;
            current.clear();
        }
    }
    // A title that ends in a letter still has its last word pending here.
    if (!current.isEmpty()) result << current;
    return result;
}

}  // namespace

QString icon(const QString& title, const std::optional<MenuShortcut>& shortcut) {
    const QStringList titleWords = words(title);
    // The order of rows outranks the order of words: "New Tab" gets the tab symbol, because the
    // "tab" row comes before the "new" row.
    for (const auto& row : keywords())
        for (const auto& keyword : row.keywords)
            for (const auto& word : titleWords)
                if (word.startsWith(keyword)) return row.icon;
    return shortcut ? shortcutIcon(*shortcut) : QStringLiteral("command");
}

QString shortcutIcon(const MenuShortcut& shortcut) {
    struct Known {
        const char* character;
        std::int64_t modifiers;
        const char* icon;
    };
    static constexpr Known known[] = {
        {"N", 0, "macwindow.badge.plus"}, {"N", 1, "plus.circle"}, {"T", 0, "plus.square.on.square"},
        {"T", 1, "arrow.uturn.backward"}, {"O", 0, "folder"},      {",", 0, "gearshape"},
    };
    // Character and modifiers must both match: "T" with 0 is the tab symbol, with 1 the backward
    // arrow, and with another value "command".
    for (const auto& k : known)
        if (shortcut.character == QLatin1String(k.character) && shortcut.modifiers.rawValue == k.modifiers)
            return QString::fromLatin1(k.icon);
    return QStringLiteral("command");
}

}  // namespace quillet::SubActionIconGuess
