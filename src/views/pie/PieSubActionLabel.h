#pragma once

#include <optional>

#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QSizeF>

#include "models/PieSubAction.h"

class QPainter;

namespace quillet {

// The caption of one application command: a capsule with the command's title
// and, when it has one, its keyboard shortcut; under them, for a menu command
// that cannot be offered because the application's menus offer none, why.
// Always exactly as large as its text; the pie keeps it inside the panel.
struct PieSubActionLabel {
    PieSubAction action;

    static const QFont& titleFont();
    static const QFont& shortcutFont();

    // The label's size, measured from its texts without laying anything out.
    static QSizeF estimatedSize(const PieSubAction& action);
    // Why the command cannot be offered, in the interface's language, where
    // that is known.
    static std::optional<QString> note(const PieSubAction& action);

    // Draws the label with its top-left corner at `topLeft`.
    void paint(QPainter& painter, QPointF topLeft, const QPalette& palette) const;
};

}  // namespace quillet
