/*
 * Checks the life of one menu name edit: begin() takes a menu and starts a draft from its name,
 * setDraft() replaces the draft, and commit() or cancel() ends the session. commit() hands back a
 * changed configuration, or nothing when there is no rename to store, and leaves the one passed in
 * as it was.
 */
#include "services/settings/MenuRenameSession.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Gives each test a fresh configuration with a second menu at the end. The tests rely on that
// layout: menus[0] is "Main" and back() is "Other".
struct MenuRenameSessionTest : ::testing::Test {
    MenuRenameSessionTest() {
        config = PieConfiguration::defaultConfig();
        main = config.menus[0];
        other.id = QUuid::createUuid();
        other.name = "Other";
        config.menus.push_back(other);
    }
    const Orbik& stored(const QUuid& id) {
        return *std::find_if(config.menus.begin(), config.menus.end(), [&](const Orbik& m) { return m.id == id; });
    }

    PieConfiguration config;
    Orbik main;
    Orbik other;
    MenuRenameSession session;
};

TEST_F(MenuRenameSessionTest, KeepsTheTrimmedDraftOrTheOldNameWhenNothingIsLeft) {
    struct Case {
        QString draft;
        QString stored;
    };
    // Only the outer whitespace goes; the two spaces inside "Two  words" stay. A draft of nothing
    // but whitespace counts as empty and keeps "Main".
    const Case cases[] = {
        {"  Work  ", "Work"},
        {"\n Two  words\t", "Two  words"},
        {"Other", "Other"},  // a name another menu has is fine
        {"", "Main"},
        {"   \n\t ", "Main"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(session.begin(main));
        EXPECT_EQ(session.draft(), "Main");
        session.setDraft(c.draft);
        const auto renamed = session.commit(config);
        EXPECT_FALSE(session.isActive());
        // An empty result means the configuration stands, so falling back to it lets renamed and
        // unchanged cases share the checks below.
        const PieConfiguration result = renamed.value_or(config);
        EXPECT_EQ(result.menus[0].name, c.stored) << c.draft.toStdString();
        EXPECT_EQ(result.menus.back().name, "Other");
    }
}

TEST_F(MenuRenameSessionTest, BuiltInMenusAreNeverRenamed) {
    for (const Orbik& menu : config.menus) {
        // Standard menus may be renamed, so they are skipped; for other kinds begin() must refuse
        // and leave no session open.
        if (menu.kind == OrbikKind::standard) continue;
        EXPECT_FALSE(session.begin(menu));
        EXPECT_FALSE(session.isActive());
    }
}

TEST_F(MenuRenameSessionTest, AnEndedOrMovedEditRenamesNothing) {
    // Cancelled: a commit that follows (the focus leaving the field) is empty.
    session.begin(main);
    session.setDraft("Dropped");
    session.cancel();
    EXPECT_EQ(session.commit(config), std::nullopt);

    // Beginning on another menu drops the first draft.
    session.begin(main);
    session.setDraft("Dropped");
    // No cancel() or commit() comes first: a second begin() is itself enough to replace the
    // running edit.
    session.begin(other);
    EXPECT_EQ(session.draft(), "Other");
    session.setDraft("Renamed");
    const auto renamed = session.commit(config);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->menus[0].name, "Main");
    EXPECT_EQ(renamed->menus.back().name, "Renamed");

    // The menu was deleted while its name was edited.
    session.begin(other);
    session.setDraft("Lost");
    // Removes the menu being edited, which the fixture put last. commit() then has nothing to
    // rename, but must still close the session.
    config.menus.pop_back();
    EXPECT_EQ(session.commit(config), std::nullopt);
    EXPECT_FALSE(session.isActive());
}

}  // namespace
}  // namespace quillet
