#pragma once

#include <array>
#include <map>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QUuid>

namespace quillet {

class SidebarList;
class SidebarVirtualRows;

// A part of a row of the user's menus that the sidebar's list has not made,
// being out of view, told to a screen reader as the made row tells itself:
// the row; its button, the list item, selected with its menu and pressed as
// a click; the button's content with the icon tile and the title; and the
// caption of the hotkey. The parts mirror SidebarMenuRow's widgets, and the
// sidebar's tests hold the two side by side.
class SidebarVirtualRowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    enum class Part { row, button, content, tile, title, caption };

    SidebarVirtualRowAccessible(SidebarVirtualRows& rows, const QUuid& menuId, Part part);

    const QUuid& menuId() const { return menuId_; }
    Part part() const { return part_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::vector<Part> children() const;

    SidebarVirtualRows& rows_;
    QUuid menuId_;
    Part part_;
};

// The rows one sidebar list describes without widgets. Each part is made
// when first asked for and kept, so that a screen reader meets the same
// object each time, until its menu leaves the list.
class SidebarVirtualRows final {
public:
    SidebarVirtualRows(SidebarList* list, QAccessibleInterface* listInterface);
    ~SidebarVirtualRows();
    SidebarVirtualRows(const SidebarVirtualRows&) = delete;
    SidebarVirtualRows& operator=(const SidebarVirtualRows&) = delete;

    SidebarVirtualRowAccessible* part(const QUuid& menuId, SidebarVirtualRowAccessible::Part part);
    // Lets go of the rows whose menu is no longer listed.
    void prune();

    SidebarList* list() const { return list_; }
    QAccessibleInterface* listInterface() const { return listInterface_; }

private:
    static constexpr std::size_t partCount = 6;

    void release(std::array<QAccessible::Id, partCount>& ids);

    QPointer<SidebarList> list_;
    QAccessibleInterface* listInterface_;
    std::map<QUuid, std::array<QAccessible::Id, partCount>> ids_;
};

}  // namespace quillet
