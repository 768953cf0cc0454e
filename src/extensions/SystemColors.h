#pragma once

#include <QColor>
#include <QPalette>

// The desktop's own semantic colours, read from a palette each time they are
// drawn so that a switch between light and dark shows at the next paint.
namespace quillet::SystemColors {

// Whether a palette is a dark one: its window background is closer to black
// than to white. Every light/dark choice of the interface goes through this.
bool isDarkAppearance(const QPalette& palette);

// `colour` with its alpha multiplied by `opacity`.
QColor withOpacity(QColor colour, double opacity);

// The colour `amount` of the way from `from` to `to`, alpha included.
QColor mixed(const QColor& from, const QColor& to, double amount);

// The text colours, from strongest to faintest.
QColor primaryLabel(const QPalette& palette);
QColor secondaryLabel(const QPalette& palette);
QColor tertiaryLabel(const QPalette& palette);
QColor quaternaryLabel(const QPalette& palette);

// Hairlines between and around content.
QColor separator(const QPalette& palette);

// The user's accent (selection) colour.
QColor accent(const QPalette& palette);

// Red for destructive labels, slightly lighter on dark backgrounds.
QColor systemRed(const QPalette& palette);
// Green for success and orange for warnings, the same way.
QColor systemGreen(const QPalette& palette);
QColor systemOrange(const QPalette& palette);
// The standard blue, where a colour must start somewhere.
QColor systemBlue(const QPalette& palette);
// The tile colours of the built-in menus and of the preferences.
QColor systemTeal(const QPalette& palette);
QColor systemIndigo(const QPalette& palette);
QColor systemGray(const QPalette& palette);

}  // namespace quillet::SystemColors
