/*
 * Sorts stored icon strings by prefix; both functions test the same three, so a new prefix has to
 * be added to each.
 */
#include "models/IconString.h"

#include <algorithm>

#include <QFileInfo>

namespace quillet::IconString {

bool isSymbol(const QString& icon) {
    if (icon.isEmpty() || icon.startsWith(appPrefix) || icon.startsWith(filePrefix) || icon.startsWith(textPrefix))
        return false;
    // all_of is true for an empty range, so the isEmpty test above is what keeps an empty icon
    // out.
    return std::all_of(icon.begin(), icon.end(), [](QChar c) { return c.unicode() < 128; });
}

QString description(const QString& icon) {
    if (icon.isEmpty()) return QStringLiteral("\u2014");
    if (icon.startsWith(appPrefix)) return icon.mid(appPrefix.size());
    if (icon.startsWith(filePrefix)) return QFileInfo(icon.mid(filePrefix.size())).fileName();
    if (icon.startsWith(textPrefix)) return QLatin1Char('"') + icon.mid(textPrefix.size()) + QLatin1Char('"');
    return icon;
}

}  // namespace quillet::IconString
