/*
 * Tests the include rules on the program's own source tree and on small trees written for the
 * purpose. The first two tests fail with a readable report when the real tree breaks a rule. The
 * others pin down the checker itself: the verdict on single pairs of paths, the way includes are
 * found and resolved, and the choice of the round reported for a circle. The small trees lie in
 * temporary directories that go away with each test.
 */
#include "IncludeLayers.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// One line for each finding, with the file and line where the include stands, so that a failure
// shows where to go.
std::string describe(const std::vector<IncludeLayers::Finding>& findings) {
    std::string text;
    for (const auto& finding : findings)
        text += "src/" + finding.file + ":" + std::to_string(finding.line) + " includes " + finding.header + ": " +
                finding.problem + "\n";
    return text;
}

// Replaces a file that already exists, which the circle test uses to change its tree between runs.
// The stream is a temporary and closes at the end of its statement, so the text is written out
// before the tree is read.
void write(const fs::path& root, const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
}

TEST(IncludeLayersTest, NoIncludeOfTheTreePointsUp) {
    const fs::path root = QUILLET_SOURCE_DIR;
    // Guards against a wrong directory: one without sources would yield no findings and pass.
    ASSERT_TRUE(fs::is_regular_file(root / "main.cpp")) << root;
    const auto findings = IncludeLayers::findings(root);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// The cycle must have at least one step, as its first folder is repeated at the end to close the
// line: "a → b → a include one another".
std::string describe(const IncludeLayers::Cycle& cycle) {
    std::string text;
    for (const auto& step : cycle.steps) text += step.from + " → ";
    text += cycle.steps.front().from + " include one another; move the shared pieces below them, "
                                       "or undo the step with the fewest includes:\n";
    for (const auto& step : cycle.steps)
        text += "  " + step.from + " → " + step.to + " (" + std::to_string(step.includes) +
                (step.includes == 1 ? " include" : " includes") + "), e.g. src/" + step.example.file + ":" +
                std::to_string(step.example.line) + " includes " + step.example.header + "\n";
    return text;
}

TEST(IncludeLayersTest, NoSiblingFoldersOfTheTreeIncludeEachOtherInACircle) {
    const auto cycles = IncludeLayers::siblingCycles(QUILLET_SOURCE_DIR);
    std::string text;
    // All circles are gathered before the check, so one run reports every group and not just the
    // first.
    for (const auto& cycle : cycles) text += describe(cycle);
    EXPECT_TRUE(cycles.empty()) << text;
}

// The paths are judged as text alone, so the files need not exist. The rows cover both sides of
// each rule: main may include the X11 backend but not the fakes, a backend may include the roles
// above it but not the other backend, and a folder without a layer is refused as includer and as
// included. Only the verdict is compared, not its wording.
TEST(IncludeLayersTest, TheRuleLetsIncludesPointDownOnly) {
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"main.cpp", "platform/x11/RealPlatform.h", true},
        {"main.cpp", "platform/fake/FakeDesktop.h", false},
        {"platform/x11/gsettings/GSettingsDisplaySettings.h", "platform/x11/GnomeDisplaySettings.h", true},
        {"platform/x11/X11KeyboardTap.cpp", "platform/KeyboardTap.h", true},
        {"platform/x11/X11KeyboardTap.cpp", "platform/fake/FakeKeyboardTap.h", false},
        {"platform/fake/FakeDesktop.h", "platform/Platform.h", true},
        {"platform/fake/FakeDesktop.h", "platform/x11/QtScheduler.h", false},
        {"platform/Platform.cpp", "platform/x11/RealPlatform.h", false},
        {"platform/Platform.cpp", "platform/fake/FakeDesktop.h", false},
        {"services/shell/Startup.cpp", "platform/x11/X11Connection.h", false},
        {"services/icons/network/NetworkWebDownloads.cpp", "platform/x11/X11Connection.h", false},
        {"services/shell/Startup.cpp", "platform/fake/FakeScheduler.h", false},
        {"views/pie/OrbikView.cpp", "platform/x11/X11PieWindowSystem.h", false},
        {"app/AppDelegate.cpp", "platform/x11/RealPlatform.h", false},
        {"app/AppDelegate.cpp", "views/pie/OrbikView.h", true},
        {"views/pie/OrbikView.cpp", "app/AppDelegate.h", false},
        {"services/shell/TriggerRouter.cpp", "services/triggers/TriggerRules.h", true},
        {"services/shell/TriggerRouter.cpp", "views/pie/OrbikView.h", false},
        {"platform/x11/X11KeyGrabs.cpp", "logging/PieLog.h", true},
        {"platform/x11/X11KeyGrabs.cpp", "services/triggers/TriggerRules.h", false},
        {"models/LossyAppSubMenuEntry.cpp", "logging/PieLog.h", true},
        {"models/AppMenuCommand.h", "models/AccessibilityElement.h", true},
        {"models/Orbik.h", "platform/Scheduler.h", false},
        {"models/Orbik.h", "extensions/ColorHex.h", false},
        {"extensions/ColorHex.cpp", "models/Orbik.h", false},
        {"logging/PieLog.cpp", "models/Orbik.h", false},
        {"views/design/DS.cpp", "extensions/SystemColors.h", true},
        {"utils/Strings.h", "models/Orbik.h", false},
        {"models/Orbik.h", "utils/Strings.h", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!IncludeLayers::problem(c.file, c.header).has_value(), c.allowed) << c.file << " → " << c.header;
}

TEST(IncludeLayersTest, IncludesAreResolvedAsTheCompilerFindsThem) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    write(root, "app/Shell.h", "#pragma once\n");
    write(root, "models/Record.h", "#pragma once\n");
    // Neither include is a finding: <QWidget> resolves to no file of the tree, and models lies
    // below views.
    write(root, "views/Panel.h", "#pragma once\n#include <QWidget>\n#include \"models/Record.h\"\n");
    // "Record.h" is found beside the including file and stays within models. The other include
    // leaves the folder through "..", and must be recognised as app, which lies above.
    write(root, "models/Near.h", "#pragma once\n#include \"Record.h\"\n#include \"../app/Shell.h\"\n");
    write(root, "models/Far.cpp", "// #include \"app/Shell.h\"\n\n  #  include <views/Panel.h>\n");

    auto findings = IncludeLayers::findings(root);
    // The walk gives no fixed order, and the checks below go by index.
    std::sort(findings.begin(), findings.end(),
              [](const auto& a, const auto& b) { return a.file + a.header < b.file + b.header; });
    // Must stop the test on failure, as the entries are read by index next.
    ASSERT_EQ(findings.size(), 2u) << describe(findings);
    EXPECT_EQ(findings[0].file, "models/Far.cpp");
    EXPECT_EQ(findings[0].line, 3);
    EXPECT_EQ(findings[0].header, "views/Panel.h");
    EXPECT_EQ(findings[1].file, "models/Near.h");
    EXPECT_EQ(findings[1].line, 3);
    EXPECT_EQ(findings[1].header, "app/Shell.h");
}

TEST(IncludeLayersTest, ACircleIsReportedByTheStepsOfOneShortestRound) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    // settings → editors → appearance → settings is a circle, with two
    // includes on its first step; pie and design are only included.
    write(root, "views/design/Token.h", "#pragma once\n");
    // design includes nothing in return, so neither pie nor design can come back to itself and
    // both stay out of the report.
    write(root, "views/pie/Ring.h", "#pragma once\n#include \"views/design/Token.h\"\n");
    // Two of the three includes from settings into editors stand here and the third in Page.cpp,
    // which sorts before Window.cpp and so becomes the example of the step.
    write(root, "views/settings/Window.cpp",
          "#include \"views/pie/Ring.h\"\n#include \"views/editors/Editor.h\"\n#include \"views/editors/Sheet.h\"\n");
    write(root, "views/settings/Pane.h", "#pragma once\n");
    write(root, "views/settings/Page.cpp", "#include \"views/editors/Sheet.h\"\n");
    write(root, "views/editors/Editor.h", "#pragma once\n#include \"views/appearance/Drawer.h\"\n");
    write(root, "views/editors/Sheet.h", "#pragma once\n");
    write(root, "views/appearance/Drawer.h",
          "#pragma once\n#include \"views/design/Token.h\"\n#include \"views/settings/Pane.h\"\n");
    // services/a, b and c reach one another along a → b → c → a and a → b → a:
    // the shorter round is the one reported.
    write(root, "services/a/A.h", "#pragma once\n#include \"services/b/B.h\"\n");
    write(root, "services/b/B.h", "#pragma once\n#include \"services/c/C.h\"\n");
    write(root, "services/b/B.cpp", "#include \"services/b/B.h\"\n#include \"services/a/A.h\"\n");
    write(root, "services/c/C.h", "#pragma once\n");
    write(root, "services/c/C.cpp", "#include \"services/a/A.h\"\n");
    // d reaches the circle but nothing includes d, so it must not be counted in the group.
    write(root, "services/d/D.h", "#pragma once\n#include \"services/a/A.h\"\n");

    auto cycles = IncludeLayers::siblingCycles(root);
    // Orders the reports by their first folder, to compare them with a fixed list.
    std::sort(cycles.begin(), cycles.end(),
              [](const auto& a, const auto& b) { return a.steps.front().from < b.steps.front().from; });
    std::vector<std::string> reports;
    for (const auto& cycle : cycles) {
        std::string report;
        for (const auto& step : cycle.steps)
            report += step.from + " → " + step.to + " ×" + std::to_string(step.includes) + " " + step.example.file +
                      ":" + std::to_string(step.example.line) + "\n";
        reports.push_back(report);
    }
    // Each line gives a step, its number of includes and the first of them. Both rounds start at
    // their first folder by name, as rounds of equal length keep the earliest start.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "services/a → services/b ×1 services/a/A.h:2\n"
                           "services/b → services/a ×1 services/b/B.cpp:2\n",
                           "views/appearance → views/settings ×1 views/appearance/Drawer.h:3\n"
                           "views/settings → views/editors ×3 views/settings/Page.cpp:1\n"
                           "views/editors → views/appearance ×1 views/editors/Editor.h:2\n",
                       }));

    // Breaking the round shows the next one of the group.
    write(root, "services/b/B.cpp", "#include \"services/b/B.h\"\n");
    // With the step from b back to a gone, a still reaches itself through c, since B.h includes
    // C.h and C.cpp includes A.h.
    cycles = IncludeLayers::siblingCycles(root);
    ASSERT_EQ(cycles.size(), 2u);
    // Not sorted again: groups come in the order of their folder names, so the one of services is
    // in front, now with the three steps a → b → c → a.
    EXPECT_EQ(cycles.front().steps.size(), 3u) << describe(cycles.front());

    // Breaking one link of each circle leaves none.
    write(root, "views/appearance/Drawer.h", "#pragma once\n#include \"views/design/Token.h\"\n");
    // Leaves the chain a → b → c in services, as the line above leaves settings → editors →
    // appearance in views. Chains are allowed, so nothing is reported.
    write(root, "services/c/C.cpp", "#include \"services/c/C.h\"\n");
    EXPECT_TRUE(IncludeLayers::siblingCycles(root).empty());
}

}  // namespace
}  // namespace quillet
