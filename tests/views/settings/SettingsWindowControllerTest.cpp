#include "views/settings/SettingsWindowController.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>

#include "platform/fake/FakeScheduler.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "views/settings/SettingsWindowGeometry.h"

namespace quillet {
namespace {

TEST(SettingsWindowGeometryTest, SizeFollowsTheScreenWithinItsLimits) {
    using SettingsWindowGeometry::fixedContentSize;
    EXPECT_EQ(fixedContentSize(QRectF(0, 0, 1000, 700)), QSizeF(904, 604));
    EXPECT_EQ(fixedContentSize(QRectF(0, 0, 1600, 1000)), QSizeF(1120, 760));
    EXPECT_EQ(fixedContentSize(QRectF(0, 0, 700, 560)), QSizeF(640, 520));
    EXPECT_EQ(fixedContentSize(std::nullopt), QSizeF(1120, 760));
}

TEST(SettingsWindowGeometryTest, AFrameNeedsMoreThan80PointsOnAScreen) {
    using SettingsWindowGeometry::isFrameVisibleOnAnyScreen;
    const std::vector<QRectF> screens{QRectF(0, 0, 1000, 800)};
    EXPECT_FALSE(isFrameVisibleOnAnyScreen(QRectF(920, 0, 400, 400), screens));
    EXPECT_FALSE(isFrameVisibleOnAnyScreen(QRectF(0, 720, 400, 400), screens));
    EXPECT_TRUE(isFrameVisibleOnAnyScreen(QRectF(919, 719, 400, 400), screens));
    EXPECT_FALSE(isFrameVisibleOnAnyScreen(QRectF(0, 0, 400, 400), {}));
}

TEST(SettingsWindowControllerTest, OneWindowHiddenOnCloseAndTitledInTheLanguage) {
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [] { return 800000000.0; });
    LocalizationStore localizer(AppLanguage::english);
    localizer.follow(config);
    auto scheduler = std::make_shared<FakeScheduler>();
    SettingsWindowController controller(localizer, config, scheduler);
    EXPECT_FALSE(controller.window());
    controller.show();
    controller.show();
    scheduler->runPending();
    QWidget* window = controller.window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Quillet — Settings");
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    window->close();
    EXPECT_FALSE(window->isVisible());
    controller.show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_TRUE(window->isVisible());

    PieConfiguration russian = config.configuration();
    russian.language = AppLanguage::russian;
    config.save(russian);
    scheduler->runPending();
    EXPECT_EQ(window->windowTitle(), LocalizationStore::text(L10nKey::settingsWindowTitle, AppLanguage::russian));
}

}  // namespace
}  // namespace quillet
