#pragma once

#include <QWidget>

#include "views/editors/IconPickerContext.h"

namespace quillet {

class DSPlainButton;
class PickerBrowseButton;
class RoundedBox;
class GlyphLabel;

// The picker's application tab: the icon of the application the edited item
// launches, when there is one, and a button that chooses any installed
// application's icon. Both write "app:" and the application's ID.
class IconPickerAppTab final : public QWidget {
    Q_OBJECT
public:
    explicit IconPickerAppTab(IconPickerContext& context, QWidget* parent = nullptr);

    void refresh();
    // Runs the application chooser; a choice becomes the icon, a cancel
    // changes nothing.
    void browseAppForIcon();

    // None without a launched application.
    DSPlainButton* applicationButton() const { return applicationButton_; }
    PickerBrowseButton* browseButton() const { return browseButton_; }

private:
    DSPlainButton* makeApplicationButton(const QString& appId);
    QString applicationIcon() const;

    IconPickerContext& context_;
    DSPlainButton* applicationButton_ = nullptr;
    RoundedBox* applicationBox_ = nullptr;
    GlyphLabel* checkmark_ = nullptr;
    PickerBrowseButton* browseButton_ = nullptr;
};

}  // namespace quillet
