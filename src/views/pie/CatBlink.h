#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "platform/Scheduler.h"
#include "views/pie/ScheduledMotion.h"

namespace quillet {

// The blink of a cat on screen: after a random wait of 2.4 to 5.8 seconds
// the eyes close in 0.055 s (ease-out), stay shut until 0.075 s after the
// start of closing, open in 0.14 s (ease-in-out), and the next wait starts.
// `changed` asks for a repaint while the eyes move.
class CatBlink final : public QObject {
    Q_OBJECT
public:
    // Draws a wait in seconds uniformly from `low` to `high`.
    using RandomWait = std::function<double(double low, double high)>;

    explicit CatBlink(std::shared_ptr<Scheduler> scheduler = {}, RandomWait randomWait = {},
                      QObject* parent = nullptr);
    ~CatBlink() override;

    // Opens the eyes and starts the loop, ending a running one first so that
    // one cat never blinks twice out of step.
    void start();
    // Ends the loop; the eyes keep whatever openness they have reached.
    void stop();
    bool isRunning() const { return static_cast<bool>(task_); }

    // Vertical scale of the eyes: 1 open, 0.06 shut.
    double eyeOpenScaleY() const;

    std::function<void()> changed;

private:
    void waitThenClose();

    std::shared_ptr<Scheduler> scheduler_;
    RandomWait randomWait_;
    ScheduledTask task_;
    ScheduledMotion openness_;
};

}  // namespace quillet
