#pragma once

#include <functional>
#include <memory>

class QMenuBar;

namespace quillet {

struct MainMenuModel;

// The main menu as a menu bar, for desktops that show an application's menu
// globally. Its standard edit actions go to the focused widget.
namespace MainMenuBar {

// A new menu bar for `model`; "openSettings" and "terminate:" call the two
// functions given.
std::unique_ptr<QMenuBar> make(const MainMenuModel& model, std::function<void()> openSettings,
                               std::function<void()> terminate);

}  // namespace MainMenuBar

}  // namespace quillet
