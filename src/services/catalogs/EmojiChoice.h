#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "services/catalogs/EmojiCategory.h"

// How the emoji tab turns what the user typed or pressed into an icon.
namespace quillet::EmojiChoice {

// The first character of `text` that is not ASCII, whole: a character as a
// reader sees it (an extended grapheme cluster), with its variation
// selectors, skin tone, joiners and the rest of its sequence. ASCII is a
// character of a single code point below 0x80, or CR LF. None when the text
// is empty or only ASCII. Any other script counts, not only emoji.
std::optional<QString> fromInput(const QString& text);

// The category at `index`; the first one for an index that names none.
// `categories` must not be empty.
const EmojiCategory& categoryAt(const std::vector<EmojiCategory>& categories, int index);

// A category's title, the same in every language: each word of the key with
// its first letter raised and the rest lowered ("smileys" reads "Smileys").
QString categoryTitle(const QString& key);

}  // namespace quillet::EmojiChoice
