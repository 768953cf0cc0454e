#pragma once

#include <functional>

#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace quillet::testing {

// Runs `inspect` on the menu a control is about to pop up, from inside the
// menu's own event loop; `inspect` ends by choosing an item or closing it.
inline void whenMenuOpens(std::function<void(QMenu&)> inspect, int attemptsLeft = 50) {
    QTimer::singleShot(0, [inspect = std::move(inspect), attemptsLeft]() mutable {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            inspect(*menu);
            if (menu->isVisible()) menu->close();
        } else if (attemptsLeft > 0) {
            whenMenuOpens(std::move(inspect), attemptsLeft - 1);
        }
    });
}

// Chooses `action` the way a click does: it fires and the menu closes.
inline void choose(QMenu& menu, QAction* action) {
    action->trigger();
    menu.close();
}

}  // namespace quillet::testing
