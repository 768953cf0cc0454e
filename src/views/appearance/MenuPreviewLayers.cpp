/*
 * Arranges a wheel, a toolbar and any number of hints in one area. The toolbar takes the top
 * trailing corner, the hints are stacked from the top leading corner in the width that remains,
 * and the wheel fills the whole area unless its ring would run into the hint text. Every item that
 * is neither wheel nor toolbar counts as a hint, in the order it was added. The wheel must stay in
 * the layout, since sizes and placement are taken from its item.
 */
#include "views/appearance/MenuPreviewLayers.h"

#include <algorithm>
#include <cmath>

#include <QStyle>
#include <QWidget>

#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/TextLines.h"

namespace quillet {

namespace {

// Between the hints and the toolbar beside them, and between the hints and
// a wheel below them.
constexpr int hintsGap = DS::Metrics::spacingS;
constexpr int hintLineSpacing = DS::Metrics::spacingXS;

}  // namespace

MenuPreviewLayers::MenuPreviewLayers(QWidget* area, QWidget* wheel, QWidget* toolbar,
                                     std::function<MenuPreviewCanvasValues(QSizeF)> ringAt)
    : QLayout(area), wheel_(wheel), toolbar_(toolbar), ringAt_(std::move(ringAt)) {
    setContentsMargins(0, 0, 0, 0);
    addWidget(wheel_);
    addWidget(toolbar_);
}

// The layout owns its items but not the widgets in them; deleting an item leaves its widget to its
// parent.
MenuPreviewLayers::~MenuPreviewLayers() {
    for (QLayoutItem* item : items_) delete item;
}

void MenuPreviewLayers::addItem(QLayoutItem* item) { items_.push_back(item); }

QLayoutItem* MenuPreviewLayers::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[std::size_t(index)] : nullptr;
}

// The item taken passes to the caller, who has to delete it. An index out of range gives null,
// which is how Qt's loops over a layout know when to stop.
QLayoutItem* MenuPreviewLayers::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = items_[std::size_t(index)];
    items_.erase(items_.begin() + index);
    invalidate();
    return item;
}

int MenuPreviewLayers::count() const { return int(items_.size()); }

QLayoutItem* MenuPreviewLayers::itemOf(const QWidget* widget) const {
    for (QLayoutItem* item : items_)
        if (item->widget() == widget) return item;
    return nullptr;
}

// Hints that report themselves empty, such as hidden ones, are left out and so take neither height
// nor a gap.
std::vector<QLayoutItem*> MenuPreviewLayers::hints() const {
    std::vector<QLayoutItem*> hints;
    for (QLayoutItem* item : items_)
        if (item->widget() != wheel_ && item->widget() != toolbar_ && !item->isEmpty()) hints.push_back(item);
    return hints;
}

QSize MenuPreviewLayers::toolbarSize(bool least) const {
    // The toolbar keeps its place while hidden under a panel, so the hints
    // do not re-wrap when the panel comes and goes.
    const QLayoutItem* toolbar = itemOf(toolbar_);
    if (!toolbar || toolbar->isEmpty()) return {0, 0};
    return least ? toolbar->minimumSize() : toolbar->sizeHint();
}

// The gap goes only between hints: heights of 16 and 20 give 16 + hintLineSpacing + 20, and no
// hints give 0.
int MenuPreviewLayers::hintsHeight(bool least) const {
    int height = 0;
    for (const QLayoutItem* hint : hints())
        height += (height > 0 ? hintLineSpacing : 0) + (least ? hint->minimumSize() : hint->sizeHint()).height();
    return height;
}

// Hints and toolbar stand side by side, so their widths add up; the wheel shares the same space,
// so the larger of the two widths counts.
QSize MenuPreviewLayers::sizeHint() const {
    int hintsWidth = 0;
    for (const QLayoutItem* hint : hints()) hintsWidth = std::max(hintsWidth, hint->sizeHint().width());
    const QSize wheel = itemOf(wheel_)->sizeHint();
    const QSize tools = toolbarSize(false);
    return QSize(std::max(wheel.width(), hintsWidth + hintsGap + tools.width()),
                 std::max({wheel.height(), hintsHeight(false), tools.height()}));
}

// The width of the hints is left out, so long text does not keep the area from getting narrow.
QSize MenuPreviewLayers::minimumSize() const {
    const QSize wheel = itemOf(wheel_)->minimumSize();
    const QSize tools = toolbarSize(true);
    return QSize(std::max(wheel.width(), hintsGap + tools.width()),
                 std::max({wheel.height(), hintsHeight(true), tools.height()}));
}

Qt::Orientations MenuPreviewLayers::expandingDirections() const { return itemOf(wheel_)->expandingDirections(); }

// Takes a function and not a rectangle: it is asked again on each layout pass, and its answer is
// in screen coordinates. An empty rectangle means no cover.
void MenuPreviewLayers::setCover(std::function<QRect()> panelAtRest) {
    cover_ = std::move(panelAtRest);
    invalidate();
}

// Gives the width the hints may use. In an area 400 wide from 0, with a toolbar of 100 and a gap
// of 8, that is 292; a cover starting at 250 cuts it to 242. The result is none only under a
// cover, when the widest word of some label does not fit; one such label takes the room from all
// the hints.
std::optional<int> MenuPreviewLayers::hintsWidth(const QRect& rect, int toolbarWidth) const {
    int width = std::max(0, rect.width() - toolbarWidth - hintsGap);
    const QWidget* area = parentWidget();
    const QRect onScreen = cover_ && area ? cover_() : QRect();
    if (onScreen.isEmpty()) return width;
    const QRect covered(area->mapFromGlobal(onScreen.topLeft()), onScreen.size());
    if (!covered.intersects(rect)) return width;
    // The cover's leading edge, counted from the hints' side.
    const QRect logical = QStyle::visualRect(area->layoutDirection(), rect, covered);
    width = std::min(width, logical.left() - rect.left() - hintsGap);
    for (const QLayoutItem* hint : hints())
        if (const auto* label = qobject_cast<const DSLabel*>(hint->widget());
            label && widestWord(label->text(), label->font()) > width)
            return std::nullopt;
    return width;
}

// The order matters: the toolbar's width decides the room for the hints, and the placed hint text
// decides whether the wheel moves down.
void MenuPreviewLayers::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QWidget* area = parentWidget();
    const Qt::LayoutDirection direction = area ? area->layoutDirection() : Qt::LeftToRight;
    // Places `item` at `logical`, given as if left to right, mirrored in a
    // right-to-left layout; returns where it went, from the area's corner.
    const auto place = [&](QLayoutItem* item, const QRect& logical) {
        const QRect visual = QStyle::visualRect(direction, rect, logical);
        item->setGeometry(visual);
        return visual.translated(-rect.topLeft());
    };

    const QSize tools = toolbarSize(false).boundedTo(rect.size());
    // QRect::right() is left + width - 1, hence the + 1 below: in an area 400 wide from 0 it is
    // 399, so a toolbar 100 wide starts at 300.
    if (!tools.isEmpty())
        place(itemOf(toolbar_), QRect(rect.right() - tools.width() + 1, rect.top(), tools.width(), tools.height()));

    const std::optional<int> hintsRoom = hintsWidth(rect, tools.width());
    QRectF hintsText;
    int top = rect.top();
    for (QLayoutItem* hint : hints()) {
        // With no room a hint takes none, and draws nothing.
        if (!hintsRoom) {
            hint->setGeometry(QRect(rect.topLeft(), QSize(0, 0)));
            continue;
        }
        // A hint that wraps gets the height its text needs at this width; others keep their
        // preferred height.
        const int height = hint->hasHeightForWidth() ? hint->heightForWidth(*hintsRoom) : hint->sizeHint().height();
        const QRect placed = place(hint, QRect(rect.left(), top, *hintsRoom, height));
        // Collects the rectangles of the text itself and not of the labels, so the blank end of a
        // short line does not push the wheel down.
        if (const auto* label = qobject_cast<const DSLabel*>(hint->widget()))
            hintsText |= label->textRect(placed.size()).translated(placed.topLeft());
        top += height + hintLineSpacing;
    }

    // The ring is measured where it would be drawn under the hints: the
    // choice does not depend on where the wheel went last time.
    QRect wheel = rect;
    // With the area's top at 0, text ending at 35.2 and a gap of 8, the wheel starts at 36 + 8 =
    // 44. The limit of bottom() + 1 leaves the wheel a height of 0, never a negative one, when the
    // hints fill the area.
    if (ringAt_(QSizeF(rect.size())).ringReaches(hintsText))
        wheel.setTop(std::min(rect.bottom() + 1, rect.top() + int(std::ceil(hintsText.bottom())) + hintsGap));
    itemOf(wheel_)->setGeometry(wheel);
}

}  // namespace quillet
