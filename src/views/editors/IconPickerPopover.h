#pragma once

#include <optional>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "views/design/Binding.h"
#include "views/editors/IconPickerPanels.h"

namespace quillet {

class IconPickerView;
class LocalizationStore;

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
    // at once, beside `anchor`, in the language of `localizer`.
    static IconPickerPopover* open(QWidget* anchor, Binding<QString> selectedIcon,
                                   std::optional<QString> launchAppId, LocalizationStore& localizer,
                                   IconPickerPanels panels = IconPickerPanels::standard());

    // Where a picker of `size` opens beside an anchor at `anchor` (global
    // coordinates) on a screen whose free area is `available`: below it,
    // else above it, else at its side, and always inside that area without
    // covering the anchor where the area leaves room for both.
    static QPoint placement(const QRect& anchor, QSize size, const QRect& available, Qt::LayoutDirection direction);

    IconPickerView* picker() const { return picker_; }

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    IconPickerPopover(QWidget* anchor, Binding<QString> selectedIcon, std::optional<QString> launchAppId,
                      LocalizationStore& localizer, IconPickerPanels panels);
    void placeBeside(QWidget* anchor);

    QPointer<QWidget> anchor_;
    IconPickerView* picker_;
};

}  // namespace quillet
