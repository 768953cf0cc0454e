#pragma once

#include <functional>

#include <QWidget>

namespace quillet {

class MenuItemInspectorLayer;

// The lower part of the menu editor: the "Preview and fine-tuning" header
// and a card whose whole area holds the wheel preview, with the item
// inspector's layer over it. It only lays them out; the editor decides what
// they show.
class MenuPreviewSection final : public QWidget {
    Q_OBJECT
public:
    MenuPreviewSection(const QString& title, std::function<void()> onDismissInspector, QWidget* parent = nullptr);

    // Puts `preview` in the area, in place of the one there before.
    void setPreview(QWidget* preview);
    QWidget* preview() const { return preview_; }
    QWidget* area() const { return area_; }
    MenuItemInspectorLayer* inspector() const { return inspector_; }

private:
    QWidget* area_;
    QWidget* preview_ = nullptr;
    MenuItemInspectorLayer* inspector_;
};

}  // namespace quillet
