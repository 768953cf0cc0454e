/*
 * Flattens the built menu model into one line of text per title, entry and separator, and compares
 * the whole list at once, so a missing, extra or moved entry fails the test. A second test checks
 * that titles follow the chosen language and how the application's name is picked.
 */
#include "services/shell/MainMenuModel.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "models/MenuTitles.h"

namespace quillet {
namespace {

// Modifiers come out in a fixed order whatever the platform shows: Redo gives "cmd+shift+z". An
// entry without a key gives an empty string even if a modifier is set.
QString keys(const MainMenuModel::Entry& e) {
    if (!e.key) return {};
    return QString(e.command ? "cmd+" : "") + (e.shift ? "shift+" : "") + (e.option ? "opt+" : "") + *e.key;
}

TEST(MainMenuModelTest, ListsEveryEntryWithItsActionAndKeys) {
    const auto model = MainMenuModel::build("Quillet", AppLanguage::english, "Settings");
    // Stops the test on a wrong count, since submenus[0] is indexed further down.
    ASSERT_EQ(model.submenus.size(), 3u);
    QStringList rows;
    for (const auto& submenu : model.submenus) {
        rows << "[" + submenu.title + "]";
        for (const auto& e : submenu.entries)
            rows << (e.isSeparator() ? QStringLiteral("-") : e.title + " | " + e.action + " | " + keys(e));
    }
    const QStringList expected{
        "[]",
        "About Quillet | orderFrontStandardAboutPanel: | ",
        "-",
        "Settings… | openSettings | cmd+,",
        "-",
        MenuTitles::services(AppLanguage::english) + " |  | ",
        "-",
        "Hide Quillet | hide: | cmd+h",
        MenuTitles::hideOthers(AppLanguage::english) + " | hideOtherApplications: | cmd+opt+h",
        MenuTitles::showAll(AppLanguage::english) + " | unhideAllApplications: | ",
        "-",
        "Quit Quillet | terminate: | cmd+q",
        "[Edit]",
        "Undo | undo: | cmd+z",
        "Redo | redo: | cmd+shift+z",
        "-",
        "Cut | cut: | cmd+x",
        "Copy | copy: | cmd+c",
        "Paste | paste: | cmd+v",
        "Delete | delete: | ",
        "Select All | selectAll: | cmd+a",
        "[Window]",
        "Minimize | performMiniaturize: | cmd+m",
        "Zoom | performZoom: | ",
        "-",
        MenuTitles::bringAllToFront(AppLanguage::english) + " | arrangeInFront: | ",
    };
    EXPECT_EQ(rows, expected);
    // Separators count as entries: About is 0, Settings 2 and Services 4, with separators at 1 and
    // 3.
    EXPECT_EQ(model.submenus[0].entries[4].submenuTitle, "Services");
}

TEST(MainMenuModelTest, FollowsTheLanguageAndTheApplicationsName) {
    const auto russian = MainMenuModel::build("Quillet", AppLanguage::russian, "Настройки");
    EXPECT_EQ(russian.submenus[0].entries[0].title, MenuTitles::about("Quillet", AppLanguage::russian));
    EXPECT_EQ(russian.submenus[0].entries[4].submenuTitle, "Services");  // never translated
    EXPECT_EQ(russian.submenus[2].title, MenuTitles::window(AppLanguage::russian));

    // The first name wins when present, then the second, and "Quillet" stands in when both are
    // absent.
    EXPECT_EQ(MainMenuModel::appName(std::nullopt, std::nullopt), "Quillet");
    EXPECT_EQ(MainMenuModel::appName(std::nullopt, QString("Q")), "Q");
    EXPECT_EQ(MainMenuModel::appName(QString(""), QString("Q")), "");
}

}  // namespace
}  // namespace quillet
