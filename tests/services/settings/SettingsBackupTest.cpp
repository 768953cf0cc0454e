/*
 * Checks that a settings export either replaces the chosen file whole or leaves it untouched, and
 * that a file unfit as a backup reads as nothing. write returns an optional error text, so no
 * value means success; read returns an optional configuration, so no value means the file was
 * refused.
 */
#include "services/settings/SettingsBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

namespace quillet {
namespace {

using testing::contentOf;
using testing::put;

TEST(SettingsBackupTest, AnExportTheDiskCutsShortLeavesTheChosenFileAsItWas) {
    const PieConfiguration configuration = PieConfiguration::defaultConfig();
    // A limit of 0 refuses the first byte, while 4096 lets part of the export through before it
    // fails, so a half-written file is covered too.
    for (const rlim_t room : {rlim_t(0), rlim_t(4096)}) {
        SCOPED_TRACE(room);
        QTemporaryDir folder;
        const QString existing = folder.filePath("menus.json");
        const QString fresh = folder.filePath("new.json");
        ASSERT_TRUE(put(existing, "the previous export"));
        std::optional<QString> overwriting, creating;
        {
            testing::FileSizeLimit disk(room);
            overwriting = SettingsBackup::write(configuration, existing);
            creating = SettingsBackup::write(configuration, fresh);
        }
        ASSERT_TRUE(overwriting);
        EXPECT_TRUE(overwriting->contains("File too large")) << overwriting->toStdString();
        EXPECT_TRUE(creating);
        EXPECT_EQ(contentOf(existing), "the previous export");
        EXPECT_FALSE(QFileInfo::exists(fresh));
        // Hidden files are listed as well, so a temporary file left behind by a failed write would
        // show up.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"menus.json"});

        EXPECT_EQ(SettingsBackup::write(configuration, existing), std::nullopt);
        EXPECT_EQ(SettingsBackup::read(existing), configuration);
    }
}

TEST(SettingsBackupTest, AChosenFileThatIsNoSaneSettingsFileIsReadAsNothingAtOnce) {
    auto cases = testing::linksToNoRegularFile();
    // The brackets balance, so this is well-formed JSON; a parser that recursed once per level
    // could run out of stack on it.
    cases.push_back({"nested a hundred thousand levels deep", [](const QString& path, const QString&) {
                         return put(path, "{\"menus\" : [], \"deep\" : {\"x\" : " + QByteArray(100000, '[') +
                                              QByteArray(100000, ']') + "}, \"schemaVersion\" : 3}");
                     }});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath("chosen.json");
        ASSERT_TRUE(c.make(path, folder.path()));
        EXPECT_EQ(SettingsBackup::read(path), std::nullopt);
    }
}

}  // namespace
}  // namespace quillet
