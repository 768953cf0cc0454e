#include "views/settings/AppearanceDrawerLayer.h"

#include <cmath>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "views/design/DS.h"
#include "views/design/Mirroring.h"
#include "views/design/SpringAnimation.h"
#include "views/panes/SettingsPane.h"

namespace quillet {

namespace {

// The drawer's own surface, with the hairline the column divider also has
// along its trailing edge.
class DrawerPanel final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), DS::Colors::canvasTop(palette()));
        // The edge line faces the detail column.
        const double line = DS::Metrics::columnDividerWidth;
        painter.fillRect(visualRect(*this, QRectF(width() - line, 0, line, height())), DS::Colors::stroke(palette()));
    }
    // A click on the panel's own surface is not a click beside it.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

AppearanceDrawerLayer::AppearanceDrawerLayer(std::function<SettingsPane*()> makeContent,
                                             std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent),
      panel_(new DrawerPanel(this)),
      makeContent_(std::move(makeContent)),
      onDismiss_(std::move(onDismiss)),
      animation_(new SpringAnimation(DS::Motion::slidePanelSpring(), this)),
      offset_(-DS::Metrics::appearanceDrawerWidth) {
    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(0, 0, DS::Metrics::columnDividerWidth, 0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { place(value.toDouble()); });
    connect(animation_, &QAbstractAnimation::finished, this, [this] {
        if (!open_) putAway();
        else if (onCoversChanged) onCoversChanged(true);
    });
    if (parent) parent->installEventFilter(this);
    putAway();
}

void AppearanceDrawerLayer::putAway() {
    hide();
    // Hidden, it takes no room either: a child widget that goes away has its
    // parent repaint where it lay, shown or not, and a layer the size of the
    // window would have the whole window repainted each time the drawer of
    // one menu gives way to another's.
    setGeometry(QRect());
}

void AppearanceDrawerLayer::cover() {
    if (parentWidget()) setGeometry(parentWidget()->rect());
    place(offset_);
}

void AppearanceDrawerLayer::setOpen(bool open, bool animated) {
    if (open == open_) return;
    open_ = open;
    // Clicks reach the window below as soon as the drawer starts to leave.
    setAttribute(Qt::WA_TransparentForMouseEvents, !open);
    const double target = open ? 0.0 : -DS::Metrics::appearanceDrawerWidth;
    animation_->stop();
    if (open && !content_) {
        content_ = makeContent_();
        panel_->layout()->addWidget(content_);
    }
    if (open) {
        cover();
        show();
        raise();
    } else if (onCoversChanged) {
        onCoversChanged(false);
    }
    if (!animated) {
        place(target);
        if (!open) putAway();
        else if (onCoversChanged) onCoversChanged(true);
        return;
    }
    animation_->setStartValue(offset_);
    animation_->setEndValue(target);
    animation_->start();
}

void AppearanceDrawerLayer::place(double offset) {
    offset_ = offset;
    // At the leading edge, over the sidebar: mirrored right to left.
    const QRectF logical(offset, 0, DS::Metrics::appearanceDrawerWidth, height());
    panel_->setGeometry(visualRect(*this, logical).toRect());
}

void AppearanceDrawerLayer::mousePressEvent(QMouseEvent* event) {
    // Only clicks beside the panel get here: the panel's own stay in it.
    event->accept();
    if (open_ && onDismiss_) onDismiss_();
}

bool AppearanceDrawerLayer::eventFilter(QObject* watched, QEvent* event) {
    const bool turned = event->type() == QEvent::LayoutDirectionChange;
    if (watched == parentWidget() && (event->type() == QEvent::Resize || turned) && isVisible()) cover();
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillet

