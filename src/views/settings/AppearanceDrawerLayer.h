#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

namespace quillet {

class SettingsPane;
class SpringAnimation;

// The appearance drawer over the settings window: a panel at the leading
// edge, sliding in over the sidebar on the design spring, and behind it a
// catcher that closes it on a click anywhere else. While closed neither
// takes clicks and the window below works as usual. Covers its parent while
// shown.
// Its content is made the first time it opens: a drawer comes with every
// menu chosen, and most are never opened.
class AppearanceDrawerLayer final : public QWidget {
    Q_OBJECT
public:
    AppearanceDrawerLayer(std::function<SettingsPane*()> makeContent, std::function<void()> onDismiss,
                          QWidget* parent);

    // None until the drawer first opens.
    SettingsPane* content() const { return content_; }
    QWidget* panel() const { return panel_; }
    bool isOpen() const { return open_; }
    // Slides in or out; at once when `animated` is false.
    void setOpen(bool open, bool animated);
    // Where the panel's leading edge is: 0 when open, minus its width when closed.
    double offset() const { return offset_; }

    // Called with true once the open panel rests over what it covers, and
    // with false as soon as it starts to leave.
    std::function<void(bool)> onCoversChanged;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(double offset);
    // Over the whole parent, the panel where the offset puts it.
    void cover();
    void putAway();

    QWidget* panel_;
    std::function<SettingsPane*()> makeContent_;
    SettingsPane* content_ = nullptr;
    std::function<void()> onDismiss_;
    SpringAnimation* animation_;
    bool open_ = false;
    double offset_;
};

}  // namespace quillet
