/*
 * Checks how an identifier is turned into an installed application. An installed entry of that
 * exact ID is taken first; otherwise a well-known identifier is mapped to a role, and the
 * workspace's default for that role is used if it is installed itself.
 */
#include "services/actions/ApplicationResolver.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeWorkspace.h"

namespace quillet {
namespace {

using ApplicationResolver::ResolvedApplication;

TEST(ApplicationResolverTest, WellKnownIdentifiersStandForTheDesktopsApplicationOfTheirRole) {
    FakeWorkspace workspace;
    for (const char* id : {"org.example.Browser", "debian-xterm", "org.example.Player", "com.apple.Notes"})
        workspace.install(id, QStringLiteral("/apps/%1.desktop").arg(id));
    // The defaults for notes and fileManager name applications that were not installed above, so
    // those two roles lead to nothing.
    workspace.defaults = {{ApplicationRole::webBrowser, "org.example.Browser"},
                          {ApplicationRole::terminal, "debian-xterm"},
                          {ApplicationRole::music, "org.example.Player"},
                          {ApplicationRole::notes, "org.example.Editor"},
                          {ApplicationRole::fileManager, "org.example.Files"}};

    struct Case {
        const char* identifier;
        // Holds the ID and path of the application found, not the identifier asked for:
        // com.apple.Safari gives org.example.Browser.
        std::optional<ResolvedApplication> expected;
    };
    // The upper-case entry shows that well-known identifiers match without regard to letter case.
    const Case cases[] = {
        {"org.example.Browser", ResolvedApplication{"org.example.Browser", "/apps/org.example.Browser.desktop"}},
        {"com.apple.Safari", ResolvedApplication{"org.example.Browser", "/apps/org.example.Browser.desktop"}},
        {"COM.APPLE.TERMINAL", ResolvedApplication{"debian-xterm", "/apps/debian-xterm.desktop"}},
        {"com.apple.Music", ResolvedApplication{"org.example.Player", "/apps/org.example.Player.desktop"}},
        // An installed entry of that very name comes before the role.
        {"com.apple.Notes", ResolvedApplication{"com.apple.Notes", "/apps/com.apple.Notes.desktop"}},
        // A role's answer that is not installed, or no application for the role.
        {"com.apple.finder", std::nullopt},
        {"com.apple.systempreferences", std::nullopt},
        {"com.apple.mail", std::nullopt},
        {"org.example.Missing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(ApplicationResolver::resolve(c.identifier, workspace), c.expected);
    }
}

}  // namespace
}  // namespace quillet
