#pragma once

#include <QWidget>

namespace quillet {

// The small chevron that is the visible label of a pull-down menu button.
// In an application row of the sidebar it is a "chevron.down" in a 30 × 30
// frame; elsewhere a "chevron.up.chevron.down" in a 24 × 26 frame. The whole
// frame counts as the label, transparent parts included; it draws the
// chevron only and leaves clicks to the pull-down laid over it.
class SidebarAppMenuPickerChevronLabel final : public QWidget {
    Q_OBJECT
public:
    explicit SidebarAppMenuPickerChevronLabel(bool appSidebarRow, QWidget* parent = nullptr);

    bool appSidebarRow() const { return appSidebarRow_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool appSidebarRow_;
};

}  // namespace quillet
