#include "views/pie/OrbikView.h"

#include <QEasingCurve>
#include <QVariantAnimation>

#include "views/pie/MouseTrackingView.h"
#include "views/pie/OrbikHighlightState.h"

namespace quillet {

namespace {

constexpr int appearMilliseconds = 120;

// The ease-out timing curve of the desktop's animations, cubic-bezier(0, 0, 0.58, 1).
QEasingCurve easeOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

}  // namespace

OrbikView::OrbikView(OrbikViewContent content, std::shared_ptr<OrbikHighlightState> highlightState,
                     Services services, QWidget* parent)
    : QWidget(parent),
      content_(std::move(content)),
      highlightState_(std::move(highlightState)),
      services_(std::move(services)) {
    setAttribute(Qt::WA_NoSystemBackground);

    tracking_ = new MouseTrackingView(services_.haptics, services_.scheduler, services_.screens, this);
    tracking_->center = content_.menuCenter;
    tracking_->radius = content_.radius;
    tracking_->innerRadius = content_.innerRadius;
    tracking_->sectorCount = static_cast<int>(content_.items.size());
    tracking_->rotationDegrees = content_.rotationDegrees;
    tracking_->items = content_.items;
    tracking_->innerCircleHighlightsFirstSector = content_.innerCircleHighlightsFirstSector;
    tracking_->hapticFeedbackEnabled = content_.hapticFeedbackEnabled;
    tracking_->onPointerLocationUpdate = [this](QPointF point) { pointerForEyes_ = point; update(); };
    tracking_->onHover = [this](std::optional<int> position) { hover(position); };
    tracking_->onSelect = [this](const OrbikItem& item) { select(item); };
    tracking_->onDismiss = [this] {
        if (onDismiss) onDismiss();
    };

    connect(highlightState_.get(), &OrbikHighlightState::highlightedIndexChanged, this,
            qOverload<>(&QWidget::update));
}

OrbikView::~OrbikView() = default;

void OrbikView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    tracking_->setGeometry(rect());
    tracking_->raise();
}

void OrbikView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!appeared_) appear();
}

void OrbikView::appear() {
    pointerForEyes_ = content_.menuCenter;
    appeared_ = true;
    if (content_.appearsInstantly || reduceMotion) {
        appearProgress_ = 1;
        update();
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(appearMilliseconds);
    animation->setEasingCurve(easeOut());
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        appearProgress_ = value.toDouble();
        update();
    });
    appearAnimation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void OrbikView::hover(std::optional<int> position) {
    highlightState_->setHighlightedIndex(position);
    std::optional<OrbikItem> item;
    if (position && *position >= 0 && static_cast<std::size_t>(*position) < content_.items.size())
        item = content_.items[static_cast<std::size_t>(*position)];
    if (onHoverChanged) onHoverChanged(item);
}

void OrbikView::select(const OrbikItem& item) {
    if (!content_.commands) {
        if (onItemSelected) onItemSelected(item);
        return;
    }
    const auto& items = content_.items;
    const auto found = std::find_if(items.begin(), items.end(), [&](const OrbikItem& x) { return x.id == item.id; });
    const auto i = static_cast<std::size_t>(found - items.begin());
    if (found == items.end() || i >= content_.commands->size()) return;
    const PieSubAction command = (*content_.commands)[i];
    if (command.kind.is<PieSubAction::Kind::Unavailable>()) return;
    if (onCommandSelected) onCommandSelected(command);
}

}  // namespace quillet
