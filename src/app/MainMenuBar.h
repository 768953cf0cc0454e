#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>

class QAction;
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

// The menu bar of the latest model given, made once one of the program's
// windows first comes to the front. Until then its keys have nowhere to go,
// and a bar made at start would keep its widgets, and the image readers Qt
// loads for their icons, in memory while the program waits in the tray.
class WhenAWindowShows final : public QObject {
public:
    WhenAWindowShows();
    ~WhenAWindowShows() override;

    // Replaces the bar at once where it is made already.
    void install(const MainMenuModel& model, std::function<void()> openSettings, std::function<void()> terminate);
    // None until a window came to the front.
    QMenuBar* bar() const { return bar_.get(); }
    // The application menu's actions, separators included, for a menu
    // shown inside the settings window: all but the settings entry, which
    // would only open the window it is chosen in. Makes the bar if need be.
    QList<QAction*> settingsWindowActions();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeBar();

    std::function<std::unique_ptr<QMenuBar>()> make_;
    std::unique_ptr<QMenuBar> bar_;
};

}  // namespace MainMenuBar

}  // namespace quillet
