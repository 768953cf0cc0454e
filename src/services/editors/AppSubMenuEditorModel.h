#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QUuid>

#include "models/AppLanguage.h"
#include "models/AppSubMenu.h"
#include "models/AppSubMenuEntry.h"
#include "models/Orbik.h"
#include "services/editors/AppMenuCatalog.h"

namespace quillet {

// What the command-set editor of one application knows and does, without
// widgets: it reads the application's set from the edited configuration on
// every question, writes every change back whole, owns the catalog of the
// application's menus and holds the editor's own state (selection, search).
// It never creates or saves a set; the host does both. Main thread only.
class AppSubMenuEditorModel final {
public:
    struct Inputs {
        // The application; its set is found without regard to letter case.
        QString bundleIdentifier;
        // The configuration's command sets, read afresh and written whole.
        std::function<std::vector<AppSubMenu>()> appSubMenus;
        std::function<void(const std::vector<AppSubMenu>&)> setAppSubMenus;
        // The app-commands menu (or its template): the wheel's look and the
        // rotation of a set that has none of its own.
        std::function<Orbik()> appCommandsMenu;
    };

    using Kind = AppSubMenuEntry::Kind;
    using EntriesChange = std::function<void(std::vector<AppSubMenuEntry>&)>;

    explicit AppSubMenuEditorModel(Inputs inputs);

    const QString& bundleIdentifier() const { return inputs_.bundleIdentifier; }
    AppMenuCatalog& catalog() const { return *catalog_; }

    // The set as stored now.
    std::optional<std::size_t> subMenuIndex() const;
    std::vector<AppSubMenuEntry> entries() const;
    // The set's own rotation, else the app-commands menu's.
    double effectiveRotation() const;

    // The one way the entries change. A change of count to anything but
    // zero gives the set its own rotation, snapped for the new count. Does
    // nothing while the configuration has no set for the application.
    void updateEntries(const EntriesChange& change);

    // The app-commands menu showing this set, for the wheel; what the wheel
    // writes back changes the set's rotation and entries, never the menu.
    Orbik previewMenu() const;
    void setPreviewMenu(const Orbik& menu);

    // The editor's own state.
    const std::optional<QUuid>& selectedEntryId() const { return selectedEntryId_; }
    void setSelectedEntryId(std::optional<QUuid> id);
    // The selected entry while it is still in the set.
    std::optional<AppSubMenuEntry> selectedEntry() const;
    const QString& searchText() const { return searchText_; }
    void setSearchText(const QString& text) { searchText_ = text; }

    // Adding appends a new entry; a command already in the set is not added
    // again. A menu command is in the set when an entry has its path.
    bool isAdded(Kind kind) const;
    bool isAdded(const AppMenuCatalog::Item& item) const;
    static bool isAdded(Kind kind, const std::vector<AppSubMenuEntry>& entries);
    static bool isAdded(const AppMenuCatalog::Item& item, const std::vector<AppSubMenuEntry>& entries);
    void add(Kind kind);
    void add(const AppMenuCatalog::Item& item);
    // Removes the selected entry and clears the selection.
    void removeSelectedEntry();

    // The icon an entry shows, and the one the user chooses for it.
    QString icon(const QUuid& entryId) const;
    void setIcon(const QUuid& entryId, const QString& icon);

    // The application's display name (the one the sidebar shows too);
    // looked up afresh every time.
    QString applicationName() const;
    static QString applicationName(const QString& bundleIdentifier);
    // The name the page is titled with: its ID beside it where another
    // application of the name can be added too (looked at once).
    QString shownApplicationName(AppLanguage language) const;

    QString title(const AppSubMenuEntry& entry, AppLanguage language) const;
    // "Window and app" for a built-in, the menus above a command otherwise.
    QString caption(const AppSubMenuEntry& entry, AppLanguage language) const;
    // A menu command that the loaded catalog has neither by path nor by
    // shortcut, also where the list holds none of the application's
    // commands. Never a built-in, and nothing while there is no list.
    bool isMissing(const AppSubMenuEntry& entry) const;
    // Why a missing entry is missing, where the catalog can tell: it lies in
    // a menu the application fills only as it opens, or none of the
    // application's menus could be read.
    std::optional<NoCommandsReason> whyMissing(const AppSubMenuEntry& entry) const;
    // Looks the selected entry up again where it is missing from a menu
    // filled only as it opens, which the user may have opened since: once
    // each time it is selected.
    void lookAgainForSelectedEntry();

    // What the "Add" column lists for the current search.
    std::vector<Kind> filteredBuiltIns(AppLanguage language) const;
    // The positions of the loaded catalog's commands that match; empty
    // without a list.
    std::vector<std::size_t> catalogMatches() const;

private:
    void apply(const EntriesChange& change, std::optional<double> rotation);

    Inputs inputs_;
    std::unique_ptr<AppMenuCatalog> catalog_;
    std::optional<QUuid> selectedEntryId_;
    // The selection the catalog looked its entry up again for.
    std::optional<QUuid> lookedAgainFor_;
    QString searchText_;
    mutable std::optional<std::optional<QString>> idBeside_;
};

}  // namespace quillet
