/*
 * Gives accessibility clients a tree of interfaces for menu rows that have no widget: a row holds
 * a button, the button its content, and the content a tile, title, note and caption. An interface
 * stores just its menu id and part, and works out text, state and place from the list at each
 * call, so nothing in it has to be updated. SidebarVirtualRows registers an interface with Qt when
 * it is first asked for, returns that same one afterwards, and deletes it in prune() once its menu
 * has left the list's plan, or at the latest in its destructor.
 */
#include "views/settings/SidebarVirtualRowAccessible.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "views/design/DS.h"
#include "views/settings/SidebarList.h"

namespace quillet {

namespace {

using VirtualPart = SidebarVirtualRowAccessible::Part;

// Where each part of a row stands inside `row`, as the row's layouts would
// put it: the button and its content take the row, the tile leads the
// content inside its insets, the caption ends it, and the title fills the
// room between them, over the note when there is one.
QRect virtualPartRect(VirtualPart part, const QRect& row, const SidebarMenuRow::Look& look, bool rightToLeft) {
    const QString& hotkeyGlyphs = look.hotkeyGlyphs;
    const int inset = DS::Metrics::sidebarRowInset;
    const int gap = DS::Metrics::spacingS;
    const QFontMetricsF captionMetrics(DS::Typography::hotkeyCaption());
    // A default QSize counts as empty, which is what the tests below take to mean that there is no
    // caption.
    const QSize caption = hotkeyGlyphs.isEmpty()
                              ? QSize()
                              : QSize(int(std::ceil(captionMetrics.horizontalAdvance(hotkeyGlyphs))),
                                      int(std::ceil(captionMetrics.height())));
    // Centres vertically only; `x` is used as given. A height of 17 in a room of 40 leaves 11
    // above and 12 below.
    const auto centredIn = [](const QRect& room, QSize size, int x) {
        return QRect(QPoint(x, room.top() + (room.height() - size.height()) / 2), size);
    };
    // Laid out left to right, then mirrored for a right-to-left language.
    QRect local(0, 0, row.width(), row.height());
    const QRect inside(inset, 0, local.width() - 2 * inset, local.height());
    const int captionRoom = caption.isEmpty() ? 0 : caption.width() + gap;
    const QSize tileSize(DS::Metrics::sidebarIconTileSide, DS::Metrics::sidebarIconTileSide);
    QRect found;
    switch (part) {
    case VirtualPart::row:
    case VirtualPart::button:
    case VirtualPart::content: found = local; break;
    case VirtualPart::tile: found = centredIn(inside, tileSize, inside.left()); break;
    case VirtualPart::title:
    case VirtualPart::note: {
        if (part == VirtualPart::note && look.hotkeyNote.isEmpty()) return {};
        const int left = inside.left() + tileSize.width() + gap;
        // QRect::right() is the last pixel inside, hence the 1 added. In a row 200 wide with an
        // inset of 10, a tile of 24, a gap of 8 and a caption of 30, the title starts at 42 and is
        // 190 - 38 - 42 = 110 wide; the caption starts at 160, one gap after it. A row too narrow
        // gives 0, not a negative width.
        const int width = std::max(0, inside.right() + 1 - captionRoom - left);
        const int titleHeight = int(std::ceil(QFontMetricsF(DS::Typography::body()).height()));
        const int noteHeight =
            look.hotkeyNote.isEmpty() ? 0 : int(std::ceil(QFontMetricsF(DS::Typography::label()).height()));
        // Title and note are centred as one block: heights of 17 and 13 in a row of 40 put the
        // title at 5 and the note at 22. Without a note the title is centred alone.
        const QRect block = centredIn(inside, QSize(width, titleHeight + noteHeight), left);
        found = part == VirtualPart::title ? QRect(block.topLeft(), QSize(width, titleHeight))
                                           : QRect(QPoint(left, block.top() + titleHeight), QSize(width, noteHeight));
        break;
    }
    case VirtualPart::caption:
        if (caption.isEmpty()) return {};
        found = centredIn(inside, caption, inside.right() + 1 - caption.width());
        break;
    }
    // A tile covering 10 to 33 in a row 200 wide moves to 200 - 33 - 1 = 166 and covers 166 to
    // 189, the same inset from the other side.
    if (rightToLeft) found.moveLeft(local.width() - found.right() - 1);
    return found.translated(row.topLeft());
}

}  // namespace

SidebarVirtualRowAccessible::SidebarVirtualRowAccessible(SidebarVirtualRows& rows, const QUuid& menuId, Part part)
    : AccessiblePart(rows.list()), rows_(rows), menuId_(menuId), part_(part) {}

bool SidebarVirtualRowAccessible::isValid() const {
    // A client may hold on to an interface after its menu is gone, so validity is asked of the
    // list's plan each time.
    const SidebarList* list = rows_.list();
    return list && list->plan().indexOfMenu(menuId_).has_value();
}

std::vector<SidebarVirtualRowAccessible::Part> SidebarVirtualRowAccessible::children() const {
    switch (part_) {
    case Part::row: return {Part::button};
    case Part::button: return {Part::content};
    // The note and the caption are listed even when they are empty, and state() marks them
    // invisible then. That keeps each child's index the same whatever the row shows.
    case Part::content: return {Part::tile, Part::title, Part::note, Part::caption};
    case Part::tile:
    case Part::title:
    case Part::note:
    case Part::caption: break;
    }
    return {};
}

QAccessibleInterface* SidebarVirtualRowAccessible::childAt(int x, int y) const {
    // Looks one level down only. A part with nothing to show has an empty rectangle, which
    // contains no point.
    for (const Part part : children()) {
        QAccessibleInterface* found = rows_.part(menuId_, part);
        if (found && found->rect().contains(x, y)) return found;
    }
    return nullptr;
}

QAccessibleInterface* SidebarVirtualRowAccessible::parent() const {
    // The reverse of children(); the two have to change together, or a client walking up would not
    // return the way it came.
    switch (part_) {
    case Part::row: return rows_.listInterface();
    case Part::button: return rows_.part(menuId_, Part::row);
    case Part::content: return rows_.part(menuId_, Part::button);
    case Part::tile:
    case Part::title:
    case Part::note:
    case Part::caption: return rows_.part(menuId_, Part::content);
    }
    return nullptr;
}

QAccessibleInterface* SidebarVirtualRowAccessible::child(int index) const {
    const std::vector<Part> parts = children();
    if (index < 0 || index >= int(parts.size())) return nullptr;
    return rows_.part(menuId_, parts[std::size_t(index)]);
}

int SidebarVirtualRowAccessible::childCount() const { return int(children().size()); }

int SidebarVirtualRowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<Part> parts = children();
    // Comparing addresses works because part() returns the same interface for a menu and part for
    // as long as it is registered. Asking also registers siblings that were not there yet.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (child == rows_.part(menuId_, parts[i])) return int(i);
    return -1;
}

QString SidebarVirtualRowAccessible::text(QAccessible::Text kind) const {
    const SidebarList* list = rows_.list();
    const auto look = list ? list->lookOf(menuId_) : std::nullopt;
    if (!look) return {};
    // The caption gets no name of its own; the hotkey is told through the button's description.
    const bool named = part_ == Part::row || part_ == Part::button || part_ == Part::title;
    if (kind == QAccessible::Name && named) return look->title;
    if (kind == QAccessible::Name && part_ == Part::note) return look->hotkeyNote;
    if (kind == QAccessible::Description && part_ == Part::button) return look->hotkeyDescription();
    return {};
}

QAccessible::Role SidebarVirtualRowAccessible::role() const {
    switch (part_) {
    case Part::button: return QAccessible::ListItem;
    case Part::tile: return QAccessible::Graphic;
    case Part::title:
    case Part::note: return QAccessible::StaticText;
    case Part::row:
    case Part::content:
    case Part::caption: break;
    }
    return QAccessible::Client;
}

QAccessible::State SidebarVirtualRowAccessible::state() const {
    QAccessible::State state;
    const SidebarList* list = rows_.list();
    const auto look = list ? list->lookOf(menuId_) : std::nullopt;
    // With the menu unlisted or the list gone, the state says so instead of describing a row that
    // is no longer there.
    if (!look) {
        state.invalid = true;
        return state;
    }
    // A row that is not made is out of the list's view.
    state.offscreen = true;
    switch (part_) {
    case Part::button:
        // Focused by a click once shown, as any row; never the list's Tab
        // stop, which always has its row made.
        state.focusable = true;
        state.selectable = true;
        state.selected = look->selected;
        break;
    // An icon-font glyph says nothing to a reader.
    case Part::tile: state.invisible = true; break;
    case Part::caption: state.invisible = look->hotkeyGlyphs.isEmpty(); break;
    case Part::note: state.invisible = look->hotkeyNote.isEmpty(); break;
    case Part::row:
    case Part::content:
    case Part::title: break;
    }
    return state;
}

QRect SidebarVirtualRowAccessible::rect() const {
    SidebarList* list = rows_.list();
    const auto index = list ? list->plan().indexOfMenu(menuId_) : std::nullopt;
    const auto look = list ? list->lookOf(menuId_) : std::nullopt;
    if (!index || !look) return {};
    // entryRect() is in the list's coordinates, while a client expects those of the screen.
    const QRect row = list->entryRect(*index);
    return virtualPartRect(part_, QRect(list->mapToGlobal(row.topLeft()), row.size()), *look, list->isRightToLeft());
}

QStringList SidebarVirtualRowAccessible::actionNames() const {
    return part_ == Part::button ? QStringList{pressAction()} : QStringList{};
}

void SidebarVirtualRowAccessible::press() {
    // Pressing goes by menu id, so it needs no row widget.
    if (part_ == Part::button && rows_.list()) rows_.list()->press(menuId_);
}

SidebarVirtualRows::SidebarVirtualRows(SidebarList* list, QAccessibleInterface* listInterface)
    : list_(list), listInterface_(listInterface) {}

SidebarVirtualRows::~SidebarVirtualRows() {
    // The interfaces hold a reference to this object, so they have to be deleted before it is
    // gone.
    for (auto& [id, ids] : ids_) release(ids);
}

SidebarVirtualRowAccessible* SidebarVirtualRows::part(const QUuid& menuId, SidebarVirtualRowAccessible::Part part) {
    // Checked before the map is touched, so that an unlisted menu gets neither an entry nor an
    // interface.
    if (!list_ || !list_->plan().indexOfMenu(menuId)) return nullptr;
    // A new entry starts with all ids at 0, which stands for a part not registered yet.
    QAccessible::Id& id = ids_[menuId][std::size_t(part)];
    if (!id) id = QAccessible::registerAccessibleInterface(new SidebarVirtualRowAccessible(*this, menuId, part));
    // The cast holds because nothing but this class is registered under the ids kept here.
    return static_cast<SidebarVirtualRowAccessible*>(QAccessible::accessibleInterface(id));
}

void SidebarVirtualRows::prune() {
    for (auto it = ids_.begin(); it != ids_.end();) {
        // Without a list no menu counts as listed, and every entry is released.
        if (list_ && list_->plan().indexOfMenu(it->first)) {
            ++it;
            continue;
        }
        release(it->second);
        it = ids_.erase(it);
    }
}

void SidebarVirtualRows::release(std::array<QAccessible::Id, partCount>& ids) {
    for (QAccessible::Id& id : ids) {
        if (!id) continue;
        QAccessible::deleteAccessibleInterface(id);
        // Back to 0, so that releasing again does nothing and part() would not look up a deleted
        // interface.
        id = 0;
    }
}

}  // namespace quillet
