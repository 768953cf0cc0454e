#include "views/design/FocusRing.h"

#include <cmath>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include "views/design/DS.h"

namespace quillet {

namespace {

const char* const drawsOwnFocusProperty = "quilletDrawsOwnFocus";
const char* const cornerRadiusProperty = "quilletFocusRingRadius";
const char* const keyboardUsedProperty = "quilletKeyboardUsed";

const QString overlayName = QStringLiteral("quilletFocusRing");

// How far the ring reaches beyond the control's outline.
constexpr double reach = DS::Metrics::focusRingWidth;

double cornerRadiusOf(const QWidget* control) {
    const QVariant radius = control->property(cornerRadiusProperty);
    return radius.isValid() ? radius.toDouble() : DS::Metrics::fieldCornerRadius;
}

// Text fields show their focus in their frame, and the caret says where
// typing goes.
bool drawsOwnFocus(const QWidget* control) {
    return control->property(drawsOwnFocusProperty).toBool() || qobject_cast<const QLineEdit*>(control) ||
           qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control);
}

// The ring of one window, laid over everything in it and as small as the
// ring, so that repainting what lies beneath rarely reaches it.
class RingOverlay final : public QWidget {
public:
    explicit RingOverlay(QWidget* window) : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(overlayName);
        hide();
    }

    void follow(QWidget* target) {
        if (target == target_) {
            place();
            return;
        }
        for (QWidget* watched : watched_)
            if (watched) watched->removeEventFilter(this);
        watched_.clear();
        target_ = target;
        // The ring moves with the control and with every container that
        // moves or clips it, a scrolled list among them.
        for (QWidget* w = target; w && w != parentWidget(); w = w->parentWidget()) {
            w->installEventFilter(this);
            watched_.push_back(w);
        }
        place();
    }

    void place() {
        QWidget* window = parentWidget();
        const bool shown = target_ && target_->isVisible() && target_->window() == window &&
                           window->property(keyboardUsedProperty).toBool() && !drawsOwnFocus(target_);
        if (!shown) {
            hide();
            return;
        }
        outline_ = QRectF(target_->mapTo(window, QPoint(0, 0)), QSizeF(target_->size()));
        radius_ = cornerRadiusOf(target_);
        // Cut where the control's containers cut it (a list scrolled until
        // the control is partly out of view). A container that holds the
        // whole control leaves its ring whole, also where the ring reaches
        // past the container's edge, as around a button at the end of a row.
        QRect visible = window->rect();
        const QRect control = outline_.toAlignedRect();
        for (QWidget* w = target_->parentWidget(); w && w != window; w = w->parentWidget()) {
            const QRect container(w->mapTo(window, QPoint(0, 0)), w->size());
            if (!container.contains(control)) visible &= container;
        }
        const int margin = int(std::ceil(reach)) + 1;
        const QRect area = outline_.toAlignedRect().adjusted(-margin, -margin, margin, margin) & visible;
        if (area.isEmpty()) {
            hide();
            return;
        }
        setGeometry(area);
        raise();
        show();
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        FocusRing::paint(painter, outline_.translated(-pos()), radius_, palette());
    }

private:
    QPointer<QWidget> target_;
    std::vector<QPointer<QWidget>> watched_;
    QRectF outline_;
    double radius_ = 0;
};

// Menus and other popups show where the keyboard is themselves, and a widget
// laid into one would be taken for its content.
bool takesRing(const QWidget* window) { return window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip; }

RingOverlay* overlayOf(QWidget* window, bool create) {
    if (!takesRing(window)) return nullptr;
    // Found by name: the overlay is no QObject class of its own.
    if (auto* found = window->findChild<QWidget*>(overlayName, Qt::FindDirectChildrenOnly))
        return static_cast<RingOverlay*>(found);
    return create ? new RingOverlay(window) : nullptr;
}

// Learns from every window whether the keyboard or the pointer was used last
// there, and keeps each window's ring on its focused control.
class Tracker final : public QObject {
public:
    explicit Tracker(QObject* application) : QObject(application) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [](QWidget* old, QWidget* now) {
            if (old && old->window() != (now ? now->window() : nullptr))
                if (RingOverlay* overlay = overlayOf(old->window(), false)) overlay->follow(nullptr);
            if (RingOverlay* overlay = now ? overlayOf(now->window(), true) : nullptr) overlay->follow(now);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        QWidget* window = widget->window();
        const bool keyboard = type == QEvent::KeyPress;
        if (window->property(keyboardUsedProperty).toBool() == keyboard) return false;
        window->setProperty(keyboardUsedProperty, keyboard);
        if (RingOverlay* overlay = overlayOf(window, keyboard)) overlay->follow(window->focusWidget());
        return false;
    }
};

}  // namespace

void FocusRing::install() {
    // One for the application, and gone with it.
    static QPointer<Tracker> tracker;
    if (!tracker) tracker = new Tracker(qApp);
}

void FocusRing::setDrawsOwnFocus(QWidget* control, bool drawsOwn) { control->setProperty(drawsOwnFocusProperty, drawsOwn); }

void FocusRing::setCornerRadius(QWidget* control, double radius) { control->setProperty(cornerRadiusProperty, radius); }

bool FocusRing::keyboardUsed(const QWidget* widget) { return widget->window()->property(keyboardUsedProperty).toBool(); }

void FocusRing::paint(QPainter& painter, const QRectF& outline, double cornerRadius, const QPalette& palette) {
    // The stroke lies just outside the outline, following its corners.
    const double half = DS::Metrics::focusRingWidth / 2;
    QPainterPath ring;
    ring.addRoundedRect(outline.adjusted(-half, -half, half, half), cornerRadius + half, cornerRadius + half);
    paint(painter, ring, palette);
}

void FocusRing::paint(QPainter& painter, const QPainterPath& outline, const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(DS::Colors::focusRing(palette), DS::Metrics::focusRingWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.restore();
}

}  // namespace quillet
