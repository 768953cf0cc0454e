/*
 * Gives a native menu a palette of the same light or dark kind as the window it opens from.
 * applyStableMenuAppearance() judges that kind by the window's palette, not the control's, and
 * appearancePalette() then picks the application's palette if it matches, else the built-in one.
 */
#include "views/design/MenuAppearance.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

#include "extensions/SystemColors.h"

namespace quillet {

namespace {

QPalette builtInPalette(bool dark) {
    const QColor window = dark ? QColor(50, 50, 52) : QColor(246, 246, 246);
    const QColor text = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    QPalette palette(text, window, window.lighter(115), window.darker(130), window.darker(115), text,
                     dark ? QColor(40, 40, 42) : QColor(255, 255, 255));
    palette.setColor(QPalette::Highlight, QApplication::palette().color(QPalette::Highlight));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Without a colour group this sets all groups, so the disabled colours must come after it or
    // they would be overwritten.
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Disabled, QPalette::Text, SystemColors::withOpacity(text, 0.3));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, SystemColors::withOpacity(text, 0.3));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, SystemColors::withOpacity(text, 0.3));
    return palette;
}

}  // namespace

QPalette appearancePalette(bool dark) {
    const QPalette application = QApplication::palette();
    if (SystemColors::isDarkAppearance(application) == dark) return application;
    return builtInPalette(dark);
}

QPalette stableMenuPalette(const QWidget* view) {
    const QWidget* window = view ? view->window() : nullptr;
    // With no view, the application's palette decides, so appearancePalette() returns that palette
    // unchanged.
    const QPalette& source = window ? window->palette() : QApplication::palette();
    return appearancePalette(SystemColors::isDarkAppearance(source));
}

void applyStableMenuAppearance(QMenu* menu, const QWidget* view) {
    menu->setPalette(stableMenuPalette(view));
}

}  // namespace quillet
