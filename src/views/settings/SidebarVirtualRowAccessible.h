#pragma once

#include <array>
#include <map>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QUuid>

#include "views/design/AccessiblePart.h"

namespace quillet {

class SidebarList;
class SidebarVirtualRows;

// A part of a row of the user's menus that the sidebar's list has not made,
// being out of view, told to a screen reader as the made row tells itself:
// the row; its button, the list item, selected with its menu and pressed as
// a click; the button's content with the icon tile, the title, the note of
// a hotkey that cannot work and the caption of the hotkey. The parts mirror
// SidebarMenuRow's widgets, and the sidebar's tests hold the two side by side.
class SidebarVirtualRowAccessible final : public AccessiblePart {
public:
    enum class Part { row, button, content, tile, title, note, caption };

    SidebarVirtualRowAccessible(SidebarVirtualRows& rows, const QUuid& menuId, Part part);

    const QUuid& menuId() const { return menuId_; }
    Part part() const { return part_; }

    bool isValid() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    // Only the button is pressed.
    QStringList actionNames() const override;
    void press() override;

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
    static constexpr std::size_t partCount = 7;

    void release(std::array<QAccessible::Id, partCount>& ids);

    QPointer<SidebarList> list_;
    QAccessibleInterface* listInterface_;
    std::map<QUuid, std::array<QAccessible::Id, partCount>> ids_;
};

}  // namespace quillet
