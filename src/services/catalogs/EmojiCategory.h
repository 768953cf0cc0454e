#pragma once

#include <QString>
#include <QStringList>

namespace quillet {

// One group of emoji of the icon picker's emoji tab. Every entry is one
// character as a reader sees it, which may be several code points (a
// variation selector, a skin tone, joiners, a keycap, a pair of flag letters).
struct EmojiCategory {
    QString key;  // "smileys"
    QString icon;  // one emoji of the list that stands for it
    QStringList emojis;

    bool operator==(const EmojiCategory&) const = default;
};

}  // namespace quillet
