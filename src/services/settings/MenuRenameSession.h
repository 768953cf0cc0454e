#pragma once

#include <optional>

#include <QString>
#include <QUuid>

#include "models/Orbik.h"
#include "models/PieConfiguration.h"

namespace quillet {

// Editing a menu's name in place in the settings sidebar. Only the user's own
// menus are renamed; at most one at a time. The view ends an edit by
// committing it (Return, leaving the field, choosing another row) or by
// cancelling it (Escape).
class MenuRenameSession final {
public:
    // Starts editing `menu`'s name, with that name as the draft; a built-in
    // menu starts nothing. An edit in progress on another menu is dropped.
    bool begin(const Orbik& menu);

    bool isActive() const { return menuId_.has_value(); }
    const std::optional<QUuid>& menuId() const { return menuId_; }
    const QString& draft() const { return draft_; }
    void setDraft(const QString& draft) { draft_ = draft; }

    // Ends the edit. Gives `config` with the draft, trimmed at both ends, as
    // the menu's new name; none when nothing was being edited, the menu is
    // gone or the trimmed draft is empty (the old name stays).
    std::optional<PieConfiguration> commit(const PieConfiguration& config);

    // Ends the edit without a change.
    void cancel();

private:
    std::optional<QUuid> menuId_;
    QString draft_;
};

}  // namespace quillet
