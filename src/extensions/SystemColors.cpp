/*
 * Works out the interface's colours from the QPalette passed in and keeps nothing between calls.
 * The weaker labels and the separator are the window text colour with its alpha scaled down, so
 * they follow the palette's own text colour. The named hues ignore that colour: apart from the
 * single grey, each is a fixed pair chosen by isDarkAppearance().
 */
#include "extensions/SystemColors.h"

namespace quillet::SystemColors {

bool isDarkAppearance(const QPalette& palette) {
    // This is HSL lightness, the mean of the largest and smallest channel. Exactly 0.5 counts as
    // light, so a pure blue window (0, 0, 1) is a light one.
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QColor withOpacity(QColor colour, double opacity) {
    // Scales the alpha already there instead of replacing it: 0.8 with an opacity of 0.5 ends at
    // 0.4.
    colour.setAlphaF(colour.alphaF() * opacity);
    return colour;
}

QColor mixed(const QColor& from, const QColor& to, double amount) {
    // Linear in each channel: from 0.2 to 0.6 at 0.25 gives 0.3. The amount is not clamped, so
    // callers pass 0 to 1.
    const auto channel = [amount](float a, float b) { return float(a + (b - a) * amount); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

QColor primaryLabel(const QPalette& palette) {
    return palette.color(QPalette::WindowText);
}

QColor secondaryLabel(const QPalette& palette) {
    return withOpacity(primaryLabel(palette), isDarkAppearance(palette) ? 0.55 : 0.5);
}

QColor tertiaryLabel(const QPalette& palette) {
    return withOpacity(primaryLabel(palette), isDarkAppearance(palette) ? 0.25 : 0.26);
}

QColor quaternaryLabel(const QPalette& palette) {
    return withOpacity(primaryLabel(palette), 0.1);
}

QColor separator(const QPalette& palette) {
    return withOpacity(primaryLabel(palette), 0.1);
}

QColor accent(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

QColor systemRed(const QPalette& palette) {
    return isDarkAppearance(palette) ? QColor::fromRgbF(1.0f, 0.271f, 0.227f)
                                     : QColor::fromRgbF(1.0f, 0.231f, 0.188f);
}

QColor systemGreen(const QPalette& palette) {
    return isDarkAppearance(palette) ? QColor::fromRgbF(0.188f, 0.820f, 0.345f)
                                     : QColor::fromRgbF(0.204f, 0.780f, 0.349f);
}

QColor systemBlue(const QPalette& palette) {
    return isDarkAppearance(palette) ? QColor::fromRgbF(0.039f, 0.518f, 1.0f) : QColor::fromRgbF(0.0f, 0.478f, 1.0f);
}

QColor systemOrange(const QPalette& palette) {
    return isDarkAppearance(palette) ? QColor::fromRgbF(1.0f, 0.624f, 0.039f) : QColor::fromRgbF(1.0f, 0.584f, 0.0f);
}

QColor systemTeal(const QPalette& palette) {
    return isDarkAppearance(palette) ? QColor(64, 200, 224) : QColor(48, 176, 199);
}

QColor systemIndigo(const QPalette& palette) {
    return isDarkAppearance(palette) ? QColor(94, 92, 230) : QColor(88, 86, 214);
}

QColor systemGray(const QPalette&) { return QColor(142, 142, 147); }

}  // namespace quillet::SystemColors
