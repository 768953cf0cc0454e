/*
 * Paints a list row that may carry a second text after its name. A row without one goes to the
 * stock delegate untouched. For the others the style first paints the row from an option whose
 * text was emptied, and the two texts are then drawn over it, inside the text rectangle the same
 * style reports.
 */
#include "views/editors/ApplicationRowDelegate.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSIconPicker.h"

namespace quillet {

void ApplicationRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QString secondary = index.data(secondaryTextRole).toString();
    if (secondary.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem row(option);
    initStyleOption(&row, index);
    const QString name = row.text;
    // The style draws the row without its text, which is drawn here in two
    // colours where the style would put it.
    row.text.clear();
    const QWidget* widget = row.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);

    // Qt's common style insets item text by the focus frame margin plus one pixel; the same inset
    // keeps these names in line with the rows the base class draws.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &row, widget).adjusted(margin, 0, -margin, 0);
    const bool selected = row.state & QStyle::State_Selected;
    // Disabled wins over the window's state; an enabled row in a window without focus takes the
    // Inactive colours.
    const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (row.state & QStyle::State_Active)  ? QPalette::Active
                                                                             : QPalette::Inactive;
    QPalette colours = row.palette;
    colours.setCurrentColorGroup(group);
    const QColor nameColour = colours.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor secondaryColour =
            selected ? SystemColors::withOpacity(nameColour, DS::IconPicker::chooserSecondaryOnSelectionOpacity)
                     : SystemColors::secondaryLabel(colours);

    const QFontMetrics metrics(row.font);
    // The name first, whole where it fits; the rest of the row to the other.
    const QString shownName = metrics.elidedText(name, Qt::ElideRight, area.width());
    // Measured after eliding, so the second text follows what is really shown. In an area 200
    // wide, a name of 120 and a gap of 8 leave it 72; a name filling the area would leave -8,
    // which is held at 0.
    const int nameWidth = metrics.horizontalAdvance(shownName);
    const int gap = DS::Metrics::spacingS;
    const QRect nameArea(area.left(), area.top(), nameWidth, area.height());
    const QRect secondaryArea(area.left() + nameWidth + gap, area.top(), std::max(0, area.width() - nameWidth - gap),
                              area.height());
    painter->save();
    painter->setFont(row.font);
    painter->setPen(nameColour);
    // Both rectangles are worked out from the left and mirrored within the text area for
    // right-to-left rows.
    painter->drawText(QStyle::visualRect(row.direction, area, nameArea), Qt::AlignVCenter | Qt::AlignLeading,
                      shownName);
    painter->setPen(secondaryColour);
    painter->drawText(QStyle::visualRect(row.direction, area, secondaryArea), Qt::AlignVCenter | Qt::AlignLeading,
                      metrics.elidedText(secondary, Qt::ElideMiddle, secondaryArea.width()));
    painter->restore();
}

}  // namespace quillet
