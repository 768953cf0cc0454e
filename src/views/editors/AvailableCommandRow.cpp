/*
 * Draws one command as a button without child widgets: icon, title, optional caption and shortcut,
 * and a symbol for whether it was added. setCommand() and setAddText() store the content and keep
 * the accessible texts in step, and paintEvent() lays everything out anew from what they stored.
 * heightFor() needs no row, so a list can reserve room before making one; it adds up the same
 * fonts and spacings the painting uses, and the two must change together.
 */
#include "views/editors/AvailableCommandRow.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "services/icons/AppIconResolver.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/IconView.h"
#include "views/design/Mirroring.h"

namespace quillet {

namespace {

namespace Look = DS::CommandSetEditor;
using DS::Metrics::spacingS;

const QString addedSymbol = QStringLiteral("checkmark.circle.fill");
const QString addSymbol = QStringLiteral("plus.circle");

// A row that is already in the set is disabled but keeps its colours: its
// check mark, not a faded look, says why it cannot be added again.
QPalette active(QPalette palette) {
    palette.setCurrentColorGroup(QPalette::Active);
    return palette;
}

// Left unrounded, so that heightFor() rounds the sum up once and not each part.
double lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

}  // namespace

AvailableCommandRow::AvailableCommandRow(const AvailableCommand& command, const QString& addText,
                                         const QString& addNameFormat, QWidget* parent)
    : QAbstractButton(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Tab reaches the row, but a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    pointingHandCursor(this);
    // The format has to be in place before setCommand(), which builds the accessible name from it.
    // The name made here still has an empty title and is replaced by the next call.
    setAddText(addText, addNameFormat);
    setCommand(command);
}

void AvailableCommandRow::setAddText(const QString& addText, const QString& addNameFormat) {
    setToolTip(addText);
    addNameFormat_ = addNameFormat;
    setAccessibleName(LocalizationStore::format(addNameFormat_, command_.title));
}

void AvailableCommandRow::setCommand(const AvailableCommand& command) {
    // Compared before command_ is overwritten. The height depends on whether there is a caption,
    // not on its words, so a changed caption alone needs no new layout.
    const bool resized = command.caption.has_value() != command_.caption.has_value();
    command_ = command;
    shortcutText_ = command.shortcut ? command.shortcut->displayString() : QString();
    // A disabled button sends no clicks, which keeps an added command from being added again.
    setEnabled(!command.isAdded);
    setAccessibleName(LocalizationStore::format(addNameFormat_, command.title));
    // A caption "File" with a shortcut shown as "X" reads "File, X"; one alone has no comma, and
    // neither leaves the description empty.
    QStringList description;
    if (command.caption) description.append(*command.caption);
    if (command.shortcut) description.append(shortcutText_);
    setAccessibleDescription(description.join(QStringLiteral(", ")));
    if (resized) updateGeometry();
    update();
}

QColor AvailableCommandRow::iconColour() const { return SystemColors::secondaryLabel(active(palette())); }

QColor AvailableCommandRow::statusColour() const {
    return command_.isAdded ? SystemColors::accent(active(palette())) : iconColour();
}

// The taller of icon and texts decides. With a frame of 20, a title of 17, a spacing of 2, a
// caption of 13 and a padding of 4, a row is 28 high without a caption and 40 with one.
int AvailableCommandRow::heightFor(bool withCaption) {
    double texts = lineHeight(DS::Typography::body());
    if (withCaption) texts += Look::rowTextSpacing + lineHeight(DS::Typography::caption());
    return int(std::ceil(std::max<double>(Look::rowIconFrame, texts) + 2 * Look::rowVerticalPadding));
}

QSize AvailableCommandRow::sizeHint() const {
    // Two outer margins, the two symbols' frames, and four gaps: one after the icon and three
    // before the status symbol, as paintEvent() sets them. The shortcut is not counted; beside
    // one, the title is cut if room runs short.
    const double width = 2 * spacingS + 2 * Look::rowIconFrame + 4 * spacingS +
                         QFontMetricsF(DS::Typography::body()).horizontalAdvance(command_.title);
    return {int(std::ceil(width)), heightFor(command_.caption.has_value())};
}

// A minimum width of 0 lets the row shrink with its list; the title and caption are elided to fit.
QSize AvailableCommandRow::minimumSizeHint() const { return {0, sizeHint().height()}; }

void AvailableCommandRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette colours = active(palette());
    // Worked out from the leading edge, then mirrored for right-to-left.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const auto visual = [this](const QRectF& logical) { return visualRect(*this, logical); };
    const Qt::Alignment leading = mirrored ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment trailing = mirrored ? Qt::AlignLeft : Qt::AlignRight;
    const double padding = Look::rowVerticalPadding;
    const QRectF area = QRectF(rect()).adjusted(spacingS, padding, -spacingS, -padding);
    const double frame = Look::rowIconFrame;
    auto& icons = AppIconResolver::shared();

    const QRectF iconBox(area.left(), area.center().y() - frame / 2, frame, frame);
    IconView::draw(painter, visual(iconBox).center(), command_.icon, Look::rowIconPoints, iconColour(), std::nullopt,
                   colours, icons);
    const QRectF statusBox(area.right() - frame, iconBox.top(), frame, frame);
    IconView::draw(painter, visual(statusBox).center(), command_.isAdded ? addedSymbol : addSymbol,
                   Look::rowIconPoints, statusColour(), std::nullopt, colours, icons);

    // Between the texts and what follows them: the gap, the least space, the gap.
    double textsEnd = statusBox.left() - 3 * spacingS;
    if (command_.shortcut) {
        const QFont& font = DS::Typography::menuShortcut();
        const double width = QFontMetricsF(font).horizontalAdvance(shortcutText_);
        // The shortcut takes its full width and is never cut; the texts yield to it. With the
        // status symbol at 300, a gap of 8 and a shortcut of 40, its box runs from 252 to 292 and
        // the texts end at 228, not at 276 as they would without it.
        const QRectF box(statusBox.left() - spacingS - width, area.top(), width, area.height());
        painter.setFont(font);
        painter.setPen(SystemColors::secondaryLabel(colours));
        painter.drawText(visual(box), trailing | Qt::AlignVCenter | Qt::TextSingleLine, shortcutText_);
        textsEnd = box.left() - 3 * spacingS;
    }

    const double textsStart = iconBox.right() + spacingS;
    // In a very narrow row the end falls before the start; the clamp keeps the width from going
    // negative.
    const double textsWidth = std::max(0.0, textsEnd - textsStart);
    const QFont& titleFont = DS::Typography::body();
    const QFont& captionFont = DS::Typography::caption();
    double textsHeight = lineHeight(titleFont);
    if (command_.caption) textsHeight += Look::rowTextSpacing + lineHeight(captionFont);
    // Title and caption are centred as one block, so a title without a caption sits in the middle
    // of the row.
    QRectF line(textsStart, area.center().y() - textsHeight / 2, textsWidth, lineHeight(titleFont));
    painter.setFont(titleFont);
    painter.setPen(SystemColors::primaryLabel(colours));
    painter.drawText(visual(line), leading | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(titleFont).elidedText(command_.title, Qt::ElideRight, textsWidth));
    if (!command_.caption) return;
    // QRectF's bottom() is exactly top plus height, without the one-pixel offset of QRect, so the
    // caption starts just the spacing below the title.
    line = QRectF(textsStart, line.bottom() + Look::rowTextSpacing, textsWidth, lineHeight(captionFont));
    painter.setFont(captionFont);
    painter.setPen(SystemColors::secondaryLabel(colours));
    painter.drawText(visual(line), leading | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(captionFont).elidedText(*command_.caption, Qt::ElideRight, textsWidth));
}

}  // namespace quillet
