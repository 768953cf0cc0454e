/*
 * Measures a command's caption and paints it as a capsule. LabelLines works out the text sizes and
 * layout from the action, and both estimatedSize and paint build one, so the space reserved and
 * the space drawn agree as long as both use the same fonts and gaps. Text sizes are kept between
 * calls in one table per font; the note uses the shortcut's font and therefore its table.
 */
#include "views/pie/PieSubActionLabel.h"

#include <cmath>

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include "extensions/SystemColors.h"
#include "services/l10n/LocalizationStore.h"
#include "services/l10n/NoCommandsReasonTexts.h"
#include "views/design/DS.h"
#include "views/pie/PieMaterials.h"

namespace quillet {

namespace {

constexpr double gap = 8;
// Between the title's line and the note under it.
constexpr double reasonNoteGap = 2;
constexpr float labelShortcutOpacity = 0.55f;
// The note is what the user reads the label for: a little clearer than the
// shortcut.
constexpr float reasonNoteOpacity = 0.7f;
constexpr double labelHorizontalPadding = 11;
constexpr double labelVerticalPadding = 6;

// Shaping a label's text costs more than the rest of placing it, and the
// same commands are measured at every opening of their application's pie.
// Both fonts are fixed for the program's life, so a text's size is too.
QSizeF measure(const QString& text, const QFont& font, QHash<QString, QSizeF>& known) {
    if (const auto found = known.constFind(text); found != known.cend()) return *found;
    constexpr qsizetype mostKept = 1024;
    // The whole table is dropped when full, before the insert, so it never holds more than 1024
    // texts. A note in another language is simply a new key.
    if (known.size() >= mostKept) known.clear();
    const QFontMetricsF metrics(font);
    return known.insert(text, {metrics.horizontalAdvance(text), metrics.height()}).value();
}

// The key is the text alone, so each font needs its own table; a shared one would return sizes
// measured in the wrong font.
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

// Empty both for a command of another kind and for an unavailable one that carries no reason.
std::optional<QString> PieSubActionLabel::note(const PieSubAction& action) {
    const auto* unavailable = action.kind.as<PieSubAction::Kind::Unavailable>();
    if (!unavailable || !unavailable->reason) return std::nullopt;
    return LocalizationStore::shared().text(NoCommandsReasonTexts::note(*unavailable->reason));
}

namespace {

// The title's line, and the note's under it where there is one.
struct LabelLines {
    QSizeF title;
    std::optional<QSizeF> shortcut;
    QSizeF row;
    std::optional<QString> note;
    QSizeF noteSize;

    explicit LabelLines(const PieSubAction& action) : note(PieSubActionLabel::note(action)) {
        title = measureTitle(action.title);
        row = title;
        if (action.shortcut) {
            shortcut = measureShortcut(*action.shortcut);
            // A title of 80 by 16 and a shortcut of 30 by 15 make a row of 80 + 8 + 30 = 118 by
            // 16. paint must step by the same gap.
            row = {title.width() + gap + shortcut->width(), std::max(title.height(), shortcut->height())};
        }
        if (note) noteSize = measureShortcut(*note);
    }

    QSizeF content() const {
        if (!note) return row;
        return {std::max(row.width(), noteSize.width()), row.height() + reasonNoteGap + noteSize.height()};
    }
    // Rounds the content up before padding it: a row of 118 by 16 over a note of 140 by 15 gives
    // content of 140 by 33 and a capsule of 162 by 45.
    QSizeF padded() const {
        const QSizeF inside = content();
        return {std::ceil(inside.width()) + 2 * labelHorizontalPadding,
                std::ceil(inside.height()) + 2 * labelVerticalPadding};
    }
};

}  // namespace

QSizeF PieSubActionLabel::estimatedSize(const PieSubAction& action) { return LabelLines(action).padded(); }

void PieSubActionLabel::paint(QPainter& painter, QPointF topLeft, const QPalette& palette) const {
    const LabelLines lines(action);
    const QSizeF size = lines.padded();
    const QRectF box(topLeft, size);
    QPainterPath capsule;
    capsule.addRoundedRect(box, size.height() / 2, size.height() / 2);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(capsule, PieMaterials::ultraThin(palette));
    painter.fillPath(capsule, QColor::fromRgbF(0, 0, 0, 0.5f));

    // The lines are centred in the padded box; texts are drawn as plain text.
    const QSizeF content = lines.content();
    const double rowTop = box.center().y() - content.height() / 2;
    // Each text's rectangle is only as wide as its measured advance, so clipping is off to keep
    // overhanging glyphs whole. Title and shortcut share the row's height, which centres the lower
    // one against the taller.
    constexpr auto labelLineFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;
    // The row is centred by its own width, not the content's: 118 in a capsule of 162 starts 22
    // from the left edge.
    double x = box.center().x() - lines.row.width() / 2;
    const QColor titleColour = action.isDestructive ? DS::Pie::destructiveSubSectorIcon() : QColor(Qt::white);
    const bool unavailable = action.kind.is<PieSubAction::Kind::Unavailable>();
    painter.setFont(titleFont());
    painter.setPen(SystemColors::withOpacity(titleColour, unavailable ? 0.5 : 1.0));
    painter.drawText(QRectF(x, rowTop, lines.title.width(), lines.row.height()), labelLineFlags, action.title);
    if (action.shortcut) {
        x += lines.title.width() + gap;
        painter.setFont(shortcutFont());
        painter.setPen(QColor::fromRgbF(1, 1, 1, labelShortcutOpacity));
        painter.drawText(QRectF(x, rowTop, lines.shortcut->width(), lines.row.height()), labelLineFlags, *action.shortcut);
    }
    if (lines.note) {
        painter.setFont(shortcutFont());
        painter.setPen(QColor::fromRgbF(1, 1, 1, reasonNoteOpacity));
        painter.drawText(QRectF(box.center().x() - lines.noteSize.width() / 2, rowTop + lines.row.height() + reasonNoteGap,
                                lines.noteSize.width(), lines.noteSize.height()),
                         labelLineFlags, *lines.note);
    }

    // Drawn last, over both fills. The stroke is centred on the capsule's edge, so half its width,
    // 0.35, lies outside the size that estimatedSize reports.
    QPen outline(QColor::fromRgbF(1, 1, 1, 0.18f), 0.7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.strokePath(capsule, outline);
    painter.restore();
}

}  // namespace quillet
