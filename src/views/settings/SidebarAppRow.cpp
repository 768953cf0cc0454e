/*
 * Fills a sidebar row with one button whose label holds the icon tile, the name and the count.
 * State comes in through apply, which passes selection and hovering on to the base row; clicks and
 * the menu's delete go out through the stored actions.
 */
#include "views/settings/SidebarAppRow.h"

#include <QHBoxLayout>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/GlyphLabel.h"
#include "views/settings/SidebarButtonLabel.h"

namespace quillet {

// The base is initialised before the members, so actions.hover is read before actions is moved
// from.
SidebarAppRow::SidebarAppRow(Actions actions, LocalizationStore& localizer, QWidget* parent)
    : SidebarRow(actions.hover, localizer, parent), actions_(std::move(actions)) {
    tile_ = GlyphLabel::tile(QStringLiteral("app"), &SystemColors::systemGray,
                                [](const QPalette&) { return QColor(Qt::white); });
    auto* label = new SidebarButtonLabel(tile_, QString(), true, nullptr);
    name_ = label->text();
    // The count is never cut: the name gives way first.
    count_ = new DSLabel(QString(), DS::Typography::label(), &SystemColors::secondaryLabel);
    count_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->addTrailing(count_);

    button_ = new DSPlainButton(label);
    connect(button_, &QAbstractButton::clicked, this, [this] {
        if (actions_.select) actions_.select();
    });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
}

void SidebarAppRow::apply(const Look& look) {
    if (look.name != name_->text()) {
        name_->setText(look.name);
        setAccessibleName(look.name);
        button_->setAccessibleName(look.name);
    }
    // The count's own text records what was last shown, so an unchanged count causes no new
    // layout.
    if (look.commandCount != count_->text()) {
        count_->setText(look.commandCount);
        // The fixed width has to be measured again after each new text, or going from "9" to "10"
        // would cut the count.
        count_->setFixedWidth(count_->sizeHint().width());
        button_->setAccessibleDescription(look.commandCount);
    }
    tile_->setApplicationIcon(look.icon);
    setChrome(look.selected, look.hovered);
}

QMenu* SidebarAppRow::makeContextMenu() {
    // The action is looked up when the menu entry is used, and an empty one does nothing.
    return makeDeleteMenu([this] {
        if (actions_.remove) actions_.remove();
    });
}

void SidebarAppRow::contextMenuEvent(QContextMenuEvent* event) { execContextMenu(makeContextMenu(), event); }

}  // namespace quillet
