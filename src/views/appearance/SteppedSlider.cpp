#include "views/appearance/SteppedSlider.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "services/appearance/SteppedNumber.h"

namespace quillet {

namespace {

// Knob positions across the whole range: fine enough that every step of
// every row is many positions wide, so the knob itself never decides a value.
constexpr int positions = 10000;

// What a screen reader hears of a stepped slider: the number its row shows,
// never the knob position behind it.
class SteppedSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SteppedSliderAccessible(SteppedSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return slider()->reading().text;
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return slider()->reading().value; }
    void setCurrentValue(const QVariant& value) override { slider()->setShownValue(value.toDouble()); }
    QVariant maximumValue() const override { return slider()->reading().maximum; }
    QVariant minimumValue() const override { return slider()->reading().minimum; }
    QVariant minimumStepSize() const override { return slider()->reading().step; }

private:
    SteppedSlider* slider() const { return static_cast<SteppedSlider*>(widget()); }
};

QAccessibleInterface* steppedSliderAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(SteppedSlider::staticMetaObject.className())) return nullptr;
    return new SteppedSliderAccessible(static_cast<SteppedSlider*>(object));
}

}  // namespace

SteppedSlider::SteppedSlider(Binding<double> value, std::function<SteppedFieldState::Rules()> rules,
                             std::function<void(bool dragging)> onDragging, QWidget* parent)
    : QSlider(Qt::Horizontal, parent),
      value_(std::move(value)),
      rules_(std::move(rules)),
      onDragging_(std::move(onDragging)) {
    static const bool accessibleInstalled = (QAccessible::installFactory(&steppedSliderAccessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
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
    const ValueRange range = rules_().range;
    return range.lower + (range.upper - range.lower) * double(position) / positions;
}

void SteppedSlider::write(int position) {
    const SteppedFieldState::Rules rules = rules_();
    value_.set(SteppedNumber::stepped(valueAt(position), rules.range, rules.step));
}

SteppedValueReading SteppedSlider::reading() const { return SteppedValueReading::of(value_.get(), rules_()); }

void SteppedSlider::setShownValue(double shown) {
    value_.set(SteppedFieldState::storedValue(shown, rules_()));
    refresh();
}

void SteppedSlider::refresh() {
    const SteppedFieldState::Rules rules = rules_();
    const ValueRange range = rules.range;
    const double span = range.upper - range.lower;
    // A key press moves at least one step, which the snap then lands on.
    const int stepPositions = span > 0 ? std::clamp(int(std::ceil(rules.step / span * positions)), 1, positions) : 1;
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
