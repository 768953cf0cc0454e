#pragma once

#include <QWidget>

namespace quillet {

// A part of the settings window that the root view places: the sidebar, a
// detail pane, an editor, the appearance drawer's content. It reads and
// writes the window's state only through what it was handed when built.
class SettingsPane : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Called after every change of the window's state, its own writes
    // included: re-read what is shown from the bindings. A pane must not
    // write back what it merely re-reads, and must leave a field the user
    // is typing in alone when the value read equals what it holds.
    virtual void refresh() {}
};

}  // namespace quillet
