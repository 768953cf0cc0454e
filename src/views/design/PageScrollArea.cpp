#include "views/design/PageScrollArea.h"

#include <QEvent>
#include <QScrollArea>
#include <QWidget>

namespace quillet {

namespace {

// Holds a window's content at the size its scroll area gives it, never below
// the content's least size. Given the content itself, the area would ask
// its layout for a height at each width, which wrapped texts make taller
// than the content's minimum: it would scroll a window that shows everything.
class WindowContentHolder final : public QWidget {
public:
    explicit WindowContentHolder(QWidget* content) : content_(content) { content->setParent(this); }
    QSize sizeHint() const override { return leastWindowContentSize(content_); }
    QSize minimumSizeHint() const override { return leastWindowContentSize(content_); }

protected:
    void resizeEvent(QResizeEvent*) override { content_->setGeometry(rect()); }
    bool event(QEvent* event) override {
        // The content's layout needs more or less room (a part of it shown
        // or hidden): the scroll area hears of it through the holder.
        if (event->type() == QEvent::LayoutRequest) updateGeometry();
        return QWidget::event(event);
    }

private:
    QWidget* content_;
};

}  // namespace

QScrollArea* makePageScrollArea(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    area->setAutoFillBackground(false);
    if (content) {
        content->setAutoFillBackground(false);
        area->setWidget(content);
    }
    return area;
}

QSize leastWindowContentSize(const QWidget* content) {
    return content->minimumSize().expandedTo(content->minimumSizeHint());
}

QScrollArea* makeWindowScrollArea(QWidget* content) {
    QScrollArea* area = makePageScrollArea(new WindowContentHolder(content));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return area;
}

}  // namespace quillet
