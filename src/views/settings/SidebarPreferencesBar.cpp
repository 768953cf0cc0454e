/*
 * Builds a button from a tile and a title, with hover and selection painted behind them from two
 * animations. The label gets its paint function before the button and the animations exist, so the
 * constructor joins them through a small struct that it fills in afterwards. From then on
 * refresh() drives the selection animation, whose hovered flag is also the bar's record of being
 * selected, and takes the title again.
 */
#include "views/settings/SidebarPreferencesBar.h"

#include <memory>

#include <QHBoxLayout>

#include "extensions/SystemColors.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/ButtonAccessible.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/GlyphLabel.h"
#include "views/design/HoverAnimation.h"
#include "views/settings/SidebarButtonLabel.h"
#include "views/settings/SidebarRowChrome.h"

namespace quillet {

SidebarPreferencesBar::SidebarPreferencesBar(std::function<void()> onOpen, LocalizationStore& localizer,
                                                         QWidget* parent)
    : QWidget(parent), localizer_(localizer) {
    auto* tile = GlyphLabel::tile(QStringLiteral("gearshape.fill"), &SystemColors::systemGray,
                                     [](const QPalette&) { return QColor(Qt::white); });
    // The label paints with the hover and the selection, which exist only
    // once the button around it does.
    struct Looks {
        HoverAnimation* hover = nullptr;
        HoverAnimation* selection = nullptr;
    };
    // Held by the paint function too, so the struct outlives the constructor and the label sees
    // the pointers assigned to it below.
    auto looks = std::make_shared<Looks>();
    label_ = new SidebarButtonLabel(tile, localizer.text(L10nKey::preferencesTitle), true,
                                    [looks](QPainter& painter, const QRectF& bounds, const QPalette& colours) {
                                        // A paint that comes before the animations are made draws
                                        // no chrome.
                                        if (!looks->hover) return;
                                        SidebarRowChrome::paint(painter, bounds, colours, looks->selection->amount(),
                                                                looks->hover->amount());
                                    });
    // Made inside the bar, which a screen reader's view of it asks for.
    button_ = new DSPlainButton(label_, this);
    looks->hover = new HoverAnimation(button_, DS::Motion::sidebarHoverSeconds);
    looks->selection = new HoverAnimation(button_, DS::Motion::sidebarHoverSeconds);
    // Moved by refresh() alone: if it followed the pointer, isSelected(), which reads it, would
    // answer true under a passing mouse.
    looks->selection->setFollowsPointer(false);
    selection_ = looks->selection;
    button_->setAccessibleName(label_->text()->text());
    connect(button_, &QAbstractButton::clicked, this, [onOpen = std::move(onOpen)] {
        if (onOpen) onOpen();
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(DS::Metrics::panelInset, 0, DS::Metrics::panelInset, 0);
    layout->setSpacing(0);
    layout->addWidget(button_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

bool SidebarPreferencesBar::isSelected() const { return selection_->isHovered(); }

void SidebarPreferencesBar::refresh(bool selected) {
    // Compared first, so that a refresh that leaves the selection as it was announces nothing.
    if (selected != isSelected()) {
        selection_->setHovered(selected);
        announceSelection(button_, selected);
    }
    const QString title = localizer_.text(L10nKey::preferencesTitle);
    if (label_->text()->text() != title) {
        label_->text()->setText(title);
        button_->setAccessibleName(title);
    }
}

}  // namespace quillet
