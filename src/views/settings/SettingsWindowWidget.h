#pragma once

#include <QWidget>

namespace quillet {

// The settings window's top-level widget, which can give back its native
// window while it is closed. A hidden widget keeps its native window and,
// with it, the picture of the whole window shared with the display server
// (over 3 MB at the largest size); the next show makes both again.
class SettingsWindowWidget final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindowWidget(Qt::WindowFlags flags);

    // Does nothing while the window is shown.
    void releaseNativeWindow();
    // Forgets a native window another program destroyed, which Qt still
    // takes for shown: the widget is hidden, and the next show makes a new
    // one.
    void forgetDestroyedNativeWindow();
};

}  // namespace quillet
