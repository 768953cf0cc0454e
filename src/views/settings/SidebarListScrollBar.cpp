/*
 * Narrows the repaint after a value change to the area spanned by the handle's old and new
 * rectangles, with the last rectangle kept in handle_ between calls.
 */
#include "views/settings/SidebarListScrollBar.h"

#include <utility>

#include <QStyle>
#include <QStyleOptionSlider>

namespace quillet {

SidebarListScrollBar::SidebarListScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

void SidebarListScrollBar::sliderChange(SliderChange change) {
    const QRect handle = handleRect();
    // Stored ahead of the branch below, so that a change painted in full also leaves the next step
    // the right starting rectangle.
    const QRect previous = std::exchange(handle_, handle);
    // At either end the arrows change their look as well.
    const bool atAnEnd = value() == minimum() || value() == maximum();
    if (change != SliderValueChange || atAnEnd || previous.isNull()) {
        QScrollBar::sliderChange(change);
        return;
    }
    update(previous.united(handle));
}

QRect SidebarListScrollBar::handleRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

}  // namespace quillet
