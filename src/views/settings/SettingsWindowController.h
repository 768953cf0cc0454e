#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>

#include "platform/Scheduler.h"
#include "services/shell/SettingsWindow.h"
#include "views/settings/SettingsView.h"
#include "views/settings/SettingsWindowWidget.h"
#include "views/settings/StandardSettingsPanes.h"

class QScrollArea;
class QWidget;

namespace quillet {

class BackupResultSheet;
class ConfigManager;
class LocalizationStore;
class ScreenFittedWindow;
class SettingsFileDialogs;
class SettingsState;

// Owns the one settings window: made on first use, sized from the screen,
// never larger than it (what does not fit scrolls) and refitted when the
// screen changes, not resizable, hidden rather than closed (its widgets and
// state kept, its native window given back until it shows again), titled in
// the interface language, ending text editing on a click outside the field,
// and closed with Ctrl+W as well. On the way out it saves what the window
// holds, and asks the user when that cannot be done.
class SettingsWindowController final : public QObject, public SettingsWindow {
    Q_OBJECT
public:
    // The file choosers of a window; by default Qt's file dialogs.
    using MakeFileDialogs = std::function<std::shared_ptr<SettingsFileDialogs>(QWidget* window)>;

    SettingsWindowController(LocalizationStore& localizer, ConfigManager& config, std::shared_ptr<Scheduler> scheduler,
                             MakeFileDialogs makeFileDialogs = {}, SettingsView::Panes panes = standardSettingsPanes(),
                             QObject* parent = nullptr);
    ~SettingsWindowController() override;

    void show() override;
    std::optional<QString> flushPendingSave() override;
    void saveThenQuit(std::function<void()> quit) override;
    QWidget* window() const { return window_; }
    // The root view, once the window exists.
    SettingsView* view() const { return view_; }
    // What saveThenQuit asks, while it is open.
    BackupResultSheet* quitQuestion() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWindow();
    void bringToFront();
    // Moves the window, and the dialogs open over it, from another
    // workspace to the one the user is on.
    void bringToCurrentDesktop();
    void saveFrame();
    // Whether another program destroyed the window's native window, which
    // Qt still takes for there.
    bool nativeWindowDestroyedElsewhere() const;
    // Gives back what only the shown window needs, once it is closed.
    void releaseWhileClosed();
    QWidget* currentEditingHitView() const;

    LocalizationStore& localizer_;
    ConfigManager& config_;
    std::shared_ptr<Scheduler> scheduler_;
    MakeFileDialogs makeFileDialogs_;
    SettingsView::Panes panes_;
    QPointer<SettingsWindowWidget> window_;
    QPointer<SettingsView> view_;
    // Around the view, which it scrolls in a window too small for it.
    QPointer<QScrollArea> content_;
    QPointer<ScreenFittedWindow> screenFit_;
    // Outlives the window's widgets: a control that goes mid-gesture (a
    // slider dragged while the program quits) still reports to it.
    std::unique_ptr<SettingsState> state_;
    QPointer<BackupResultSheet> quitQuestion_;
    bool clearedInitialFieldFocus_ = false;
};

}  // namespace quillet
