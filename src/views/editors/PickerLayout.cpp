#include "views/editors/PickerLayout.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "extensions/ViewHelpers.h"
#include "views/design/DSIconPicker.h"
#include "views/design/RoundedBox.h"
#include "views/editors/PickerButtons.h"

namespace quillet {

using namespace DS::IconPicker;

QScrollArea* makePickerScrollArea(QWidget* content, bool showsIndicators) {
    auto* area = new QScrollArea;
    // The page scrolls to whatever control the keyboard reaches; it is no
    // stop of its own.
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(showsIndicators ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    area->setWidget(content);
    return area;
}

QWidget* makeCategoryBrowser(const std::vector<PickerButton*>& buttons, QWidget* grid) {
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    const int padding = int(categoryColumnPadding);
    columnLayout->setContentsMargins(padding, padding, padding, padding);
    columnLayout->setSpacing(int(categoryButtonSpacing));
    for (PickerButton* button : buttons) columnLayout->addWidget(button, 0, Qt::AlignHCenter);
    columnLayout->addStretch(1);
    QScrollArea* columnArea = makePickerScrollArea(column, false);
    columnArea->setFixedWidth(int(categoryColumnWidth));

    auto* browser = new QWidget;
    auto* row = new QHBoxLayout(browser);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(columnArea);
    row->addWidget(new Divider(Qt::Vertical, dividerOpacity));
    row->addWidget(grid, 1);
    return browser;
}

QWidget* withInputPadding(QWidget* content) {
    auto* padded = new QWidget;
    auto* layout = new QHBoxLayout(padded);
    layout->setContentsMargins(int(inputHorizontalPadding), int(inputVerticalPadding), int(inputHorizontalPadding),
                               int(inputVerticalPadding));
    layout->addWidget(content);
    // The whole padded row, not only the field, shows that it can be clicked.
    pointingHandCursor(padded);
    return padded;
}

QVBoxLayout* makeRowsLayout(QWidget* tab) {
    auto* layout = new QVBoxLayout(tab);
    const int padding = int(contentPadding);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(int(contentSpacing));
    return layout;
}

}  // namespace quillet
