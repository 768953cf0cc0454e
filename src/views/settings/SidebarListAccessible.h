#pragma once

class QWidget;

namespace quillet {

// The settings sidebar as a screen reader meets it: a list whose rows (the
// menus and the applications) are list items, the selected one selected,
// each pressed as a click on it would be; and the preferences' button,
// selected while they are shown.
namespace SidebarListAccessible {

// Makes Qt describe every sidebar list this way; once is enough.
void install();
// Marks `list` as the widget that holds the rows.
void markList(QWidget* list);

}  // namespace SidebarListAccessible

}  // namespace quillet
