#include "services/actions/ApplicationNamesakes.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeWorkspace.h"

namespace quillet {
namespace {

// Who gets an ID beside the name: an application another of whose name is
// among the choices, letter case aside; not one that is alone with its
// name, nor one that only stands in for a former platform's application
// under that application's ID.
TEST(ApplicationNamesakesTest, AnIdShowsBesideANameAnotherChoiceShowsToo) {
    FakeWorkspace workspace;
    workspace.menuApplications = {{"org.example.Editor", "Editor"},
                                  {"org.gnome.Terminal", "Terminal"},
                                  {"xfce4-terminal", "terminal"},
                                  {"qa-dup-a", "QA Dup"},
                                  {"qa-dup-b", "QA Dup"},
                                  {"debian-xterm", "XTerm"},
                                  {"org.example.Browser", "Browser"}};
    workspace.install("org.gnome.Terminal", "/apps/org.gnome.Terminal.desktop");
    workspace.install("org.example.Browser", "/apps/org.example.Browser.desktop");
    workspace.install("debian-xterm", "/apps/debian-xterm.desktop");
    workspace.defaults = {{ApplicationRole::terminal, "org.gnome.Terminal"},
                          {ApplicationRole::webBrowser, "org.example.Browser"}};
    workspace.launch("wmclass:XTerm", 7, "XTerm");
    const ApplicationNamesakes installed = ApplicationNamesakes::on(workspace, ApplicationChoices::Offer::installed);
    const ApplicationNamesakes running =
        ApplicationNamesakes::on(workspace, ApplicationChoices::Offer::installedAndRunning);

    struct Case {
        const char* id;
        const char* name;
        const ApplicationNamesakes& among;
        std::optional<QString> beside;
    };
    const Case cases[] = {
        {"qa-dup-a", "QA Dup", installed, "qa-dup-a"},
        {"QA-DUP-B", "qa dup", installed, "QA-DUP-B"},
        {"org.gnome.Terminal", "Terminal", installed, "org.gnome.Terminal"},
        {"org.example.Editor", "Editor", installed, std::nullopt},
        // Not installed, but named as one that is: not that one.
        {"org.example.Gone", "Editor", installed, "org.example.Gone"},
        // The desktop's terminal, under the former platform's ID: the
        // terminal that runs tells it from the other.
        {"com.apple.Terminal", "Terminal", installed, "org.gnome.Terminal"},
        {"com.apple.Safari", "Browser", installed, std::nullopt},
        // A running program of an installed one's name, where running ones
        // are offered too.
        {"debian-xterm", "XTerm", installed, std::nullopt},
        {"debian-xterm", "XTerm", running, "debian-xterm"},
        {"wmclass:XTerm", "XTerm", running, "wmclass:XTerm"},
        {"org.example.Nameless", "", installed, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.name);
        EXPECT_EQ(c.among.idBeside(c.id, c.name), c.beside);
    }
    EXPECT_EQ(ApplicationNamesakes().idBeside("qa-dup-a", "QA Dup"), std::nullopt) << "no choices, no namesakes";
}

TEST(ApplicationNamesakesTest, TheShownNameCarriesTheIdInTheLanguagesForm) {
    const ApplicationNamesakes namesakes({{"qa-dup-a", "QA Dup"}, {"qa-dup-b", "QA Dup"}, {"org.example.Editor", "Editor"}});
    EXPECT_EQ(namesakes.shownName("qa-dup-a", "QA Dup", AppLanguage::english), "QA Dup (qa-dup-a)");
    EXPECT_EQ(namesakes.shownName("org.example.Editor", "Editor", AppLanguage::english), "Editor");
    // Filled once: a name with a placeholder in it is kept as it is.
    EXPECT_EQ(ApplicationNamesakes::nameWithId("50%@ off", QStringLiteral("sale"), AppLanguage::german), "50%@ off (sale)");
}

}  // namespace
}  // namespace quillet
