/*
 * Lists a menu's items as buttons and offers the actions that the inputs carry. It never writes
 * the menu: a click on an item writes its id through selectedItemId, and the other buttons call
 * functions held in inputs_. shownItems_ and shownSelection_ are the copies the item buttons were
 * built from; refresh() compares them with the current state, so a click on an item shows its
 * effect once refresh() runs.
 */
#include "views/editors/MenuPreviewPlaceholder.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"

namespace quillet {

// The argument has been moved from by the time the body runs, so the code below reads inputs_. The
// localizer is kept by reference and has to outlive this widget.
MenuPreviewPlaceholder::MenuPreviewPlaceholder(MenuPreviewInputs inputs, LocalizationStore& localizer, QWidget* parent)
    : SettingsPane(parent), inputs_(std::move(inputs)), localizer_(localizer) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DS::Metrics::spacingS);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(DS::Metrics::spacingS);
    auto* appearance = new DSFieldButton(localizer_.text(L10nKey::parameters));
    connect(appearance, &QAbstractButton::clicked, this, [this] {
        if (inputs_.onToggleAppearancePanel) inputs_.onToggleAppearancePanel();
    });
    bar->addWidget(appearance);
    // Tested once, here: the entries below dereference the optional when they are chosen, so it
    // must stay set as long as this widget lives.
    if (inputs_.applySharedStyleActions) {
        auto* style = new DSFieldButton(localizer_.text(L10nKey::applyStyle));
        auto* menu = new QMenu(style);
        menu->addAction(localizer_.text(L10nKey::copyStyleToAllMenus), this,
                        [this] { inputs_.applySharedStyleActions->applyToAll(); });
        menu->addAction(localizer_.text(L10nKey::copyStyleToSpecificMenus), this,
                        [this] { inputs_.applySharedStyleActions->chooseTargets(); });
        // popup() returns at once, without waiting for a choice. The point is the button's lower
        // left corner: (0, 28) for a button 28 high, mapped to the screen.
        connect(style, &QAbstractButton::clicked, this,
                [style, menu] { menu->popup(style->mapToGlobal(QPoint(0, style->height()))); });
        bar->addWidget(style);
    }
    if (inputs_.onAddItem) {
        addButton_ = new DSFieldButton(localizer_.text(L10nKey::add));
        addButton_->setLeadingSymbol(QStringLiteral("plus"));
        connect(addButton_, &QAbstractButton::clicked, this, [this] { inputs_.onAddItem(); });
        bar->addWidget(addButton_);
    }
    bar->addStretch(1);
    layout->addLayout(bar);

    layout->addWidget(new DSLabel(localizer_.text(L10nKey::clickSectorToEdit), DS::Typography::label(),
                                  &SystemColors::secondaryLabel));
    itemsLayout_ = new QVBoxLayout;
    itemsLayout_->setSpacing(DS::Metrics::spacingXS);
    layout->addLayout(itemsLayout_);
    layout->addStretch(1);
    rebuildItems();
}

void MenuPreviewPlaceholder::refresh() {
    // Other changes of the menu, its hotkey for one, leave the buttons in place, and the keyboard
    // focus with them.
    if (inputs_.menu.get().items != shownItems_ || inputs_.selectedItemId.get() != shownSelection_) rebuildItems();
}

void MenuPreviewPlaceholder::rebuildItems() {
    // The button that selected an item may be the caller.
    clearLayoutLater(itemsLayout_);
    itemButtons_.clear();
    shownItems_ = inputs_.menu.get().items;
    shownSelection_ = inputs_.selectedItemId.get();
    for (const OrbikItem& item : OrbikItem::sortedBySector(shownItems_)) {
        DSFieldButtonStyle style;
        // An empty selection equals no id, so no button stands out then.
        style.isProminent = shownSelection_ == item.id;
        auto* button = new DSFieldButton(item.title, style);
        if (item.title.isEmpty()) button->setAccessibleName(localizer_.text(L10nKey::newItem));
        connect(button, &QAbstractButton::clicked, this, [this, id = item.id] { inputs_.selectedItemId.set(id); });
        itemsLayout_->addWidget(button, 0, Qt::AlignLeft);
        itemButtons_.push_back(button);
    }
}

}  // namespace quillet
