#pragma once

#include <functional>
#include <memory>

class QMenuBar;

namespace quillet {

struct MainMenuModel;

// The main menu as a menu bar, for desktops that show an application's menu
// globally; its keys work in the program's windows on any desktop. Its
// standard edit actions go to the focused widget, Hide and Minimize iconify,
// About shows a box; entries nothing here can do are left out.
namespace MainMenuBar {

// A new menu bar for `model`; "openSettings" and "terminate:" call the two
// functions given.
std::unique_ptr<QMenuBar> make(const MainMenuModel& model, std::function<void()> openSettings,
                               std::function<void()> terminate);

}  // namespace MainMenuBar

}  // namespace quillet
