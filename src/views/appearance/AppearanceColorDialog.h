#pragma once

#include <functional>

#include <QColor>
#include <QString>

class QColorDialog;
class QWidget;

namespace quillet::AppearanceColorDialog {

// Opens the desktop's colour dialog over `anchor`'s window, starting at
// `initial` and offering no opacity; `picked` runs with the colour the user
// accepts, nothing runs when they cancel. The dialog deletes itself once
// closed.
QColorDialog* open(QWidget* anchor, const QColor& initial, const QString& title,
                   std::function<void(const QColor&)> picked);

}  // namespace quillet::AppearanceColorDialog
