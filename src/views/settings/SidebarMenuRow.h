#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QUuid>

#include "views/settings/SidebarRow.h"

#include "models/Orbik.h"
#include "views/design/Binding.h"

class QHBoxLayout;
class QLayout;
class QMenu;

namespace quillet {

class DSLabel;
class DSPlainButton;
class HotkeyCaption;
class LocalizationStore;
class RunningAppsMenuEnabledSwitch;
class GlyphLabel;
class SidebarRenameField;

// One menu in the settings sidebar: its tile, its title and the caption of
// its hotkey, and under the title a short note when the hotkey cannot work,
// whose whole sentence is the note's tooltip and is read after the hotkey.
// A menu of the user's own is selected by a click on its tile or
// title, renamed after a double click on the title, and deleted from its
// context menu. A built-in menu is selected by a click anywhere on the row
// but its switch, which turns the menu on and off. The row keeps no state:
// the sidebar tells it what to show and hears what the user does.
class SidebarMenuRow final : public SidebarRow {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> select;
        std::function<void()> beginRename;
        std::function<void(bool)> hover;
        std::function<void()> remove;
        std::function<void(const QString&)> editDraft;
        std::function<void()> submitRename;
        std::function<void()> cancelRename;
        std::function<void()> renameFocusLost;
    };

    // What the row shows, worked out by the sidebar at every refresh.
    struct Look {
        QString title;
        QString hotkeyGlyphs;  // empty: no caption
        QString hotkeyText;    // the long form, the caption's tooltip
        // Why the hotkey cannot work, in a few words under the title and in
        // a sentence; empty: it works, or there is none.
        QString hotkeyNote;
        QString hotkeyNoteDetail;
        std::optional<QString> iconColorHex;
        bool selected = false;
        bool hovered = false;
        std::optional<QString> renameDraft;  // set while the name is being edited

        // What a screen reader hears of the hotkey: its long form, then why
        // it cannot work.
        QString hotkeyDescription() const;
    };

    // `isEnabled` feeds the switch of a built-in menu; a standard menu has none.
    SidebarMenuRow(const Orbik& menu, Binding<bool> isEnabled, Actions actions, LocalizationStore& localizer,
                   QWidget* parent = nullptr);

    const QUuid& menuId() const { return menuId_; }
    OrbikKind kind() const { return kind_; }
    void apply(const Look& look);

    // Puts the keyboard focus into the rename field, its text selected.
    void focusRenameField();

    // The context menu: "Delete" for a menu of the user's own, none for a
    // built-in one. The caller owns it.
    QMenu* makeContextMenu();

    DSPlainButton* selectButton() const { return selectButton_; }
    DSLabel* titleLabel() const { return title_; }
    GlyphLabel* iconTile() const { return tile_; }
    HotkeyCaption* caption() const { return caption_; }
    DSLabel* hotkeyNote() const { return note_; }
    // None until the menu is first renamed.
    SidebarRenameField* renameField() const { return field_; }
    RunningAppsMenuEnabledSwitch* switchColumn() const { return switch_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildStandard();
    void buildRenameField();
    void buildBuiltIn(Binding<bool> isEnabled);
    // The title, with `besideTitle` after it, and the note under them,
    // centred together.
    QLayout* titleBlock(QWidget* besideTitle = nullptr);
    // A menu of the user's own: the caption in the button's content, or
    // beside the rename field while that shows.
    void putCaptionBeside(bool editing);

    QUuid menuId_;
    OrbikKind kind_;
    Actions actions_;
    Look look_;

    DSPlainButton* selectButton_ = nullptr;
    GlyphLabel* tile_ = nullptr;
    DSLabel* title_ = nullptr;
    DSLabel* note_ = nullptr;
    HotkeyCaption* caption_ = nullptr;
    QHBoxLayout* leadingLayout_ = nullptr;
    QWidget* editLeading_ = nullptr;
    QHBoxLayout* editLayout_ = nullptr;
    GlyphLabel* editTile_ = nullptr;
    SidebarRenameField* field_ = nullptr;
    RunningAppsMenuEnabledSwitch* switch_ = nullptr;
};

}  // namespace quillet
