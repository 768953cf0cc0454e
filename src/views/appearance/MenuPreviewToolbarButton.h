#pragma once

#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QPointer>

#include "views/design/PullDownMenuEntry.h"

class QMenu;

namespace quillet {

class HoverAnimation;

// A square button of the wheel preview's toolbar: a symbol on a rounded field
// that grows a little under the pointer. Highlighted, it takes the accent
// colour (the gear while the appearance panel is open). Given menu entries,
// a click opens them as a pull-down menu below the button. One that opens
// and closes a panel is a toggle to a screen reader: pressed and expanded
// while highlighted.
class MenuPreviewToolbarButton final : public QAbstractButton {
    Q_OBJECT
public:
    MenuPreviewToolbarButton(QString symbol, QWidget* parent = nullptr);

    void setHighlighted(bool highlighted);
    bool isHighlighted() const;
    void setTogglesPanel(bool togglesPanel) { togglesPanel_ = togglesPanel; }
    bool togglesPanel() const { return togglesPanel_; }
    bool isHovered() const;

    // The entries are asked for at each click, so the menu shows that moment.
    void setMenuEntries(std::function<std::vector<PullDownMenuEntry>()> entries);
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
    QPointer<QMenu> menu_;
    bool togglesPanel_ = false;
};

}  // namespace quillet
