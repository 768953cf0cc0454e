#pragma once

// The height of the settings sidebar's scrolling list of menus and
// applications: as tall as its content, but never so tall that the bars
// below it leave the sidebar, and never shorter than a sliver of a row.
namespace quillet::SidebarListArea {

// The bars under the list at their least height: the action bar (8 above a
// 46-point row), a 1-point line with 16 points on each side, the preferences
// row (46) and 16 points at the foot.
inline constexpr double barBlockHeight = 149;
// What the list keeps however small the sidebar.
inline constexpr double minimumHeight = 48;

// The list's height in a sidebar `offered` points high whose content
// measures `measuredContent` points (0 while not measured yet).
double height(double offered, double measuredContent);

}  // namespace quillet::SidebarListArea
