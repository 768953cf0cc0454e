#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quillet {

// Keeps whatever takes the keyboard focus inside `root` in sight, however it
// got there (Tab, a list's own keys, a control focused by the code or by a
// screen reader): every scroll area around it, the innermost first, scrolls
// by the least amount that shows it whole, with a small margin, and one that
// shows it whole already stays where it is. A focus taken by a press of the
// pointer waits for the release, so that nothing moves under a held button,
// and then scrolls only the areas around the root: a list or a page inside
// it keeps what it clicked where it was (the sidebar's rows, which a double
// click renames, never move under a click).
class FocusFollowingScroll final : public QObject {
public:
    explicit FocusFollowingScroll(QWidget& root);
    ~FocusFollowingScroll() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* now);
    enum class Through { everyArea, areasAroundRoot };
    void bringIntoView(QWidget* control, Through through) const;

    QWidget& root_;
    // The control a press gave the focus to, while the button is held.
    QPointer<QWidget> afterRelease_;
};

}  // namespace quillet
