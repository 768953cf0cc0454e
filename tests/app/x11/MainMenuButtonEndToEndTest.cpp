// On a desktop with no tray (GNOME's), the settings window that opens at
// start is all the program shows: its main menu is reached there, from the
// "Menu" button, as a screen reader finds it, and "Quit Quillet" ends the
// program, with the pointer or through the controls' accessible actions,
// asking first about edits the disk refused, as every quit does.
#include <sys/resource.h>

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::named;
using endtoend::QuilletProcess;

struct MenuButtonCase {
    const char* name;
    // Through the controls' accessible actions, as a screen reader's
    // commands; else clicked with the pointer.
    bool accessibleActions;
    // A new menu whose save the full disk refused waits in the window.
    bool unsavedEdits;
};

void PrintTo(const MenuButtonCase& c, std::ostream* out) { *out << c.name; }

class MainMenuButtonEndToEnd : public ::testing::TestWithParam<MenuButtonCase> {
public:
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        if (!quillet.startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
        screen = std::make_unique<AtspiScreen>(quillet.environment());
        if (!screen->isConnected()) GTEST_SKIP() << "the accessibility library does not start";
        // Past the introduction, with triggers that need no grant, so that
        // only the settings window opens.
        ASSERT_TRUE(quillet.markIntroductionSeen());
        PieConfiguration configuration = PieConfiguration::defaultConfig();
        for (Orbik& menu : configuration.menus) menu.runningAppsMenuEnabled = false;
        ASSERT_TRUE(quillet.writeConfig(configuration));
    }
    void TearDown() override { endtoend::xdotool({"mouseup", "1"}); }

    qint64 pid() { return quillet.process().processId(); }
    QByteArray config() const {
        QFile file(quillet.dataHome() + "/Quillet/config.json");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Presses the control, once a screen reader finds it.
    void press(const QString& name, const QString& role) {
        const auto control = screen->waitFor(pid(), name, role);
        ASSERT_TRUE(control) << "no " << role.toStdString() << " " << name.toStdString() << "\n"
                             << screen->dump(pid()).toStdString();
        if (GetParam().accessibleActions) {
            ASSERT_TRUE(testing::eventually([&] { return screen->act(pid(), named(name, role), "Press"); }))
                << "no Press on " << name.toStdString();
        } else {
            endtoend::clickAt(control->centre());
        }
    }

    // "New menu" on a disk that is full from then on; the window says the
    // save failed, and is put away.
    void addMenuOnAFullDisk() {
        ASSERT_TRUE(screen->waitFor(pid(), "New menu", "push button")) << screen->dump(pid()).toStdString();
        const rlimit full{rlim_t(config().size()) / 2, RLIM_INFINITY};
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_FSIZE, &full, nullptr), 0);
        ASSERT_NO_FATAL_FAILURE(press("New menu", "push button"));
        ASSERT_TRUE(screen->waitFor(pid(), [](const AtspiScreen::Control& control) {
            return control.role == "dialog" && control.name == "Settings not saved";
        })) << screen->dump(pid()).toStdString();
        ASSERT_NO_FATAL_FAILURE(press("OK", "push button"));
        ASSERT_TRUE(testing::eventually([&] { return screen->find(pid(), named("OK", "push button")).empty(); }));
        ASSERT_TRUE(screen->waitFor(pid(), "Menu 4", "list item")) << "the window lost the new menu";
    }

    QuilletProcess quillet;
    std::unique_ptr<AtspiScreen> screen;
};

TEST_P(MainMenuButtonEndToEnd, QuitQuilletFromTheWindowsMenuEndsTheProgram) {
    // No tray host: the settings window opens by itself.
    ASSERT_TRUE(quillet.start());
    if (GetParam().unsavedEdits) {
        ASSERT_NO_FATAL_FAILURE(addMenuOnAFullDisk());
    }
    const QByteArray before = config();

    ASSERT_NO_FATAL_FAILURE(press("Menu", "push button"));
    ASSERT_NO_FATAL_FAILURE(press("Quit Quillet", "menu item"));
    if (GetParam().unsavedEdits) {
        ASSERT_TRUE(screen->waitFor(pid(), "Try again", "push button")) << screen->dump(pid()).toStdString();
        EXPECT_EQ(quillet.process().state(), QProcess::Running) << "quit without asking";
        ASSERT_NO_FATAL_FAILURE(press("Quit without saving", "push button"));
    }
    ASSERT_TRUE(quillet.process().waitForFinished(testing::otherProcessGuardMs)) << "still running after quitting";
    EXPECT_EQ(quillet.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quillet.process().exitCode(), 0);
    EXPECT_EQ(config(), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, MainMenuButtonEndToEnd,
                         ::testing::Values(MenuButtonCase{"WithThePointer", false, false},
                                           MenuButtonCase{"ThroughAccessibleActions", true, false},
                                           MenuButtonCase{"WithUnsavedEditsWithThePointer", false, true},
                                           MenuButtonCase{"WithUnsavedEditsThroughAccessibleActions", true, true}),
                         [](const ::testing::TestParamInfo<MenuButtonCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quillet
