/*
 * Assembles the shared layout of the picker's tabs: scroll areas, a category column beside a grid,
 * padded input rows and padded stacks of rows. Each function that makes a widget returns it
 * without a parent and takes the content it is given into it, so ownership passes up to whoever
 * places the result.
 */
#include "views/editors/PickerLayout.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "extensions/ViewHelpers.h"
#include "views/design/DSIconPicker.h"
#include "views/design/PageScrollArea.h"
#include "views/design/RovingTabStop.h"
#include "views/design/RoundedBox.h"
#include "views/editors/PickerButtons.h"

namespace quillet {

using namespace DS::IconPicker;

QScrollArea* makePickerScrollArea(QWidget* content, bool showsIndicators) {
    QScrollArea* area = makePageScrollArea(content);
    // Set after makePageScrollArea(), so this choice replaces whatever policy the area came with.
    area->setVerticalScrollBarPolicy(showsIndicators ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return area;
}

QWidget* makeCategoryBrowser(const std::vector<PickerButton*>& buttons, QWidget* grid) {
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    const int padding = int(categoryColumnPadding);
    columnLayout->setContentsMargins(padding, padding, padding, padding);
    columnLayout->setSpacing(int(categoryButtonSpacing));
    RovingTabStop::Rows rows;
    for (PickerButton* button : buttons) {
        columnLayout->addWidget(button, 0, Qt::AlignHCenter);
        // Each button is a row of its own, matching the single column on screen.
        rows.push_back({button});
    }
    columnLayout->addStretch(1);
    // One Tab stop, as the grid beside it: the chosen category.
    (new RovingTabStop(int(categoryButtonSpacing), column))->setRows(std::move(rows));
    // The divider and the grid stay outside this area, so the categories scroll on their own.
    QScrollArea* columnArea = makePickerScrollArea(column, false);
    columnArea->setFixedWidth(int(categoryColumnWidth));

    auto* browser = new QWidget;
    auto* row = new QHBoxLayout(browser);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(columnArea);
    row->addWidget(new Divider(Qt::Vertical, dividerOpacity));
    // The only stretch in the row, so extra width goes to the grid while the column keeps its
    // fixed width.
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
    // Installs the layout on `tab`, which must not have one yet, and returns it empty for the
    // caller to add the rows.
    auto* layout = new QVBoxLayout(tab);
    const int padding = int(contentPadding);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(int(contentSpacing));
    return layout;
}

}  // namespace quillet
