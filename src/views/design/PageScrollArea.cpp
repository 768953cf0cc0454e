#include "views/design/PageScrollArea.h"

#include <QScrollArea>

namespace quillet {

QScrollArea* makePageScrollArea(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    area->setAutoFillBackground(false);
    if (content) {
        content->setAutoFillBackground(false);
        area->setWidget(content);
    }
    return area;
}

}  // namespace quillet
