/*
 * Checks what a menu item does when it is carried out, by running single actions against a set of
 * fakes. Each test prepares running processes, windows, defaults or programs, executes an item,
 * and then reads what the fakes recorded or what was logged. An application is brought forward
 * when it has a usable window and started otherwise. The optional process ID passed along is the
 * target for keystrokes, whose waiting runs on a scheduler that the tests advance by hand.
 */
#include "services/actions/AppLauncher.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

// The other fields keep their defaults, so the tests depend on the action alone.
OrbikItem itemDoing(MenuAction action) {
    OrbikItem item;
    item.action = std::move(action);
    return item;
}

class AppLauncherTest : public ::testing::Test {
protected:
    AppLauncherTest() {
        // execute takes no desktop as an argument, so the fakes have to be installed before a test
        // calls it.
        desktop.install();
        desktop.workspace->install("org.example.Editor", "/usr/share/applications/org.example.Editor.desktop");
    }

    FakeDesktop desktop;
    testing::LogCapture log;
};

TEST_F(AppLauncherTest, ARunningApplicationIsBroughtForwardWithoutLaunching) {
    desktop.workspace->launch("org.example.Editor", 100);
    desktop.windowStack->addWindow(7, 100);
    // 555 belongs to no process here: the target given for keystrokes has no part in bringing an
    // application forward.
    AppLauncher::execute(itemDoing(MenuAction::launchApp("org.example.Editor")), 555);
    EXPECT_EQ(desktop.windowStack->activated, std::vector<WindowNumber>{7});
    EXPECT_TRUE(desktop.workspace->openedApplications.isEmpty());
}

TEST_F(AppLauncherTest, LaunchesWhenNotRunningOnlyPanelsRunOrFocusingFails) {
    // Not running at all.
    AppLauncher::execute(itemDoing(MenuAction::launchApp("org.example.Editor")), std::nullopt);
    // Running, but only as a panel.
    desktop.workspace->launch("org.example.Editor", 100).isRegular = false;
    // This window belongs to the panel process, so it is isRegular and not a lack of windows that
    // keeps it from coming forward.
    desktop.windowStack->addWindow(7, 100);
    AppLauncher::execute(itemDoing(MenuAction::launchApp("org.example.Editor")), std::nullopt);
    // Running without a window that can be brought forward.
    desktop.workspace->launch("org.example.Editor", 101);
    // Process 101 is regular but owns no window; window 7 still belongs to the panel and must not
    // be taken in its place.
    AppLauncher::execute(itemDoing(MenuAction::launchApp("org.example.Editor")), std::nullopt);

    EXPECT_EQ(desktop.workspace->openedApplications,
              QStringList(3, "/usr/share/applications/org.example.Editor.desktop"));
    EXPECT_TRUE(desktop.windowStack->activated.empty());
}

// Windows too small (or transparent) to count for bringing an application
// forward still say it runs: its most recent one comes forward, restored when
// minimised, and nothing is started again.
TEST_F(AppLauncherTest, ARunningApplicationWhoseWindowsAreAllSmallIsBroughtForwardNotLaunched) {
    struct Window {
        WindowNumber number;
        std::int32_t owner;
        QSizeF size;
        // Ordinary windows are on layer 0. The splash case uses 1, which rules a window out even
        // when it is large and in front.
        int layer = 0;
        bool minimized = false;
        std::optional<double> alpha = std::nullopt;
    };
    struct Case {
        const char* name;
        // Front to back.
        std::vector<Window> windows;
        WindowNumber activated;
        // Windows that must be brought back from the minimised state; empty when the activated one
        // was not minimised.
        std::vector<WindowNumber> restored;
    };
    const QSizeF small(64, 43);
    // Windows of both processes are compared together: in the second case 8 of process 101 lies in
    // front of 7 of process 100, so 8 is chosen although it is minimised.
    const Case cases[] = {
        {"one small xterm", {{7, 100, small}}, 7, {}},
        {"the second process's minimised window used last",
         {{8, 101, small, 0, true}, {7, 100, small}}, 8, {8}},
        {"a splash in front of the ordinary window", {{9, 101, {400, 300}, 1}, {7, 100, small}}, 7, {}},
        {"a transparent large window", {{7, 100, {800, 600}, 0, false, 0.0}}, 7, {}},
    };
    for (const Case& c : cases) {
        // A desktop of its own for each case keeps windows and recorded activations from reaching
        // the next one.
        FakeDesktop fresh;
        fresh.install();
        fresh.workspace->install("org.example.Editor", "/usr/share/applications/org.example.Editor.desktop");
        fresh.workspace->launch("org.example.Editor", 100);
        fresh.workspace->launch("org.example.Editor", 101);
        for (const Window& w : c.windows) {
            WindowInfo& info = fresh.windowStack->addWindow(w.number, w.owner);
            info.bounds = QRectF(QPointF(100, 100), w.size);
            info.layer = w.layer;
            info.isMinimized = w.minimized;
            info.alpha = w.alpha;
        }
        AppLauncher::execute(itemDoing(MenuAction::launchApp("org.example.Editor")), std::nullopt);
        // Runs whatever the call left on the queues, so that the recorded effects are complete
        // when they are compared.
        fresh.queues->drainAll();
        EXPECT_EQ(fresh.windowStack->activated, std::vector<WindowNumber>{c.activated}) << c.name;
        EXPECT_EQ(fresh.windowStack->restored, c.restored) << c.name;
        EXPECT_TRUE(fresh.workspace->openedApplications.isEmpty()) << c.name;
    }
}

TEST_F(AppLauncherTest, AnApplicationThatIsNotInstalledIsOnlyLogged) {
    AppLauncher::execute(itemDoing(MenuAction::launchApp("com.apple.Safari")), std::nullopt);
    EXPECT_TRUE(desktop.workspace->openedApplications.isEmpty());
    EXPECT_TRUE(log.contains("quillet.launcher: launch com.apple.Safari: no installed application"));
}

TEST_F(AppLauncherTest, ADefaultItemStartsAndFocusesTheDesktopsApplicationForItsRole) {
    desktop.workspace->install("debian-xterm", "/usr/share/applications/debian-xterm.desktop");
    desktop.workspace->defaults[ApplicationRole::terminal] = "debian-xterm";
    // One item serves both calls below: the first starts the application, the second finds it
    // running under the ID debian-xterm, not under the item's own.
    const OrbikItem terminal = itemDoing(MenuAction::launchApp("com.apple.Terminal"));

    AppLauncher::execute(terminal, std::nullopt);
    EXPECT_EQ(desktop.workspace->openedApplications, QStringList{"/usr/share/applications/debian-xterm.desktop"});

    // Stands for the process that the opening above would start.
    desktop.workspace->launch("debian-xterm", 100);
    desktop.windowStack->addWindow(7, 100);
    AppLauncher::execute(terminal, std::nullopt);
    EXPECT_EQ(desktop.windowStack->activated, std::vector<WindowNumber>{7});
    EXPECT_EQ(desktop.workspace->openedApplications.size(), 1);

    // The desktop has no file manager: the item stays a logged miss.
    AppLauncher::execute(itemDoing(MenuAction::launchApp("com.apple.finder")), std::nullopt);
    EXPECT_EQ(desktop.workspace->openedApplications.size(), 1);
    EXPECT_TRUE(log.contains("quillet.launcher: launch com.apple.finder: no installed application"));
}

TEST_F(AppLauncherTest, OpensOnlyUrlsThatParse) {
    // The empty text and the address with a space in its host do not parse, so nothing is opened
    // for them.
    for (const char* text : {"https://example.org/a?b=1", "mailto:someone@example.org", "", "http://exa mple.org"})
        AppLauncher::execute(itemDoing(MenuAction::openURL(text)), std::nullopt);
    EXPECT_EQ(desktop.workspace->openedUrls,
              (std::vector<QUrl>{QUrl("https://example.org/a?b=1"), QUrl("mailto:someone@example.org")}));
}

TEST_F(AppLauncherTest, KeystrokeGoesToTheGivenProcessOnceItIsInFront) {
    desktop.workspace->launch("org.example.Editor", 100);
    AppLauncher::execute(itemDoing(MenuAction::keystroke(8, 0x100000)), 100);
    EXPECT_TRUE(desktop.keyPoster->posted.empty());
    desktop.workspace->frontPID = 100;
    // The target being in front is noticed on the next step of 0.02 s, not at the moment it
    // changes.
    desktop.scheduler->advance(0.02);
    EXPECT_EQ(desktop.keyPoster->posted, (std::vector<FakeKeyPoster::PostedKey>{{8, 0x100000}}));
}

TEST_F(AppLauncherTest, SnippetReplacesTheClipboardUnlessItIsEmpty) {
    desktop.clipboard->setData("application/x-other", "kept");
    AppLauncher::execute(itemDoing(MenuAction::snippet("")), std::nullopt);
    EXPECT_EQ(desktop.clipboard->data("application/x-other"), QByteArray("kept"));
    // The 1 comes from setData above, so the empty snippet did not write to the clipboard at all.
    EXPECT_EQ(desktop.clipboard->changeCount(), 1);

    AppLauncher::execute(itemDoing(MenuAction::snippet("Kind regards,\nA")), std::nullopt);
    EXPECT_EQ(desktop.clipboard->text(), QString("Kind regards,\nA"));
    // The old format has to go too, or a paste that prefers it would insert the earlier content.
    EXPECT_EQ(desktop.clipboard->data("application/x-other"), std::nullopt);
    EXPECT_TRUE(desktop.keyPoster->posted.empty());  // no paste is typed
}

TEST_F(AppLauncherTest, SystemActionsActOnlyWhereTheirTargetExists) {
    const auto run = [&](SystemActionKind kind) {
        AppLauncher::execute(itemDoing(MenuAction::systemShortcut(kind)), std::nullopt);
    };
    run(SystemActionKind::startScreenSaver);  // xdg-screensaver not installed
    EXPECT_TRUE(desktop.workspace->ranPrograms.empty());

    desktop.workspace->programsOnPath = {"xdg-screensaver"};
    // Runs every kind, the screen saver included, now that its program is on the path; the single
    // recorded run shows that no other kind starts one.
    for (auto kind : allCases<SystemActionKind>()) run(kind);
    using Run = std::pair<QString, QStringList>;
    EXPECT_EQ(desktop.workspace->ranPrograms, (std::vector<Run>{{"xdg-screensaver", {"activate"}}}));
    EXPECT_TRUE(desktop.workspace->openedApplications.isEmpty());
    // No overview here (as under openbox): the item keeps its action and says why nothing happens.
    EXPECT_EQ(desktop.desktopShell->overviewsShown, 0);
    EXPECT_TRUE(log.contains("quillet.launcher: system action missionControl: this desktop has no overview of "
                             "all windows that a program can open"));

    // The loop asked for overviews while there was none, so the count is still 0 here and the next
    // call alone makes it 1.
    desktop.desktopShell->hasOverview = true;
    run(SystemActionKind::windowOverview);
    EXPECT_EQ(desktop.desktopShell->overviewsShown, 1);
}

TEST_F(AppLauncherTest, UnassignedDoesNothing) {
    AppLauncher::execute(itemDoing(MenuAction::unassigned()), 100);
    EXPECT_EQ(desktop.clipboard->changeCount(), 0);
    EXPECT_TRUE(desktop.keyPoster->posted.empty());
    EXPECT_TRUE(desktop.workspace->openedApplications.isEmpty());
    // Even with a target given, nothing is left waiting for it to come to the front.
    EXPECT_EQ(desktop.scheduler->pendingCount(), 0u);
}

}  // namespace
}  // namespace quillet
