#include "views/pie/PieSubActionLabel.h"

#include <cmath>

#include <QFontMetricsF>
#include <QHash>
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

// Shaping a label's text costs more than the rest of placing it, and the
// same commands are measured at every opening of their application's pie.
// Both fonts are fixed for the program's life, so a text's size is too.
QSizeF measure(const QString& text, const QFont& font, QHash<QString, QSizeF>& known) {
    if (const auto found = known.constFind(text); found != known.cend()) return *found;
    constexpr qsizetype mostKept = 1024;
    if (known.size() >= mostKept) known.clear();
    const QFontMetricsF metrics(font);
    return known.insert(text, {metrics.horizontalAdvance(text), metrics.height()}).value();
}

QSizeF measureTitle(const QString& text) {
    static QHash<QString, QSizeF> known;
    return measure(text, PieSubActionLabel::titleFont(), known);
}

QSizeF measureShortcut(const QString& text) {
    static QHash<QString, QSizeF> known;
    return measure(text, PieSubActionLabel::shortcutFont(), known);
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
    const QSizeF title = measureTitle(action.title);
    double w = title.width(), h = title.height();
    if (action.shortcut) {
        const QSizeF shortcut = measureShortcut(*action.shortcut);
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
    const QSizeF title = measureTitle(action.title);
    const QSizeF shortcut = action.shortcut ? measureShortcut(*action.shortcut) : QSizeF();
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
