#pragma once

#include <functional>

#include <QAbstractButton>
#include <QWidget>

namespace quillet {

class HoverAnimation;
class LocalizationStore;
class SidebarButtonLabel;

// The row at the very foot of the sidebar that opens the general
// preferences; it looks selected while they are shown.
class SidebarPreferencesBar final : public QWidget {
    Q_OBJECT
public:
    SidebarPreferencesBar(std::function<void()> onOpen, LocalizationStore& localizer,
                                QWidget* parent = nullptr);

    QAbstractButton* button() const { return button_; }
    bool isSelected() const;

    // Also takes the texts of the current language.
    void refresh(bool selected);

private:
    LocalizationStore& localizer_;
    SidebarButtonLabel* label_;
    QAbstractButton* button_;
    HoverAnimation* selection_;
};

}  // namespace quillet
