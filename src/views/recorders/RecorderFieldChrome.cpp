/*
 * Sizes and paints the frame that the recording fields share. A subclass supplies leading() and
 * fills row(); the layout of the text is worked out from these on each call and never stored.
 * textArea() gives the room left before the first visible control, shownLines() picks the form and
 * the breaks for that room, and both fitHeight() and paintEvent() use those lines, so height and
 * drawing agree. Resizing refits the height by itself, but a change of text or controls needs a
 * call to fitHeight().
 */
#include "views/recorders/RecorderFieldChrome.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "extensions/WithoutAnimation.h"
#include "views/design/DS.h"
#include "views/design/FieldChrome.h"
#include "views/design/HoverAnimation.h"
#include "views/design/Mirroring.h"
#include "views/design/SymbolGlyphs.h"
#include "views/design/TextLines.h"

namespace quillet {
namespace {

constexpr int recorderFieldHeight = DS::Metrics::controlHeight;
constexpr int recorderSideInset = DS::Metrics::fieldInset;
constexpr int spacing = DS::Metrics::spacingS;
constexpr double recordingSeconds = 0.15;
constexpr double hoverSeconds = 0.1;

QColor colourOf(RecorderFieldChrome::Tone tone, const QPalette& palette) {
    switch (tone) {
    case RecorderFieldChrome::Tone::primary: return SystemColors::primaryLabel(palette);
    case RecorderFieldChrome::Tone::secondary: return SystemColors::secondaryLabel(palette);
    case RecorderFieldChrome::Tone::accent: return DS::Colors::blueAccent(palette);
    }
    return SystemColors::primaryLabel(palette);
}

QFont symbolFont() { return SymbolGlyphs::fontFor(DS::Typography::label()); }

// Rounded up to whole pixels. The row's leading gap, textArea() and widthShowing() all use this
// side, so they must keep sharing it or text and controls drift apart.
int symbolSide() { return int(std::ceil(QFontMetricsF(symbolFont()).height())); }

}  // namespace

RecorderFieldChrome::RecorderFieldChrome(bool usePointingHandCursor, QWidget* parent)
    : QAbstractButton(parent), hover_(new HoverAnimation(this, hoverSeconds)) {
    setAttribute(Qt::WA_Hover);
    setFixedHeight(recorderFieldHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (usePointingHandCursor) pointingHandCursor(this);

    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(recorderSideInset, 0, recorderSideInset, 0);
    row_->setSpacing(spacing);
    // The symbol is painted rather than being a widget, so the row has to keep its place free.
    row_->addSpacing(symbolSide());

    recordingAnimation_.setDuration(int(recordingSeconds * 1000));
    recordingAnimation_.setEasingCurve(DS::Motion::easeInOut());
    connect(&recordingAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        recordingAmount_ = value.toDouble();
        update();
    });
}

bool RecorderFieldChrome::isHovered() const { return hover_->isHovered(); }

// minimumHeight() is the height fitHeight() last fixed, so a field grown to several lines also
// asks its layout for that height.
QSize RecorderFieldChrome::sizeHint() const { return {200, std::max(recorderFieldHeight, minimumHeight())}; }

// A minimum width of 0 lets a layout squeeze the field below the width of its text; shownLines()
// then shortens or breaks it.
QSize RecorderFieldChrome::minimumSizeHint() const { return {0, std::max(recorderFieldHeight, minimumHeight())}; }

QRectF RecorderFieldChrome::textArea() const {
    const double start = recorderSideInset + symbolSide() + spacing;
    // The text runs up to the first control the field shows.
    double end = width() - recorderSideInset;
    for (int i = 0; i < row_->count(); ++i) {
        // Stretches and spacings have no widget and are passed over.
        const QWidget* control = row_->itemAt(i)->widget();
        if (control && control->isVisible()) {
            const QRect at = control->geometry();
            // Measured from the leading edge in both directions. In a right-to-left field 300
            // wide, a control at x 10 and 20 wide has its leading edge at 300 - 30 = 270, so with
            // a spacing of 8 the text ends at 262.
            const int leadingEdge = isRightToLeft() ? width() - (at.x() + at.width()) : at.x();
            end = std::min<double>(end, leadingEdge - spacing);
            break;
        }
    }
    // A field too narrow for symbol and insets gives an area of width 0, not a negative one.
    return {start, 0, std::max(0.0, end - start), double(height())};
}

QStringList RecorderFieldChrome::shownLines() const {
    const Leading content = leading();
    const QFontMetricsF metrics(DS::Typography::hotkeyCaption());
    const double room = textArea().width();
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; };
    if (fits(content.text) || content.compactText.isEmpty())
        return fittedLines(content.text, DS::Typography::hotkeyCaption(), room);
    if (fits(content.compactText)) return {content.compactText};
    // Broken only between keys, so no key name is ever split or cut.
    QStringList lines{QString()};
    const QStringList keys = content.compactText.split(u'+');
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // The "+" stays with the key before it. "Ctrl+Shift+F12" becomes "Ctrl+", "Shift+" and
        // "F12"; with room for the first two only, the lines are "Ctrl+Shift+" and "F12".
        const QString key = i + 1 < keys.size() ? keys[i] + u'+' : keys[i];
        // A key goes on an empty line even when it is too wide; otherwise a wide first key would
        // leave a blank line above it.
        if (!lines.last().isEmpty() && !fits(lines.last() + key)) lines << QString();
        lines.last() += key;
    }
    // A line of several keys has already passed fits(), so this shortens only a single key that is
    // wider than the room.
    for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, room);
    return lines;
}

void RecorderFieldChrome::fitHeight() {
    const int height = fieldHeight(shownLines(), DS::Typography::hotkeyCaption());
    // setFixedHeight() can cause another resizeEvent() and so another call of this method. The
    // lines depend on the width, not the height, so that second call finds nothing to change and
    // the cycle ends. The minimum is compared too because the size hints read it.
    if (height != this->height() || minimumHeight() != height) setFixedHeight(height);
}

void RecorderFieldChrome::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    fitHeight();
}

// Adds up the same parts that textArea() takes away, so change the two together. With a spacing of
// 8, controls 16 and 20 wide add 8 + 16 + 8 + 20 = 52. The sum is rounded up so that the text is
// not a fraction of a pixel short of room.
int RecorderFieldChrome::widthShowing(const QString& text, std::initializer_list<const QWidget*> controls) const {
    double width = 2 * recorderSideInset + symbolSide() + spacing +
                   QFontMetricsF(DS::Typography::hotkeyCaption()).horizontalAdvance(text);
    for (const QWidget* control : controls) width += spacing + control->sizeHint().width();
    return int(std::ceil(width));
}

void RecorderFieldChrome::setRecording(bool recording) {
    if (recording == recording_) return;
    recording_ = recording;
    recordingAnimation_.stop();
    const double target = recording ? 1.0 : 0.0;
    if (animationsDisabled()) {
        recordingAmount_ = target;
        update();
        return;
    }
    // Starts from the amount reached so far: a recording that ends while the look is at 0.4 eases
    // from 0.4 to 0 without a jump.
    recordingAnimation_.setStartValue(recordingAmount_);
    recordingAnimation_.setEndValue(target);
    recordingAnimation_.start();
}

void RecorderFieldChrome::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const double hover = hover_->amount();
    // The focused fill is the hovered one, so easing the fill towards hover
    // and cross-fading the two outlines moves smoothly into recording.
    dsFieldChromeBackground(painter, bounds, palette(), std::max(hover, recordingAmount_), false);

    const Leading content = leading();
    // Worked out from the leading edge, then mirrored in a right-to-left
    // layout, where the controls sit at the left and the symbol at the right.
    const auto visual = [this](const QRectF& area) { return visualRect(*this, area); };
    const QRectF symbolArea(recorderSideInset, 0, symbolSide(), height());
    // An unknown symbol draws nothing, while its place stays reserved and the text does not move.
    if (const auto glyph = SymbolGlyphs::glyph(QStringView(content.symbol))) {
        painter.setFont(symbolFont());
        painter.setPen(colourOf(content.symbolTone, palette()));
        painter.drawText(visual(symbolArea), Qt::AlignCenter, QString::fromUcs4(&*glyph, 1));
    }
    if (!content.text.isEmpty()) {
        painter.setFont(DS::Typography::hotkeyCaption());
        painter.setPen(colourOf(content.textTone, palette()));
        // Aligned to the leading edge: the painter mirrors the alignment.
        painter.drawText(visual(textArea()), Qt::AlignLeft | Qt::AlignVCenter, shownLines().join(u'\n'));
    }

    // At an amount of 0.25 the idle outline is drawn at opacity 0.75 and the recording one at
    // 0.25; at 0 or 1 only one is drawn. The opacity stays set on the painter, so anything to be
    // drawn at full strength belongs above this.
    if (recordingAmount_ < 1.0) {
        painter.setOpacity(1.0 - recordingAmount_);
        dsFieldChromeBorder(painter, bounds, palette(), hover, false);
    }
    if (recordingAmount_ > 0.0) {
        painter.setOpacity(recordingAmount_);
        dsFieldChromeBorder(painter, bounds, palette(), hover, true);
    }
}

}  // namespace quillet
