/*
 * Finds an icon in typed text by walking it grapheme by grapheme, and looks up and titles the
 * emoji tab's categories. The functions share no state and can be called in any order.
 */
#include "services/catalogs/EmojiChoice.h"

#include <QTextBoundaryFinder>

namespace quillet::EmojiChoice {
namespace {

// CR LF forms one grapheme of two units, so the size test alone would take it for an icon. A
// keycap begins with an ASCII digit but is longer than one unit, so it counts as non-ASCII.
bool countsAsAscii(QStringView character) {
    if (character == u"\r\n") return true;
    return character.size() == 1 && character.front().unicode() < 0x80;
}

}  // namespace

std::optional<QString> fromInput(const QString& text) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        const QStringView character = QStringView(text).mid(start, end - start);
        if (!countsAsAscii(character)) return character.toString();
        start = end;
    }
    return std::nullopt;
}

const EmojiCategory& categoryAt(const std::vector<EmojiCategory>& categories, int index) {
    // The result refers into `categories` and is valid only as long as that vector stays
    // unchanged.
    if (index >= 0 && size_t(index) < categories.size()) return categories[size_t(index)];
    return categories.front();
}

QString categoryTitle(const QString& key) {
    QString title = key.toLower();
    bool wordStart = true;
    for (QChar& c : title) {
        if (c.isLetter() && wordStart) c = c.toUpper();
        // Only whitespace starts a new word: "a-b c" becomes "A-b C".
        wordStart = c.isSpace();
    }
    return title;
}

}  // namespace quillet::EmojiChoice
