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

namespace quillet {
namespace {

constexpr int fieldHeight = DS::Metrics::controlHeight;
constexpr int sideInset = DS::Metrics::fieldInset;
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

int symbolSide() { return int(std::ceil(QFontMetricsF(symbolFont()).height())); }

}  // namespace

RecorderFieldChrome::RecorderFieldChrome(bool usePointingHandCursor, QWidget* parent)
    : QAbstractButton(parent), hover_(new HoverAnimation(this, hoverSeconds)) {
    setAttribute(Qt::WA_Hover);
    setFixedHeight(fieldHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (usePointingHandCursor) pointingHandCursor(this);

    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(sideInset, 0, sideInset, 0);
    row_->setSpacing(spacing);
    row_->addSpacing(symbolSide());

    recordingAnimation_.setDuration(int(recordingSeconds * 1000));
    recordingAnimation_.setEasingCurve(DS::Motion::easeInOut());
    connect(&recordingAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        recordingAmount_ = value.toDouble();
        update();
    });
}

bool RecorderFieldChrome::isHovered() const { return hover_->isHovered(); }

QSize RecorderFieldChrome::sizeHint() const { return {200, fieldHeight}; }

QSize RecorderFieldChrome::minimumSizeHint() const { return {0, fieldHeight}; }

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
    const double side = symbolSide();
    // Worked out from the leading edge, then mirrored in a right-to-left
    // layout, where the controls sit at the left and the symbol at the right.
    const bool mirrored = isRightToLeft();
    const auto visual = [this](const QRectF& area) { return visualRect(*this, area); };
    const QRectF symbolArea(sideInset, 0, side, height());
    if (const auto glyph = SymbolGlyphs::glyph(QStringView(content.symbol))) {
        painter.setFont(symbolFont());
        painter.setPen(colourOf(content.symbolTone, palette()));
        painter.drawText(visual(symbolArea), Qt::AlignCenter, QString::fromUcs4(&*glyph, 1));
    }
    if (!content.text.isEmpty()) {
        // The text runs up to the first control the field shows.
        double end = width() - sideInset;
        for (int i = 0; i < row_->count(); ++i) {
            const QWidget* control = row_->itemAt(i)->widget();
            if (control && control->isVisible()) {
                const QRect at = control->geometry();
                const int leadingEdge = mirrored ? width() - (at.x() + at.width()) : at.x();
                end = std::min<double>(end, leadingEdge - spacing);
                break;
            }
        }
        const QRectF textArea(symbolArea.right() + spacing, 0, std::max(0.0, end - symbolArea.right() - spacing),
                              height());
        const QFont& font = DS::Typography::hotkeyCaption();
        painter.setFont(font);
        painter.setPen(colourOf(content.textTone, palette()));
        // Aligned to the leading edge: the painter mirrors the alignment.
        painter.drawText(visual(textArea), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QFontMetricsF(font).elidedText(content.text, Qt::ElideRight, textArea.width()));
    }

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
