// The settings window left on another workspace, minimised, or both, comes
// to the workspace the user is on when the user asks for it (the tray's
// Settings, a second start) or when quitting has to ask about it: on the
// screen, focused, with the question over it and the keyboard where it
// asks. The user stays on their workspace.
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "models/json/Json.h"
#include "platform/x11/X11Connection.h"
#include "support/Eventually.h"
#include "support/FileSizeLimit.h"

#include <X11/Xlib.h>

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::inputFocus;
using endtoend::onlyQuilletWindow;
using endtoend::QuilletProcess;
using endtoend::stackingHeight;
using endtoend::xdotool;
using testing::eventually;

// Where the user left the settings window.
enum class Placement { anotherWorkspace, minimised, both };
// What brings it back.
enum class Bringing { traySettings, secondStart, quitWithUnsavedEdits };

struct WorkspaceCase {
    Placement placement = Placement::anotherWorkspace;
    Bringing bringing = Bringing::traySettings;

    std::string name() const {
        const char* where = placement == Placement::anotherWorkspace ? "OnAnotherWorkspace"
                            : placement == Placement::minimised      ? "Minimised"
                                                                     : "MinimisedOnAnotherWorkspace";
        const char* how = bringing == Bringing::traySettings  ? "TraySettings"
                          : bringing == Bringing::secondStart ? "SecondStart"
                                                              : "QuitWithUnsavedEdits";
        return std::string(where) + how;
    }
};

void PrintTo(const WorkspaceCase& workspaceCase, std::ostream* out) { *out << workspaceCase.name(); }

std::vector<WorkspaceCase> workspaceCases() {
    std::vector<WorkspaceCase> all;
    for (Placement placement : {Placement::anotherWorkspace, Placement::minimised, Placement::both})
        for (Bringing bringing : {Bringing::traySettings, Bringing::secondStart, Bringing::quitWithUnsavedEdits})
            all.push_back({placement, bringing});
    return all;
}

// Someone past the permissions introduction, whose triggers need no grant,
// so that it does not come back; as small as the file can be, so that a
// limit of its size refuses any larger save.
QByteArray configWithoutIntroduction() {
    PieConfiguration configuration = PieConfiguration::defaultConfig();
    for (Orbik& menu : configuration.menus) menu.runningAppsMenuEnabled = false;
    return json::writeBytes(configuration.toJson(), json::Style::Compact);
}

class SettingsWorkspaceEndToEnd : public ::testing::TestWithParam<WorkspaceCase> {
public:
    void SetUp() override {
        QString missing;
        screen = endtoend::screenForSettings(quillet, missing);
        if (!screen) GTEST_SKIP() << missing.toStdString();
        ASSERT_TRUE(x11->display());
        home = desktopOf(x11->root(), "_NET_CURRENT_DESKTOP");
        ASSERT_TRUE(home) << "the window manager has no workspaces";
        desktopsFound = desktopOf(x11->root(), "_NET_NUMBER_OF_DESKTOPS").value_or(1);
        if (desktopsFound < 2) {
            xdotool({"set_num_desktops", "2"});
            ASSERT_TRUE(eventually([&] { return desktopOf(x11->root(), "_NET_NUMBER_OF_DESKTOPS") >= 2; }));
        }
        other = *home == 0 ? 1 : 0;
    }
    // The display as it was found: the user on their workspace, as many of
    // them as there were.
    void TearDown() override {
        if (!home) return;
        xdotool({"set_desktop", QString::number(*home)});
        EXPECT_TRUE(eventually([&] { return desktopOf(x11->root(), "_NET_CURRENT_DESKTOP") == home; }));
        if (desktopsFound >= 2) return;
        xdotool({"set_num_desktops", QString::number(desktopsFound)});
        EXPECT_TRUE(eventually([&] { return desktopOf(x11->root(), "_NET_NUMBER_OF_DESKTOPS") == desktopsFound; }));
    }

    std::optional<int> desktopOf(unsigned long window, const char* property) const {
        const auto value = x11->cardinal(window, property);
        return value ? std::optional(int(*value)) : std::nullopt;
    }
    bool isMinimised(unsigned long window) const {
        const auto states = x11->atoms(window, "_NET_WM_STATE");
        return std::find(states.begin(), states.end(), x11->atom("_NET_WM_STATE_HIDDEN")) != states.end();
    }
    bool isViewable(unsigned long window) const {
        XWindowAttributes attributes{};
        const int error = x11->trapped([&] { XGetWindowAttributes(x11->display(), window, &attributes); });
        return error == 0 && attributes.map_state == IsViewable;
    }

    // What keeps `window` from being where the user is, on the screen; none
    // once it is there.
    QStringList awayFromTheUser(unsigned long window, const char* what) const {
        QStringList wrong;
        const auto desktop = desktopOf(window, "_NET_WM_DESKTOP");
        if (desktop != home && desktop != allDesktops)
            wrong << QString("the %1 is on workspace %2").arg(what).arg(desktop.value_or(-1));
        if (isMinimised(window)) wrong << QString("the %1 is minimised").arg(what);
        if (!isViewable(window)) wrong << QString("the %1 is not on the screen").arg(what);
        return wrong;
    }

    // "New menu" on a full disk: the window tells that the save failed, and
    // the user puts the message away with its OK.
    void makeEditsTheDiskRefuses() {
        const qint64 pid = quillet.process().processId();
        const auto button = screen->waitFor(pid, "New menu", "push button");
        ASSERT_TRUE(button) << screen->dump(pid).toStdString();
        endtoend::clickAt(button->centre());
        ASSERT_TRUE(eventually([&] { return onlyQuilletWindow("^Settings not saved$") != 0; })) << "the save did not fail";
        ASSERT_TRUE(eventually([&] { return screen->focused(pid).contains("push button:OK"); }))
            << screen->focused(pid).join(", ").toStdString();
        xdotool({"key", "Return"});
        ASSERT_TRUE(eventually([&] { return onlyQuilletWindow("^Settings not saved$") == 0; })) << "the message stays";
    }

    // Whether the program takes one of its windows for the one the user is
    // in, as it tells a screen reader.
    bool programIsActive() {
        const auto active = [](const AtspiScreen::Control& control) { return control.active; };
        return !screen->find(quillet.process().processId(), active).empty();
    }

    void leaveTheWindow(unsigned long window) {
        // Left once it is in front and the program knows it: a request of
        // its own to bring it there, still on its way, would bring it back.
        ASSERT_TRUE(eventually([&] {
            return x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW") == window && programIsActive();
        })) << "the window does not come in front";
        const Placement placement = GetParam().placement;
        if (placement != Placement::anotherWorkspace) {
            xdotool({"windowminimize", QString::number(window)});
            ASSERT_TRUE(eventually([&] { return isMinimised(window); })) << "the window does not minimise";
        }
        if (placement != Placement::minimised) {
            xdotool({"set_desktop_for_window", QString::number(window), QString::number(other)});
            ASSERT_TRUE(eventually([&] { return desktopOf(window, "_NET_WM_DESKTOP") == other; }))
                << "the window does not go to workspace " << other;
        }
        ASSERT_TRUE(eventually([&] { return !isViewable(window); }));
        ASSERT_EQ(desktopOf(x11->root(), "_NET_CURRENT_DESKTOP"), home);
        // The program knows where its window is, as after any while: it has
        // read what the server told it, and taken in that the window lost
        // the keyboard, which its toolkit does only after a short grace for
        // the keyboard to come back. A menu opened within that grace is shut
        // as it ends, before the user can choose in it.
        ASSERT_TRUE(eventually([&] { return quillet.hasCaughtUp(); }));
        ASSERT_TRUE(eventually([&] { return !programIsActive(); })) << "the program still takes its window for the user's";
    }

    void bringItBack() {
        switch (GetParam().bringing) {
        case Bringing::traySettings:
            ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
            break;
        case Bringing::secondStart: ASSERT_TRUE(quillet.startAgain()); break;
        case Bringing::quitWithUnsavedEdits:
            ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::quit));
            break;
        }
    }

    static constexpr int allDesktops = int(0xFFFFFFFF);

    QuilletProcess quillet;
    std::unique_ptr<AtspiScreen> screen;
    std::shared_ptr<X11Connection> x11 = X11Connection::open();
    std::optional<int> home;
    int desktopsFound = 0;
    int other = 1;
};

TEST_P(SettingsWorkspaceEndToEnd, TheWindowComesToTheUsersWorkspaceFocused) {
    const bool quitting = GetParam().bringing == Bringing::quitWithUnsavedEdits;
    const QByteArray config = configWithoutIntroduction();
    ASSERT_TRUE(QuilletProcess::write(quillet.dataHome() + "/Quillet/config.json", config));
    ASSERT_TRUE(quillet.markIntroductionSeen());
    {
        // Quitting asks only about edits the disk refused: it takes no file
        // larger than the one there is.
        std::optional<testing::FileSizeLimit> disk;
        if (quitting) disk.emplace(rlim_t(config.size()));
        ASSERT_TRUE(quillet.start());
    }
    ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
    unsigned long settings = 0;
    ASSERT_TRUE(eventually([&] { return (settings = onlyQuilletWindow("Settings$")) != 0; })) << "no settings window";
    if (quitting) {
        ASSERT_NO_FATAL_FAILURE(makeEditsTheDiskRefuses());
    }
    ASSERT_NO_FATAL_FAILURE(leaveTheWindow(settings));

    ASSERT_NO_FATAL_FAILURE(bringItBack());
    const qint64 pid = quillet.process().processId();
    unsigned long keyboard = settings;
    if (quitting) {
        ASSERT_TRUE(eventually([&] { return (keyboard = onlyQuilletWindow("^Settings not saved$")) != 0; }))
            << "no question";
    }
    QStringList wrong;
    EXPECT_TRUE(eventually([&] {
        wrong = awayFromTheUser(settings, "settings window");
        if (keyboard != settings) {
            wrong << awayFromTheUser(keyboard, "question");
            if (stackingHeight(*x11, keyboard) <= stackingHeight(*x11, settings))
                wrong << "the question is not above the settings window";
        }
        const auto active = x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW");
        if (active != keyboard) wrong << QString("the active window is %1").arg(active.value_or(0));
        if (const unsigned long focus = inputFocus(*x11); focus != keyboard)
            wrong << QString("the input focus is on %1").arg(focus);
        const auto current = desktopOf(x11->root(), "_NET_CURRENT_DESKTOP");
        if (current != home) wrong << QString("the user was taken to workspace %1").arg(current.value_or(-1));
        return wrong.isEmpty();
    })) << wrong.join("; ").toStdString() << " (settings " << settings << ", keyboard on " << keyboard << ")";
    if (quitting) {
        EXPECT_TRUE(eventually([&] { return screen->focused(pid).contains("push button:Try again"); }))
            << screen->focused(pid).join(", ").toStdString();
        EXPECT_EQ(quillet.process().state(), QProcess::Running);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, SettingsWorkspaceEndToEnd, ::testing::ValuesIn(workspaceCases()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace quillet
