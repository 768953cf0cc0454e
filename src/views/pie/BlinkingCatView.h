#pragma once

#include <memory>

#include <QPointF>
#include <QWidget>

#include "views/pie/CatBlink.h"

namespace quillet {

// What every view showing the cat shares: its pupils look where the owner
// says, it blinks while on screen, and it lets the pointer through to what
// lies beneath.
class BlinkingCatView : public QWidget {
    Q_OBJECT
public:
    QPointF pupilOffset() const { return pupilOffset_; }
    void setPupilOffset(QPointF offset);

    const CatBlink& blink() const { return blink_; }

protected:
    BlinkingCatView(QPointF pupilOffset, std::shared_ptr<Scheduler> scheduler, CatBlink::RandomWait randomWait,
                    QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointF pupilOffset_;
    CatBlink blink_;
};

}  // namespace quillet
