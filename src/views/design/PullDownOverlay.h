#pragma once

#include <functional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "views/design/PullDownMenuEntry.h"

class QMenu;

namespace quillet {

// An invisible area laid over any look that opens a pull-down menu at the
// press. The entries are asked for afresh at every press, so the menu shows
// the state of that moment; a chosen item runs the entry that was shown.
// The menu opens without waiting for it to close, and a chosen entry runs
// once the menu has gone: a screen reader's press, of the area or of an
// entry, is answered at once, whatever the entry then opens. While open, the
// menu is the area's accessible child, its entries a screen reader's to read
// and press.
class PullDownOverlay final : public QWidget {
    Q_OBJECT
public:
    PullDownOverlay(const QString& accessibilityLabel,
                              std::function<std::vector<PullDownMenuEntry>()> makeEntries,
                              std::function<void(bool)> onHover, QWidget* parent = nullptr);

    void setMakeEntries(std::function<std::vector<PullDownMenuEntry>()> makeEntries);
    void setOnHover(std::function<void(bool)> onHover);
    void setAccessibilityLabel(const QString& label);

    // The menu of the current entries; they are kept until the next build.
    QMenu* buildMenu();
    // Runs the action of the shown entry at `tag` on the next turn of the
    // event loop; other tags are ignored.
    void itemClicked(int tag);
    // Opens the menu at `globalPosition`, as a press does, in place of one
    // still open, and returns.
    void popUp(const QPoint& globalPosition);
    // The menu popped up, while it shows.
    QMenu* openMenu() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::function<std::vector<PullDownMenuEntry>()> makeEntries_;
    std::function<void(bool)> onHover_;
    std::vector<PullDownMenuEntry> shownEntries_;
    QPointer<QMenu> open_;
};

}  // namespace quillet
