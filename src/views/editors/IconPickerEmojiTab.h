#pragma once

#include <vector>

#include <QWidget>

#include "views/editors/IconPickerContext.h"

class QScrollArea;

namespace quillet {

class DSPlainButton;
class EmojiCategorySidebarButton;
class PickerInputRow;
class TileGrid;

// The picker's emoji tab: a column of categories beside the grid of the
// chosen one, and under them an input row: typing, pasting or inserting
// anything there makes its first character that is not ASCII the icon.
class IconPickerEmojiTab final : public QWidget {
    Q_OBJECT
public:
    explicit IconPickerEmojiTab(IconPickerContext& context, QWidget* parent = nullptr);

    // Brings the tab up to the picker's state and icon.
    void refresh();

    // What the input row does with its new text.
    void applyEmojiFromInput(const QString& text);
    // Moves the keyboard focus into the input row, so that an emoji picked
    // with the desktop's input method lands there.
    void openSystemEmojiPicker();

    const std::vector<EmojiCategorySidebarButton*>& categoryButtons() const { return categoryButtons_; }
    TileGrid* grid() const { return grid_; }
    QScrollArea* gridScrollArea() const { return gridArea_; }
    PickerInputRow* inputRow() const { return inputRow_; }
    DSPlainButton* paletteButton() const { return paletteButton_; }

private:
    QWidget* makeBrowser();
    QWidget* makeInputRow();
    void chooseCategory(int index);
    void rebuildGrid();

    IconPickerContext& context_;
    std::vector<EmojiCategorySidebarButton*> categoryButtons_;
    TileGrid* grid_ = nullptr;
    QScrollArea* gridArea_ = nullptr;
    PickerInputRow* inputRow_ = nullptr;
    DSPlainButton* paletteButton_ = nullptr;
    std::optional<int> shownCategory_;
};

}  // namespace quillet
