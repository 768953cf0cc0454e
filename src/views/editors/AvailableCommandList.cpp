/*
 * Shows a long column of titles and commands while keeping widgets for just a part of it.
 * setLines() turns the lines into running offsets in tops_, which give the list its height and let
 * place() find the lines near the view by binary search. place() reuses or makes the widgets
 * wanted, positions them and releases the rest; scrolling, resizing, moving and showing all lead
 * to it. What a row shows is asked of commandAt_, and a click goes to onAdd_, both by the
 * command's position and not by its line.
 */
#include "views/editors/AvailableCommandList.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"

namespace quillet {

namespace {

using DS::Metrics::spacingS;
using DS::Metrics::spacingXXS;

}  // namespace

AvailableCommandList::AvailableCommandList(std::function<AvailableCommand(std::size_t)> commandAt,
                                           std::function<void(std::size_t)> onAdd, QWidget* parent)
    : QWidget(parent), commandAt_(std::move(commandAt)), onAdd_(std::move(onAdd)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Has to agree with the top margin and the font titleWidget() uses, because the height is
    // reserved before the title's widget exists.
    titleHeight_ = spacingS + int(std::ceil(QFontMetricsF(DS::Typography::caption()).height()));
    rowHeight_[0] = AvailableCommandRow::heightFor(false);
    rowHeight_[1] = AvailableCommandRow::heightFor(true);
}

void AvailableCommandList::followScrolling(QScrollArea* area) {
    area_ = area;
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &AvailableCommandList::place);
    // A view that grows uncovers more lines without the scroll bar's value having to change, so
    // its resizing is watched as well.
    area->viewport()->installEventFilter(this);
}

int AvailableCommandList::lineHeight(const Line& line) const {
    return line.command ? rowHeight_[line.hasCaption ? 1 : 0] : titleHeight_;
}

void AvailableCommandList::setLines(std::vector<Line> lines) {
    const int before = tops_.back();
    lines_ = std::move(lines);
    tops_.assign(lines_.size() + 1, 0);
    int top = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        tops_[i] = top;
        top += lineHeight(lines_[i]);
        // Written for each line and overwritten by the next one's top, so only the last stays: the
        // list's height, without a trailing gap. Heights of 20 and 30 with a gap of 4 give 0, 24
        // and 54.
        tops_[i + 1] = top;
        top += spacingXXS;
    }
    // The rows kept may show another state now (added, another language).
    for (auto& [position, row] : rows_) {
        const AvailableCommand command = commandAt_(position);
        if (row->command() != command) row->setCommand(command);
    }
    // A new height has to reach the layout; place() runs in either case, since other lines can add
    // up to the same height.
    if (tops_.back() != before) updateGeometry();
    place();
}

void AvailableCommandList::clear() {
    // The rows go before setLines() runs, which would otherwise ask commandAt_ about positions
    // from the former reading. The titles are released by place(), which finds no lines left.
    for (auto& [position, row] : rows_) release(row);
    rows_.clear();
    setLines({});
}

void AvailableCommandList::setAddText(const QString& addText, const QString& addNameFormat) {
    addText_ = addText;
    addNameFormat_ = addNameFormat;
    for (auto& [position, row] : rows_) row->setAddText(addText_, addNameFormat_);
}

std::vector<AvailableCommandRow*> AvailableCommandList::rows() const {
    std::vector<AvailableCommandRow*> made;
    for (const auto& [position, row] : rows_) made.push_back(row);
    return made;
}

QSize AvailableCommandList::sizeHint() const { return {0, tops_.back()}; }

QSize AvailableCommandList::minimumSizeHint() const { return sizeHint(); }

void AvailableCommandList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

// When something above the list changes height, the list moves within the page without any
// scrolling, and other lines come into view.
void AvailableCommandList::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    place();
}

void AvailableCommandList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    place();
}

bool AvailableCommandList::eventFilter(QObject* watched, QEvent* event) {
    if (area_ && watched == area_->viewport() && event->type() == QEvent::Resize) place();
    return QWidget::eventFilter(watched, event);
}

void AvailableCommandList::place() {
    // Should a call below lead back here, the inner run would replace rows_ and titles_ while the
    // outer one still works from them.
    if (placing_) return;
    placing_ = true;
    // What is in view, with a view's height above and below it, so that a
    // scroll or a wheel turn finds its rows made.
    int top = 0;
    int bottom = tops_.back();
    if (area_ && area_->viewport()->isAncestorOf(this)) {
        const int seen = std::max(area_->viewport()->height(), rowHeight_[1]);
        // The view's top in the list's own coordinates, negative while the list starts below it.
        // With a view 300 high and shownFrom at 1000, the range runs from 700 to 1600: one view
        // above, the view itself and one below.
        const int shownFrom = -mapTo(area_->viewport(), QPoint(0, 0)).y();
        top = shownFrom - seen;
        bottom = shownFrom + 2 * seen;
    }
    const auto last = tops_.end() - 1;
    // Finds the last line starting at or above top, then the first one starting at or below
    // bottom, which is left out. With lines at 0 and 24, a range from 10 to 24 gives from 0 and to
    // 1: the first line alone. A top above the list would give -1, hence the clamp.
    const std::size_t from = std::size_t(std::max<std::ptrdiff_t>(0, std::upper_bound(tops_.begin(), last, top) - tops_.begin() - 1));
    const std::size_t to = std::size_t(std::lower_bound(tops_.begin(), last, bottom) - tops_.begin());

    std::set<std::size_t> wanted;
    for (std::size_t i = from; i < to && i < lines_.size(); ++i) wanted.insert(i);
    // The first and the last command, where the keyboard comes in, and the
    // one it is on.
    const auto firstCommand = std::find_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.command; });
    if (firstCommand != lines_.end()) wanted.insert(std::size_t(firstCommand - lines_.begin()));
    const auto lastCommand = std::find_if(lines_.rbegin(), lines_.rend(), [](const Line& l) { return l.command; });
    if (lastCommand != lines_.rend()) wanted.insert(lines_.size() - 1 - std::size_t(lastCommand - lines_.rbegin()));
    // Releasing the focused row would hide it, and the keyboard would lose its place as the list
    // scrolls.
    if (const auto focused = focusedLine()) wanted.insert(*focused);

    // Collected aside, because rowWidget() and titleWidget() look up existing widgets in the old
    // maps, and the loops further down release what the new ones lack.
    std::map<std::size_t, AvailableCommandRow*> rows;
    std::map<QString, QWidget*> titles;
    for (std::size_t i : wanted) {
        const Line& line = lines_[i];
        QWidget* widget = nullptr;
        if (line.command) {
            auto* row = rowWidget(*line.command);
            rows[*line.command] = row;
            widget = row;
        } else {
            widget = titleWidget(line.title);
            titles[line.title] = widget;
        }
        const QRect place(0, tops_[i], width(), lineHeight(line));
        if (widget->geometry() != place) widget->setGeometry(place);
        // A child made after its parent was shown stays hidden until it is shown itself.
        if (widget->isHidden()) widget->show();
    }
    for (auto& [position, row] : rows_)
        if (!rows.count(position)) release(row);
    for (auto& [title, widget] : titles_)
        if (!titles.count(title)) release(widget);
    rows_ = std::move(rows);
    titles_ = std::move(titles);
    placing_ = false;
}

QWidget* AvailableCommandList::titleWidget(const QString& title) {
    if (const auto found = titles_.find(title); found != titles_.end()) return found->second;
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(spacingS, spacingS, spacingS, 0);
    layout->setSpacing(0);
    layout->addWidget(new DSLabel(title, DS::Typography::caption(), &SystemColors::secondaryLabel));
    return box;
}

AvailableCommandRow* AvailableCommandList::rowWidget(std::size_t position) {
    if (const auto found = rows_.find(position); found != rows_.end()) return found->second;
    auto* row = new AvailableCommandRow(commandAt_(position), addText_, addNameFormat_, this);
    // The position is captured by value and stays right when setLines() moves the command to
    // another line. The new row enters rows_ through place(), not here.
    connect(row, &QAbstractButton::clicked, this, [this, position] { onAdd_(position); });
    return row;
}

// Returns an index into lines_, not a command's position; nothing when the focus is outside the
// list's rows.
std::optional<std::size_t> AvailableCommandList::focusedLine() const {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->parentWidget() != this) return std::nullopt;
    for (const auto& [position, row] : rows_) {
        if (row != focused) continue;
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i].command == position) return i;
    }
    return std::nullopt;
}

void AvailableCommandList::release(QWidget* widget) {
    // Hidden at once, since the deletion waits for the event loop and the widget would stay on
    // screen until then.
    widget->hide();
    // Later: the row may be the one whose click is being handled.
    widget->deleteLater();
}

// Walks lines_ instead of Qt's own tab chain, which knows just the rows made so far and takes new
// ones in the order of their creation. Past either end the base class moves the focus on.
bool AvailableCommandList::focusNextPrevChild(bool next) {
    const auto at = focusedLine();
    if (!at) return QWidget::focusNextPrevChild(next);
    for (std::size_t i = *at; next ? i + 1 < lines_.size() : i > 0;) {
        i = next ? i + 1 : i - 1;
        const Line& line = lines_[i];
        // A command already added is disabled, and Tab passes it by.
        if (!line.command || commandAt_(*line.command).isAdded) continue;
        if (area_ && area_->widget()) {
            const QPoint at = mapTo(area_->widget(), QPoint(0, tops_[i]));
            // ensureVisible() takes a point and a margin, so the row's middle with half its height
            // covers the whole row: a row at 1000, 40 high, is asked for as 1020 with 20 either
            // side.
            const int half = lineHeight(line) / 2;
            area_->ensureVisible(at.x(), at.y() + half, 0, half);
        }
        // Scrolling already runs this through the scroll bar's signal, but not if the value stayed
        // the same. The row has to exist before it can take the focus.
        place();
        const auto made = rows_.find(*line.command);
        if (made == rows_.end()) break;
        made->second->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

}  // namespace quillet
