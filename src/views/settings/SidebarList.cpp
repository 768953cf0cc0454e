#include "views/settings/SidebarList.h"

#include <algorithm>
#include <set>

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "views/design/DS.h"
#include "views/design/DSSectionHeader.h"
#include "views/settings/SidebarAppRow.h"
#include "views/settings/SidebarListAccessible.h"
#include "views/settings/SidebarListScrollBar.h"
#include "views/settings/SidebarRows.h"

namespace quillet {

// Measures the list as its plan does, and places it when the scroll area
// sizes it: a layout, so that the scroll area sizes the list as it sizes any
// widget with one. It holds no items; the list places its own children.
class SidebarListSizer final : public QLayout {
public:
    explicit SidebarListSizer(SidebarList* list) : QLayout(list), list_(list) { setContentsMargins(0, 0, 0, 0); }

    void addItem(QLayoutItem* item) override { delete item; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    QSize sizeHint() const override { return {list_->fixedWidthHint(), list_->plan().height()}; }
    QSize minimumSize() const override { return {0, list_->plan().height()}; }
    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, list_->plan().height()}; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        list_->placeAll();
    }

private:
    SidebarList* list_;
};

SidebarList::SidebarList(QScrollArea& area) : area_(area) {
    SidebarListAccessible::install();
    area.setFrameShape(QFrame::NoFrame);
    // The rows take the focus, not the list around them: a click between
    // two rows leaves it where it was.
    area.setFocusPolicy(Qt::NoFocus);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBar(new SidebarListScrollBar);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setWidgetResizable(true);
    area.viewport()->setAutoFillBackground(false);
    // Opaque, so that scrolling moves the pixels in view and paints only the
    // stretch it uncovers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const double headerInset = DS::Metrics::sidebarSectionTopInset;
    menusHeader_ = new DSSectionHeader(QString(), headerInset, this);
    builtInHeader_ = new DSSectionHeader(QString(), headerInset, this);
    appsHeader_ = new DSSectionHeader(QString(), headerInset, this);
    new SidebarListSizer(this);
    area.setWidget(this);
    // The scroll area has its widget fill its background; the list paints
    // its own.
    setAutoFillBackground(false);
    area.viewport()->installEventFilter(this);
    connect(area.verticalScrollBar(), &QScrollBar::valueChanged, this, &SidebarList::updateRows);
}

void SidebarList::setParts(SidebarRows& rows, QWidget* addAppRow) {
    rows_ = &rows;
    addAppRow_ = addAppRow;
}

DSSectionHeader* SidebarList::header(SidebarListPlan::Section section) const {
    switch (section) {
    case SidebarListPlan::Section::menus: return menusHeader_;
    case SidebarListPlan::Section::builtIn: return builtInHeader_;
    case SidebarListPlan::Section::apps: return appsHeader_;
    }
    return nullptr;
}

void SidebarList::setEntries(const std::vector<QUuid>& ownMenus, const std::vector<QUuid>& builtInMenus,
                             const std::vector<QString>& appKeys) {
    SidebarListPlan::Metrics metrics;
    metrics.topInset = DS::Metrics::sidebarListTopInset;
    metrics.bottomInset = DS::Metrics::sidebarListBottomInset;
    // Sections 4 apart, each title 8 above its rows, rows 4 apart.
    metrics.sectionGap = DS::Metrics::spacingXS;
    metrics.firstRowGap = DS::Metrics::spacingS;
    metrics.rowGap = DS::Metrics::spacingXS;
    metrics.headerHeight = builtInHeader_->sizeHint().height();
    metrics.addAppHeight = addAppRow_->sizeHint().height();
    // Every row is as tall as the tallest made: rows differ only in what
    // their texts say.
    metrics.rowHeight = DS::Metrics::sidebarRowHeight;
    for (const QObject* child : children())
        if (const auto* row = qobject_cast<const SidebarRow*>(child))
            metrics.rowHeight = std::max(metrics.rowHeight, row->sizeHint().height());

    // The same list as last time (a refresh of the selection, a rename):
    // thousands of menus need no new plan.
    if (!plan_.entries().empty() && metrics == planMetrics_ && ownMenus == ownMenus_ && builtInMenus == builtInMenus_ &&
        appKeys == appKeys_) {
        updateRows();
        return;
    }
    planMetrics_ = metrics;
    ownMenus_ = ownMenus;
    builtInMenus_ = builtInMenus;
    appKeys_ = appKeys;
    SidebarListPlan plan(ownMenus, builtInMenus, appKeys, metrics);
    const bool resized = plan.height() != plan_.height();
    plan_ = std::move(plan);
    menusHeader_->setVisible(plan_.hasOwnMenus());
    placeAll();
    if (resized) layout()->invalidate();
    updateRows();
    emit planChanged();
}

void SidebarList::updateRows() {
    if (!rows_) return;
    const int top = area_.verticalScrollBar()->value();
    const auto [first, last] = plan_.entriesBetween(top, top + area_.viewport()->height());
    const auto isOwn = [this](std::size_t index) {
        const SidebarListPlan::Entry& entry = plan_.entries()[index];
        return entry.kind == SidebarListPlan::Entry::Kind::menu && entry.section == SidebarListPlan::Section::menus;
    };
    std::set<QUuid> wanted;
    for (std::size_t i = first; i < last; ++i)
        if (isOwn(i)) wanted.insert(plan_.entries()[i].menuId);
    if (pinnedMenus)
        for (const QUuid& id : pinnedMenus())
            if (const auto index = plan_.indexOfMenu(id); index && isOwn(*index)) wanted.insert(id);

    bool changed = false;
    for (const QUuid& id : rows_->ownRowsMade()) {
        if (wanted.count(id)) continue;
        rows_->releaseOwnRow(id);
        changed = true;
    }
    for (const QUuid& id : wanted) {
        if (rows_->menuRow(id)) continue;
        widgetAt(*plan_.indexOfMenu(id), true);
        changed = true;
    }
    if (changed && rowsChanged) rowsChanged();
}

QWidget* SidebarList::widgetAt(std::size_t index, bool make) {
    const SidebarListPlan::Entry& entry = plan_.entries()[index];
    using Kind = SidebarListPlan::Entry::Kind;
    switch (entry.kind) {
    case Kind::header:
        return header(entry.section);
    case Kind::addApp:
        return addAppRow_;
    case Kind::app:
        return rows_->appRow(entry.appKey);
    case Kind::menu:
        break;
    }
    if (SidebarMenuRow* made = rows_->menuRow(entry.menuId)) return made;
    if (!make) return nullptr;
    SidebarMenuRow* row = rows_->makeOwnRow(entry.menuId);
    if (row) place(row, index);
    return row;
}

std::optional<std::size_t> SidebarList::indexOf(const QWidget* widget) const {
    if (!widget || !rows_ || plan_.entries().empty()) return std::nullopt;
    for (const auto section : {SidebarListPlan::Section::menus, SidebarListPlan::Section::builtIn, SidebarListPlan::Section::apps})
        if (widget == header(section)) return plan_.indexOfHeader(section);
    if (widget == addAppRow_) return plan_.entries().size() - 1;
    // A row let go, waiting to be deleted, is no longer the list's.
    if (const auto* row = qobject_cast<const SidebarMenuRow*>(widget); row && rows_->menuRow(row->menuId()) == row)
        return plan_.indexOfMenu(row->menuId());
    if (const auto* row = qobject_cast<const SidebarAppRow*>(widget))
        if (const auto key = rows_->keyOf(row)) return plan_.indexOfApp(*key);
    return std::nullopt;
}

QRect SidebarList::entryRect(std::size_t index) const {
    const SidebarListPlan::Entry& entry = plan_.entries()[index];
    const int inset = DS::Metrics::panelInset;
    return {inset, entry.top, std::max(0, width() - 2 * inset), entry.height};
}

void SidebarList::bringIntoView(std::size_t index) {
    // The scroll area measures the list again on its next layout pass: a
    // row just added may lie past the end it still knows.
    if (height() != plan_.height()) {
        QEvent measure(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(&area_, &measure);
    }
    // A row that shows whole stays where it stands, under the pointer that
    // may be about to click it again; one that does not is moved to the
    // nearer edge of the view, no further.
    const QRect room = entryRect(index);
    QScrollBar* bar = area_.verticalScrollBar();
    const int top = bar->value();
    const int shown = area_.viewport()->height();
    if (room.top() < top) {
        bar->setValue(room.top());
    } else if (room.bottom() >= top + shown) {
        bar->setValue(std::min(room.top(), room.bottom() + 1 - shown));
    }
}

std::optional<SidebarMenuRow::Look> SidebarList::lookOf(const QUuid& menuId) const {
    return rows_ ? rows_->lookOf(menuId) : std::nullopt;
}

void SidebarList::press(const QUuid& menuId) {
    if (!rows_) return;
    rows_->select(menuId);
    // A row pressed by a screen reader may be out of view, where no click
    // could have reached it.
    if (const auto index = plan_.indexOfMenu(menuId)) bringIntoView(*index);
}

std::vector<SidebarMenuRow*> SidebarList::menuRows(SidebarListPlan::Section section) const {
    std::vector<SidebarMenuRow*> rows;
    if (!rows_) return rows;
    if (section == SidebarListPlan::Section::menus) {
        // Only the few made, in the order they stand.
        std::vector<std::pair<std::size_t, QUuid>> made;
        for (const QUuid& id : rows_->ownRowsMade())
            if (const auto index = plan_.indexOfMenu(id)) made.emplace_back(*index, id);
        std::sort(made.begin(), made.end());
        for (const auto& [index, id] : made) rows.push_back(rows_->menuRow(id));
        return rows;
    }
    for (std::size_t i = plan_.indexOfHeader(section).value_or(plan_.entries().size()); i < plan_.entries().size(); ++i) {
        const SidebarListPlan::Entry& entry = plan_.entries()[i];
        if (entry.section != section) break;
        if (SidebarMenuRow* row = entry.kind == SidebarListPlan::Entry::Kind::menu ? rows_->menuRow(entry.menuId) : nullptr)
            rows.push_back(row);
    }
    return rows;
}

int SidebarList::fixedWidthHint() const {
    int widest = 0;
    for (const QWidget* part : {static_cast<QWidget*>(menusHeader_), static_cast<QWidget*>(builtInHeader_),
                                static_cast<QWidget*>(appsHeader_), addAppRow_})
        if (part) widest = std::max(widest, part->sizeHint().width());
    return widest + 2 * DS::Metrics::panelInset;
}

bool SidebarList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_.viewport() && event->type() == QEvent::Resize) updateRows();
    return QWidget::eventFilter(watched, event);
}

void SidebarList::paintEvent(QPaintEvent* event) {
    // The window's canvas, which the list hides.
    QPainter(this).fillRect(event->rect(), DS::Colors::canvasTop(palette()));
}

void SidebarList::place(QWidget* widget, std::size_t index) {
    const QRect room = entryRect(index);
    if (widget->geometry() != room) widget->setGeometry(room);
}

void SidebarList::placeAll() {
    if (!rows_ || plan_.entries().empty()) return;
    for (const QUuid& id : rows_->ownRowsMade())
        if (const auto index = plan_.indexOfMenu(id)) place(rows_->menuRow(id), *index);
    // Past the user's own menus, every entry has its widget.
    const std::size_t first = plan_.indexOfHeader(SidebarListPlan::Section::builtIn).value_or(0);
    for (std::size_t i = first; i < plan_.entries().size(); ++i)
        if (QWidget* widget = widgetAt(i)) place(widget, i);
    if (const auto header = plan_.indexOfHeader(SidebarListPlan::Section::menus)) place(menusHeader_, *header);
}

}  // namespace quillet
