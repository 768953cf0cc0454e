#include "services/commands/KnownAppCommands.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using PieSubActionResolver::Request;

Request request(std::int32_t pid, AppSubMenuEntry::Kind kind = AppSubMenuEntry::Kind::hideApp) {
    AppSubMenuEntry entry;
    entry.kind = kind;
    entry.id = QUuid();
    return {{entry}, {pid, QStringLiteral("App"), true, true, AppLanguage::english}};
}

std::vector<PieSubAction> commands(const QString& id) {
    PieSubAction action;
    action.id = id;
    return {action};
}

TEST(KnownAppCommandsTest, AnswersOnlyTheSameRequestAndKeepsTheMostRecentlyUsed) {
    KnownAppCommands known(2);
    known.remember(request(1), commands("one"));
    known.remember(request(2), commands("two"));
    ASSERT_TRUE(known.find(request(1)));
    EXPECT_EQ(*known.find(request(1)), commands("one"));

    // Another command set, or the process in another state, is not served.
    EXPECT_FALSE(known.find(request(1, AppSubMenuEntry::Kind::quitApp)));
    Request hidden = request(1);
    hidden.context.canHide = false;
    EXPECT_FALSE(known.find(hidden));

    // 1 was used last: 2 makes way for a third.
    known.remember(request(3), commands("three"));
    EXPECT_EQ(known.size(), 2u);
    EXPECT_FALSE(known.find(request(2)));
    EXPECT_TRUE(known.find(request(1)));

    // A newer answer for a process replaces its older one.
    known.remember(hidden, commands("hidden"));
    EXPECT_EQ(known.size(), 2u);
    EXPECT_FALSE(known.find(request(1)));
    EXPECT_EQ(*known.find(hidden), commands("hidden"));
}

}  // namespace
}  // namespace quillet
