#include "views/appearance/SteppedSlider.h"

#include <algorithm>
#include <cmath>

#include <QSignalBlocker>
#include <QWheelEvent>

#include "services/appearance/SteppedNumber.h"

namespace quillet {

namespace {

// Knob positions across the whole range: fine enough that every step of
// every row is many positions wide, so the knob itself never decides a value.
constexpr int positions = 10000;

}  // namespace

SteppedSlider::SteppedSlider(Binding<double> value, std::function<ValueRange()> range, std::function<double()> step,
                             std::function<void(bool dragging)> onDragging, QWidget* parent)
    : QSlider(Qt::Horizontal, parent),
      value_(std::move(value)),
      range_(std::move(range)),
      step_(std::move(step)),
      onDragging_(std::move(onDragging)) {
    setRange(0, positions);
    setTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &SteppedSlider::write);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { setDragging(true); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { setDragging(false); });
    refresh();
}

SteppedSlider::~SteppedSlider() {
    // A drag cut short by the panel going away must not hold saving forever.
    setDragging(false);
}

void SteppedSlider::setDragging(bool dragging) {
    if (dragging == dragging_) return;
    dragging_ = dragging;
    if (onDragging_) onDragging_(dragging);
}

double SteppedSlider::valueAt(int position) const {
    const ValueRange range = range_();
    return range.lower + (range.upper - range.lower) * double(position) / positions;
}

void SteppedSlider::write(int position) {
    value_.set(SteppedNumber::stepped(valueAt(position), range_(), step_()));
}

void SteppedSlider::refresh() {
    const ValueRange range = range_();
    const double span = range.upper - range.lower;
    // A key press moves at least one step, which the snap then lands on.
    const int stepPositions = span > 0 ? std::clamp(int(std::ceil(step_() / span * positions)), 1, positions) : 1;
    const double model = value_.get();
    int position = 0;
    if (span > 0 && !std::isnan(model)) position = int(std::lround(std::clamp((model - range.lower) / span, 0.0, 1.0) * positions));
    const QSignalBlocker quiet(this);
    setSingleStep(stepPositions);
    setPageStep(stepPositions * 10);
    setValue(position);
}

void SteppedSlider::wheelEvent(QWheelEvent* event) {
    // Scrolling the panel over a slider must not change what it shows.
    event->ignore();
}

}  // namespace quillet
