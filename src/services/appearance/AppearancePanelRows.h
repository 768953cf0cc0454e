#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "models/Orbik.h"
#include "models/ValueRange.h"
#include "services/appearance/SteppedValueConverter.h"
#include "services/l10n/L10nKey.h"

namespace quillet {

// One slider row of the appearance panel: its label and symbol, the menu
// field it edits, the range and step that both its slider and its field keep
// the value in (either may follow the menu), how it is shown and typed, and
// its unit.
struct AppearancePanelSliderRow {
    L10nKey label;
    QString icon;
    std::function<double(const Orbik&)> read;
    // Stores a value into the menu with the field's own rule: a clamp, or
    // nothing beyond the row's stepping.
    std::function<void(Orbik&, double)> write;
    std::function<ValueRange(const Orbik&)> range;
    std::function<double(const Orbik&)> step;
    SteppedValueConverter converter;
    std::optional<QString> unitSuffix;
};

// The rows of the appearance panel, section by section, and the rules of the
// panel that are not a single row's.
namespace AppearancePanelRows {

// Scale, Diameter, Inner radius, Distance, Icon, Rotation.
std::vector<AppearancePanelSliderRow> shape();
// Paw size and Toward center.
std::vector<AppearancePanelSliderRow> pawGroup();
// The hub's figure: the held application icon in the app-commands menu,
// the cat in any other.
AppearancePanelSliderRow centre(OrbikKind kind);
// Size, Left inset, Right inset and Opacity of the quick-select keys.
std::vector<AppearancePanelSliderRow> quickSelectKeys();
AppearancePanelSliderRow glassTint();

// The largest step of at most 5 degrees that divides half a sector a whole
// number of times, so that every half-sector angle, ±180 included, lies on
// the rotation's grid. A menu without items counts as one.
double rotationStep(std::size_t itemCount);

// Pulls the inner radius into the range the outer radius leaves it; true
// when it moved. A larger ring leaves it where it is.
bool reclampInnerRadius(Orbik& menu);

// The quick-select keys' colour as the colour well shows it (white for a
// string that does not read) and as a picked colour stores it.
QColor shortcutDigitColor(const Orbik& menu);
void setShortcutDigitColor(Orbik& menu, const QColor& colour);

}  // namespace AppearancePanelRows

}  // namespace quillet
