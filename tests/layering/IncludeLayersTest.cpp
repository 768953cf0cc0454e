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

TEST(IncludeLayersTest, NoIncludeOfTheTreePointsUp) {
    const fs::path root = QUILLET_SOURCE_DIR;
    ASSERT_TRUE(fs::is_regular_file(root / "main.cpp")) << root;
    const auto findings = IncludeLayers::findings(root);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(IncludeLayersTest, EveryWrittenExceptionIsStillNeeded) {
    const auto unused = IncludeLayers::unusedExceptions(QUILLET_SOURCE_DIR);
    std::string text;
    for (const auto& exception : unused) text += exception + "\n";
    EXPECT_TRUE(unused.empty()) << "no longer included, remove these exceptions:\n" << text;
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
        {"models/AppMenuCommand.h", "platform/AccessibilityElement.h", true},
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
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("app/Shell.h", "#pragma once\n");
    write("models/Record.h", "#pragma once\n");
    write("views/Panel.h", "#pragma once\n#include <QWidget>\n#include \"models/Record.h\"\n");
    write("models/Near.h", "#pragma once\n#include \"Record.h\"\n#include \"../app/Shell.h\"\n");
    write("models/Far.cpp", "// #include \"app/Shell.h\"\n\n  #  include <views/Panel.h>\n");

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

}  // namespace
}  // namespace quillet
