#pragma once

#include <functional>
#include <optional>

#include <QIcon>
#include <QString>

#include "views/settings/SidebarRow.h"

class QMenu;

namespace quillet {

class DSLabel;
class DSPlainButton;
class LocalizationStore;
class GlyphLabel;

// One application with a command set of its own, in the settings sidebar:
// its icon, its name and how many commands the set holds. A click selects
// the set; the context menu deletes it. The sidebar tells the row what to
// show and hears what the user does.
class SidebarAppRow final : public SidebarRow {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> select;
        std::function<void(bool)> hover;
        std::function<void()> remove;
    };

    struct Look {
        QString name;
        QString commandCount;
        std::optional<QIcon> icon;  // none: the grey application tile
        bool selected = false;
        bool hovered = false;
    };

    SidebarAppRow(Actions actions, LocalizationStore& localizer, QWidget* parent = nullptr);

    void apply(const Look& look);

    // The context menu with "Delete"; the caller owns it.
    QMenu* makeContextMenu();

    DSPlainButton* selectButton() const { return button_; }
    GlyphLabel* iconTile() const { return tile_; }
    DSLabel* nameLabel() const { return name_; }
    DSLabel* countLabel() const { return count_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Actions actions_;
    DSPlainButton* button_;
    GlyphLabel* tile_;
    DSLabel* name_;
    DSLabel* count_;
};

}  // namespace quillet
