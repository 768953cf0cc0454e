#include "views/design/PullDownOverlay.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "views/design/DS.h"
#include "views/design/MenuAppearance.h"

namespace quillet {

namespace {

// What a screen reader sees: a button that opens a menu, and can open it.
class PullDownAccessible final : public QAccessibleWidget {
public:
    explicit PullDownAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ButtonMenu) {}

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction() << showMenuAction();
    }

    void doAction(const QString& name) override {
        if (name != pressAction() && name != showMenuAction()) return QAccessibleWidget::doAction(name);
        QWidget* area = widget();
        static_cast<PullDownOverlay*>(area)->popUp(area->mapToGlobal(QPoint(0, area->height())));
    }
};

QAccessibleInterface* overlayAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(PullDownOverlay::staticMetaObject.className()) || !object ||
        !object->isWidgetType()) {
        return nullptr;
    }
    return new PullDownAccessible(static_cast<QWidget*>(object));
}

}  // namespace

PullDownOverlay::PullDownOverlay(const QString& accessibilityLabel,
                                                     std::function<std::vector<PullDownMenuEntry>()> makeEntries,
                                                     std::function<void(bool)> onHover, QWidget* parent)
    : QWidget(parent), makeEntries_(std::move(makeEntries)), onHover_(std::move(onHover)) {
    static const bool accessibleInstalled = (QAccessible::installFactory(&overlayAccessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    setAccessibleName(accessibilityLabel);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void PullDownOverlay::setMakeEntries(std::function<std::vector<PullDownMenuEntry>()> makeEntries) {
    makeEntries_ = std::move(makeEntries);
}

void PullDownOverlay::setOnHover(std::function<void(bool)> onHover) {
    onHover_ = std::move(onHover);
}

void PullDownOverlay::setAccessibilityLabel(const QString& label) {
    setAccessibleName(label);
}

QSize PullDownOverlay::sizeHint() const {
    return QSize(0, DS::Metrics::pullDownHeight);
}

bool PullDownOverlay::event(QEvent* event) {
    if (onHover_ && (event->type() == QEvent::Enter)) onHover_(true);
    if (onHover_ && (event->type() == QEvent::Leave)) onHover_(false);
    return QWidget::event(event);
}

QMenu* PullDownOverlay::buildMenu() {
    shownEntries_ = makeEntries_ ? makeEntries_() : std::vector<PullDownMenuEntry>{};
    auto* menu = new QMenu(this);
    for (size_t i = 0; i < shownEntries_.size(); ++i) {
        const PullDownMenuEntry& entry = shownEntries_[i];
        if (!entry.action) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(entry.image, entry.title);
        const int tag = int(i);
        connect(item, &QAction::triggered, this, [this, tag] { itemClicked(tag); });
    }
    return menu;
}

void PullDownOverlay::itemClicked(int tag) {
    if (tag < 0 || size_t(tag) >= shownEntries_.size()) return;
    // Copied: the action may rebuild the entries while it runs.
    const auto action = shownEntries_[size_t(tag)].action;
    if (action) action();
}

void PullDownOverlay::mousePressEvent(QMouseEvent* event) {
    event->accept();
    popUp(event->globalPosition().toPoint());
}

void PullDownOverlay::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // Below the row, as a pull-down opens.
        popUp(mapToGlobal(QPoint(0, height())));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PullDownOverlay::popUp(const QPoint& globalPosition) {
    QMenu* menu = buildMenu();
    applyStableMenuAppearance(menu, this);
    menu->exec(globalPosition);
    menu->deleteLater();
}

}  // namespace quillet
