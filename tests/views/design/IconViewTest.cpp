/*
 * Checks how an icon string, with an optional bundle id, is turned into one kind of rendering and
 * how that rendering is painted. The fixture supplies an application lookup that knows a single
 * id, and writes plain coloured images into a temporary directory, so the outcome does not depend
 * on installed programs. Tests of the choice call resolve and look at its kind or frame; tests of
 * the painting draw on white and count or sample pixels. The last test stands apart and holds the
 * list of symbol names that need a glyph in the icon font.
 */
#include "views/design/IconView.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "DesignTestSupport.h"
#include "services/icons/AppIconResolver.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {
namespace {

using Kind = IconView::Rendering::Kind;

// Each kind of source has its own colour: red for an application icon, green for a file and blue
// for the tint, so a sampled pixel tells which one was drawn.
class IconViewTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    // Filled by the lookup below with each id it is asked for, so a test can also prove that no
    // lookup took place.
    QStringList looked;
    // Only this one id resolves, to a plain red square. Any other gives nullopt, which stands for
    // an application that is not installed.
    AppIconResolver resolver{[this](const QString& id) -> std::optional<QIcon> {
        looked << id;
        if (id != u"org.example.Installed") return std::nullopt;
        QPixmap pixmap(64, 64);
        pixmap.fill(Qt::red);
        return QIcon(pixmap);
    }};

    // Creates the missing directories first, because saving does not. A failed save is reported
    // with EXPECT, since ASSERT cannot be used in a function that returns a value.
    QString writeImage(const QString& relative, QColor colour) {
        const QString path = temp.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // An icon of 40 centred at (30, 30) covers 10 to 50 in both directions, which leaves a white
    // margin of 10 on every side to show anything drawn outside its square.
    QImage render(const QString& icon, QColor colour = Qt::blue, std::optional<QString> app = std::nullopt) {
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        IconView::draw(painter, QPointF(30, 30), icon, 40, colour, app, testing::lightPalette(), resolver);
        return image;
    }
};

TEST_F(IconViewTest, ChoosesOneOutcomePerIconStringInOrderOfPrecedence) {
    const QString image = writeImage(QStringLiteral("pic.png"), Qt::green);
    struct Case {
        QString icon;
        std::optional<QString> app;
        Kind kind;
        const char* why;
    };
    // The order the cases fix: an app: prefix with a name decides alone, even when that
    // application is not found. Next comes the bundle id, if it resolves, ahead of whatever the
    // icon string says. Only then does the string count: text: and file: by their prefix, an empty
    // one as the empty placeholder, plain ASCII as a symbol name and the rest as emoji. So
    // "star.fill" with the installed id gives the application icon, and with the missing id the
    // symbol.
    const Case cases[] = {
        {"app:org.example.Installed", std::nullopt, Kind::applicationIcon, "app icon"},
        {"app:", std::nullopt, Kind::photoPlaceholder, "app: alone names nothing"},
        {"app:", "org.example.Installed", Kind::applicationIcon, "app: alone falls back to the bundle id"},
        {"app:org.example.Gone", "org.example.Installed", Kind::photoPlaceholder, "app: wins over the bundle id"},
        {"star.fill", "org.example.Installed", Kind::applicationIcon, "launched app wins over a symbol"},
        {"star.fill", "org.example.Gone", Kind::symbol, "unresolved app: the symbol"},
        {"😀", "org.example.Installed", Kind::applicationIcon, "launched app wins over an emoji"},
        {"text:Hi", "org.example.Installed", Kind::applicationIcon, "launched app wins over a text"},
        {"file:" + image, "org.example.Installed", Kind::applicationIcon, "launched app wins over a file"},
        {"", "org.example.Installed", Kind::applicationIcon, "launched app wins over no icon"},
        {"text:", std::nullopt, Kind::text, "empty text"},
        {"text:Hi", std::nullopt, Kind::text, "text"},
        {"file:", std::nullopt, Kind::photoPlaceholder, "file: alone"},
        {"file:/no/such/file.png", std::nullopt, Kind::photoPlaceholder, "missing file"},
        {"file:" + image, std::nullopt, Kind::image, "image file"},
        {"", std::nullopt, Kind::emptyPlaceholder, "empty"},
        {"APP:org.example.Installed", std::nullopt, Kind::symbol, "prefixes are case-sensitive"},
        {"hello", std::nullopt, Kind::symbol, "any ASCII text is a symbol name"},
        {"line\r\nbreak", std::nullopt, Kind::symbol, "CR LF counts as ASCII"},
        {"😀", std::nullopt, Kind::emoji, "emoji"},
        {"Привет", std::nullopt, Kind::emoji, "other text is drawn as it is"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconView::resolve(c.icon, 40, c.app, resolver).kind, c.kind) << c.why;
    }
}

TEST_F(IconViewTest, OnlyRegularFilesAreReadSoPaintingNeverBlocks) {
    const QString image = writeImage(QStringLiteral("real.png"), Qt::green);
    // A pipe with a whole image waiting in it: reading it would even work here,
    // but in general a pipe can keep a reader waiting forever.
    const QByteArray fifo = QFile::encodeName(temp.filePath(QStringLiteral("pipe.png")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Opening for both reading and writing succeeds on Linux with no reader at the other end,
    // where a non-blocking open for writing alone would fail. Keeping it open also means a reader
    // would not see the end of the file.
    const int writer = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    QFile source(image);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    // A plain 20 by 20 PNG fits into the pipe's buffer, so the write takes it whole although
    // nobody reads.
    ASSERT_EQ(::write(writer, bytes.constData(), size_t(bytes.size())), bytes.size());
    const QString link = temp.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(image, link));
    struct Case {
        QString path;
        Kind kind;
    };
    // What counts is the target of the path: the link leads to a regular file and is read, while a
    // pipe, a device without an end and a directory get the placeholder.
    const Case cases[] = {
        {QFile::decodeName(fifo), Kind::photoPlaceholder},
        {QStringLiteral("/dev/zero"), Kind::photoPlaceholder},
        {temp.path(), Kind::photoPlaceholder},
        {link, Kind::image},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconView::resolve("file:" + c.path, 40, std::nullopt, resolver).kind, c.kind)
            << c.path.toStdString();
    }
    ::close(writer);
}

TEST_F(IconViewTest, AnEmptyBundleIdIsNeverLookedUp) {
    // An optional that holds an empty string must be treated like no id at all. The second call
    // covers an empty icon string with no id.
    IconView::resolve(QStringLiteral("star.fill"), 40, QString(), resolver);
    IconView::resolve(QString(), 40, std::nullopt, resolver);
    EXPECT_TRUE(looked.isEmpty());
}

TEST_F(IconViewTest, CachedFaviconsAreDrawnSlightlySmaller) {
    // Both files hold the same green square, so only the path, with its favicons directory, can
    // make the difference in size.
    const QString favicon = writeImage(QStringLiteral("cache/Quillet/favicons/ex.test.png"), Qt::green);
    const QString other = writeImage(QStringLiteral("other.png"), Qt::green);
    // 0.88 * 40 = 35.2, which leaves (40 - 35.2) / 2 = 2.4 on each side. The favicon so starts at
    // x = 12.4 and the other image at 10, and the pixel at x = 11 tells them apart.
    EXPECT_DOUBLE_EQ(IconView::resolve("file:" + favicon, 40, std::nullopt, resolver).frame, 0.88 * 40);
    EXPECT_DOUBLE_EQ(IconView::resolve("file:" + other, 40, std::nullopt, resolver).frame, 40);

    const QImage small = render("file:" + favicon);
    const QImage full = render("file:" + other);
    EXPECT_EQ(full.pixelColor(11, 30), QColor(Qt::green)) << "fills the 40-point square from x = 10";
    EXPECT_EQ(small.pixelColor(11, 30), QColor(Qt::white)) << "the favicon starts 2.4 points further in";
    EXPECT_EQ(small.pixelColor(30, 30), QColor(Qt::green));
}

TEST_F(IconViewTest, TextIconsUseAFloorOfNinePoints) {
    // Both results fit 0.52 of the icon size: 40 gives 20.8, while 10 would give 5.2 and is raised
    // to 9.
    EXPECT_DOUBLE_EQ(IconView::textFontSize(10), 9);
    EXPECT_DOUBLE_EQ(IconView::textFontSize(40), 20.8);
}

using testing::countPixels;

// Accepts antialiased edges only where the tint covers more than about half of a pixel: at half
// cover over white, red and green are still near 128, above the limit of 120.
bool isTintedBlue(const QColor& c) {
    return c.blue() > 200 && c.red() < 120 && c.green() < 120;
}

TEST_F(IconViewTest, EveryFormOfIconStringRenders) {
    const QImage app = render(QStringLiteral("app:org.example.Installed"));
    EXPECT_EQ(app.pixelColor(30, 30), QColor(Qt::red));
    EXPECT_EQ(app.pixelColor(5, 5), QColor(Qt::white)) << "the app icon stays within its square";

    const QImage file = render("file:" + writeImage(QStringLiteral("f.png"), Qt::green));
    EXPECT_EQ(file.pixelColor(30, 30), QColor(Qt::green));

    // Glyph shapes depend on the fonts, so pixels are counted against a low bound and no single
    // position is sampled.
    EXPECT_GT(countPixels(render(QStringLiteral("text:W")), isTintedBlue), 20) << "text in the tint";
    EXPECT_GT(countPixels(render(QStringLiteral("star.fill")), isTintedBlue), 100) << "symbol in the tint";

    const QImage emoji = render(QStringLiteral("😀"));
    // Looks for yellow, which the blue tint cannot produce, so the emoji must have kept its own
    // colours.
    EXPECT_GT(countPixels(emoji, [](const QColor& c) { return c.red() > 200 && c.green() > 150 && c.blue() < 100; }),
              50)
        << "a colour emoji, untinted";
    EXPECT_EQ(countPixels(emoji, isTintedBlue), 0);
    // Sequences whose first character text fonts also have stay one glyph.
    for (const char* whole : {"1️⃣", "🏳️‍🌈"}) {
        const QImage shot = render(QString::fromUtf8(whole));
        // Grows to the rectangle around everything that is not white. Parts drawn side by side
        // instead of as one glyph would make it wider than the 40 of the icon plus a little slack.
        QRect drawn;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) != QColor(Qt::white)) drawn |= QRect(x, y, 1, 1);
        EXPECT_LE(drawn.width(), 44) << whole;
    }

    const QImage empty = render(QString());
    // Light and with equal red and blue: this leaves out the white background as well as the blue
    // tint. The check for red below 150 then proves that nothing darker is drawn either.
    const auto faint = [](const QColor& c) { return c.red() < 250 && c.red() > 180 && c.red() == c.blue(); };
    EXPECT_GT(countPixels(empty, faint), 50) << "a faint placeholder";
    EXPECT_EQ(countPixels(empty, [](const QColor& c) { return c.red() < 150; }), 0);
    // resolve calls any ASCII string a symbol, so a missing glyph shows only when the icon is
    // drawn. The pictures are compared whole.
    EXPECT_EQ(render(QStringLiteral("no.such.symbol")), empty) << "a name without a glyph draws the placeholder";

    const QImage photo = render(QStringLiteral("file:/no/such.png"));
    EXPECT_GT(countPixels(photo, faint), 50);
    EXPECT_NE(photo, empty) << "an unresolved file shows the picture placeholder";
    EXPECT_EQ(render(QStringLiteral("app:org.example.Gone")), photo);
}

TEST_F(IconViewTest, TheWidgetCentresItsIcon) {
    // An icon of 20 in a widget of 40 covers 10 to 30, so (20, 20) is inside it and (5, 5) is not.
    // The size hint is that of the icon alone.
    IconView view(QStringLiteral("file:") + writeImage(QStringLiteral("w.png"), Qt::green), 20, Qt::black);
    EXPECT_EQ(view.sizeHint(), QSize(20, 20));
    view.resize(40, 40);
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 20), QColor(Qt::green));
    EXPECT_NE(shot.pixelColor(5, 5), QColor(Qt::green));
}

// Every symbol name the program draws has a glyph in the icon font.
TEST(SymbolGlyphsTest, EverySymbolNameInUseHasAGlyphInTheFont) {
    // Stops here if the font is missing, as the metrics below would then describe some substitute
    // font.
    ASSERT_TRUE(SymbolGlyphs::fontAvailable());
    const QFontMetrics metrics(SymbolGlyphs::font(20));
    // A symbol name newly used in the program has to be added here to be covered. Each piece ends
    // with a space, since adjacent literals are joined and two names would otherwise run together;
    // the empty part after the last space is skipped.
    const QString names = QStringLiteral(
        "airplane ant.fill app app.badge app.dashed app.fill arrow.clockwise arrow.down.circle "
        "arrow.down.right.and.arrow.up.left arrow.down.to.line.compact arrow.left.and.right "
        "arrow.left.arrow.right arrow.up.and.down.and.arrow.left.and.right "
        "arrow.up.left.and.arrow.down.right arrow.uturn.backward atom backward.fill bell.fill "
        "bicycle binoculars.fill bolt.fill book.fill bookmark bookmark.fill camera.fill car.fill "
        "cat.fill character.book.closed checkmark checkmark.circle.fill chevron.down chevron.right "
        "chevron.up.chevron.down circle.dashed circle.grid.cross circle.grid.cross.fill "
        "circle.lefthalf.filled clock cloud.fill command crown.fill cube.fill cup.and.saucer.fill "
        "die.face.5.fill doc.badge.plus doc.fill doc.on.clipboard doc.on.doc drop.fill "
        "envelope.fill exclamationmark.circle.fill exclamationmark.triangle.fill eye.fill "
        "eye.slash face.smiling film.fill flag.fill flame.fill folder folder.badge.plus "
        "folder.fill forward.fill gamecontroller.fill gearshape gearshape.fill gift.fill globe "
        "graduationcap.fill guitars.fill hand.thumbsup.fill hare.fill headphones heart.fill "
        "house.fill keyboard ladybug.fill leaf.fill lightbulb.fill macwindow.badge.plus "
        "magnifyingglass mappin menubar.arrow.up.rectangle message.fill mic.fill minus.circle "
        "minus.square moon.fill mountain.2.fill music.note note.text paintbrush.fill paintpalette "
        "paintpalette.fill paperplane.fill pause.fill pawprint.fill pencil phone.fill photo "
        "photo.fill photo.on.rectangle.angled pin.fill play.fill playpause plus plus.circle "
        "plus.square.on.square power printer puzzlepiece.fill questionmark.square.dashed "
        "record.circle.fill rectangle.bottomhalf.filled rectangle.center.inset.filled "
        "rectangle.inset.filled rectangle.lefthalf.filled rectangle.portrait.and.arrow.right "
        "rectangle.righthalf.filled rectangle.tophalf.filled rosette safari sidebar.left snowflake "
        "sparkles sparkles.tv speaker.wave.2.fill square.and.arrow.down square.and.arrow.up "
        "square.grid.2x2 square.grid.3x3.fill square.resize square.stack.3d.up.fill star.circle "
        "star.fill stop.fill sun.max.fill sunglasses tag.fill terminal textformat textformat.123 "
        "textformat.size theatermasks.fill tortoise.fill tram.fill trash video.fill wand.and.stars "
        "xmark xmark.circle.fill xmark.square ");
    for (const QString& name : names.split(u' ', Qt::SkipEmptyParts)) {
        // Two things can go wrong separately: the name may have no code point, or the font may
        // lack that code point. The first stops the test, because the value is dereferenced next.
        const auto glyph = SymbolGlyphs::glyph(name);
        ASSERT_TRUE(glyph.has_value()) << name.toStdString();
        EXPECT_TRUE(metrics.inFontUcs4(*glyph)) << name.toStdString();
    }
    EXPECT_FALSE(SymbolGlyphs::glyph(u"no.such.symbol").has_value());
    // Names are matched with their case, so a capital letter makes a different, unknown name.
    EXPECT_FALSE(SymbolGlyphs::glyph(u"Star.fill").has_value());
}

}  // namespace
}  // namespace quillet
