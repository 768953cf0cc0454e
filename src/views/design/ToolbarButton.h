#pragma once

#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QPointer>

#include "views/design/PullDownMenuEntry.h"

class QAction;
class QMenu;

namespace quillet {

class HoverAnimation;

// A square toolbar button (the wheel preview's, the settings window's main
// menu): a symbol on a rounded field that grows a little under the pointer.
// Highlighted, it takes the accent colour (the gear while the appearance
// panel is open). Given menu entries or actions, a click opens them as a
// pull-down menu below the button, trailing edges aligned, and a screen
// reader hears a button with a menu. One that opens and closes a panel is a toggle to a screen reader:
// pressed and expanded while highlighted.
class ToolbarButton final : public QAbstractButton {
    Q_OBJECT
public:
    ToolbarButton(QString symbol, QWidget* parent = nullptr);

    void setHighlighted(bool highlighted);
    bool isHighlighted() const;
    void setTogglesPanel(bool togglesPanel) { togglesPanel_ = togglesPanel; }
    bool togglesPanel() const { return togglesPanel_; }
    bool isHovered() const;

    // The entries are asked for at each click, so the menu shows that moment.
    // Given before the button first shows, as the actions are.
    void setMenuEntries(std::function<std::vector<PullDownMenuEntry>()> entries);
    // Actions kept by their owner, asked for at each click; each shows its
    // keys beside it.
    void setMenuActions(std::function<QList<QAction*>()> actions);
    bool hasMenu() const { return menuEntries_ || menuActions_; }
    // The pull-down menu while it is open.
    QMenu* openMenu() const;

    // The button reaches this far beyond its square on every side, so that
    // its growth under the pointer is not cut off; layouts subtract it.
    static constexpr int growthMargin = 1;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void popUpMenu();

    QString symbol_;
    HoverAnimation* hover_;
    // Eases the accent look in and out as the host's flag changes.
    HoverAnimation* highlight_;
    std::function<std::vector<PullDownMenuEntry>()> menuEntries_;
    std::function<QList<QAction*>()> menuActions_;
    QPointer<QMenu> menu_;
    bool togglesPanel_ = false;
};

}  // namespace quillet
