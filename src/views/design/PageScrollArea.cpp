#include "views/design/PageScrollArea.h"

#include <QScrollArea>
#include <QWidget>

namespace quillet {

namespace {

// Holds a window's content at the size its scroll area gives it, never below
// the content's own minimum. Given the content itself, the area would ask
// its layout for a height at each width, which wrapped texts make taller
// than the content's minimum: it would scroll a window that shows everything.
class WindowContentHolder final : public QWidget {
public:
    explicit WindowContentHolder(QWidget* content) : content_(content) { content->setParent(this); }
    QSize sizeHint() const override { return content_->minimumSize(); }
    QSize minimumSizeHint() const override { return content_->minimumSize(); }

protected:
    void resizeEvent(QResizeEvent*) override { content_->setGeometry(rect()); }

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

QScrollArea* makeWindowScrollArea(QWidget* content) {
    QScrollArea* area = makePageScrollArea(new WindowContentHolder(content));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return area;
}

}  // namespace quillet
