/*
 * Checks how a desktop entry becomes an ID and a name to show. Fixtures are copied either below
 * the user's applications folder, where the relative path forms the ID, or into a temporary
 * folder, where the file name does. Lookups by ID go through a fake workspace that maps IDs to
 * entry paths and roles to default applications. The fixtures are found through the
 * QUILLET_TEST_DATA environment variable, which has to be set.
 */
#include "services/actions/AppDescriptorResolver.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "models/ApplicationRole.h"
#include "platform/fake/FakeWorkspace.h"

namespace quillet {
namespace {

// Copies a fixture into `folder` (made when missing) and returns its path.
QString placed(const char* fixture, const QString& folder, const QString& fileName) {
    QDir().mkpath(folder);
    const QString path = folder + "/" + fileName;
    // QFile::copy refuses to overwrite, so a copy left from an earlier run would make the next
    // line fail.
    QFile::remove(path);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void; the
    // path is returned even after a failed copy.
    EXPECT_TRUE(QFile::copy(qEnvironmentVariable("QUILLET_TEST_DATA") + "/desktop-entries/" + fixture, path));
    return path;
}

const QString applications() { return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation); }

TEST(AppDescriptorResolverTest, NameFollowsTheLocale) {
    const QString path = placed("localized-editor.desktop", applications(), "org.example.Editor.desktop");
    EXPECT_EQ(AppDescriptorResolver::resolve(path, "de_DE.UTF-8"), (AppDescriptor{"org.example.Editor", "Texteditor"}));
    EXPECT_EQ(AppDescriptorResolver::resolve(path, "en_US"), (AppDescriptor{"org.example.Editor", "Text Editor"}));
}

TEST(AppDescriptorResolverTest, IdOfAnEntryInASubfolderJoinsTheFoldersWithDashes) {
    // vendor/tools/edit.desktop below the folder becomes vendor-tools-edit.
    const QString path = placed("localized-editor.desktop", applications() + "/vendor/tools", "edit.desktop");
    EXPECT_EQ(AppDescriptorResolver::resolve(path, "C"), (AppDescriptor{"vendor-tools-edit", "Text Editor"}));
}

TEST(AppDescriptorResolverTest, OutsideTheApplicationFoldersTheFileNameIsTheId) {
    QTemporaryDir elsewhere;
    const QString path = placed("nameless.desktop", elsewhere.path(), "nameless-tool.desktop");
    // Without any Name the file name stands in.
    EXPECT_EQ(AppDescriptorResolver::resolve(path, "C"), (AppDescriptor{"nameless-tool", "nameless-tool"}));
}

TEST(AppDescriptorResolverTest, NoApplicationNoDescriptor) {
    QTemporaryDir elsewhere;
    EXPECT_EQ(AppDescriptorResolver::resolve(placed("no-group.desktop", elsewhere.path(), "orphan.desktop")),
              std::nullopt);
    // This and the next check use a fixture that resolves under other names, so only the space in
    // the ID or the wrong suffix can be the cause.
    EXPECT_EQ(AppDescriptorResolver::resolve(placed("localized-editor.desktop", elsewhere.path(), "bad name.desktop")),
              std::nullopt);
    EXPECT_EQ(AppDescriptorResolver::resolve(placed("localized-editor.desktop", elsewhere.path(), "editor.txt")),
              std::nullopt);
    EXPECT_EQ(AppDescriptorResolver::resolve(elsewhere.path() + "/missing.desktop"), std::nullopt);
}

TEST(AppDescriptorResolverTest, AnInstalledApplicationIsNamedByItsEntryUnderTheIdAskedFor) {
    QTemporaryDir elsewhere;
    FakeWorkspace workspace;
    // The file is called editor.desktop and lies outside the application folders, so its path
    // alone would give the ID editor; the ID asked for has to be kept instead.
    workspace.install("org.example.Editor", placed("localized-editor.desktop", elsewhere.path(), "editor.desktop"));
    EXPECT_EQ(AppDescriptorResolver::installed("org.example.Editor", workspace, "de"),
              (AppDescriptor{"org.example.Editor", "Texteditor"}));
    EXPECT_EQ(AppDescriptorResolver::installed("org.example.Missing", workspace, "de"), std::nullopt);
    // A well-known identifier of the former platform is named after the
    // application that stands in for it.
    EXPECT_EQ(AppDescriptorResolver::installed("com.apple.Notes", workspace, "C"), std::nullopt);
    workspace.defaults[ApplicationRole::notes] = "org.example.Editor";
    EXPECT_EQ(AppDescriptorResolver::installed("com.apple.Notes", workspace, "C"),
              (AppDescriptor{"com.apple.Notes", "Text Editor"}));
}

// One name wherever the application shows; a ".app" goes only where it ends
// the name, never out of its middle.
TEST(AppDescriptorResolverTest, TheDisplayNameLosesOnlyADotAppThatEndsIt) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // Only a final suffix in lower case is cut, and only once: "Text.app Editor.app" keeps its
    // first one. A bare ".app" stays, since cutting it would leave no name.
    const Case cases[] = {
        {"My.appTool Suite", "My.appTool Suite"},
        {"Editor.app", "Editor"},
        {"Text.app Editor.app", "Text.app Editor"},
        {"Tool.APP", "Tool.APP"},
        {".app", ".app"},
    };
    QTemporaryDir folder;
    FakeWorkspace workspace;
    for (const Case& c : cases) {
        // The offset into the array gives 0.desktop, 1.desktop and so on; it depends on iterating
        // by reference, as a copy would have another address.
        const QString path = folder.filePath(QString("%1.desktop").arg(&c - cases));
        QFile entry(path);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QByteArray("[Desktop Entry]\nType=Application\nName=") + c.name + "\n");
        // Flushes the text before the resolver reads the file by its path.
        entry.close();
        workspace.install("org.example.Tool", path);
        EXPECT_EQ(AppDescriptorResolver::displayName("org.example.Tool", workspace, "C"), c.shown) << c.name;
    }
    // Without an entry the ID itself is shown.
    EXPECT_EQ(AppDescriptorResolver::displayName("org.example.Missing", workspace, "C"), "org.example.Missing");
}

}  // namespace
}  // namespace quillet
