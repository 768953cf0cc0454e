/*
 * Compares menu paths title by title, ignoring whitespace at either end of a title but not case or
 * inner spaces.
 */
#include "models/MenuTitle.h"

#include <algorithm>

namespace quillet::MenuTitle {

QString trimmed(const QString& title) { return title.trimmed(); }

std::vector<QString> trimmed(const std::vector<QString>& path) {
    std::vector<QString> result;
    result.reserve(path.size());
    for (const QString& title : path) result.push_back(trimmed(title));
    return result;
}

namespace {

// Equal titles skip the trimming, which would build two strings.
bool sameMenuTitle(const QString& x, const QString& y) { return x == y || trimmed(x) == trimmed(y); }

}  // namespace

bool samePath(const std::vector<QString>& a, const std::vector<QString>& b) {
    // Passing both ends makes paths of different length unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameMenuTitle);
}

bool startsWith(const std::vector<QString>& path, const std::vector<QString>& menu) {
    // The size test must come first, as this form of equal does not check path's end. An empty
    // menu matches every path.
    return menu.size() <= path.size() && std::equal(menu.begin(), menu.end(), path.begin(), sameMenuTitle);
}

}  // namespace quillet::MenuTitle
