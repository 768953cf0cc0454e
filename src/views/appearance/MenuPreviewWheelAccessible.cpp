#include "views/appearance/MenuPreviewWheelAccessible.h"

#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "views/appearance/MenuPreviewWheelCanvas.h"

namespace quillet {

namespace {

// One part of the wheel: it has no object of its own, so it reads the canvas
// each time it is asked and is only as valid as its slot.
class WheelPartAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    WheelPartAccessible(MenuPreviewWheelCanvas* canvas, std::size_t slot) : canvas_(canvas), slot_(slot) {}

    bool isValid() const override { return part().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(canvas_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        const auto shown = part();
        return shown && kind == QAccessible::Name ? shown->name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const auto shown = part();
        if (!shown) return {};
        QRectF area(0, 0, shown->side, shown->side);
        area.moveCenter(shown->centre);
        return QRect(canvas_->mapToGlobal(area.topLeft().toPoint()), area.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const auto shown = part();
        if (!shown) {
            state.invalid = true;
            return state;
        }
        state.invisible = !canvas_->isVisible() || shown->covered;
        state.offscreen = shown->covered;
        state.selectable = shown->position >= 0;
        state.selected = shown->selected;
        state.focusable = canvas_->focusPolicy() != Qt::NoFocus;
        state.focused = shown->keyboardFocus && canvas_->hasFocus();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && canvas_) canvas_->pressAccessiblePart(slot_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::optional<MenuPreviewWheelCanvas::AccessiblePart> part() const {
        if (!canvas_) return std::nullopt;
        const auto parts = canvas_->accessibleParts();
        return slot_ < parts.size() ? std::optional(parts[slot_]) : std::nullopt;
    }

    QPointer<MenuPreviewWheelCanvas> canvas_;
    std::size_t slot_;
};

class WheelAccessible final : public QAccessibleWidget {
public:
    explicit WheelAccessible(MenuPreviewWheelCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}
    ~WheelAccessible() override {
        for (const QAccessible::Id id : partIds_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(canvas()->accessibleParts().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // One interface per slot for the canvas's life, so that a screen
        // reader keeps talking to the same object.
        while (partIds_.size() <= std::size_t(index)) {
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
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < partIds_.size(); ++i)
            if (QAccessible::accessibleInterface(partIds_[i]) == child) return int(i) < childCount() ? int(i) : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* part = child(i); part && part->rect().contains(x, y)) return part;
        return nullptr;
    }

private:
    MenuPreviewWheelCanvas* canvas() const { return static_cast<MenuPreviewWheelCanvas*>(widget()); }

    mutable std::vector<QAccessible::Id> partIds_;
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    auto* canvas = qobject_cast<MenuPreviewWheelCanvas*>(object);
    if (!canvas || className != QLatin1String(MenuPreviewWheelCanvas::staticMetaObject.className())) return nullptr;
    return new WheelAccessible(canvas);
}

}  // namespace

void MenuPreviewWheelAccessible::install() {
    static const bool installed = (QAccessible::installFactory(&accessibleFactory), true);
    Q_UNUSED(installed);
}

}  // namespace quillet
