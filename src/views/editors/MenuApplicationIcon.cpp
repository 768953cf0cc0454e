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

void MenuApplicationIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto icon = bundleIdentifier_.isEmpty() ? std::nullopt : AppIconResolver::shared().icon(bundleIdentifier_);
    if (icon) {
        icon->paint(&painter, rect());
        return;
    }
    const auto glyph = SymbolGlyphs::glyph(fallbackSymbol_);
    if (!glyph) return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(SymbolGlyphs::fontFor(DS::Typography::body()));
    painter.setPen(SystemColors::secondaryLabel(palette()));
    const char32_t codePoint = *glyph;
    painter.drawText(QRectF(rect()), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
}

}  // namespace quillet
