#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWidget>

#include "views/design/Binding.h"
#include "views/editors/IconPickerPopover.h"
#include "views/panes/SettingsPane.h"
#include "views/panes/SettingsPaneContexts.h"

class QLabel;

namespace quillet {

class AppSubMenuEditorModel;
class AvailableCommandsColumn;
class ChosenCommandsColumn;
class DSFieldButton;
class DSLabel;
class DSSectionHeader;
class LocalizationStore;
class NarrowStacking;

// The editor of one application's command set: a header with the
// application's icon and name and a button that gives the set up, the set on
// a wheel with the selected entry under it, and the commands that can be
// added (built-in operations and the application's own menu commands, read
// afresh each time the editor is shown). It edits the set only through the
// binding it is given and never creates, removes or saves a set; the host
// builds a new editor for another application.
class AppSubMenuEditorView final : public SettingsPane {
    Q_OBJECT
public:
    // `context` names the application and binds its set in the edited
    // configuration; its revert callback removes the set.
    AppSubMenuEditorView(AppSubMenuEditorContext context, LocalizationStore& localizer, QWidget* parent = nullptr);
    ~AppSubMenuEditorView() override;

    // Re-reads the set and everything shown. The editor calls it after its
    // own changes too.
    void refresh() override;

    AppSubMenuEditorModel& model() const { return *model_; }
    QLabel* appIcon() const { return appIcon_; }
    DSLabel* title() const { return title_; }
    DSFieldButton* revertButton() const { return revert_; }
    ChosenCommandsColumn* chosenColumn() const { return chosen_; }
    AvailableCommandsColumn* availableColumn() const { return available_; }
    // The entry whose icon picker is open, and the picker.
    const std::optional<QUuid>& iconPickerEntryId() const { return iconPickerEntryId_; }
    IconPickerPopover* iconPopover() const { return popover_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* column(DSSectionHeader*& header, QWidget* content);
    void retranslate();
    void refreshHeader();
    void openIconPicker(QWidget* anchor, const QUuid& entryId);

    AppSubMenuEditorContext context_;
    LocalizationStore& localizer_;
    std::unique_ptr<AppSubMenuEditorModel> model_;
    QLabel* appIcon_;
    DSLabel* title_;
    DSFieldButton* revert_;
    NarrowStacking* headerStacking_ = nullptr;
    ChosenCommandsColumn* chosen_;
    AvailableCommandsColumn* available_;
    DSSectionHeader* chosenHeader_;
    DSSectionHeader* availableHeader_;
    std::optional<QUuid> iconPickerEntryId_;
    QPointer<IconPickerPopover> popover_;
};

}  // namespace quillet
