#pragma once

#include <QRect>
#include <QScrollBar>

namespace quillet {

// The scroll bar of the settings sidebar's list. A step of the wheel only
// moves its handle, so only where the handle was and where it is are painted
// again: the whole bar, painted at every step, had Qt split the fill of its
// groove over its pooled threads each time.
class SidebarListScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    explicit SidebarListScrollBar(QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;

private:
    QRect handleRect() const;

    QRect handle_;
};

}  // namespace quillet
