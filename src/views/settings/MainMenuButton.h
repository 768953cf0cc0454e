#pragma once

#include <functional>

#include <QList>
#include <QWidget>

class QAction;

namespace quillet {

class LocalizationStore;
class ToolbarButton;
class TrayIconStatus;

// The program's main menu as a button named "Menu" at the top trailing
// corner of the settings window, shown while no tray icon can be seen: the
// window is then all the program shows, and a desktop without a global menu
// bar shows the main menu nowhere. Its menu holds the actions given, asked
// for at each press. Hidden, it takes no space. It follows the published
// tray problem and the interface language at once.
class MainMenuButton final : public QWidget {
    Q_OBJECT
public:
    MainMenuButton(LocalizationStore& localizer, TrayIconStatus& status, std::function<QList<QAction*>()> actions,
                   QWidget* parent = nullptr);

    ToolbarButton* button() const { return button_; }

protected:
    bool event(QEvent* event) override;

private:
    void follow();
    void applyMargins();

    LocalizationStore& localizer_;
    TrayIconStatus& status_;
    ToolbarButton* button_;
};

}  // namespace quillet
