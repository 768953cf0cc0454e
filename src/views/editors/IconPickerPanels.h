#pragma once

#include <functional>
#include <optional>

#include <QString>

class QWidget;

namespace quillet {

// The two choosers the picker runs modally over `parent`: an installed
// application (its ID) and an image file (its absolute path). None when the
// user cancels.
struct IconPickerPanels {
    std::function<std::optional<QString>(QWidget* parent)> chooseApplication;
    std::function<std::optional<QString>(QWidget* parent)> chooseImageFile;

    // The application chooser over the installed applications, and a file
    // dialog for the image formats an icon can be drawn from.
    static IconPickerPanels standard();
};

}  // namespace quillet
