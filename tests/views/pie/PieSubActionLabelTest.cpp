#include "views/pie/PieSubActionLabel.h"

#include <cmath>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quillet {
namespace {

PieSubAction command(QString title, std::optional<QString> shortcut, bool destructive = false,
                     PieSubAction::Kind kind = PieSubAction::Kind::hideApp()) {
    PieSubAction action;
    action.id = QStringLiteral("id");
    action.title = std::move(title);
    action.shortcut = std::move(shortcut);
    action.isDestructive = destructive;
    action.kind = std::move(kind);
    return action;
}

TEST(PieSubActionLabelTest, EstimateAddsPaddingAndTheShortcutToTheTitle) {
    const QFontMetricsF title(PieSubActionLabel::titleFont());
    const QFontMetricsF shortcut(PieSubActionLabel::shortcutFont());
    const QString name = QStringLiteral("Close Window");
    const QSizeF alone = PieSubActionLabel::estimatedSize(command(name, std::nullopt));
    EXPECT_EQ(alone, QSizeF(std::ceil(title.horizontalAdvance(name)) + 22, std::ceil(title.height()) + 12));
    const QSizeF both = PieSubActionLabel::estimatedSize(command(name, QStringLiteral("⌘W")));
    EXPECT_EQ(both.width(),
              std::ceil(title.horizontalAdvance(name) + 8 + shortcut.horizontalAdvance(QStringLiteral("⌘W"))) + 22);
    EXPECT_EQ(both.height(), std::ceil(std::max(title.height(), shortcut.height())) + 12);
    // Long titles are never cut.
    EXPECT_GT(PieSubActionLabel::estimatedSize(command(QString(200, QLatin1Char('x')), std::nullopt)).width(), 500);
}

TEST(PieSubActionLabelTest, DestructiveTitlesAreSalmonAndUnavailableOnesDim) {
    // The brightest title pixel shows the title's colour.
    auto brightest = [](const PieSubAction& action) {
        const QSizeF size = PieSubActionLabel::estimatedSize(action);
        QImage image(size.toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        PieSubActionLabel{action}.paint(painter, {1, 1}, QPalette());
        painter.end();
        QColor best(Qt::black);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).red() > best.red()) best = image.pixelColor(x, y);
        return best;
    };
    const QColor plain = brightest(command(QStringLiteral("Quit"), std::nullopt));
    EXPECT_GT(plain.green(), 230);
    const QColor destructive = brightest(command(QStringLiteral("Quit"), std::nullopt, true));
    EXPECT_GT(destructive.red(), 240);
    EXPECT_LT(destructive.green(), 160);
    const QColor dim = brightest(command(QStringLiteral("Quit"), std::nullopt, false, PieSubAction::Kind::unavailable()));
    EXPECT_LT(dim.red(), 160);
}

}  // namespace
}  // namespace quillet
