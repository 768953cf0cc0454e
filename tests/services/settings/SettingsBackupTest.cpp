#include "services/settings/SettingsBackup.h"

#include <sys/stat.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/FileSizeLimit.h"

namespace quillet {
namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool put(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

TEST(SettingsBackupTest, AnExportTheDiskCutsShortLeavesTheChosenFileAsItWas) {
    const PieConfiguration configuration = PieConfiguration::defaultConfig();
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
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"menus.json"});

        EXPECT_EQ(SettingsBackup::write(configuration, existing), std::nullopt);
        EXPECT_EQ(SettingsBackup::read(existing), configuration);
    }
}

TEST(SettingsBackupTest, AChosenFileThatIsNoSaneSettingsFileIsReadAsNothingAtOnce) {
    struct Case {
        const char* name;
        std::function<bool(const QString& path, const QString& scratch)> make;
    };
    const Case cases[] = {
        {"a link to a pipe nobody writes to",
         [](const QString& path, const QString& scratch) {
             return ::mkfifo(QFile::encodeName(scratch + "/pipe").constData(), 0600) == 0 &&
                    QFile::link(scratch + "/pipe", path);
         }},
        {"a link to an endless device", [](const QString& path, const QString&) { return QFile::link("/dev/zero", path); }},
        {"nested a hundred thousand levels deep",
         [](const QString& path, const QString&) {
             return put(path, "{\"menus\" : [], \"deep\" : {\"x\" : " + QByteArray(100000, '[') +
                                  QByteArray(100000, ']') + "}, \"schemaVersion\" : 3}");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath("chosen.json");
        ASSERT_TRUE(c.make(path, folder.path()));
        EXPECT_EQ(SettingsBackup::read(path), std::nullopt);
    }
}

}  // namespace
}  // namespace quillet
