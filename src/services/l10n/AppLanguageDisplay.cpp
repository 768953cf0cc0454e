/*
 * Gives each interface language its picker label and its layout direction through pure functions,
 * with no lookup in the text tables.
 */
#include "services/l10n/AppLanguageDisplay.h"

namespace quillet::AppLanguageDisplay {

QString pickerName(AppLanguage language) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // language added without a label.
    switch (language) {
    case AppLanguage::russian: return QStringLiteral("Русский");
    case AppLanguage::english: return QStringLiteral("English");
    case AppLanguage::chinese: return QStringLiteral("中文 (Chinese)");
    case AppLanguage::hindi: return QStringLiteral("हिन्दी (Hindi)");
    case AppLanguage::spanish: return QStringLiteral("Español (Spanish)");
    case AppLanguage::arabic: return QStringLiteral("العربية (Arabic)");
    case AppLanguage::french: return QStringLiteral("Français (French)");
    case AppLanguage::bengali: return QStringLiteral("বাংলা (Bengali)");
    case AppLanguage::portuguese: return QStringLiteral("Português (Portuguese)");
    case AppLanguage::urdu: return QStringLiteral("اردو (Urdu)");
    case AppLanguage::indonesian: return QStringLiteral("Bahasa Indonesia");
    case AppLanguage::german: return QStringLiteral("Deutsch (German)");
    case AppLanguage::japanese: return QStringLiteral("日本語 (Japanese)");
    }
    // Reached only by a value that is none of the languages above; the label is then empty.
    return {};
}

Qt::LayoutDirection layoutDirection(AppLanguage language) {
    // Languages not named here run left to right, so a new right-to-left one has to be added to
    // this test.
    return language == AppLanguage::arabic || language == AppLanguage::urdu ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace quillet::AppLanguageDisplay
