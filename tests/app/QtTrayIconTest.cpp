#include "app/QtTrayIcon.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QSystemTrayIcon>

#include "app/StatusBarIcon.h"

namespace quillet {
namespace {

// The most common colour among the icon's opaque pixels.
QRgb inkOf(const QIcon& icon) {
    const QImage image = icon.pixmap(StatusBarIcon::points, StatusBarIcon::points).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) return image.pixel(x, y);
    return 0;
}

TEST(QtTrayIconTest, IconTakesTheNewTextColourWhenThePaletteChanges) {
    const QPalette original = QGuiApplication::palette();
    QPalette light = original;
    light.setColor(QPalette::WindowText, Qt::black);
    QGuiApplication::setPalette(light);
    QtTrayIcon item;
    EXPECT_EQ(inkOf(item.icon()->icon()), qRgba(0, 0, 0, 255));

    QPalette dark = original;
    dark.setColor(QPalette::WindowText, Qt::white);
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(inkOf(item.icon()->icon()), qRgba(255, 255, 255, 255));
    QGuiApplication::setPalette(original);
}

}  // namespace
}  // namespace quillet
