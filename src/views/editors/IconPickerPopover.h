#pragma once

#include <optional>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "views/design/Binding.h"
#include "views/editors/IconPickerPanels.h"

namespace quillet {

class IconPickerView;

// The icon picker as the item editor and the command-set editor show it: in
// a small window of its own beside the button that opened it. It closes on
// Escape, on a press elsewhere in the owner's window, when the program loses
// the focus, when the button goes away, or when the owner calls close(); it
// then deletes itself. Choosers the picker opens (an application, a file)
// leave it open.
class IconPickerPopover final : public QWidget {
    Q_OBJECT
public:
    // Opens a picker for `selectedIcon`, which every choice is written into
    // at once, below `anchor` (above it when there is no room below).
    static IconPickerPopover* open(QWidget* anchor, Binding<QString> selectedIcon,
                                   std::optional<QString> launchAppBundleId,
                                   IconPickerPanels panels = IconPickerPanels::standard());

    IconPickerView* picker() const { return picker_; }

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    IconPickerPopover(QWidget* anchor, Binding<QString> selectedIcon, std::optional<QString> launchAppBundleId,
                      IconPickerPanels panels);
    void placeBeside(QWidget* anchor);

    QPointer<QWidget> anchor_;
    IconPickerView* picker_;
};

}  // namespace quillet
