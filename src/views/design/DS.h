#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QPalette>

#include "views/design/Spring.h"

// The design tokens every view draws with. Sizes are in points, and a point is
// one device-independent pixel. Colours take the palette they are drawn with,
// so light and dark variants follow a palette change at the next paint.
namespace quillet::DS {

// The desktop's general font at `points` (a 13-point font is 13 pixels high
// at 96 dpi) and `weight`.
QFont systemFont(double points, QFont::Weight weight = QFont::Normal);

// The size of a font in the layout's points, whatever font it is.
double points(const QFont& font);

namespace Typography {
const QFont& screenTitle();        // 15, semibold
const QFont& label();              // 11, medium
const QFont& section();            // 11, medium
const QFont& body();               // 13, regular
const QFont& bodyEmphasized();     // 13, medium
const QFont& bodyCompact();        // 12, regular
const QFont& control();            // 12, medium
const QFont& panelHeading();       // 12, medium
const QFont& caption();            // 10, medium
const QFont& emptyTitle();         // the title-3 text style, semibold
const QFont& emptyStateGlyph();    // 46, ultra-light
const QFont& footerLeadingIcon();  // 16, medium
const QFont& symbolTile();         // 21, medium
const QFont& emojiTile();          // 26, regular
}  // namespace Typography

namespace Colors {
// Backgrounds that differ between light and dark.
QColor canvasTop(const QPalette& palette);
QColor panelTop(const QPalette& palette);
QColor panelBottom(const QPalette& palette);
QColor field(const QPalette& palette);
// Fills and strokes derived from the desktop's colours.
QColor tertiaryFill(const QPalette& palette);
QColor elevatedFill(const QPalette& palette);
QColor stroke(const QPalette& palette);
QColor blueAccent(const QPalette& palette);
QColor sidebarMenuSelectedStroke(const QPalette& palette);
QColor sidebarRowSelectedFill(const QPalette& palette);
QColor fieldHoverStroke(const QPalette& palette);
}  // namespace Colors

namespace Pie {
// The salmon red of destructive commands, the same in light and dark.
QColor destructiveSubSectorIcon();
}  // namespace Pie

namespace Motion {
// The spring of the panel that slides into the settings window.
const Spring& slidePanelSpring();

// The standard ease-in-out timing curve, cubic Bézier (0.42, 0) (0.58, 1);
// Qt's own in-out presets follow other curves.
QEasingCurve easeInOut();

// The standard ease-out timing curve, cubic Bézier (0, 0) (0.58, 1).
QEasingCurve easeOut();
}  // namespace Motion

}  // namespace quillet::DS
