/*
 * Describes the wheel canvas to Qt's accessibility as a widget with one child for each part that
 * accessibleParts() lists. A child holds just a slot number and looks its part up at every
 * question, so it stays the same object while the content behind it changes. The parent makes
 * children when they are asked for, keeps their registered IDs and deletes them with itself.
 */
#include "views/appearance/MenuPreviewWheelAccessible.h"

#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>

#include "views/appearance/MenuPreviewWheelCanvas.h"
#include "views/design/AccessiblePart.h"

namespace quillet {

namespace {

// One part of the wheel: it has no object of its own, so it reads the canvas
// each time it is asked and is only as valid as its slot.
class WheelPartAccessible final : public AccessiblePart {
public:
    WheelPartAccessible(MenuPreviewWheelCanvas* canvas, std::size_t slot) : AccessiblePart(canvas), slot_(slot) {}

    bool isValid() const override { return part().has_value(); }
    QString text(QAccessible::Text kind) const override {
        const auto shown = part();
        return shown && kind == QAccessible::Name ? shown->name : QString();
    }
    // The part's square about its centre, on the screen: a side of 40 around (100, 100) starts at
    // (80, 80) in the canvas.
    QRect rect() const override {
        const auto shown = part();
        if (!shown) return {};
        QRectF area(0, 0, shown->side, shown->side);
        area.moveCenter(shown->centre);
        return QRect(canvas()->mapToGlobal(area.topLeft().toPoint()), area.size().toSize());
    }
    // A sector that a tap does nothing to is one entry of an ordered ring
    // that the keyboard moves, not a button.
    QAccessible::Role role() const override {
        const auto shown = part();
        return shown && !shown->pressable ? QAccessible::ListItem : QAccessible::Button;
    }
    QStringList actionNames() const override {
        const auto shown = part();
        return shown && shown->pressable ? AccessiblePart::actionNames() : QStringList();
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const auto shown = part();
        if (!shown) {
            state.invalid = true;
            return state;
        }
        // A part under the panel counts as unseen even while the canvas itself is visible.
        state.invisible = !canvas()->isVisible() || shown->covered;
        state.offscreen = shown->covered;
        // The hub has the position -1, so it can be pressed and focused but not selected.
        state.selectable = shown->position >= 0 && shown->pressable;
        state.selected = shown->selected;
        state.focusable = canvas()->focusPolicy() != Qt::NoFocus;
        // The part's flag only says where the keyboard stands within the wheel; whether the canvas
        // has the focus is asked apart.
        state.focused = shown->keyboardFocus && canvas()->hasFocus();
        return state;
    }
    // A slot that has gone past the end does nothing here, as the canvas checks the index against
    // its present parts.
    void press() override { canvas()->pressAccessiblePart(slot_); }

private:
    MenuPreviewWheelCanvas* canvas() const { return static_cast<MenuPreviewWheelCanvas*>(owner()); }
    std::optional<MenuPreviewWheelCanvas::AccessiblePart> part() const {
        // Without a canvas there is no part, and the questions above give their answers for an
        // invalid one.
        if (!canvas()) return std::nullopt;
        const auto parts = canvas()->accessibleParts();
        return slot_ < parts.size() ? std::optional(parts[slot_]) : std::nullopt;
    }

    std::size_t slot_;
};

class WheelAccessible final : public QAccessibleWidget {
public:
    explicit WheelAccessible(MenuPreviewWheelCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}
    // Qt keeps a registered interface until it is deleted by its ID, so the parts would outlive
    // the canvas without this.
    ~WheelAccessible() override {
        for (const QAccessible::Id id : partIds_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(canvas()->accessibleParts().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // One interface per slot for the canvas's life, so that a screen
        // reader keeps talking to the same object.
        while (partIds_.size() <= std::size_t(index)) {
            // Slots are filled in order up to the one asked for: a first question about child 3
            // makes the parts 0 to 3.
            auto* part = new WheelPartAccessible(canvas(), partIds_.size());
            partIds_.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(partIds_[std::size_t(index)]);
    }
    QAccessibleInterface* focusChild() const override {
        if (!canvas()->hasFocus()) return nullptr;
        const auto parts = canvas()->accessibleParts();
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].keyboardFocus) return child(int(i));
        return nullptr;
    }
    // A child made earlier whose slot is now past the end of the list answers -1, like one that
    // was never ours.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < partIds_.size(); ++i)
            if (QAccessible::accessibleInterface(partIds_[i]) == child) return int(i) < childCount() ? int(i) : -1;
        return -1;
    }
    // The squares of neighbouring parts may overlap; the first in order wins, which is the hub
    // where it is offered.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* part = child(i); part && part->rect().contains(x, y)) return part;
        return nullptr;
    }

private:
    MenuPreviewWheelCanvas* canvas() const { return static_cast<MenuPreviewWheelCanvas*>(widget()); }

    mutable std::vector<QAccessible::Id> partIds_;
};

// Qt may also ask by the name of a base class, so the name has to match as well as the object.
QAccessibleInterface* wheelAccessibleFactory(const QString& className, QObject* object) {
    auto* canvas = qobject_cast<MenuPreviewWheelCanvas*>(object);
    if (!canvas || className != QLatin1String(MenuPreviewWheelCanvas::staticMetaObject.className())) return nullptr;
    return new WheelAccessible(canvas);
}

}  // namespace

void MenuPreviewWheelAccessible::install() {
    // Each canvas calls this when built, and the static lets only the first call install the
    // factory.
    static const bool installed = (QAccessible::installFactory(&wheelAccessibleFactory), true);
    Q_UNUSED(installed);
}

}  // namespace quillet
