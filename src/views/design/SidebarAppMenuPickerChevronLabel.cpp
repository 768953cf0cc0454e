/*
 * Picks one of two chevron looks from a flag fixed at construction, and uses that same choice for
 * the widget's size and for its painting.
 */
#include "views/design/SidebarAppMenuPickerChevronLabel.h"

#include <QPainter>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {
namespace {

struct ChevronLook {
    const char16_t* symbol;
    // A function rather than a font, called when the chevron is painted; asking for the frame does
    // not call it.
    const QFont& (*font)();
    double opacity;
    QSize frame;
};

// Constructor, size hint and painting all come here, so a changed frame stays the same for the
// three of them.
ChevronLook lookOf(bool appSidebarRow) {
    if (appSidebarRow) return {u"chevron.down", &DS::Typography::control, 0.92, DS::Metrics::sidebarRowChevronFrame};
    return {u"chevron.up.chevron.down", &DS::Typography::label, 1.0, DS::Metrics::fieldChevronFrame};
}

}  // namespace

SidebarAppMenuPickerChevronLabel::SidebarAppMenuPickerChevronLabel(bool appSidebarRow, QWidget* parent)
    : QWidget(parent), appSidebarRow_(appSidebarRow) {
    setFixedSize(lookOf(appSidebarRow).frame);
}

QSize SidebarAppMenuPickerChevronLabel::sizeHint() const { return lookOf(appSidebarRow_).frame; }

void SidebarAppMenuPickerChevronLabel::paintEvent(QPaintEvent*) {
    const ChevronLook look = lookOf(appSidebarRow_);
    const auto glyph = SymbolGlyphs::glyph(QStringView(look.symbol));
    // A symbol without a glyph leaves the widget blank, though it keeps its frame.
    if (!glyph) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(SymbolGlyphs::fontFor(look.font()));
    painter.setPen(SystemColors::withOpacity(SystemColors::secondaryLabel(palette()), look.opacity));
    painter.drawText(QRectF(rect()), Qt::AlignCenter, QString::fromUcs4(&*glyph, 1));
}

}  // namespace quillet
