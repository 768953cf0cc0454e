#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "services/editors/AppMenuCatalog.h"
#include "services/editors/CommandSearch.h"
#include "views/editors/AvailableCommandRow.h"

class QAbstractButton;
class QPushButton;

namespace quillet {

class AppSubMenuEditorModel;
class AvailableCommandList;
class DSLabel;
class DSPlainButton;
class DSSectionHeader;
class LocalizationStore;
class ModernTextField;

// The "Add" column of the command-set editor: a search field with a reload
// button above the built-in operations and the commands of the application's
// menus, or, in place of the commands, why there are none (yet). A click on a
// row not yet in the set appends it.
class AvailableCommandsColumn final : public QWidget {
    Q_OBJECT
public:
    // `onEdited` runs after the column changed the set or the search.
    AvailableCommandsColumn(AppSubMenuEditorModel& model, LocalizationStore& localizer,
                            std::function<void()> onEdited, QWidget* parent = nullptr);

    // Re-reads the set, the search, the catalog and the language.
    void refresh();

    ModernTextField* searchField() const { return search_; }
    QAbstractButton* reloadButton() const;
    QAbstractButton* openAppButton() const;
    DSSectionHeader* builtInsHeader() const { return builtInsHeader_; }
    DSSectionHeader* appMenusHeader() const { return appMenusHeader_; }
    // One per built-in kind, in the order offered; hidden when filtered out.
    const std::vector<AvailableCommandRow*>& builtInRows() const { return builtInRows_; }
    // The rows made of the commands shown (those near the view, see
    // AvailableCommandList), in the order of the list read.
    std::vector<AvailableCommandRow*> catalogRows() const;
    // The titles of the menu groups shown, in order.
    QStringList shownGroupTitles() const;
    // The status text shown in place of the commands, or an empty text.
    QString shownStatus() const;

private:
    QWidget* padded(QWidget* content, int left, int top, int right, int bottom);
    void retranslate();
    void refreshBuiltIns();
    void refreshCatalog();
    // What the row of the command at `position` shows.
    AvailableCommand catalogCommand(std::size_t position);

    AppSubMenuEditorModel& model_;
    LocalizationStore& localizer_;
    std::function<void()> onEdited_;

    ModernTextField* search_;
    QWidget* list_;
    DSPlainButton* reload_;
    DSSectionHeader* builtInsHeader_;
    QWidget* builtInsHeaderBox_;
    std::vector<AvailableCommandRow*> builtInRows_;
    DSSectionHeader* appMenusHeader_;

    QWidget* reading_;
    DSLabel* readingText_;
    DSLabel* noAccess_;
    QWidget* notRunning_;
    DSLabel* notRunningText_;
    QPushButton* openApp_;
    // Why the menus read hold no command.
    DSLabel* whyNone_;
    DSLabel* nothingFound_;

    AvailableCommandList* commands_;
    std::vector<AppMenuCatalog::Item> items_;
    // What each command's row shows but whether it is added, worked out when
    // its row is first made.
    std::vector<std::optional<AvailableCommand>> itemCommands_;
    // The set's entries as of the last refresh.
    std::vector<AppSubMenuEntry> entries_;
    QStringList shownGroups_;
};

}  // namespace quillet
