/*
 * Temporary folders stand for the system's input folder, so that the touch source can be asked
 * what it lists and made to notice new nodes without real hardware.
 */
#include "platform/x11/EvdevTouchSource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/Eventually.h"

namespace quillet {
namespace {

TEST(EvdevTouchSourceTest, WithoutTheInputFolderThereIsNothingToRead) {
    EvdevTouchSource missing(QStringLiteral("/nonexistent/input"));
    EXPECT_FALSE(missing.isAvailable());
    EXPECT_EQ(missing.deviceList(), std::nullopt);

    QTemporaryDir folder;
    QFile notADevice(folder.filePath("event4"));
    ASSERT_TRUE(notADevice.open(QIODevice::WriteOnly));
    EvdevTouchSource source(folder.path());
    EXPECT_TRUE(source.isAvailable());
    // An empty list says that the folder was there but held no touch device; nullopt above says
    // that there was no folder to read.
    EXPECT_EQ(source.deviceList(), std::vector<TouchSource::DeviceId>{});
}

TEST(EvdevTouchSourceTest, ANewEventNodeThatCannotBeOpenedYetCountsAsAnAttachment) {
    QTemporaryDir folder;
    EvdevTouchSource source(folder.path());
    int attachments = 0;
    ASSERT_TRUE(source.setDeviceAddedHandler([&] { ++attachments; }));
    // Nodes appear before their permissions are set; a link to nowhere is a
    // node that cannot be opened, even by root.
    ASSERT_TRUE(QFile::link(folder.filePath("nowhere"), folder.filePath("event9")));
    EXPECT_TRUE(testing::eventually([&] { return attachments > 0; }));

    source.setDeviceAddedHandler(nullptr);
    ASSERT_TRUE(QFile::link(folder.filePath("nowhere"), folder.filePath("event10")));
    // Gives a notification still on its way the chance to arrive; without this turn of the event
    // loop the count could stay at 1 even with the handler in place.
    QCoreApplication::processEvents();
    EXPECT_EQ(attachments, 1);
}

}  // namespace
}  // namespace quillet
