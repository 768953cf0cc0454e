/*
 * Shows a fixed-size icon, either bare, on a field's chrome or on a filled rounded tile. Three
 * factory functions choose the backdrop, the side and the icon size, and all go through one
 * constructor. The setters replace what is shown and ask for a repaint, and painting puts the
 * symbol over its backdrop unless an application icon takes the place of both.
 */
#include "views/design/GlyphLabel.h"

#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include "services/icons/AppIconResolver.h"
#include "views/design/DS.h"
#include "views/design/FieldChrome.h"
#include "views/design/IconView.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {
namespace {

QSize square(int side) { return {side, side}; }

// Left out of what a screen reader walks, as a hidden view is.
class GlyphLabelAccessible final : public QAccessibleWidget {
public:
    explicit GlyphLabelAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* glyphLabelAccessibleFactory(const QString& className, QObject* object) {
    // Qt offers the factory the class names of other widgets too; null leaves those to the other
    // factories and to Qt's defaults.
    if (className != QLatin1String(GlyphLabel::staticMetaObject.className())) return nullptr;
    return new GlyphLabelAccessible(static_cast<QWidget*>(object));
}

}  // namespace

// The square is a quarter larger than the point size, rounded up: 13 points give 16.25 and so a
// side of 17.
GlyphLabel* GlyphLabel::symbol(const QString& name, double points, ColourRole colour, QWidget* parent) {
    return new GlyphLabel(name, IconView::sizeShowingSymbolAt(points), std::move(colour), Backdrop::none,
                          square(int(std::ceil(points * 1.25))), parent);
}

GlyphLabel* GlyphLabel::field(const QString& icon, double size, ColourRole colour, QWidget* parent) {
    return new GlyphLabel(icon, size, std::move(colour), Backdrop::field, square(DS::Metrics::controlHeight), parent);
}

GlyphLabel* GlyphLabel::tile(const QString& symbol, ColourRole fill, ColourRole glyph, QWidget* parent) {
    auto* label = new GlyphLabel(
        symbol, IconView::sizeShowingSymbolAt(SymbolGlyphs::pointsBeside(DS::Metrics::sidebarIconTileSymbolPoints)),
        std::move(glyph), Backdrop::tile, square(DS::Metrics::sidebarIconTileSide), parent);
    // The fill is set after construction because the constructor takes only the symbol's colour.
    // It matters for this backdrop alone, as painting asks for it nowhere else.
    label->fill_ = std::move(fill);
    return label;
}

GlyphLabel::GlyphLabel(QString icon, double size, ColourRole colour, Backdrop backdrop, QSize side, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), size_(size), colour_(std::move(colour)), backdrop_(backdrop),
      side_(side) {
    // A function-local static registers the factory with the first label and not again for later
    // ones. The comma expression is there only to give the static a value.
    static const bool accessibleInstalled = (QAccessible::installFactory(&glyphLabelAccessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(side_);
}

void GlyphLabel::setIcon(const QString& icon) {
    if (icon == icon_) return;
    icon_ = icon;
    update();
}

void GlyphLabel::setColour(ColourRole colour) {
    // Unlike the icon setter, this repaints on every call without comparing the old and new
    // values.
    colour_ = std::move(colour);
    update();
}

void GlyphLabel::setFill(ColourRole fill) {
    fill_ = std::move(fill);
    update();
}

void GlyphLabel::setApplicationIcon(const std::optional<QIcon>& icon) {
    // Two empty values count as the same, and so do two icons with equal cache keys. The order of
    // the tests matters: the keys are read only once both optionals are known to hold an icon.
    // Icons built separately from the same picture have different keys, which costs no more than a
    // repaint.
    const bool same = icon.has_value() == applicationIcon_.has_value() &&
                      (!icon || icon->cacheKey() == applicationIcon_->cacheKey());
    if (same) return;
    applicationIcon_ = icon;
    update();
}

void GlyphLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    if (applicationIcon_) {
        // Drawn at the screen's pixel density, so the icon stays sharp.
        const QPixmap pixmap = applicationIcon_->pixmap(size(), devicePixelRatioF());
        // An icon that yields no pixmap falls through to the backdrop and symbol, so the label
        // does not stay blank.
        if (!pixmap.isNull()) {
            QSizeF shown = pixmap.deviceIndependentSize();
            // Fits the pixmap into the label, enlarging a small one as well. In a label of 28 by
            // 28, a pixmap of 32 by 16 becomes 28 by 14 and is centred with 7 free above and
            // below.
            shown.scale(bounds.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), shown);
            target.moveCenter(bounds.center());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
            return;
        }
    }
    switch (backdrop_) {
    case Backdrop::none: break;
    case Backdrop::field: dsFieldChrome(painter, bounds, palette(), 0, false); break;
    case Backdrop::tile: {
        QPainterPath tile;
        tile.addRoundedRect(bounds, DS::Metrics::smallCornerRadius, DS::Metrics::smallCornerRadius);
        painter.fillPath(tile, fillColour());
        break;
    }
    }
    IconView::draw(painter, bounds.center(), icon_, size_, colour(), std::nullopt, palette(), AppIconResolver::shared());
}

}  // namespace quillet
