/*
 * Gives the sidebar's rows their common behaviour: hover reports, painted chrome, a least height
 * and a delete menu. The pointer entering or leaving only calls onHover_; the row's look changes
 * once setChrome() is told, which stores the two flags that paintEvent() draws from. A menu made
 * by makeDeleteMenu() is meant for execContextMenu(), which shows it and then disposes of it.
 */
#include "views/settings/SidebarRow.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/ButtonAccessible.h"
#include "views/design/DS.h"
#include "views/design/SymbolGlyphs.h"
#include "views/settings/SidebarRowChrome.h"

namespace quillet {

SidebarRow::SidebarRow(std::function<void(bool)> onHover, LocalizationStore& localizer, QWidget* parent)
    : QWidget(parent), onHover_(std::move(onHover)), localizer_(localizer) {
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SidebarRow::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    // A least height, not a set one: content that needs more keeps its own hint, and the fixed
    // vertical policy holds the row to the result.
    hint.setHeight(std::max(hint.height(), DS::Metrics::sidebarRowHeight));
    return hint;
}

void SidebarRow::setChrome(bool selected, bool hovered) {
    if (selected == selected_ && hovered == hovered_) return;
    const bool reselected = selected != selected_;
    selected_ = selected;
    hovered_ = hovered;
    update();
    // A change of hover alone repaints without a word to the screen reader.
    if (reselected && QAccessible::isActive()) {
        // Said of the row's button, which is the list item a reader meets.
        for (QObject* child : children())
            if (auto* button = qobject_cast<QAbstractButton*>(child)) announceSelection(button, selected);
    }
}

QMenu* SidebarRow::makeDeleteMenu(std::function<void()> remove) {
    auto* menu = new QMenu(this);
    QAction* action = menu->addAction(SymbolGlyphs::icon(u"trash", 16, SystemColors::systemRed(palette())),
                                      localizer_.text(L10nKey::delete_));
    connect(action, &QAction::triggered, this, [remove = std::move(remove)] {
        if (remove) remove();
    });
    return menu;
}

void SidebarRow::execContextMenu(QMenu* menu, QContextMenuEvent* event) {
    if (!menu) {
        // Ignored, the event passes on to the parent widget, as for a row without a menu.
        event->ignore();
        return;
    }
    menu->exec(event->globalPos());
    menu->deleteLater();
}

void SidebarRow::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, SidebarRowChrome::picture(size(), devicePixelRatioF(), palette(), selected_, hovered_));
}

bool SidebarRow::event(QEvent* event) {
    if (event->type() == QEvent::Enter && onHover_) onHover_(true);
    if (event->type() == QEvent::Leave && onHover_) onHover_(false);
    return QWidget::event(event);
}

}  // namespace quillet
