#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <QHash>
#include <QString>
#include <QUuid>

namespace quillet {

// Where each title and row of the settings sidebar's list stands, top to
// bottom: the user's menus under their title (left out, title and all,
// without a menu of the user's own), the built-in menus under theirs, the
// applications under theirs and last the "Add app" row. Rows are all of one
// height, so the list knows where thousands of them go, and which of them a
// stretch of it shows, without making any.
class SidebarListPlan final {
public:
    enum class Section { menus, builtIn, apps };

    struct Entry {
        enum class Kind { header, menu, app, addApp };
        Kind kind = Kind::header;
        Section section = Section::menus;
        QUuid menuId;    // of a menu's row
        QString appKey;  // of an application's row: its identity in the list
        int top = 0;
        int height = 0;

        int bottom() const { return top + height; }
        bool isRow() const { return kind == Kind::menu || kind == Kind::app; }
    };

    // The heights and spaces the list is laid out with, in points.
    struct Metrics {
        int topInset = 0;
        int bottomInset = 0;
        int sectionGap = 0;   // above each section's title but the first
        int firstRowGap = 0;  // between a title and the row under it
        int rowGap = 0;       // between two rows
        int headerHeight = 0;
        int rowHeight = 0;
        int addAppHeight = 0;
        bool operator==(const Metrics&) const = default;
    };

    SidebarListPlan() = default;
    // `ownMenus` and `builtInMenus` in the order they are listed; `appKeys`
    // the applications' identities, in stored order.
    SidebarListPlan(const std::vector<QUuid>& ownMenus, const std::vector<QUuid>& builtInMenus,
                    const std::vector<QString>& appKeys, const Metrics& metrics);

    const std::vector<Entry>& entries() const { return entries_; }
    // The whole list, its insets included.
    int height() const { return height_; }
    bool hasOwnMenus() const { return hasOwnMenus_; }

    // The entries of which the stretch from `top` to `bottom` (excluded)
    // shows any part, as the range [first, last) of entries().
    std::pair<std::size_t, std::size_t> entriesBetween(int top, int bottom) const;
    std::optional<std::size_t> indexOfMenu(const QUuid& menuId) const;
    std::optional<std::size_t> indexOfApp(const QString& appKey) const;
    std::optional<std::size_t> indexOfHeader(Section section) const;

private:
    std::vector<Entry> entries_;
    int height_ = 0;
    bool hasOwnMenus_ = false;
    QHash<QUuid, std::size_t> menuIndex_;
    QHash<QString, std::size_t> appIndex_;
};

}  // namespace quillet
