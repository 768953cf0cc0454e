/*
 * Builds the fonts, colours and motion curves that views draw with. Named fonts, light and dark
 * colour pairs, the spectrum and the spring are function-local statics, made at the first call and
 * handed out unchanged afterwards. Colours that take a palette are worked out again at each call,
 * so nothing chosen for one appearance is kept for the other. The application object must exist,
 * with its font settled, before the first named font is asked for, since a font set later does not
 * reach those already built.
 */
#include "views/design/DS.h"

#include <QGuiApplication>

#include "extensions/SystemColors.h"

namespace quillet::DS {
namespace {

struct AdaptivePair {
    QColor light;
    QColor dark;
};

// Callers keep their pair in a static, but the choice between its halves is made here on every
// call; caching the result would freeze one appearance.
QColor adaptive(const AdaptivePair& pair, const QPalette& palette) {
    return SystemColors::isDarkAppearance(palette) ? pair.dark : pair.light;
}

QColor rgb(float r, float g, float b) {
    return QColor::fromRgbF(r, g, b, 1.0f);
}

}  // namespace

QFont systemFont(double points, QFont::Weight weight) {
    // The application's font is the desktop's, as the program may have
    // named it to keep whole-script fonts first.
    QFont font = QGuiApplication::font();
    // Qt sizes fonts in typographic points (1/72 inch); the layout works in
    // device-independent pixels at 96 dpi, so 0.75 of a point makes a pixel.
    font.setPointSizeF(points * 0.75);
    // Weight and slant are set outright, so a bold or italic application font passes on its family
    // but not its style.
    font.setWeight(weight);
    font.setItalic(false);
    return font;
}

// Undoes the scaling in systemFont: a token of 13 is stored as 9.75 typographic points, and 9.75 /
// 0.75 gives 13 again.
double points(const QFont& font) {
    return font.pointSizeF() / 0.75;
}

namespace Typography {
// Each expansion has its own static, so the returned reference stays valid until the program exits
// and repeated paints build no font.
#define QUILLET_FONT_TOKEN(name, points, weight)           \
    const QFont& name() {                                  \
        static const QFont font = systemFont(points, weight); \
        return font;                                       \
    }
QUILLET_FONT_TOKEN(screenTitle, 15, QFont::DemiBold)
QUILLET_FONT_TOKEN(label, 11, QFont::Medium)
QUILLET_FONT_TOKEN(section, 11, QFont::Medium)
QUILLET_FONT_TOKEN(body, 13, QFont::Normal)
QUILLET_FONT_TOKEN(bodyEmphasized, 13, QFont::Medium)
QUILLET_FONT_TOKEN(bodyCompact, 12, QFont::Normal)
QUILLET_FONT_TOKEN(control, 12, QFont::Medium)
QUILLET_FONT_TOKEN(panelHeading, 12, QFont::Medium)
QUILLET_FONT_TOKEN(caption, 10, QFont::Medium)
QUILLET_FONT_TOKEN(hotkeyCaption, 12, QFont::DemiBold)
QUILLET_FONT_TOKEN(emptyStateGlyph, 46, QFont::Thin)
QUILLET_FONT_TOKEN(footerLeadingIcon, 16, QFont::Medium)
QUILLET_FONT_TOKEN(symbolTile, 21, QFont::Medium)
QUILLET_FONT_TOKEN(emojiTile, 26, QFont::Normal)
QUILLET_FONT_TOKEN(menuShortcut, 11, QFont::DemiBold)
QUILLET_FONT_TOKEN(steppedValue, 11, QFont::DemiBold)
QUILLET_FONT_TOKEN(swatchGlyph, 11, QFont::Bold)
#undef QUILLET_FONT_TOKEN

const QFont& emptyTitle() {
    // Title 3 is 15 points where body text is 13, and scales with the
    // desktop's chosen text size.
    static const QFont font = [] {
        QFont f = QGuiApplication::font();
        // A font sized in pixels reports a point size of -1, hence the fallback to 13. With a
        // 10-point desktop font, 10 / 0.75 is about 13.3 layout points, times 15 / 13 about 15.4,
        // which systemFont stores as about 11.5 typographic points.
        const double bodyPoints = f.pointSizeF() > 0 ? f.pointSizeF() / 0.75 : 13.0;
        return systemFont(bodyPoints * 15.0 / 13.0, QFont::DemiBold);
    }();
    return font;
}
}  // namespace Typography

namespace Colors {
QColor canvasTop(const QPalette& palette) {
    static const AdaptivePair pair{rgb(0.95f, 0.95f, 0.96f), rgb(0.13f, 0.13f, 0.14f)};
    return adaptive(pair, palette);
}
QColor panelTop(const QPalette& palette) {
    static const AdaptivePair pair{rgb(0.98f, 0.98f, 0.98f), rgb(0.18f, 0.18f, 0.19f)};
    return adaptive(pair, palette);
}
QColor panelBottom(const QPalette& palette) {
    static const AdaptivePair pair{rgb(0.96f, 0.96f, 0.97f), rgb(0.16f, 0.16f, 0.17f)};
    return adaptive(pair, palette);
}
QColor field(const QPalette& palette) {
    static const AdaptivePair pair{rgb(1.0f, 1.0f, 1.0f), rgb(0.22f, 0.22f, 0.23f)};
    return adaptive(pair, palette);
}
QColor tertiaryFill(const QPalette& palette) {
    // Derived from a colour that already depends on the palette, so no light and dark pair is
    // needed.
    return SystemColors::withOpacity(SystemColors::primaryLabel(palette), 0.06);
}
QColor elevatedFill(const QPalette& palette) {
    return SystemColors::withOpacity(SystemColors::primaryLabel(palette), 0.08);
}
QColor stroke(const QPalette& palette) {
    return SystemColors::separator(palette);
}
// The selection colours and the focus ring below go through this function, so a change here
// reaches them too.
QColor blueAccent(const QPalette& palette) {
    return SystemColors::accent(palette);
}
QColor sidebarMenuSelectedStroke(const QPalette& palette) {
    return SystemColors::withOpacity(blueAccent(palette), 0.55);
}
QColor sidebarRowSelectedFill(const QPalette& palette) {
    return SystemColors::withOpacity(blueAccent(palette), 0.12);
}
QColor fieldHoverStroke(const QPalette& palette) {
    return SystemColors::withOpacity(SystemColors::primaryLabel(palette), 0.22);
}
QColor focusRing(const QPalette& palette) { return SystemColors::withOpacity(blueAccent(palette), 0.6); }
QColor warningFill(const QPalette& palette) {
    return SystemColors::withOpacity(SystemColors::systemOrange(palette), 0.10);
}
QColor warningStroke(const QPalette& palette) {
    return SystemColors::withOpacity(SystemColors::systemOrange(palette), 0.35);
}
const std::array<QColor, 7>& customColorSpectrum() {
    // The first and last entries are equal, so a gradient swept round a circle closes without a
    // seam; change both together.
    static const std::array<QColor, 7> colours{QColor(0xFF, 0x3B, 0x30), QColor(0xFF, 0xCC, 0x00),
                                              QColor(0x34, 0xC7, 0x59), QColor(0x32, 0xAD, 0xE6),
                                              QColor(0x00, 0x7A, 0xFF), QColor(0xAF, 0x52, 0xDE),
                                              QColor(0xFF, 0x3B, 0x30)};
    return colours;
}
}  // namespace Colors

namespace Pie {
QColor destructiveSubSectorIcon() {
    return rgb(1.0f, 0.55f, 0.5f);
}
}  // namespace Pie

namespace Motion {
const Spring& slidePanelSpring() {
    static const Spring spring{0.28, 0.82, 0.0};
    return spring;
}

QEasingCurve easeInOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0) implicitly and has to end at (1, 1), or the easing would not
    // finish at its target. Control points at heights 0 and 1 make both ends level.
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

QEasingCurve easeOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // With the first control point on the start, the curve sets off towards the second at a slope
    // of 1 / 0.58, about 1.7, and only its end is level.
    curve.addCubicBezierSegment(QPointF(0.0, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}
}  // namespace Motion

}  // namespace quillet::DS
