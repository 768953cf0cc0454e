#pragma once

#include <memory>

#include <QObject>
#include <QPointer>

#include "platform/Scheduler.h"
#include "services/shell/SettingsWindow.h"

class QWidget;

namespace quillet {

class ConfigManager;
class LocalizationStore;

// Owns the one settings window: made on first use, sized from the screen
// and not resizable, hidden rather than closed, titled in the interface
// language, and ending text editing on a click outside the field.
class SettingsWindowController final : public QObject, public SettingsWindow {
    Q_OBJECT
public:
    SettingsWindowController(LocalizationStore& localizer, ConfigManager& config, std::shared_ptr<Scheduler> scheduler,
                             QObject* parent = nullptr);
    ~SettingsWindowController() override;

    void show() override;
    QWidget* window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWindow();
    void bringToFront();
    void enforceFixedContentSize();
    void saveFrame();
    QWidget* currentEditingHitView() const;

    LocalizationStore& localizer_;
    ConfigManager& config_;
    std::shared_ptr<Scheduler> scheduler_;
    QPointer<QWidget> window_;
    bool clearedInitialFieldFocus_ = false;
};

}  // namespace quillet
