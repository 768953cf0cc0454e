#pragma once

#include <functional>

#include <QWidget>

class QMenu;

namespace quillet {

class LocalizationStore;

// What the menu and application rows of the settings sidebar share: at least
// a row's height, the row look under the content, the hover reported to the
// sidebar (which keeps it), and a context menu that deletes the row's thing.
class SidebarRow : public QWidget {
    Q_OBJECT
public:
    bool isSelected() const { return selected_; }
    bool isHovered() const { return hovered_; }
    // Only the hover look, the rest of the row as it is.
    void setHovered(bool hovered) { setChrome(selected_, hovered); }

    QSize sizeHint() const override;

protected:
    SidebarRow(std::function<void(bool)> onHover, LocalizationStore& localizer, QWidget* parent);

    void setChrome(bool selected, bool hovered);
    // A menu with one "Delete" that runs `remove`; the caller owns it.
    QMenu* makeDeleteMenu(std::function<void()> remove);
    // Opens `menu` at the event's place, or lets the event go on without one.
    void execContextMenu(QMenu* menu, QContextMenuEvent* event);

    LocalizationStore& localizer() const { return localizer_; }

    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::function<void(bool)> onHover_;
    LocalizationStore& localizer_;
    bool selected_ = false;
    bool hovered_ = false;
};

}  // namespace quillet
