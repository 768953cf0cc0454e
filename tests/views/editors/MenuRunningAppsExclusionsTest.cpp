/*
 * Drives the block that edits a menu's excluded applications and checks the stored list against
 * the rows on screen. The fixture's menu is the one source of truth: the block reads and writes it
 * through a binding, while lambdas stand in for the chooser, the name lookup and the namesake
 * list. A test fills these inputs, calls build(), clicks the add or remove buttons, then compares
 * the stored identifiers with what the row helpers find. Rows are replaced through the event loop,
 * so the helpers let it run before they look.
 */
#include "views/editors/MenuRunningAppsExclusions.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include "services/l10n/LocalizationStore.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/SettingsRowDivider.h"
#include "views/editors/MenuApplicationIcon.h"

namespace quillet {
namespace {

// The block is declared last and so destroyed first, while the menu, counters and choices that its
// lambdas reach through this still exist. Keep it below them when adding members.
struct MenuRunningAppsExclusionsTest : ::testing::Test {
    // Fills the menu before the block is made, so the first read through the binding already sees
    // the list and writes stays at 0. Choices for the namesake lambda belong before this call too.
    MenuRunningAppsExclusions& build(std::vector<QString> excluded) {
        menu.kind = OrbikKind::runningApps;
        menu.runningAppsExcludedBundleIds = std::move(excluded);
        block = std::make_unique<MenuRunningAppsExclusions>(
            Binding<Orbik>{[this] { return menu; },
                           [this](const Orbik& next) {
                               menu = next;
                               // Counts whole writes of the menu, so a test can tell a refused
                               // change from one that stores an equal list again.
                               ++writes;
                           }},
            localizer,
            [this](QWidget*) -> std::optional<AppDescriptor> { return chosen; },
            [](const QString& id) -> std::optional<QString> {
                // An empty result stands for an application that is not installed.
                // "org.example.Old" falls through to it, and its row then shows the bare
                // identifier.
                if (id == "org.gnome.Terminal") return QStringLiteral("Terminal");
                if (id.startsWith("qa-dup-")) return QStringLiteral("QA Dup");
                return std::nullopt;
            },
            [this](ApplicationChoices::Offer offer) {
                offers.push_back(offer);
                return ApplicationNamesakes(choices);
            });
        block->resize(420, 300);
        block->show();
        return *block;
    }
    // New rows show on the next turn of the event loop; old ones go then.
    static void settle() {
        QCoreApplication::processEvents();
        // Called outside a running event loop, processEvents() does not carry out deleteLater(),
        // so these deletions are sent by hand. Without them findChildren() could still return rows
        // that were already replaced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int visibleDividers() const {
        settle();
        int count = 0;
        for (auto* divider : block->findChildren<SettingsRowDivider*>())
            if (divider->isVisibleTo(block.get())) ++count;
        return count;
    }
    // Relies on the order of the child labels and on one visible label per row. With labels title,
    // hint, "org.example.Old", "Terminal", dropping two leaves the two row names; another label in
    // a row would shift the result.
    QStringList names() const {
        settle();
        QStringList result;
        for (auto* label : block->findChildren<DSLabel*>())
            if (label->isVisibleTo(block.get())) result << label->text();
        return result.mid(2);  // after the title and hint of the "Exclusions" row
    }
    // Finds the buttons by their English tooltip, which leaves out the add button and ties the
    // helper to the localizer's language. The pointers last only until the rows are rebuilt, so
    // call it again after each removal.
    std::vector<QAbstractButton*> removeButtons() const {
        settle();
        std::vector<QAbstractButton*> result;
        for (auto* button : block->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(block.get()) && button->toolTip() == "Remove") result.push_back(button);
        return result;
    }

    LocalizationStore localizer{AppLanguage::english};
    Orbik menu;
    // Empty stands for a chooser that was cancelled.
    std::optional<AppDescriptor> chosen;
    // What the chooser offers, and what the block asked for.
    std::vector<InstalledApplication> choices;
    std::vector<ApplicationChoices::Offer> offers;
    int writes = 0;
    std::unique_ptr<MenuRunningAppsExclusions> block;
};

TEST_F(MenuRunningAppsExclusionsTest, AnEmptyListShowsOnlyTheExclusionsRow) {
    build({});
    EXPECT_EQ(visibleDividers(), 0);
    EXPECT_TRUE(removeButtons().empty());
    EXPECT_EQ(block->addButton()->text(), "Add app…");
}

TEST_F(MenuRunningAppsExclusionsTest, AChosenApplicationIsAppendedOnceInAnyLetterCase) {
    build({"org.example.Old"});
    chosen = AppDescriptor{"org.gnome.Terminal", "Terminal"};
    block->addButton()->click();
    EXPECT_EQ(menu.runningAppsExcludedBundleIds, (std::vector<QString>{"org.example.Old", "org.gnome.Terminal"}));
    EXPECT_EQ(visibleDividers(), 2);
    EXPECT_EQ(names(), (QStringList{"org.example.Old", "Terminal"}));

    // The identifier differs from the stored one only in letter case, so it counts as a duplicate.
    // Of the three clicks in this test only the first may write, which is why writes ends at 1.
    chosen = AppDescriptor{"ORG.GNOME.TERMINAL", "Terminal"};
    block->addButton()->click();
    chosen = std::nullopt;  // cancelled
    block->addButton()->click();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(menu.runningAppsExcludedBundleIds.size(), 2u);
}

TEST_F(MenuRunningAppsExclusionsTest, RemovingARowRemovesEveryCaseVariantOfIt) {
    build({"org.example.App", "org.gnome.Terminal", "ORG.EXAMPLE.APP"});
    // Case variants already in the list each get their own row; loading does not merge them. The
    // assertion also guards the index 2 below.
    ASSERT_EQ(removeButtons().size(), 3u);
    // The third row holds "ORG.EXAMPLE.APP", yet the first entry, "org.example.App", must go with
    // it, so three rows become one.
    removeButtons()[2]->click();
    EXPECT_EQ(menu.runningAppsExcludedBundleIds, (std::vector<QString>{"org.gnome.Terminal"}));
    EXPECT_EQ(removeButtons().size(), 1u);
}

TEST_F(MenuRunningAppsExclusionsTest, AnApplicationThatIsNotInstalledShowsItsIdentifierAndAStandIn) {
    build({"com.apple.Safari"});
    EXPECT_EQ(names(), (QStringList{"com.apple.Safari"}));
    auto* icon = block->findChild<MenuApplicationIcon*>();
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->showsApplicationIcon());
    EXPECT_EQ(removeButtons().size(), 1u);
}

// A program without a desktop entry is excluded under its window class's
// identifier and shown by the class, as the menu names it.
TEST_F(MenuRunningAppsExclusionsTest, AProgramWithoutAnEntryIsShownByItsWindowClass) {
    build({});
    // The fixture's name lookup has no answer for this identifier, so the name in the row has to
    // come from elsewhere than that lambda.
    chosen = AppDescriptor{"wmclass:XFontSel", "XFontSel"};
    block->addButton()->click();
    EXPECT_EQ(menu.runningAppsExcludedBundleIds, std::vector<QString>{"wmclass:XFontSel"});
    EXPECT_EQ(names(), QStringList{"XFontSel"});
}

// Two applications of one name, both excluded, show their IDs beside it,
// and each remove button says which it removes; a name of its own stands
// alone, and its button names it all the same.
TEST_F(MenuRunningAppsExclusionsTest, ApplicationsOfOneNameAreToldApartByTheirIds) {
    choices = {{"org.gnome.Terminal", "Terminal"}, {"qa-dup-a", "QA Dup"}, {"qa-dup-b", "QA Dup"}};
    build({"qa-dup-a", "org.gnome.Terminal", "qa-dup-b"});
    EXPECT_EQ(names(), (QStringList{"QA Dup (qa-dup-a)", "Terminal", "QA Dup (qa-dup-b)"}));
    EXPECT_EQ(offers, std::vector{ApplicationChoices::Offer::installedAndRunning})
        << "among what the chooser of exclusions offers";
    QStringList removeNames;
    for (QAbstractButton* button : removeButtons()) removeNames << button->accessibleName();
    EXPECT_EQ(removeNames, (QStringList{"Remove QA Dup (qa-dup-a)", "Remove Terminal", "Remove QA Dup (qa-dup-b)"}));

    // Both namesakes stay in choices, so the remaining "QA Dup" still needs its identifier
    // although no other excluded row shares its name.
    removeButtons()[2]->click();
    EXPECT_EQ(menu.runningAppsExcludedBundleIds, (std::vector<QString>{"qa-dup-a", "org.gnome.Terminal"}));
    EXPECT_EQ(names(), (QStringList{"QA Dup (qa-dup-a)", "Terminal"})) << "told apart from what can still be chosen";
}

}  // namespace
}  // namespace quillet
