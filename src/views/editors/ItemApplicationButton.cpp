/*
 * Draws and measures a field-like button that shows an application's icon and name, or a prompt
 * when none is set, with a chevron at the trailing edge. setApplication() replaces the content and
 * asks for a new layout and a repaint. The helpers for the text's left edge and width serve both
 * heightForWidth() and paintEvent(), so the text is painted in the same width it was measured for.
 * An empty bundleIdentifier_ means that no application is set, whatever name_ holds.
 */
#include "views/editors/ItemApplicationButton.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "services/icons/AppIconResolver.h"
#include "views/design/DS.h"
#include "views/design/FieldChrome.h"
#include "views/design/HoverAnimation.h"
#include "views/design/Mirroring.h"
#include "views/design/SymbolGlyphs.h"
#include "views/editors/MenuApplicationIcon.h"

namespace quillet {

namespace {

// A symbol centred in `box` in the colour given.
void drawSymbol(QPainter& painter, const QRectF& box, const char16_t* name, const QFont& textFont, const QColor& colour) {
    const auto glyph = SymbolGlyphs::glyph(name);
    // A name without a glyph draws nothing; the caller's layout does not change.
    if (!glyph) return;
    painter.setFont(SymbolGlyphs::fontFor(textFont));
    painter.setPen(colour);
    // Converted from UTF-32 because a code point above U+FFFF does not fit in a single QChar.
    const char32_t codePoint = *glyph;
    painter.drawText(box, Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
}

}  // namespace

ItemApplicationButton::ItemApplicationButton(QString prompt, QWidget* parent)
    : QAbstractButton(parent), prompt_(std::move(prompt)), hover_(new HoverAnimation(this, DS::Motion::fieldHoverSeconds)) {
    // Makes Qt repaint the button when the pointer enters or leaves it.
    setAttribute(Qt::WA_Hover);
    setFont(DS::Typography::body());
    // A layout gives a wrapped name the height of its lines; held at one
    // field's height it would cut the rest off.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    pointingHandCursor(this);
    setAccessibleName(shownText());
}

void ItemApplicationButton::setApplication(const QString& bundleIdentifier, const QString& name) {
    // Setting the same application again costs no new layout or repaint.
    if (bundleIdentifier == bundleIdentifier_ && name == name_) return;
    bundleIdentifier_ = bundleIdentifier;
    name_ = name;
    setAccessibleName(shownText());
    // The text decides both the size hint and the number of wrapped lines, so the layout has to
    // ask again; update() alone would paint the new text in the old height.
    updateGeometry();
    update();
}

// Falls back from the name to the identifier, so an application without a known name is still
// shown as something other than the prompt.
QString ItemApplicationButton::shownText() const {
    if (bundleIdentifier_.isEmpty()) return prompt_;
    return name_.isEmpty() ? bundleIdentifier_ : name_;
}

// Asks the resolver whether an icon is found. The layout does not depend on the answer: textLeft()
// keeps room for the icon as soon as an identifier is set.
bool ItemApplicationButton::showsApplicationIcon() const {
    return !bundleIdentifier_.isEmpty() && AppIconResolver::shared().icon(bundleIdentifier_).has_value();
}

// The width for the text on a single line, plus three control heights for all that stands beside
// it.
QSize ItemApplicationButton::sizeHint() const {
    return {int(QFontMetricsF(font()).horizontalAdvance(shownText())) + 3 * DS::Metrics::controlHeight,
            DS::Metrics::controlHeight};
}

QSize ItemApplicationButton::minimumSizeHint() const {
    return {DS::Metrics::controlHeight, DS::Metrics::controlHeight};
}

int ItemApplicationButton::heightForWidth(int width) const {
    // One line sits in a field of the usual height; each further line adds
    // its own height below it.
    const QFontMetricsF metrics(font());
    const double lines =
        metrics.boundingRect(QRectF(0, 0, textWidth(width), 1e6), Qt::TextWordWrap, shownText()).height();
    // The control height already holds one line, so one line's height is taken off. With a control
    // height of 28, a font height of 16 and wrapped text 32 high, the result is 28 + 32 - 16 = 44.
    // Rounded up so that a fraction of a line is not lost.
    return std::max(DS::Metrics::controlHeight, int(std::ceil(DS::Metrics::controlHeight + lines - metrics.height())));
}

double ItemApplicationButton::chevronWidth() const {
    // The symbol font's height serves as the width too, which gives the chevron a column that
    // grows with the font.
    return QFontMetricsF(SymbolGlyphs::fontFor(DS::Typography::caption())).height();
}

double ItemApplicationButton::textLeft() const {
    const double inset = DS::Metrics::fieldInset;
    return bundleIdentifier_.isEmpty() ? inset : inset + DS::Metrics::listIconSide + DS::Metrics::spacingS;
}

// Worked out from the trailing edge inwards. With a width of 200, an inset of 10, a chevron of 12,
// a gap of 6 and text starting at 10, the chevron starts at 178 and 162 remain. A very narrow
// button gives 0, not a negative width.
double ItemApplicationButton::textWidth(double width) const {
    const double chevronLeft = width - DS::Metrics::fieldInset - chevronWidth();
    return std::max(0.0, chevronLeft - DS::Metrics::spacingS - textLeft());
}

void ItemApplicationButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Read once, so the frame, the chevron and the text are painted at the same step of the hover
    // fade.
    const double hover = hover_->amount();
    const QRectF bounds(rect());
    dsFieldChrome(painter, bounds, palette(), hover, false);

    const QColor secondary = SystemColors::secondaryLabel(palette());
    const QFont chevronFont = DS::Typography::caption();
    // Laid out from the leading edge and mirrored in a right-to-left layout,
    // where the chevron points the other way too.
    const auto visual = [this](const QRectF& area) { return visualRect(*this, area); };
    const QRectF chevron(bounds.right() - DS::Metrics::fieldInset - chevronWidth(), 0, chevronWidth(), bounds.height());
    drawSymbol(painter, visual(chevron), isRightToLeft() ? u"chevron.left" : u"chevron.right", chevronFont, SystemColors::withOpacity(secondary, std::lerp(0.6, 0.85, hover)));

    QColor textColour;
    // The prompt is drawn in the secondary colour and a chosen application in the primary one;
    // both grow more opaque with the hover amount. At an amount of 0.5 the prompt's opacity is
    // 0.85, halfway between 0.75 and 0.95.
    if (bundleIdentifier_.isEmpty()) {
        textColour = SystemColors::withOpacity(secondary, std::lerp(0.75, 0.95, hover));
    } else {
        const double side = DS::Metrics::listIconSide;
        const QRectF iconBox(DS::Metrics::fieldInset, (bounds.height() - side) / 2, side, side);
        MenuApplicationIcon::draw(painter, visual(iconBox), bundleIdentifier_, QStringLiteral("app.fill"),
                                  DS::Typography::control(), SystemColors::withOpacity(secondary, 0.8));
        textColour = SystemColors::withOpacity(SystemColors::primaryLabel(palette()), std::lerp(0.9, 0.95, hover));
    }
    // The whole name, on as many lines as it needs: cut short, "Web browser
    // — none installed" would no longer say that nothing is installed.
    const QRectF textBox(textLeft(), 0, textWidth(bounds.width()), bounds.height());
    painter.setFont(font());
    painter.setPen(textColour);
    painter.drawText(visual(textBox), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, shownText());
}

}  // namespace quillet
