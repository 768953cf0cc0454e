#pragma once

#include <functional>

#include <QAbstractButton>
#include <QWidget>

namespace quillet {

class LocalizationStore;
class SidebarButtonLabel;

// The action bar at the sidebar's foot: the wide "New menu" button, never
// disabled, and the square delete button, enabled only while there is
// something the user may delete.
class SidebarAddDeleteBar final : public QWidget {
    Q_OBJECT
public:
    SidebarAddDeleteBar(std::function<void()> onAddMenu, std::function<void()> onDelete,
                        LocalizationStore& localizer, QWidget* parent = nullptr);

    QAbstractButton* newMenuButton() const { return newMenu_; }
    QAbstractButton* deleteButton() const { return delete_; }

    // Also takes the texts of the current language.
    void refresh(bool deleteEnabled);

private:
    LocalizationStore& localizer_;
    QAbstractButton* newMenu_;
    SidebarButtonLabel* newMenuLabel_;
    QAbstractButton* delete_;
};

}  // namespace quillet
