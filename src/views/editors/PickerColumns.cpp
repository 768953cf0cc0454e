/*
 * Builds scroll areas that move only vertically, and a fixed-width column of buttons inside one of
 * them.
 */
#include "views/editors/PickerColumns.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "views/design/DSIconPicker.h"
#include "views/editors/PickerButtons.h"

namespace quillet {

// The area takes ownership of `content`. It is returned without a parent, so the caller has to
// place it in a layout or give it one.
QScrollArea* makePickerScrollArea(QWidget* content, bool showsIndicators) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the view, which matters because no horizontal scroll bar is
    // offered.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(showsIndicators ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    area->setWidget(content);
    return area;
}

QScrollArea* makeCategoryColumn(const std::vector<PickerButton*>& buttons) {
    using namespace DS::IconPicker;
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    const int padding = int(categoryColumnPadding);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(int(categoryButtonSpacing));
    for (PickerButton* button : buttons) layout->addWidget(button, 0, Qt::AlignHCenter);
    // Takes up the spare height, so a few buttons stay together at the top.
    layout->addStretch(1);
    QScrollArea* area = makePickerScrollArea(column, false);
    area->setFixedWidth(int(categoryColumnWidth));
    return area;
}

}  // namespace quillet
