#pragma once

#include <QPalette>

class QMenu;
class QWidget;

namespace quillet {

// A light or a dark palette, whatever the desktop's is: the desktop's own when
// it is of that kind, else a plain one.
QPalette appearancePalette(bool dark);

// A plain light or a plain dark palette, whichever matches `view`'s window,
// for the native menus that controls pop up: a menu then looks like its
// window, whatever special palette the control itself carries.
QPalette stableMenuPalette(const QWidget* view);

void applyStableMenuAppearance(QMenu* menu, const QWidget* view);

}  // namespace quillet
