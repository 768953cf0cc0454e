/*
 * Builds the list of tap choices by filling a finger count into the language's format and
 * appending the title of the menu that owns the count, if any. The owners map is keyed by finger
 * count, and the result follows the order of the supported counts.
 */
#include "services/editors/MenuTrackpadGestureOptions.h"

#include "models/TrackpadGesture.h"

namespace quillet::MenuTrackpadGestureOptions {

QString fingerCountFormat(AppLanguage language) {
    switch (language) {
    case AppLanguage::english: return QStringLiteral("%d-finger tap");
    case AppLanguage::russian: return QStringLiteral("Касание %d пальцами");
    case AppLanguage::chinese: return QStringLiteral("%d 指轻点");
    case AppLanguage::hindi: return QStringLiteral("%d उंगलियों से टैप");
    case AppLanguage::spanish: return QStringLiteral("Toque con %d dedos");
    case AppLanguage::arabic: return QStringLiteral("نقرة بـ %d أصابع");
    case AppLanguage::french: return QStringLiteral("Toucher à %d doigts");
    case AppLanguage::bengali: return QStringLiteral("%d আঙুলে ট্যাপ");
    case AppLanguage::portuguese: return QStringLiteral("Toque com %d dedos");
    case AppLanguage::urdu: return QStringLiteral("%d انگلیوں سے ٹیپ");
    case AppLanguage::indonesian: return QStringLiteral("Ketuk %d jari");
    case AppLanguage::german: return QStringLiteral("Mit %d Fingern tippen");
    case AppLanguage::japanese: return QStringLiteral("%d本指でタップ");
    }
    // Reached only by a value outside the enumerators, which then gets the English wording.
    return QStringLiteral("%d-finger tap");
}

std::vector<Option> options(const std::map<std::int64_t, QString>& owners, AppLanguage language,
                            const QString& offTitle) {
    std::vector<Option> result{{0, offTitle}};
    const QString format = fingerCountFormat(language);
    for (const std::int64_t count : TrackpadGesture::supportedFingerCounts) {
        // The number is put in as text, so a translation may place it anywhere. The replacement
        // happens in a copy because the format serves the next count too. In English, count 3
        // owned by a menu titled "Web" becomes "3-finger tap — Web".
        QString title = QString(format).replace(QStringLiteral("%d"), QString::number(count));
        if (const auto owner = owners.find(count); owner != owners.end())
            title += QStringLiteral(" \u2014 ") + owner->second;
        result.push_back({count, title});
    }
    return result;
}

}  // namespace quillet::MenuTrackpadGestureOptions
