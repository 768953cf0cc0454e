/*
 * Decides what an icon string shows and paints it centred on a point. resolve does the deciding,
 * including the application lookup and the file read, and returns a Rendering; draw then only
 * switches on its kind and hands over to a helper for text, symbols, emoji or placeholders. The
 * widget is a thin shell that runs both steps at every paint, while the static functions serve
 * views that bring their own painter. Sizes are sides of the icon's square, from which font sizes
 * are derived.
 */
#include "views/design/IconView.h"

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "models/IconString.h"
#include "services/icons/AppIconResolver.h"
#include "views/design/DS.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {
namespace {

using IconString::appPrefix;
using IconString::filePrefix;
using IconString::textPrefix;

// Looked for anywhere in a path, so it does not matter under which directory the folder lies.
const QString faviconFolderMarker = QStringLiteral("/Quillet/favicons/");
constexpr double faviconScale = 0.88;

// Only a regular file is read: opening a FIFO would wait for a writer and a
// device could stream forever, both inside a paint. The check is made on the
// opened file, so a path swapped after a look at it cannot slip through.
QImage readRegularImage(const QString& path) {
    // This look by path turns away missing files and devices before any open; the check on the
    // descriptor below is the one that decides.
    if (!QFileInfo(path).isFile()) return {};
    // O_NONBLOCK makes the open return at once should the path have become a FIFO meanwhile,
    // O_NOCTTY keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the
    // descriptor out of programs started later.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat info {};
    QFile file;
    // Until the QFile has opened the descriptor nothing else owns it, so each failure here ends in
    // the close by hand. After a successful open, AutoCloseHandle lets the QFile close it on
    // return.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    // Content that cannot be decoded gives a null image, which resolve turns into the photo
    // placeholder.
    return QImageReader(&file).read();
}

QRectF squareAround(const QPointF& centre, double side) {
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

// Leaves its font and pen set on the painter; draw saves and restores around it, but a direct
// caller of drawSymbol has to do so itself.
void drawGlyph(QPainter& painter, const QPointF& centre, char32_t codePoint, double points, const QColor& colour) {
    const QFont font = SymbolGlyphs::font(points);
    painter.setFont(font);
    painter.setPen(colour);
    // Generous box: the glyph is centred in it whatever the font's metrics.
    painter.drawText(squareAround(centre, points * 2), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
}

// Draws nothing at all when the icon font lacks the placeholder's own glyph.
void drawPlaceholder(QPainter& painter, const QPointF& centre, const char* symbol, double size,
                     const QPalette& palette) {
    if (const auto codePoint = SymbolGlyphs::glyph(QString::fromLatin1(symbol))) {
        drawGlyph(painter, centre, *codePoint, IconView::symbolScale * size, SystemColors::quaternaryLabel(palette));
    }
}

void drawFramedText(QPainter& painter, const QPointF& centre, const QString& text, double size,
                    const QColor& colour) {
    QFont font = DS::systemFont(IconView::textFontSize(size), QFont::DemiBold);
    // One line, shrunk to at most half its size before it is cut.
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    // At size 20 a text 30 wide is scaled by 20/30 and fits. One 50 wide would need 0.4, is held
    // at 0.5, still measures about 25 and is cut with an ellipsis below.
    if (natural > size && natural > 0) {
        font.setPointSizeF(font.pointSizeF() * std::max(0.5, size / natural));
    }
    painter.setFont(font);
    painter.setPen(colour);
    const QRectF frame = squareAround(centre, size);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, frame.width());
    painter.drawText(frame, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

}  // namespace

IconView::IconView(QString icon, double size, QColor color, std::optional<QString> appId, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), size_(size), color_(std::move(color)),
      appId_(std::move(appId)) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void IconView::setIcon(const QString& icon) {
    icon_ = icon;
    update();
}

void IconView::setIconSize(double size) {
    size_ = size;
    updateGeometry();
    update();
}

void IconView::setColor(const QColor& color) {
    color_ = color;
    update();
}

void IconView::setAppId(const std::optional<QString>& appId) {
    appId_ = appId;
    update();
}

QSize IconView::sizeHint() const {
    const int side = int(std::ceil(size_));
    return QSize(side, side);
}

void IconView::drawSymbol(QPainter& painter, const QPointF& centre, const QString& name, double points,
                          const QColor& color, const QPalette& palette) {
    // An unknown name falls back to the placeholder at the same point size, but in the faint label
    // colour, not the caller's.
    if (const auto codePoint = SymbolGlyphs::glyph(name)) {
        drawGlyph(painter, centre, *codePoint, points, color);
    } else if (const auto placeholder = SymbolGlyphs::glyph(u"questionmark.square.dashed")) {
        drawGlyph(painter, centre, *placeholder, points, SystemColors::quaternaryLabel(palette));
    }
}

void IconView::drawEmoji(QPainter& painter, const QPointF& centre, const QString& text, double points) {
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPointSizeF(points * 0.75);
    // With font merging Qt takes keycap digits and some flags from a text
    // font, which breaks "1️⃣" or "🏳️‍🌈" into parts. A text the emoji font
    // can draw whole stays in it; any other text may still fall back.
    QFont whole = font;
    whole.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF wholeMetrics(whole);
    const auto codePoints = text.toUcs4();
    // Variation selectors choose among a character's glyphs in shaping and
    // have none of their own.
    const auto isSelector = [](char32_t c) { return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF); };
    // One character missing from the emoji font is enough to keep merging on for the whole text.
    const bool covered = std::all_of(codePoints.begin(), codePoints.end(), [&](char32_t c) {
        return isSelector(c) || wholeMetrics.inFontUcs4(c);
    });
    if (covered) font = whole;
    painter.setFont(font);
    // Colour glyphs ignore the pen, but no text at all is drawn without one.
    if (painter.pen().style() == Qt::NoPen) painter.setPen(Qt::black);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // The box is as wide as the text itself, so a sequence wider than the icon runs evenly over
    // both sides and is neither shrunk nor cut.
    const QRectF box(centre.x() - width / 2, centre.y() - metrics.height() / 2, width, metrics.height());
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

double IconView::textFontSize(double size) {
    // Size 20 gives 10.4 points; below a size of about 17.3 the floor of 9 applies.
    return std::max(9.0, 0.52 * size);
}

// The order of the tests is the order of precedence, and the first match returns. A file is read
// here, so a caller that paints often can keep the Rendering and pass it to the second draw.
IconView::Rendering IconView::resolve(const QString& icon, double size,
                                      const std::optional<QString>& appId, AppIconResolver& resolver) {
    using Kind = Rendering::Kind;
    std::optional<QString> candidate;
    // A bare "app:" is four characters long and names nothing, so it leaves the choice to appId.
    // An id in the string displaces appId even if it then fails to resolve.
    if (icon.startsWith(appPrefix) && icon.size() >= 5) {
        candidate = icon.mid(4);
    } else {
        candidate = appId;
    }
    if (candidate && !candidate->isEmpty()) {
        // An application without an icon is no end: the string is still tried as one of the forms
        // below.
        if (auto image = resolver.icon(*candidate)) return Rendering{Kind::applicationIcon, *image, {}, {}, size};
    }
    if (icon.startsWith(textPrefix)) return Rendering{Kind::text, {}, {}, icon.mid(5), size};
    if (icon.startsWith(filePrefix) && icon.size() >= 6) {
        const QString path = icon.mid(5);
        // A favicon at size 20 gets a frame of 17.6, any other file the full 20.
        const double scale = path.contains(faviconFolderMarker) ? faviconScale : 1.0;
        if (QImage image = readRegularImage(path); !image.isNull()) {
            return Rendering{Kind::image, {}, image, {}, scale * size};
        }
        return Rendering{Kind::photoPlaceholder, {}, {}, {}, 0};
    }
    if (icon.isEmpty()) return Rendering{Kind::emptyPlaceholder, {}, {}, {}, 0};
    // Takes an unresolved "app:" string and a bare "file:". It has to precede the symbol test, or
    // such a string could be looked up as a symbol name.
    if (icon.startsWith(appPrefix) || icon.startsWith(filePrefix)) return Rendering{Kind::photoPlaceholder, {}, {}, {}, 0};
    if (IconString::isSymbol(icon)) return Rendering{Kind::symbol, {}, {}, icon, 0};
    return Rendering{Kind::emoji, {}, {}, icon, 0};
}

void IconView::draw(QPainter& painter, const QPointF& centre, const QString& icon, double size,
                    const QColor& color, const std::optional<QString>& appId, const QPalette& palette,
                    AppIconResolver& resolver) {
    draw(painter, centre, resolve(icon, size, appId, resolver), size, color, palette);
}

void IconView::draw(QPainter& painter, const QPointF& centre, const Rendering& rendering, double size,
                    const QColor& color, const QPalette& palette) {
    using Kind = Rendering::Kind;
    // The helpers change font, pen and render hints, so the caller's painter state is put back at
    // the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (rendering.kind) {
    case Kind::applicationIcon:
        // QIcon paints into whole pixels; the aligned rectangle grows outwards, so the icon is not
        // trimmed by a fractional centre or size.
        rendering.applicationIcon.paint(&painter, squareAround(centre, size).toAlignedRect(), Qt::AlignCenter);
        break;
    case Kind::text:
        drawFramedText(painter, centre, rendering.text, size, color);
        break;
    case Kind::image: {
        const QRectF frame = squareAround(centre, rendering.frame);
        // A 200 × 100 image in a frame of 20 becomes 20 × 10. An image smaller than the frame is
        // enlarged to it.
        QSizeF fitted = QSizeF(rendering.image.size()).scaled(frame.size(), Qt::KeepAspectRatio);
        const QRectF target(centre.x() - fitted.width() / 2, centre.y() - fitted.height() / 2, fitted.width(),
                            fitted.height());
        painter.drawImage(target, rendering.image);
        break;
    }
    case Kind::emptyPlaceholder:
        drawPlaceholder(painter, centre, "questionmark.square.dashed", size, palette);
        break;
    case Kind::photoPlaceholder:
        drawPlaceholder(painter, centre, "photo", size, palette);
        break;
    case Kind::symbol:
        drawSymbol(painter, centre, rendering.text, symbolScale * size, color, palette);
        break;
    case Kind::emoji:
        drawEmoji(painter, centre, rendering.text, size);
        break;
    }
    painter.restore();
}

void IconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, QRectF(rect()).center(), icon_, size_, color_, appId_, palette(), AppIconResolver::shared());
}

}  // namespace quillet
