#pragma once

#include <functional>

#include <QUuid>
#include <QWidget>

class QStackedLayout;

namespace quillet {

class AppSubMenuEditorModel;
class CommandSelectionFooter;
class DSLabel;
class LocalizationStore;
class MenuPreviewView;

// The "In the menu" column of the command-set editor: the set on the live
// wheel preview in the app-commands menu's look, where entries are selected,
// reordered and removed and the ring is turned, with the selected entry's
// footer under it; or a hint to add commands while the set is empty.
class ChosenCommandsColumn final : public QWidget {
    Q_OBJECT
public:
    ChosenCommandsColumn(AppSubMenuEditorModel& model, LocalizationStore& localizer, std::function<void()> onEdited,
                         std::function<void(QWidget* anchor, const QUuid& entryId)> onChangeIcon,
                         std::function<bool()> hapticFeedbackEnabled, QWidget* parent = nullptr);

    void refresh();

    DSLabel* emptyHint() const { return emptyHint_; }
    MenuPreviewView* preview() const { return preview_; }
    CommandSelectionFooter* footer() const { return footer_; }

private:
    void retranslate();

    AppSubMenuEditorModel& model_;
    LocalizationStore& localizer_;
    QStackedLayout* pages_;
    DSLabel* emptyHint_;
    QWidget* wheelPage_;
    MenuPreviewView* preview_;
    CommandSelectionFooter* footer_;
};

}  // namespace quillet
