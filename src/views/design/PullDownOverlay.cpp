#include "views/design/PullDownOverlay.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "views/design/ButtonAccessible.h"
#include "views/design/DS.h"
#include "views/design/MenuAppearance.h"

namespace quillet {

namespace {

// What a screen reader sees: a button that opens a menu, and can open it;
// the open menu is its child, as a menu bar's open menu is its item's. Qt
// lists no menu among a widget's children, nor a popup among the windows of
// the application: without this, an open menu is in no accessible tree.
class PullDownAccessible final : public QAccessibleWidget {
public:
    explicit PullDownAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ButtonMenu) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        state.expandable = true;
        state.expanded = menu() != nullptr;
        return state;
    }

    int childCount() const override { return QAccessibleWidget::childCount() + (menu() ? 1 : 0); }

    QAccessibleInterface* child(int index) const override {
        if (QMenu* open = menu(); open && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(open);
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (QMenu* open = menu(); open && child && child->object() == open) return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction() << showMenuAction();
    }

    void doAction(const QString& name) override {
        if (name != pressAction() && name != showMenuAction()) return QAccessibleWidget::doAction(name);
        QWidget* area = widget();
        static_cast<PullDownOverlay*>(area)->popUp(area->mapToGlobal(QPoint(0, area->height())));
    }

private:
    QMenu* menu() const { return static_cast<const PullDownOverlay*>(widget())->openMenu(); }
};

QAccessible::State expandedState() {
    QAccessible::State state;
    state.expanded = true;
    return state;
}

// A title shown as it is: a lone "&" would underline the next letter.
QString withoutMnemonic(QString title) {
    return title.replace(u'&', QStringLiteral("&&"));
}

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
    // A screen reader names the menu it meets as it opens: the area's name
    // says what its entries are for.
    menu->setAccessibleName(accessibleName());
    for (size_t i = 0; i < shownEntries_.size(); ++i) {
        const PullDownMenuEntry& entry = shownEntries_[i];
        if (!entry.action) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(entry.image, withoutMnemonic(entry.title));
        const int tag = int(i);
        connect(item, &QAction::triggered, this, [this, menu, tag] {
            // A click has closed the menu already; a screen reader's press
            // leaves it open.
            menu->close();
            itemClicked(tag);
        });
    }
    return menu;
}

void PullDownOverlay::itemClicked(int tag) {
    if (tag < 0 || size_t(tag) >= shownEntries_.size()) return;
    // Copied: the entries may be built again before it runs.
    const auto action = shownEntries_[size_t(tag)].action;
    if (!action) return;
    // Not inside the menu's handling of the choice: an entry that opens a
    // dialog and waits for its answer would hold up whoever chose it, a
    // screen reader's press among them, until the dialog closed.
    QMetaObject::invokeMethod(this, action, Qt::QueuedConnection);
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
    if (open_) open_->close();
    QMenu* menu = buildMenu();
    applyStableMenuAppearance(menu, this);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // Once it is hidden, so that the state read then is the new one.
    connect(menu, &QMenu::aboutToHide, this, [this] { announceStateChange(this, expandedState()); },
            Qt::QueuedConnection);
    open_ = menu;
    // No loop of its own (exec) here: whoever opened it, a screen reader's
    // press among them, gets its answer while the menu is open.
    menu->popup(globalPosition);
    // Tells a screen reader that the area has a child now, and is expanded.
    QAccessibleEvent opened(menu, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&opened);
    announceStateChange(this, expandedState());
}

QMenu* PullDownOverlay::openMenu() const {
    return open_ && open_->isVisible() ? open_.data() : nullptr;
}

}  // namespace quillet
