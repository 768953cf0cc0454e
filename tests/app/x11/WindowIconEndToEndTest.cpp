// The program's windows carry the cat that its desktop entry installs, so
// that title bars, task bars and window switchers show it rather than a
// window manager's generic picture: the settings window and a message over
// it, as the real program opens them.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include "QuilletProcess.h"
#include "platform/x11/X11Connection.h"
#include "support/Artifacts.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::QuilletProcess;
using endtoend::visibleQuilletWindows;
using testing::eventually;

// The pictures of a window's _NET_WM_ICON: width, height, then the pixels
// in ARGB, one after the other.
std::vector<QImage> iconPictures(const X11Connection& x11, unsigned long window) {
    const std::vector<unsigned long> values = x11.cardinals(window, "_NET_WM_ICON", 1 << 20);
    std::vector<QImage> pictures;
    for (std::size_t at = 0; at + 2 <= values.size();) {
        const auto width = int(values[at]), height = int(values[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + std::size_t(width) * height > values.size()) break;
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.setPixel(x, y, QRgb(values[at++]));
        pictures.push_back(picture);
    }
    return pictures;
}

// The installed icon's file drawn at `side` pixels square.
QImage installedCat(int side) {
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QSvgRenderer file(QStringLiteral(":/quillet/icons/quillet.svg"));
    QPainter painter(&picture);
    file.render(&painter, QRectF(0, 0, side, side));
    return picture;
}

// How many pixels of two pictures of one size differ by more than a little
// in some channel.
int differingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int most = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                       std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
            differing += most > 8 ? 1 : 0;
        }
    return differing;
}

TEST(WindowIconEndToEnd, TheSettingsWindowAndAMessageOverItShowTheInstalledCat) {
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
    QuilletProcess quillet;
    auto x11 = X11Connection::open();
    ASSERT_TRUE(x11->display());
    ASSERT_TRUE(quillet.markIntroductionSeen());
    // Unreadable: with no tray to wait in, the program opens its settings
    // and tells of the file over them.
    ASSERT_TRUE(QuilletProcess::write(quillet.dataHome() + "/Quillet/config.json", "{\"menus\": ["));
    ASSERT_TRUE(quillet.start());

    unsigned long settings = 0, message = 0;
    const auto only = [](const QString& titlePattern) {
        const QStringList found = visibleQuilletWindows(titlePattern);
        return found.size() == 1 ? found.front().toULong() : 0UL;
    };
    ASSERT_TRUE(eventually(
        [&] {
            settings = only("Settings$");
            message = only("^Configuration not read$");
            return settings && message;
        },
        testing::otherProcessGuardMs))
        << "no settings window with the message over it";

    for (const auto& [what, window] : {std::pair{"settings", settings}, std::pair{"message", message}}) {
        SCOPED_TRACE(what);
        const std::vector<QImage> pictures = iconPictures(*x11, window);
        ASSERT_FALSE(pictures.empty()) << "no _NET_WM_ICON";
        std::vector<int> sides;
        for (const QImage& picture : pictures) {
            EXPECT_EQ(picture.width(), picture.height());
            sides.push_back(picture.width());
        }
        // A small one for a title bar, a large one for a window switcher.
        EXPECT_LE(*std::min_element(sides.begin(), sides.end()), 16);
        EXPECT_GE(*std::max_element(sides.begin(), sides.end()), 64);
        for (const QImage& picture : pictures) {
            EXPECT_TRUE(picture.save(testing::artifactPath(QString("window-icon-%1-%2.png").arg(what).arg(picture.width()))));
            EXPECT_LE(differingPixels(picture, installedCat(picture.width())), picture.width())
                << "the " << picture.width() << " px picture is not the installed cat";
        }
    }
}

}  // namespace
}  // namespace quillet
