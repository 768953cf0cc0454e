#pragma once

#include <QWidget>

#include "views/editors/IconPickerContext.h"

namespace quillet {

class DSLabel;
class IconView;
class PickerBrowseButton;

// The picker's file tab: a button that chooses an image file, whose icon
// string is "file:" and the file's absolute path, and, while the icon is a
// file, a row with its picture and path. The file is used where it lies.
class IconPickerFileTab final : public QWidget {
    Q_OBJECT
public:
    explicit IconPickerFileTab(IconPickerContext& context, QWidget* parent = nullptr);

    void refresh();
    // Runs the file chooser; a choice becomes the icon, a cancel changes
    // nothing.
    void browseFileForIcon();

    PickerBrowseButton* browseButton() const { return browseButton_; }
    // Shown only while the icon is a file.
    QWidget* currentFileRow() const { return currentFileRow_; }
    DSLabel* pathLabel() const { return path_; }

private:
    IconPickerContext& context_;
    PickerBrowseButton* browseButton_ = nullptr;
    QWidget* currentFileRow_ = nullptr;
    IconView* icon_ = nullptr;
    DSLabel* path_ = nullptr;
};

}  // namespace quillet
