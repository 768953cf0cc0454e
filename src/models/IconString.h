#pragma once

#include <QString>

// The forms of the text stored in an item's or entry's `icon`: "app:" and a
// bundle identifier, "file:" and an absolute path, "text:" and a short text,
// a symbol name, or any other text such as an emoji.
namespace quillet::IconString {

inline const QString appPrefix = QStringLiteral("app:");
inline const QString filePrefix = QStringLiteral("file:");
inline const QString textPrefix = QStringLiteral("text:");

// Whether the icon string names a symbol: any text of ASCII characters only
// that has none of the prefixes above.
bool isSymbol(const QString& icon);

// One line that tells the user what an icon string shows: "—" for none, the
// bundle identifier of an application, the file name of a file, a text in
// straight double quotes, and the string itself for a symbol or emoji.
QString description(const QString& icon);

}  // namespace quillet::IconString
