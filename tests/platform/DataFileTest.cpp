/*
 * Runs DataFile::write on real files in a temporary folder and checks what the target holds
 * afterwards, what the call returns and what remains in the folder. A successful write returns
 * std::nullopt, a refused one a message. Each test ends by listing the folder, so a leftover
 * temporary file fails it.
 */
#include "platform/DataFile.h"

#include <sys/stat.h>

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

TEST(DataFileTest, ALinkedFileIsWrittenThroughTheLinkAndAPipeIsNeverWritten) {
    QTemporaryDir folder;
    const QString kept = folder.filePath("kept/config.json");
    QDir().mkpath(folder.filePath("kept"));
    ASSERT_TRUE(put(kept, "old"));
    // Narrower than the mode a new file gets under a usual umask, so the check below shows that
    // the write kept the permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0600), 0);
    const QString link = folder.filePath("config.json");
    ASSERT_TRUE(QFile::link(kept, link));

    EXPECT_EQ(DataFile::write(link, "new"), std::nullopt);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(kept), "new");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    const QString pipe = folder.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Nobody reads this FIFO, so a plain blocking open for writing would hang here instead of
    // returning an error.
    const auto error = DataFile::write(pipe, "data");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains("not a regular file")) << error->toStdString();
    // QDir::System brings the FIFO into the listing, and QDir::Hidden any temporary file whose
    // name starts with a dot.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).join(", "), "config.json, pipe");
}

// A write the disk refuses says which file it was for: the one the user
// knows, not the temporary file the data went to first, which is gone.
TEST(DataFileTest, ARefusedWriteNamesItsFileAndLeavesItAsItWas) {
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "over a file" : "a new file");
        QTemporaryDir folder;
        const QString path = folder.filePath("config.json");
        if (exists) {
            ASSERT_TRUE(put(path, "old"));
        }
        std::optional<QString> error;
        {
            testing::FileSizeLimit disk(0);
            error = DataFile::write(path, "new content");
        }
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->startsWith(path + ": ")) << error->toStdString();
        EXPECT_EQ(contentOf(path), exists ? "old" : "");
        // Tells a file that was never created from an empty one left behind, which the content
        // alone cannot.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(", "),
                  exists ? "config.json" : "");
    }
}

}  // namespace
}  // namespace quillet
