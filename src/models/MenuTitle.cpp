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

bool samePath(const std::vector<QString>& a, const std::vector<QString>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const QString& x, const QString& y) { return x == y || trimmed(x) == trimmed(y); });
}

}  // namespace quillet::MenuTitle
