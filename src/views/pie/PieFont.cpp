#include "views/pie/PieFont.h"

#include <algorithm>

#include <QFontDatabase>

namespace quillet::PieFont {

QFont system(double size, QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Qt turns points into pixels at 96 per inch on an unscaled screen; the
    // pie's sizes are pixels, and fractional ones matter when text shrinks.
    font.setPointSizeF(std::max(size, 0.01) * 72.0 / 96.0);
    font.setWeight(weight);
    return font;
}

}  // namespace quillet::PieFont
