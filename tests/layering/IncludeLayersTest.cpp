#include "IncludeLayers.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace quillet {
namespace {

namespace fs = std::filesystem;

std::string describe(const std::vector<IncludeLayers::Finding>& findings) {
    std::string text;
    for (const auto& finding : findings)
        text += "src/" + finding.file + ":" + std::to_string(finding.line) + " includes " + finding.header + ": " +
                finding.problem + "\n";
    return text;
}

void write(const fs::path& root, const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
}

TEST(IncludeLayersTest, NoIncludeOfTheTreePointsUp) {
    const fs::path root = QUILLET_SOURCE_DIR;
    ASSERT_TRUE(fs::is_regular_file(root / "main.cpp")) << root;
    const auto findings = IncludeLayers::findings(root);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(IncludeLayersTest, NoSiblingFoldersOfTheTreeIncludeEachOtherInACircle) {
    const auto cycles = IncludeLayers::siblingCycles(QUILLET_SOURCE_DIR);
    std::string text;
    for (const auto& cycle : cycles) {
        for (const auto& folder : cycle.folders) text += folder + " ";
        text += "include one another; move the shared pieces below them:\n" + describe(cycle.includes);
    }
    EXPECT_TRUE(cycles.empty()) << text;
}

TEST(IncludeLayersTest, TheRuleLetsIncludesPointDownOnly) {
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"main.cpp", "platform/x11/RealPlatform.h", true},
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
    write(root, "views/Panel.h", "#pragma once\n#include <QWidget>\n#include \"models/Record.h\"\n");
    write(root, "models/Near.h", "#pragma once\n#include \"Record.h\"\n#include \"../app/Shell.h\"\n");
    write(root, "models/Far.cpp", "// #include \"app/Shell.h\"\n\n  #  include <views/Panel.h>\n");

    auto findings = IncludeLayers::findings(root);
    std::sort(findings.begin(), findings.end(),
              [](const auto& a, const auto& b) { return a.file + a.header < b.file + b.header; });
    ASSERT_EQ(findings.size(), 2u) << describe(findings);
    EXPECT_EQ(findings[0].file, "models/Far.cpp");
    EXPECT_EQ(findings[0].line, 3);
    EXPECT_EQ(findings[0].header, "views/Panel.h");
    EXPECT_EQ(findings[1].file, "models/Near.h");
    EXPECT_EQ(findings[1].line, 3);
    EXPECT_EQ(findings[1].header, "app/Shell.h");
}

TEST(IncludeLayersTest, ACircleOfSiblingFoldersIsFoundWithEveryIncludeInIt) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    // settings → editors → appearance → settings is a circle; pie and design
    // are only included, and services/a ↔ services/b is a second circle.
    write(root, "views/design/Token.h", "#pragma once\n");
    write(root, "views/pie/Ring.h", "#pragma once\n#include \"views/design/Token.h\"\n");
    write(root, "views/settings/Window.cpp", "#include \"views/editors/Editor.h\"\n#include \"views/pie/Ring.h\"\n");
    write(root, "views/editors/Editor.h", "#pragma once\n#include \"views/appearance/Drawer.h\"\n");
    write(root, "views/appearance/Drawer.h",
          "#pragma once\n#include \"views/design/Token.h\"\n#include \"views/settings/Pane.h\"\n");
    write(root, "views/settings/Pane.h", "#pragma once\n");
    write(root, "services/a/A.h", "#pragma once\n#include \"services/b/B.h\"\n");
    write(root, "services/b/B.h", "#pragma once\n");
    write(root, "services/b/B.cpp", "#include \"services/a/A.h\"\n");
    write(root, "services/c/C.h", "#pragma once\n#include \"services/a/A.h\"\n");

    auto cycles = IncludeLayers::siblingCycles(root);
    std::sort(cycles.begin(), cycles.end(), [](const auto& a, const auto& b) { return a.folders < b.folders; });
    ASSERT_EQ(cycles.size(), 2u);
    EXPECT_EQ(cycles[0].folders, (std::vector<std::string>{"services/a", "services/b"}));
    ASSERT_EQ(cycles[0].includes.size(), 2u) << describe(cycles[0].includes);
    EXPECT_EQ(cycles[1].folders, (std::vector<std::string>{"views/appearance", "views/editors", "views/settings"}));
    std::vector<std::string> includes;
    for (const auto& include : cycles[1].includes) includes.push_back(include.file + ":" + std::to_string(include.line));
    EXPECT_EQ(includes, (std::vector<std::string>{"views/appearance/Drawer.h:3", "views/editors/Editor.h:2",
                                                  "views/settings/Window.cpp:1"}));

    // Breaking one link of each circle leaves none.
    write(root, "views/appearance/Drawer.h", "#pragma once\n#include \"views/design/Token.h\"\n");
    write(root, "services/b/B.cpp", "#include \"services/b/B.h\"\n");
    EXPECT_TRUE(IncludeLayers::siblingCycles(root).empty());
}

}  // namespace
}  // namespace quillet
