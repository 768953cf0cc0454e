/*
 * Describes the panel's slider rows as data: each row bundles functions that read and write one
 * number of whatever menu they are passed, so a row holds no menu of its own. Range and step are
 * functions too, because the inner radius range depends on the current outer radius and the
 * rotation step on the number of items. Small factories supply the common cases, and lambdas cover
 * the fields with rules of their own. A write changes only the menu object given to it.
 */
#include "services/appearance/AppearancePanelRows.h"

#include <algorithm>
#include <cmath>

#include "extensions/ColorHex.h"

namespace quillet::AppearancePanelRows {

namespace {

using Field = double Orbik::*;

// What the panel keeps the values in that the configuration itself does
// not clamp.
constexpr ValueRange menuRadiusRange{80, 250};
constexpr ValueRange iconDistanceRange{0.3, 1};
constexpr ValueRange iconSizeRange{16, 48};
constexpr ValueRange rotationRange{-180, 180};
constexpr ValueRange glassTintRange{0, 0.7};

const QString percentUnit = QStringLiteral("%");

// The pointer to member is captured by value, so the returned function stays valid after the row
// has been built and copied elsewhere.
std::function<double(const Orbik&)> reading(Field field) {
    return [field](const Orbik& menu) { return menu.*field; };
}

// A field stored as the row's stepping leaves it.
std::function<void(Orbik&, double)> storing(Field field) {
    return [field](Orbik& menu, double value) { menu.*field = value; };
}

// A field whose setter clamps once more, whoever calls it.
std::function<void(Orbik&, double)> clamping(Field field, ValueRange range) {
    // Unlike storing(), this holds the range even for a caller that skips the row's stepping.
    return [field, range](Orbik& menu, double value) { menu.*field = range.clamped(value); };
}

// Wraps a constant in the signature the row expects, for ranges that do not follow the menu.
std::function<ValueRange(const Orbik&)> fixed(ValueRange range) {
    return [range](const Orbik&) { return range; };
}

std::function<double(const Orbik&)> every(double step) {
    return [step](const Orbik&) { return step; };
}

// The one range serves twice, as the limit of the slider and as the clamp on writing, so the two
// cannot drift apart. Values are kept as fractions: a step of 0.05 is five percent.
AppearancePanelSliderRow percentRow(L10nKey label, QString icon, Field field, ValueRange range, double step) {
    return {label,        std::move(icon), reading(field), clamping(field, range), fixed(range), every(step),
            SteppedValueConverter::percent(), percentUnit};
}

}  // namespace

// Two rows depend on other parts of the menu. The inner radius works out its range from the outer
// radius on each read and write, and the rotation asks for its step again whenever the number of
// items may have changed. Neither result should be cached across edits.
std::vector<AppearancePanelSliderRow> shape() {
    return {
        percentRow(L10nKey::scale, QStringLiteral("arrow.up.left.and.arrow.down.right"), &Orbik::appearanceScale,
                   AppearanceRanges::appearanceScale, 0.05),
        {L10nKey::diameter, QStringLiteral("circle.dashed"), reading(&Orbik::menuRadius),
         [](Orbik& menu, double radius) {
             // A smaller ring takes the hub down with it in the same edit,
             // so that no reader ever sees a hub wider than the ring allows.
             menu.menuRadius = radius;
             // Must come after the new radius is stored, because the allowed range is computed
             // from menu.menuRadius; the other way round would clamp against the old ring.
             reclampInnerRadius(menu);
         },
         fixed(menuRadiusRange), every(10), SteppedValueConverter::diameter(), std::nullopt},
        {L10nKey::innerRadius, QStringLiteral("smallcircle.filled.circle"), reading(&Orbik::innerRadius),
         [](Orbik& menu, double value) { menu.innerRadius = AppearanceRanges::innerRadius(menu.menuRadius).clamped(value); },
         [](const Orbik& menu) { return AppearanceRanges::innerRadius(menu.menuRadius); }, every(2),
         SteppedValueConverter::wholeNumber(), std::nullopt},
        {L10nKey::distance, QStringLiteral("arrow.left.and.right"), reading(&Orbik::iconDistance),
         storing(&Orbik::iconDistance), fixed(iconDistanceRange), every(0.05), SteppedValueConverter::percent(),
         percentUnit},
        {L10nKey::icon, QStringLiteral("square.resize"), reading(&Orbik::iconSize), storing(&Orbik::iconSize),
         fixed(iconSizeRange), every(2), SteppedValueConverter::wholeNumber(), QStringLiteral("px")},
        {L10nKey::rotation, QStringLiteral("rotate.right"), reading(&Orbik::rotationDegrees),
         storing(&Orbik::rotationDegrees), fixed(rotationRange),
         [](const Orbik& menu) { return rotationStep(menu.items.size()); }, SteppedValueConverter::oneDecimal(),
         QStringLiteral("°")},
    };
}

std::vector<AppearancePanelSliderRow> pawGroup() {
    return {
        percentRow(L10nKey::pawSize, QStringLiteral("arrow.up.left.and.arrow.down.right"), &Orbik::pawSizeScale,
                   AppearanceRanges::pawSizeScale, 0.02),
        percentRow(L10nKey::towardCenter, QStringLiteral("arrow.down.to.line.compact"), &Orbik::pawRadialInset,
                   AppearanceRanges::pawRadialInset, 0.01),
    };
}

// The two figures have separate fields, so resizing one leaves the other's size alone.
AppearancePanelSliderRow centre(OrbikKind kind) {
    if (kind == OrbikKind::appCommands)
        return percentRow(L10nKey::appIconSize, QStringLiteral("app.fill"), &Orbik::centerAppIconScale,
                          AppearanceRanges::centerAppIconScale, 0.02);
    return percentRow(L10nKey::catSize, QStringLiteral("cat.fill"), &Orbik::centerCatScale,
                      AppearanceRanges::centerCatScale, 0.02);
}

// The two insets share a symbol and a range but write separate fields, so left and right are set
// independently.
std::vector<AppearancePanelSliderRow> quickSelectKeys() {
    const QString inset = QStringLiteral("arrow.up.and.down.and.arrow.left.and.right");
    return {
        percentRow(L10nKey::digitSize, QStringLiteral("textformat.size"), &Orbik::shortcutDigitSizeScale,
                   AppearanceRanges::shortcutDigitSizeScale, 0.01),
        percentRow(L10nKey::digitLeftInset, inset, &Orbik::shortcutDigitInsetLeftScale,
                   AppearanceRanges::shortcutDigitInset, 0.01),
        percentRow(L10nKey::digitRightInset, inset, &Orbik::shortcutDigitInsetRightScale,
                   AppearanceRanges::shortcutDigitInset, 0.01),
        percentRow(L10nKey::digitOpacity, QStringLiteral("circle.lefthalf.filled"), &Orbik::shortcutDigitOpacity,
                   AppearanceRanges::shortcutDigitOpacity, 0.01),
    };
}

// The tint lies in a nested structure, which a pointer to a member of Orbik cannot name, so this
// row has lambdas in place of reading() and storing().
AppearancePanelSliderRow glassTint() {
    // The tint is stored as given: only the row's stepping keeps it in range,
    // and a tint read from the file stays as it is until the row changes it.
    return {L10nKey::glassTint,
            QStringLiteral("paintpalette"),
            [](const Orbik& menu) { return menu.liquidGlass.tintOpacity; },
            [](Orbik& menu, double value) { menu.liquidGlass.tintOpacity = value; },
            fixed(glassTintRange),
            every(0.01),
            SteppedValueConverter::percent(),
            percentUnit};
}

double rotationStep(std::size_t itemCount) {
    // Half a sector is 180 degrees divided by the item count; raising the count to at least 1
    // avoids a division by zero.
    const double halfSector = 180.0 / double(std::max<std::size_t>(itemCount, 1));
    // Rounding the number of steps up keeps each step at 5 degrees or less. With 8 items half a
    // sector is 22.5, 22.5 / 5 = 4.5 rounds up to 5 steps, and the step is 4.5; 40 of them make
    // 180. With 3 items it is 60 / 12 = 5.
    return halfSector / std::ceil(halfSector / 5);
}

// Reads the outer radius already in the menu, so call it after changing that. On false the menu
// has not been written to.
bool reclampInnerRadius(Orbik& menu) {
    const double clamped = AppearanceRanges::innerRadius(menu.menuRadius).clamped(menu.innerRadius);
    if (clamped == menu.innerRadius) return false;
    menu.innerRadius = clamped;
    return true;
}

QColor shortcutDigitColor(const Orbik& menu) { return colorFromHex(menu.shortcutDigitColorHex, QColor(Qt::white)); }

void setShortcutDigitColor(Orbik& menu, const QColor& colour) {
    // A colour without a hex form is stored as white, the same colour that shortcutDigitColor()
    // falls back to.
    menu.shortcutDigitColorHex = toHex(colour).value_or(QStringLiteral("#FFFFFF"));
}

}  // namespace quillet::AppearancePanelRows
