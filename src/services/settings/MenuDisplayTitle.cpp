/*
 * Chooses a menu's text from its kind, and for the built-in kinds from the language as well. Those
 * texts are literals in the code, so the name stored in a built-in menu is ignored.
 */
#include "services/settings/MenuDisplayTitle.h"

namespace quillet::MenuDisplayTitle {

namespace {

QString appCommandsTitle(AppLanguage language) {
    switch (language) {
    case AppLanguage::russian: return QStringLiteral("Команды приложения");
    case AppLanguage::english: return QStringLiteral("App commands");
    case AppLanguage::chinese: return QStringLiteral("应用命令");
    case AppLanguage::hindi: return QStringLiteral("ऐप कमांड");
    case AppLanguage::spanish: return QStringLiteral("Comandos de la app");
    case AppLanguage::arabic: return QStringLiteral("أوامر التطبيق");
    case AppLanguage::french: return QStringLiteral("Commandes de l’app");
    case AppLanguage::bengali: return QStringLiteral("অ্যাপ কমান্ড");
    case AppLanguage::portuguese: return QStringLiteral("Comandos do app");
    case AppLanguage::urdu: return QStringLiteral("ایپ کمانڈز");
    case AppLanguage::indonesian: return QStringLiteral("Perintah app");
    case AppLanguage::german: return QStringLiteral("App-Befehle");
    case AppLanguage::japanese: return QStringLiteral("アプリのコマンド");
    }
    // Reached only if `language` holds a value that none of the cases names. With no default in
    // the switch, a compiler can point out a newly added language that lacks a case.
    return QStringLiteral("App commands");
}

}  // namespace

QString title(const Orbik& menu, AppLanguage language) {
    switch (menu.kind) {
    case OrbikKind::standard: return menu.name;
    case OrbikKind::runningApps:
        // Russian gets its own wording and the other languages the English one: german gives
        // "Active apps".
        return language == AppLanguage::russian ? QStringLiteral("Активные приложения") : QStringLiteral("Active apps");
    case OrbikKind::appCommands: return appCommandsTitle(language);
    }
    return menu.name;
}

}  // namespace quillet::MenuDisplayTitle
