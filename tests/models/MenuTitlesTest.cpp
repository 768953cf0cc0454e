/*
 * Checks the translated titles of the application menus. About, hide and quit take an application
 * name and place it before or after the verb as the language needs; the other titles take just the
 * language. Sweeps over allCases make a newly added language subject to the same checks, and the
 * minimise title must agree with the one AppSubMenuEntry gives.
 */
#include "models/MenuTitles.h"

#include <functional>
#include <utility>

#include <QStringList>

#include <gtest/gtest.h>

#include "models/AppSubMenuEntry.h"

namespace quillet {
namespace {

TEST(MenuTitlesTest, NameSitsWhereTheLanguagePutsIt) {
    const QString safari = QStringLiteral("Safari");
    EXPECT_EQ(MenuTitles::quit(safari, AppLanguage::english), QStringLiteral("Quit Safari"));
    EXPECT_EQ(MenuTitles::quit(safari, AppLanguage::german), QStringLiteral("Safari beenden"));
    EXPECT_EQ(MenuTitles::quit(safari, AppLanguage::japanese), QStringLiteral("Safari を終了"));
    EXPECT_EQ(MenuTitles::about(safari, AppLanguage::german), QStringLiteral("Über Safari"));
    EXPECT_EQ(MenuTitles::hide(safari, AppLanguage::urdu), QStringLiteral("Safari چھپائیں"));
}

// The name is neither trimmed nor read as a pattern. A name of %1 with spaces around it stays as
// it is, so the Russian title has two spaces in a row, one from the title and one from the name.
// An empty name leaves the separating space behind.
TEST(MenuTitlesTest, NameGoesInUnchanged) {
    EXPECT_EQ(MenuTitles::quit(QString(), AppLanguage::english), QStringLiteral("Quit "));
    EXPECT_EQ(MenuTitles::hide(QStringLiteral(" %1 "), AppLanguage::russian), QStringLiteral("Скрыть  %1 "));
    EXPECT_EQ(MenuTitles::about(QString(), AppLanguage::japanese), QStringLiteral(" について"));
}

TEST(MenuTitlesTest, EveryTitleExistsInEveryLanguage) {
    using Named = std::function<QString(const QString&, AppLanguage)>;
    using Plain = std::function<QString(AppLanguage)>;
    // Titles are gathered by signature so that one loop can call them; a new title must be added
    // to the matching list to be covered.
    const Named named[] = {MenuTitles::about, MenuTitles::hide, MenuTitles::quit};
    const Plain plain[] = {MenuTitles::services, MenuTitles::hideOthers, MenuTitles::showAll, MenuTitles::edit,
                           MenuTitles::undo, MenuTitles::redo, MenuTitles::cut, MenuTitles::copy, MenuTitles::paste,
                           MenuTitles::delete_, MenuTitles::selectAll, MenuTitles::window, MenuTitles::minimize,
                           MenuTitles::zoom, MenuTitles::bringAllToFront};
    const QString name = QStringLiteral("App");
    for (AppLanguage language : allCases<AppLanguage>()) {
        for (const auto& title : named) {
            const QString text = title(name, language);
            // The != works as an exclusive or: the name must stand at exactly one end, with a
            // space between it and the rest.
            EXPECT_TRUE(text.startsWith(name + u' ') != text.endsWith(u' ' + name)) << text.toStdString();
            // App is three characters, so a title needs more than four: the name and the space
            // alone would mean the translation is empty.
            EXPECT_GT(text.size(), name.size() + 1) << text.toStdString();
        }
        for (const auto& title : plain) EXPECT_FALSE(title(language).isEmpty()) << toRaw(language).toStdString();
    }
    EXPECT_EQ(MenuTitles::copy(AppLanguage::russian), QStringLiteral("Скопировать"));
    // Indonesian uses the same word as English here, so a title equal to the English one is not by
    // itself a missing translation.
    EXPECT_EQ(MenuTitles::edit(AppLanguage::indonesian), QStringLiteral("Edit"));
}

// Linux desktops have no dock to put a window in: a window is minimised, in
// the word the desktop's own window menus use, and no title speaks of a dock.
TEST(MenuTitlesTest, MinimiseIsTheDesktopsWordAndNoTitleSpeaksOfADock) {
    const std::pair<AppLanguage, const char*> minimise[] = {
        {AppLanguage::english, "Minimize"}, {AppLanguage::russian, "Свернуть"}, {AppLanguage::german, "Minimieren"},
        {AppLanguage::french, "Réduire"},   {AppLanguage::japanese, "最小化"},
    };
    for (const auto& [language, word] : minimise) {
        EXPECT_EQ(MenuTitles::minimize(language), QString::fromUtf8(word)) << toRaw(language).toStdString();
        // The submenu entry takes its title by another route, and both must show the same word.
        // The name is left empty because this title does not use it.
        EXPECT_EQ(AppSubMenuEntry::title(AppSubMenuEntry::Kind::minimizeWindow, {}, language),
                  QString::fromUtf8(word));
    }
    const QString name = QStringLiteral("App");
    for (AppLanguage language : allCases<AppLanguage>()) {
        QStringList titles{MenuTitles::about(name, language), MenuTitles::hide(name, language),
                           MenuTitles::quit(name, language), MenuTitles::hideOthers(language),
                           MenuTitles::showAll(language),   MenuTitles::window(language),
                           MenuTitles::minimize(language),  MenuTitles::bringAllToFront(language)};
        // The built-in submenu entries are added to the menu titles, so the search for the word
        // covers both sources. It ignores case for the Latin spelling and looks for the Japanese
        // one separately.
        for (AppSubMenuEntry::Kind kind : AppSubMenuEntry::builtIns())
            titles << AppSubMenuEntry::title(kind, name, language);
        for (const QString& title : titles)
            EXPECT_FALSE(title.contains(QStringLiteral("dock"), Qt::CaseInsensitive) || title.contains(u"ドック"))
                << toRaw(language).toStdString() << ": " << title.toStdString();
    }
}

}  // namespace
}  // namespace quillet
