#pragma once

#include <vector>

#include <QString>

// Another application's menu titles as they are shown, matched and stored.
// GTK programs pad a title with spaces to line up the key equivalents
// beside it ("Save      "): the padding is no part of the name.
namespace quillet::MenuTitle {

QString trimmed(const QString& title);
std::vector<QString> trimmed(const std::vector<QString>& path);
// The same titles once padded ones are trimmed, in the same order.
bool samePath(const std::vector<QString>& a, const std::vector<QString>& b);
// Whether `path` goes through `menu`: its first titles are the menu's.
bool startsWith(const std::vector<QString>& path, const std::vector<QString>& menu);

}  // namespace quillet::MenuTitle
