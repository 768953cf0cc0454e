#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "services/editors/ItemEditorState.h"
#include "views/design/DSPopUpPicker.h"
#include "views/editors/MenuEditorServices.h"

class QScrollArea;
class QVBoxLayout;

namespace quillet {

class ItemApplicationButton;
class ItemDeleteButton;
class ItemIconButton;
class ItemIconColorWell;
class KeystrokeRecorderView;
class LocalizationStore;
class ModernTextField;
class PanelHeader;
class SectorColorPickerView;
class ShortcutDigitKeyField;
class SnippetTextEditor;

// The inspector of one item: a header with a close button, a scrolling
// column of sections (action type, icon, the action's own field, sector
// colour, quick key) and the delete button. What it shows is filled from the
// item once, when it opens; each edit is written into the item at once.
// Whether a delete happens is the caller's decision.
class ItemEditorView final : public QWidget {
    Q_OBJECT
public:
    using ActionType = ItemEditorState::ActionType;

    ItemEditorView(const QUuid& itemId, ItemEditorState::ItemAccess access, std::function<void()> onClose,
                   std::function<void()> onDelete, LocalizationStore& localizer, const MenuEditorServices& services,
                   QWidget* parent = nullptr);
    ~ItemEditorView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:

    // Re-reads the item for the icon and brings every field up to date.
    void refresh();

    ItemEditorState& state() { return *state_; }
    const QUuid& itemId() const { return state_->itemId(); }

    // Lets the user choose the launch item's application.
    void browseApp();
    // Opens the icon picker, or closes it when open.
    void toggleIconPicker();
    // Lets the user pick the icon's colour.
    void chooseIconColor();

    // The labels of the sections shown, top to bottom.
    QStringList sectionLabels() const;

    PanelHeader* header() const { return header_; }
    DSPopUpPicker<std::optional<ActionType>>* actionTypePicker() const { return actionTypePicker_; }
    ItemIconButton* iconButton() const { return iconButton_; }
    ItemIconColorWell* iconColorWell() const { return iconColorWell_; }
    SectorColorPickerView* sectorColorPicker() const { return sectorColorPicker_; }
    ShortcutDigitKeyField* quickKeyField() const { return quickKeyField_; }
    ItemDeleteButton* deleteButton() const { return deleteButton_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // The action's own field; each is there only for its kind.
    ItemApplicationButton* applicationButton() const { return applicationButton_; }
    ModernTextField* urlField() const { return urlField_; }
    KeystrokeRecorderView* keystrokeRecorder() const { return keystrokeRecorder_; }
    DSPopUpPicker<SystemActionKind>* systemActionPicker() const { return systemActionPicker_; }
    SnippetTextEditor* snippetEditor() const { return snippetEditor_; }

private:
    QWidget* formField(const QString& label, QWidget* content);
    QWidget* actionTypeSection();
    QWidget* iconSection();
    QWidget* actionSection(ActionType type);
    QWidget* actionFields(ActionType type);
    QWidget* quickKeySection();
    QWidget* note(const QString& text);
    QString actionFieldLabel(ActionType type) const;
    void showActionType();
    // The chosen application's name, with its ID where another of the name
    // can be chosen.
    QString shownApplicationName();
    // After an edit the editor made itself: the window's state may not
    // announce it (a test, or an item that is gone).
    void edited();

    std::unique_ptr<ItemEditorState> state_;
    ItemEditorState::ItemAccess access_;
    LocalizationStore& localizer_;
    MenuEditorServices services_;
    QPointer<QWidget> iconPicker_;
    // The press on the icon button that closed the open picker also ends in
    // a click, which must not open it again.
    bool pickerOpenAtPress_ = false;

    PanelHeader* header_;
    QScrollArea* scroll_;
    QVBoxLayout* sections_;
    DSPopUpPicker<std::optional<ActionType>>* actionTypePicker_ = nullptr;
    QWidget* iconSection_ = nullptr;
    ItemIconButton* iconButton_ = nullptr;
    ItemIconColorWell* iconColorWell_ = nullptr;
    QWidget* actionSection_ = nullptr;
    std::optional<std::optional<ActionType>> shownActionType_;
    ItemApplicationButton* applicationButton_ = nullptr;
    // Among what the chooser offers, read once the application field shows.
    std::optional<ApplicationNamesakes> namesakes_;
    ModernTextField* urlField_ = nullptr;
    KeystrokeRecorderView* keystrokeRecorder_ = nullptr;
    DSPopUpPicker<SystemActionKind>* systemActionPicker_ = nullptr;
    SnippetTextEditor* snippetEditor_ = nullptr;
    SectorColorPickerView* sectorColorPicker_ = nullptr;
    ShortcutDigitKeyField* quickKeyField_ = nullptr;
    ItemDeleteButton* deleteButton_ = nullptr;
};

}  // namespace quillet
