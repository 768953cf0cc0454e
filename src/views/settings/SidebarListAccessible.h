#pragma once

namespace quillet {

// The settings sidebar as a screen reader meets it: a list whose items are
// its titles and rows in the order they stand, every row of a menu there
// whether the list has made it or not (SidebarVirtualRowAccessible); a row's
// button is the list item, the selected one selected, each pressed as a
// click on it would be; and the preferences' button, selected while they
// are shown.
namespace SidebarListAccessible {

// Makes Qt describe every sidebar list this way; once is enough.
void install();

}  // namespace SidebarListAccessible

}  // namespace quillet
