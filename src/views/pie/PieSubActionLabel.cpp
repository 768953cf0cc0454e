#include "views/pie/PieSubActionLabel.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/pie/PieMaterials.h"

namespace quillet {

namespace {

constexpr double gap = 8;
constexpr double labelHorizontalPadding = 11;
constexpr double labelVerticalPadding = 6;

QSizeF measure(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

}  // namespace

const QFont& PieSubActionLabel::titleFont() {
    static const QFont font = DS::systemFont(12.5, QFont::DemiBold);
    return font;
}

const QFont& PieSubActionLabel::shortcutFont() {
    static const QFont font = DS::systemFont(12, QFont::Medium);
    return font;
}

QSizeF PieSubActionLabel::estimatedSize(const PieSubAction& action) {
    const QSizeF title = measure(action.title, titleFont());
    double w = title.width(), h = title.height();
    if (action.shortcut) {
        const QSizeF shortcut = measure(*action.shortcut, shortcutFont());
        w += shortcut.width() + gap;
        h = std::max(h, shortcut.height());
    }
    return {std::ceil(w) + 2 * labelHorizontalPadding, std::ceil(h) + 2 * labelVerticalPadding};
}

void PieSubActionLabel::paint(QPainter& painter, QPointF topLeft, const QPalette& palette) const {
    const QSizeF size = estimatedSize(action);
    const QRectF box(topLeft, size);
    QPainterPath capsule;
    capsule.addRoundedRect(box, size.height() / 2, size.height() / 2);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(capsule, PieMaterials::ultraThin(palette));
    painter.fillPath(capsule, QColor::fromRgbF(0, 0, 0, 0.5f));

    // The row is centred in the padded box; texts are drawn as plain text.
    const QSizeF title = measure(action.title, titleFont());
    const QSizeF shortcut = action.shortcut ? measure(*action.shortcut, shortcutFont()) : QSizeF();
    const double rowWidth = title.width() + (action.shortcut ? gap + shortcut.width() : 0);
    double x = box.center().x() - rowWidth / 2;
    const QColor titleColour = action.isDestructive ? DS::Pie::destructiveSubSectorIcon() : QColor(Qt::white);
    const bool unavailable = action.kind.is<PieSubAction::Kind::Unavailable>();
    painter.setFont(titleFont());
    painter.setPen(SystemColors::withOpacity(titleColour, unavailable ? 0.5 : 1.0));
    painter.drawText(QRectF(x, box.top(), title.width(), size.height()), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     action.title);
    if (action.shortcut) {
        x += title.width() + gap;
        painter.setFont(shortcutFont());
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.55f));
        painter.drawText(QRectF(x, box.top(), shortcut.width(), size.height()), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         *action.shortcut);
    }

    QPen outline(QColor::fromRgbF(1, 1, 1, 0.18f), 0.7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.strokePath(capsule, outline);
    painter.restore();
}

}  // namespace quillet
