#pragma once

#include <functional>

#include <QUuid>
#include <QWidget>

class QStackedLayout;

namespace quillet {

class AppSubMenuEditorModel;
class DSFieldButton;
class DSLabel;
class DSPlainButton;
class GlyphLabel;
class HotkeyCaption;
class LocalizationStore;
class NarrowStacking;

// Under the wheel: the entry selected there, with its icon (a button that
// changes it), its title, its menus or a note that the application's menus
// lack it right now (and why, where its menu fills only as it opens, after
// looking there again), its shortcut and a button that removes it; without
// a selection, a hint to click a sector.
class CommandSelectionFooter final : public QWidget {
    Q_OBJECT
public:
    // `onChangeIcon` asks for the icon chooser of the entry, at `anchor`.
    CommandSelectionFooter(AppSubMenuEditorModel& model, LocalizationStore& localizer,
                           std::function<void()> onEdited,
                           std::function<void(QWidget* anchor, const QUuid& entryId)> onChangeIcon,
                           QWidget* parent = nullptr);

    void refresh();

    DSLabel* hint() const { return hint_; }
    DSPlainButton* iconButton() const { return iconButton_; }
    GlyphLabel* iconLabel() const { return iconLabel_; }
    DSLabel* titleLabel() const { return title_; }
    DSLabel* captionLabel() const { return caption_; }
    HotkeyCaption* shortcutCaption() const { return shortcut_; }
    DSFieldButton* removeButton() const { return remove_; }
    // Whether the caption says the entry is not in the application's menus.
    bool showsMissing() const { return showsMissing_; }

private:
    void retranslate();
    // Between the parts of the selected entry's row.
    static int spacing();

    AppSubMenuEditorModel& model_;
    LocalizationStore& localizer_;
    std::function<void()> onEdited_;
    QStackedLayout* pages_;
    DSLabel* hint_;
    QWidget* selection_;
    DSPlainButton* iconButton_;
    GlyphLabel* iconLabel_;
    DSLabel* title_;
    DSLabel* caption_;
    HotkeyCaption* shortcut_;
    DSFieldButton* remove_;
    NarrowStacking* stacking_;
    bool showsMissing_ = false;
};

}  // namespace quillet
