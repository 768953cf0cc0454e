#include "views/editors/MenuItemInspectorLayer.h"

#include <algorithm>
#include <cmath>

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "views/design/DS.h"
#include "views/design/SpringAnimation.h"

namespace quillet {

namespace {

const char* const progressProperty = "quilletInspectorProgress";

// The inspector's own surface: a rounded panel with a vertical gradient and
// a hairline border. Clicks on it stay in it.
class InspectorPanel final : public QWidget {
public:
    explicit InspectorPanel(QWidget* content) {
        auto* layout = new QVBoxLayout(this);
        const int border = int(std::ceil(DS::Metrics::hairline));
        layout->setContentsMargins(border, border, border, border);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = DS::Metrics::cardCornerRadius;
        const double line = DS::Metrics::hairline;
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, DS::Colors::panelTop(palette()));
        fill.setColorAt(1, DS::Colors::panelBottom(palette()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        painter.setPen(QPen(DS::Colors::stroke(palette()), line));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), radius - line / 2,
                                radius - line / 2);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

MenuItemInspectorLayer::MenuItemInspectorLayer(std::function<void()> onDismiss, QWidget* area)
    : QWidget(area), onDismiss_(std::move(onDismiss)), area_(area) {
    area->installEventFilter(this);
    setGeometry(area->rect());
    updateVisibility();
}

void MenuItemInspectorLayer::showWithin(QWidget* host) {
    if (!area_ || !host || !host->isAncestorOf(area_)) return;
    host_ = host;
    // Beside the host rather than on it: a scroll area reports only its
    // viewport and bars to a screen reader, which would never find the panel.
    setParent(host->parentWidget() ? host->parentWidget() : host);
    // No longer the area's child, it goes when the area goes.
    connect(area_, &QObject::destroyed, this, &QObject::deleteLater, Qt::UniqueConnection);
    // Scrolling moves one of these; any of them may change the area's size.
    for (QWidget* widget = area_->parentWidget(); widget && widget != host; widget = widget->parentWidget())
        widget->installEventFilter(this);
    host->installEventFilter(this);
    follow();
    updateVisibility();
}

MenuItemInspectorLayer::Placement MenuItemInspectorLayer::placement() const {
    if (!area_) return {geometry(), coversHost_};
    if (!host_) return {area_->rect(), false};
    // The area's page is being taken down, this layer with it.
    if (!host_->isAncestorOf(area_)) return {geometry(), coversHost_};
    const QRect area(area_->mapTo(host_, QPoint()), area_->size());
    // Over a scrolled page the part shown is its viewport's, beside the
    // scroll bar.
    const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(host_.data());
    const QRect shown = scrolled ? scrolled->viewport()->geometry() : host_->rect();
    const bool coversHost = area.width() < DS::Metrics::inspectorMinimumWidth + 2 * DS::Metrics::inspectorMargin;
    QRect covered = coversHost ? host_->rect() : area.intersected(shown);
    if (parentWidget() != host_.data()) covered.translate(host_->pos());
    return {covered, coversHost};
}

void MenuItemInspectorLayer::follow() {
    if (!area_ || (host_ && !host_->isAncestorOf(area_))) return;
    const Placement where = placement();
    coversHost_ = where.coversHost;
    setGeometry(where.rect);
    for (auto* panel : findChildren<InspectorPanel*>(Qt::FindDirectChildrenOnly))
        place(panel, panel->property(progressProperty).toDouble());
}

QRect MenuItemInspectorLayer::panelAtRest() const {
    const Placement where = placement();
    const QRect panel = panelRect(where.rect.size(), where.coversHost, 1.0);
    const QWidget* parent = parentWidget();
    const QPoint origin = where.rect.topLeft() + panel.topLeft();
    return {parent ? parent->mapToGlobal(origin) : origin, panel.size()};
}

int MenuItemInspectorLayer::panelWidth(double areaWidth) {
    const double wanted = std::min(areaWidth * DS::Metrics::inspectorWidthFraction,
                                   double(DS::Metrics::inspectorMaximumWidth));
    return int(std::lround(std::max(wanted, double(DS::Metrics::inspectorMinimumWidth))));
}

void MenuItemInspectorLayer::present(QWidget* content, bool animated) {
    if (panel_) slide(panel_, false, animated);
    panel_ = nullptr;
    content_ = content;
    if (content) {
        panel_ = new InspectorPanel(content);
        panel_->setParent(this);
        slide(panel_, true, animated);
    }
    updateVisibility();
}

QRect MenuItemInspectorLayer::panelRect(QSize layer, bool coversHost, double progress) const {
    // Over the whole page the panel keeps every point it can for its fields.
    const int margin = coversHost ? DS::Metrics::spacingS : DS::Metrics::inspectorMargin;
    // Never wider than the area, or the panel would hang out of it in the
    // narrowest window.
    const int width = std::min(panelWidth(layer.width()), std::max(0, layer.width() - 2 * margin));
    const double hidden = width + margin;
    // At the trailing edge, sliding out past it: mirrored right to left.
    QRectF at(layer.width() - margin - width + (1.0 - progress) * hidden, margin, width,
              std::max(0, layer.height() - 2 * margin));
    if (isRightToLeft()) at.moveLeft(layer.width() - at.right());
    return at.toRect();
}

void MenuItemInspectorLayer::place(QWidget* panel, double progress) {
    panel->setGeometry(panelRect(size(), coversHost_, progress));
    panel->setProperty(progressProperty, progress);
    if (auto* fade = qobject_cast<QGraphicsOpacityEffect*>(panel->graphicsEffect()))
        fade->setOpacity(std::clamp(progress, 0.0, 1.0));
}

void MenuItemInspectorLayer::slide(QWidget* panel, bool in, bool animated) {
    const double target = in ? 1.0 : 0.0;
    if (!animated) {
        panel->setGraphicsEffect(nullptr);
        if (in) {
            place(panel, target);
            panel->show();
        } else {
            panel->hide();
            panel->deleteLater();
        }
        return;
    }
    // The fade is needed only while the panel moves; drawn through an effect
    // at rest it would cost every repaint of the editor.
    panel->setGraphicsEffect(new QGraphicsOpacityEffect(panel));
    const double start = in ? 0.0 : panel->property(progressProperty).toDouble();
    place(panel, start);
    panel->show();
    auto* motion = new SpringAnimation(DS::Motion::slidePanelSpring(), panel);
    motion->setStartValue(start);
    motion->setEndValue(target);
    QPointer<QWidget> guard(panel);
    connect(motion, &QVariantAnimation::valueChanged, panel, [this, guard](const QVariant& value) {
        if (guard) place(guard, value.toDouble());
    });
    connect(motion, &QAbstractAnimation::finished, panel, [this, guard, in] {
        if (!guard) return;
        if (in) {
            guard->setGraphicsEffect(nullptr);
            place(guard, 1.0);
            return;
        }
        guard->hide();
        guard->deleteLater();
        updateVisibility();
    });
    motion->start(QAbstractAnimation::DeleteWhenStopped);
}

void MenuItemInspectorLayer::setCatchesClicks(bool catches) {
    if (catches == catches_) return;
    catches_ = catches;
    updateVisibility();
}

void MenuItemInspectorLayer::updateVisibility() {
    setAttribute(Qt::WA_TransparentForMouseEvents, !catches_);
    const auto panels = findChildren<InspectorPanel*>(Qt::FindDirectChildrenOnly);
    const bool hasPanels =
        std::any_of(panels.begin(), panels.end(), [](const QWidget* panel) { return !panel->isHidden(); });
    setVisible(catches_ || hasPanels);
    if (isVisible()) raise();
}

void MenuItemInspectorLayer::mousePressEvent(QMouseEvent* event) {
    // Only clicks beside the panel get here: they close it and go no further.
    event->accept();
    if (catches_ && onDismiss_) onDismiss_();
}

bool MenuItemInspectorLayer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched->isWidgetType() &&
        (type == QEvent::Resize || type == QEvent::Move || type == QEvent::LayoutDirectionChange))
        follow();
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillet
