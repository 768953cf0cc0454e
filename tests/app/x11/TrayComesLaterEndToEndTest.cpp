// The real program started with no tray, and a panel with one started after
// it and ended again, as the user's session may: however the panel comes
// (tint2, trayer as it comes: no dock, no room taken from the screen), the
// program tells once that its icon shows again and once that it no longer
// does, and the settings window's warning follows. A tray that runs but
// has not taken the icon in, or hides it, does not show it either.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QStandardPaths>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "support/Eventually.h"
// Xlib's macros must come after Qt's headers; the line also keeps this file
// out of the unity batches.
#include "support/ManagerSelectionOwner.h"

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::QuilletProcess;
using endtoend::xdotool;
using testing::eventually;
using testing::otherProcessGuardMs;

const QString bannerTitle = QStringLiteral("The Quillet icon is not shown in the panel");
const std::string hiddenLine = "quillet.ui: tray icon not visible: notPlacedBySystem";
const std::string shownLine = "quillet.ui: tray icon visible again";

struct Panel {
    const char* name;
    QuilletProcess::TrayPanel panel;
    const char* program;
};

void PrintTo(const Panel& panel, std::ostream* out) { *out << panel.name; }

// What the log said of the icon, once the program has read everything the
// display told it so far.
std::vector<std::string> toldOfTheIcon(const QuilletProcess& quillet) {
    EXPECT_TRUE(quillet.hasCaughtUp());
    std::vector<std::string> lines;
    for (const QString& line : quillet.logLines(QStringLiteral("tray icon"))) lines.push_back(line.toStdString());
    return lines;
}

class TrayComesLater : public ::testing::TestWithParam<Panel> {
protected:
    void SetUp() override {
        for (const char* tool : {"xdotool", GetParam().program})
            if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is missing";
        if (!quillet.startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
        screen = std::make_unique<AtspiScreen>(quillet.environment());
        if (!screen->isConnected()) GTEST_SKIP() << "the accessibility library does not start";
        ASSERT_TRUE(quillet.markIntroductionSeen());
        quillet.keepLog();
    }

    qint64 pid() { return quillet.process().processId(); }
    bool showsBanner() { return !screen->find(pid(), endtoend::named(bannerTitle)).empty(); }
    // Closes the settings window and opens it again, as from a launcher.
    void reopenSettings() {
        xdotool({"key", "ctrl+w"});
        ASSERT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows("Settings").isEmpty(); }))
            << "the settings window stays";
        ASSERT_TRUE(quillet.startAgain());
        ASSERT_TRUE(screen->waitFor(pid(), "New menu", "push button")) << screen->dump(pid()).toStdString();
    }

    QuilletProcess quillet;
    std::unique_ptr<AtspiScreen> screen;
};

TEST_P(TrayComesLater, TheIconsVisibilityFollowsThePanel) {
    // No tray: the settings window opens by itself, with the warning.
    ASSERT_TRUE(quillet.start());
    ASSERT_TRUE(screen->waitFor(pid(), bannerTitle)) << screen->dump(pid()).toStdString();
    EXPECT_EQ(toldOfTheIcon(quillet), std::vector{hiddenLine});

    ASSERT_TRUE(quillet.startTrayPanel(GetParam().panel));
    ASSERT_FALSE(QuilletProcess::trayIconWindow().isEmpty()) << "the panel does not show the icon";
    EXPECT_TRUE(eventually([&] { return toldOfTheIcon(quillet).size() == 2; }, otherProcessGuardMs));
    EXPECT_TRUE(eventually([&] { return !showsBanner(); })) << "the open window keeps the warning";
    ASSERT_NO_FATAL_FAILURE(reopenSettings());
    EXPECT_FALSE(showsBanner());
    EXPECT_EQ(toldOfTheIcon(quillet), (std::vector{hiddenLine, shownLine}));

    ASSERT_TRUE(quillet.stopTrayHost());
    EXPECT_TRUE(eventually([&] { return showsBanner(); }, otherProcessGuardMs)) << "the warning does not come back";
    ASSERT_NO_FATAL_FAILURE(reopenSettings());
    EXPECT_TRUE(showsBanner());
    EXPECT_EQ(toldOfTheIcon(quillet), (std::vector{hiddenLine, shownLine, hiddenLine}));
    xdotool({"key", "ctrl+w"});
    EXPECT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows("Settings").isEmpty(); }));
}

INSTANTIATE_TEST_SUITE_P(Panels, TrayComesLater,
                         ::testing::Values(Panel{"Tint2", QuilletProcess::TrayPanel::tint2, "tint2"},
                                           Panel{"Trayer", QuilletProcess::TrayPanel::trayer, "trayer"}),
                         [](const ::testing::TestParamInfo<Panel>& info) { return std::string(info.param.name); });

// The tray runs from the start but leaves the icon out, then takes it in,
// hides it and shows it again: the icon counts as shown only while the tray
// has it in and mapped.
TEST(TrayThatRuns, ShowsTheIconOnlyWhileItHasItIn) {
    testing::ManagerSelectionOwner panel("_NET_SYSTEM_TRAY_S");
    panel.start();
    QuilletProcess quillet;
    ASSERT_TRUE(quillet.markIntroductionSeen());
    quillet.keepLog();
    // An icon that does not show has the settings open by themselves.
    ASSERT_TRUE(quillet.start()) << "no window shows: the icon the tray left out is taken for shown";
    ASSERT_TRUE(eventually([&] { return !panel.dockRequests().empty(); })) << "the tray is asked to take nothing in";
    EXPECT_EQ(toldOfTheIcon(quillet), std::vector{hiddenLine}) << "the icon the tray left out is taken for shown";

    const Window icon = panel.dockRequests().back();
    panel.takeIn(icon);
    EXPECT_TRUE(eventually([&] { return toldOfTheIcon(quillet).size() == 2; }, otherProcessGuardMs));
    panel.setMapped(icon, false);
    EXPECT_TRUE(eventually([&] { return toldOfTheIcon(quillet).size() == 3; }, otherProcessGuardMs));
    panel.setMapped(icon, true);
    EXPECT_TRUE(eventually([&] { return toldOfTheIcon(quillet).size() == 4; }, otherProcessGuardMs));
    EXPECT_EQ(toldOfTheIcon(quillet), (std::vector{hiddenLine, shownLine, hiddenLine, shownLine}));
}

}  // namespace
}  // namespace quillet
