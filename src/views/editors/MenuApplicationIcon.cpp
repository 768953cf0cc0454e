/*
 * Paints an application's icon, or a symbol glyph when the resolver has no icon for the
 * identifier. The widget holds just the two strings and hands them to the static draw, which other
 * painting code can use without a widget. The shared resolver is asked again at each paint, so no
 * icon is kept here.
 */
#include "views/editors/MenuApplicationIcon.h"

#include <QPainter>

#include "extensions/SystemColors.h"
#include "services/icons/AppIconResolver.h"
#include "views/design/DS.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {

MenuApplicationIcon::MenuApplicationIcon(QString bundleIdentifier, QString fallbackSymbol, QWidget* parent)
    : QWidget(parent), bundleIdentifier_(std::move(bundleIdentifier)), fallbackSymbol_(std::move(fallbackSymbol)) {
    setFixedSize(DS::Metrics::listIconSide, DS::Metrics::listIconSide);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MenuApplicationIcon::setBundleIdentifier(const QString& bundleIdentifier) {
    if (bundleIdentifier_ == bundleIdentifier) return;
    bundleIdentifier_ = bundleIdentifier;
    update();
}

bool MenuApplicationIcon::showsApplicationIcon() const {
    return !bundleIdentifier_.isEmpty() && AppIconResolver::shared().icon(bundleIdentifier_).has_value();
}

// Leaves its render hint, font and pen set on the painter, so a caller that goes on painting with
// it must save and restore the state itself.
void MenuApplicationIcon::draw(QPainter& painter, const QRectF& box, const QString& bundleIdentifier,
                               const QString& fallbackSymbol, const QFont& symbolTextFont,
                               const QColor& symbolColour) {
    const auto icon = bundleIdentifier.isEmpty() ? std::nullopt : AppIconResolver::shared().icon(bundleIdentifier);
    if (icon) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        icon->paint(&painter, box.toRect());
        return;
    }
    const auto glyph = SymbolGlyphs::glyph(fallbackSymbol);
    // A symbol without a glyph leaves the box blank.
    if (!glyph) return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(SymbolGlyphs::fontFor(symbolTextFont));
    painter.setPen(symbolColour);
    // A code point above U+FFFF needs two QChars, so the string is built from UCS-4.
    const char32_t codePoint = *glyph;
    painter.drawText(box, Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
}

void MenuApplicationIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, QRectF(rect()), bundleIdentifier_, fallbackSymbol_, DS::Typography::body(),
         SystemColors::secondaryLabel(palette()));
}

}  // namespace quillet
