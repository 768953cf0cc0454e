#pragma once

#include <optional>

#include <QUuid>
#include <QWidget>

#include "models/Orbik.h"
#include "views/design/Binding.h"

namespace quillet {

// The command set on a ring shaped like the app-commands pie: one sector per
// entry, from the menu's rotation, with the entry's icon; a click on a sector
// selects its entry and a second click, or one beside the ring, lets go. It
// takes what the interactive wheel preview takes, so that preview can stand
// in its place, and edits nothing itself.
class CommandSetWheel final : public QWidget {
    Q_OBJECT
public:
    CommandSetWheel(Binding<Orbik> menu, Binding<std::optional<QUuid>> selectedItemId, QWidget* parent = nullptr);

    // The entry whose sector lies under `point`, if any.
    std::optional<QUuid> entryAt(QPointF point) const;
    // The centre of the sector of the entry at `index`, for tests and hit areas.
    QPointF sectorCentre(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Ring {
        QPointF centre;
        double scale = 1;
        double inner = 0;
        double outer = 0;
    };
    Ring ring(const Orbik& menu) const;

    Binding<Orbik> menu_;
    Binding<std::optional<QUuid>> selectedItemId_;
};

}  // namespace quillet
