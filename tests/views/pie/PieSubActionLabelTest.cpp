/*
 * Checks that a pie sub-action's label measures as large as it paints, and that its note and
 * colours follow the action's state. One helper builds an action and another paints it on a canvas
 * sized by the label's own estimate. The tests compare that estimate with font metrics or read the
 * painted pixels back. One test switches the language of the shared localization store and has to
 * put it back.
 */
#include "views/pie/PieSubActionLabel.h"

#include <cmath>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"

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

// The label drawn `margin` points in from the corner of a canvas of `background`.
QImage render(const PieSubAction& action, int margin, const QColor& background) {
    const QSizeF size = PieSubActionLabel::estimatedSize(action);
    // The canvas grows with the estimate, so only the margin can reveal paint that goes past it.
    QImage image(size.toSize() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    PieSubActionLabel{action}.paint(painter, QPointF(margin, margin), QPalette());
    painter.end();
    return image;
}

TEST(PieSubActionLabelTest, EstimateAddsPaddingAndTheShortcutToTheTitle) {
    const QFontMetricsF title(PieSubActionLabel::titleFont());
    const QFontMetricsF shortcut(PieSubActionLabel::shortcutFont());
    const QString name = QStringLiteral("Close Window");
    const QSizeF alone = PieSubActionLabel::estimatedSize(command(name, std::nullopt));
    // The advance is rounded up before the padding goes on: 80.3 gives 81 + 22 = 103.
    EXPECT_EQ(alone, QSizeF(std::ceil(title.horizontalAdvance(name)) + 22, std::ceil(title.height()) + 12));
    const QSizeF both = PieSubActionLabel::estimatedSize(command(name, QStringLiteral("⌘W")));
    // Title, gap and shortcut are summed first and rounded once: 80.3 + 8 + 20.4 = 108.7 gives 109
    // + 22 = 131, where rounding each part would give 132.
    EXPECT_EQ(both.width(),
              std::ceil(title.horizontalAdvance(name) + 8 + shortcut.horizontalAdvance(QStringLiteral("⌘W"))) + 22);
    EXPECT_EQ(both.height(), std::ceil(std::max(title.height(), shortcut.height())) + 12);
    // Long titles are never cut.
    EXPECT_GT(PieSubActionLabel::estimatedSize(command(QString(200, QLatin1Char('x')), std::nullopt)).width(), 500);
}

// A menu command the application's menus cannot offer says why on a line
// of its own under the title; one merely unavailable says nothing more.
TEST(PieSubActionLabelTest, AnUnavailableMenuCommandSaysWhyUnderItsTitle) {
    const QFontMetricsF title(PieSubActionLabel::titleFont());
    const QFontMetricsF note(PieSubActionLabel::shortcutFont());
    const QString name = QStringLiteral("New Window");
    const auto plain = command(name, QStringLiteral("Ctrl+N"), false, PieSubAction::Kind::unavailable());
    EXPECT_EQ(PieSubActionLabel::note(plain), std::nullopt);
    // Differs from the plain command only in its reason, so a difference in size comes from the
    // note.
    const auto why = command(name, QStringLiteral("Ctrl+N"), false,
                             PieSubAction::Kind::unavailable(NoCommandsReason::menusFilledWhenOpened));
    const QString reason = LocalizationStore::shared().text(L10nKey::whyNoCommandsMenusFilledWhenOpenedShort);
    ASSERT_EQ(PieSubActionLabel::note(why), reason);

    const QSizeF one = PieSubActionLabel::estimatedSize(plain);
    const QSizeF two = PieSubActionLabel::estimatedSize(why);
    // The note shares the width with the line above it, and the wider of the two decides.
    EXPECT_EQ(two.width(), std::max(one.width(), std::ceil(note.horizontalAdvance(reason)) + 22));
    // With a title 16 high and a note 13 high this is 16 + 2 + 13 + 12 = 43.
    EXPECT_EQ(two.height(),
              std::ceil(std::max(title.height(), note.height()) + 2 + note.height()) + 12);

    // The note is drawn in the lower half, where a label without one has
    // nothing but its capsule.
    const auto lowerHalfInk = [](const PieSubAction& action) {
        const QImage image = render(action, 0, Qt::black);
        int ink = 0;
        // Skips the rows next to the middle and a border along the sides and bottom. An image 43
        // high is read from row 23 to row 38.
        for (int y = image.height() / 2 + 2; y < image.height() - 4; ++y)
            for (int x = 12; x < image.width() - 12; ++x) ink += image.pixelColor(x, y).red() > 90;
        return ink;
    };
    EXPECT_GT(lowerHalfInk(why), 20);

    // The store is shared by the whole process, so a language left changed would reach later
    // tests. The check below is an EXPECT, which lets the restoring line run even when it fails.
    const AppLanguage before = LocalizationStore::shared().language();
    LocalizationStore::shared().setLanguage(AppLanguage::japanese);
    // The same action now answers in Japanese, so the note follows the current language and not
    // the one in use when the action was built.
    EXPECT_EQ(PieSubActionLabel::note(why),
              LocalizationStore::text(L10nKey::whyNoCommandsMenusFilledWhenOpenedShort, AppLanguage::japanese));
    LocalizationStore::shared().setLanguage(before);
}

TEST(PieSubActionLabelTest, TheDrawnCapsuleIsAsLargeAsTheEstimate) {
    for (const auto& action : {command(QStringLiteral("Close Window"), QStringLiteral("Ctrl+W")),
                               command(QStringLiteral("Minimize"), std::nullopt),
                               command(QStringLiteral("Delete Everything Permanently"), std::nullopt, true),
                               command(QStringLiteral("Preferences"), std::nullopt, false,
                                       PieSubAction::Kind::unavailable(NoCommandsReason::noAnswer))}) {
        SCOPED_TRACE(action.title.toStdString());
        const QSizeF estimate = PieSubActionLabel::estimatedSize(action);
        const QImage image = render(action, 10, Qt::transparent);
        // The box of the pixels the capsule covers at least half.
        QRect drawn;
        // A null QRect united with a pixel becomes that pixel, so the first hit starts the box.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() >= 64) drawn |= QRect(x, y, 1, 1);
        EXPECT_NEAR(drawn.width(), estimate.width(), 1);
        EXPECT_NEAR(drawn.height(), estimate.height(), 1);
        // The corner must match exactly, so the one-pixel tolerance on the size is left to the
        // right and bottom edges.
        EXPECT_EQ(drawn.topLeft(), QPoint(10, 10));
    }
}

TEST(PieSubActionLabelTest, DestructiveTitlesAreSalmonAndUnavailableOnesDim) {
    // The brightest title pixel shows the title's colour.
    auto brightest = [](const PieSubAction& action) {
        const QImage image = render(action, 1, Qt::black);
        QColor best(Qt::black);
        // Only a strictly redder pixel replaces the best one; an image without red would give back
        // black.
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).red() > best.red()) best = image.pixelColor(x, y);
        return best;
    };
    const QColor plain = brightest(command(QStringLiteral("Quit"), std::nullopt));
    // Red alone can't tell a plain title from a destructive one, which also reaches 255, so green
    // is checked here.
    EXPECT_GT(plain.green(), 230);
    // Where a glyph covers a pixel whole, it shows the destructive colour itself.
    const QColor destructive = brightest(command(QStringLiteral("Quit"), std::nullopt, true));
    const QColor salmon = DS::Pie::destructiveSubSectorIcon();
    EXPECT_EQ(destructive.red(), 255);
    EXPECT_NEAR(destructive.green(), salmon.green(), 2);
    EXPECT_NEAR(destructive.blue(), salmon.blue(), 2);
    // This kind carries no reason, so no note is painted whose pixels could be taken for the
    // title's.
    const QColor dim = brightest(command(QStringLiteral("Quit"), std::nullopt, false, PieSubAction::Kind::unavailable()));
    EXPECT_LT(dim.red(), 160);
}

}  // namespace
}  // namespace quillet
