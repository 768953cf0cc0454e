#pragma once

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QChar>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>

// Which fonts the words of a text are drawn in. Qt takes each letter from
// the first font in line that has it, and a word whose letters come from two
// fonts is drawn unjoined, in two designs, or with letters missing.
namespace quillet::testing {

// A run of letters of one script, with the marks and joiners inside it.
struct Word {
    int start = 0;
    int length = 0;
    QChar::Script script = QChar::Script_Unknown;
};

// The character at `index` of `text`, and the index after it.
inline std::pair<char32_t, int> characterAt(const QString& text, int index) {
    const QChar first = text.at(index);
    if (first.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(first, text.at(index + 1)), index + 2};
    return {first.unicode(), index + 1};
}

inline bool joinsAWord(char32_t character) {
    return character == 0x200C || character == 0x200D || QChar::isMark(character);
}

inline std::vector<Word> wordsOf(const QString& text) {
    std::vector<Word> words;
    std::optional<Word> word;
    for (int index = 0, end = 0; index < text.size(); index = end) {
        char32_t character;
        std::tie(character, end) = characterAt(text, index);
        if (QChar::isLetter(character)) {
            const QChar::Script script = QChar::script(character);
            if (word && word->script != script) words.push_back(*std::exchange(word, std::nullopt));
            if (!word) word = Word{index, 0, script};
            word->length = end - word->start;
        } else if (word && joinsAWord(character)) {
            word->length = end - word->start;
        } else if (word) {
            words.push_back(*std::exchange(word, std::nullopt));
        }
    }
    if (word) words.push_back(*word);
    return words;
}

// What is wrong with how `font` draws `text`: each word drawn in more than
// one font or with a letter its font lacks, an Arabic-script word in a font
// without Urdu's heh goal and yeh barree, which a name may hold in whatever
// language the rest is, and, where `desktopFamily` is given, a Latin word in
// another font.
inline std::vector<std::string> faultsDrawing(const QString& text, const QFont& font,
                                              const QString& desktopFamily = {}) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<std::string> faults;
    for (const Word& word : wordsOf(text)) {
        const QString letters = text.mid(word.start, word.length);
        std::set<QString> fonts;
        QRawFont drawnIn;
        for (const QGlyphRun& run : layout.glyphRuns(word.start, word.length)) {
            drawnIn = run.rawFont();
            fonts.insert(drawnIn.familyName() + u' ' + drawnIn.styleName());
        }
        const auto fault = [&](const QString& what) {
            faults.push_back(QStringLiteral("\"%1\" in \"%2\" %3").arg(letters, text, what).toStdString());
        };
        if (fonts.size() != 1) {
            fault(QStringLiteral("is drawn in %1 fonts: %2").arg(fonts.size()).arg(QStringList(fonts.begin(), fonts.end()).join(u", ")));
            continue;
        }
        for (int index = 0, end = 0; index < letters.size(); index = end) {
            char32_t letter;
            std::tie(letter, end) = characterAt(letters, index);
            if (QChar::isLetter(letter) && !drawnIn.supportsCharacter(letter))
                fault(QStringLiteral("has U+%1, which %2 lacks").arg(uint(letter), 4, 16, QLatin1Char('0')).arg(*fonts.begin()));
        }
        if (word.script == QChar::Script_Arabic &&
            !(drawnIn.supportsCharacter(char32_t(0x06C1)) && drawnIn.supportsCharacter(char32_t(0x06D2))))
            fault(QStringLiteral("is drawn in %1, which lacks heh goal or yeh barree").arg(*fonts.begin()));
        if (word.script == QChar::Script_Latin && !desktopFamily.isEmpty() && drawnIn.familyName() != desktopFamily)
            fault(QStringLiteral("is drawn in %1, not in the desktop's %2").arg(*fonts.begin(), desktopFamily));
    }
    return faults;
}

}  // namespace quillet::testing
