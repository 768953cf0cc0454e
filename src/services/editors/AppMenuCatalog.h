#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "models/MenuShortcut.h"
#include "models/NoCommandsReason.h"

namespace quillet {

// The commands of one other application's menu bar, read when asked and
// published on the main thread for the command-set editor that owns it. It
// keeps no cache, watches nothing and holds no timer of its own: its state
// changes only through load() and launchAndLoad(). Main thread only.
class AppMenuCatalog final : public QObject {
    Q_OBJECT
public:
    struct Item {
        // Menu titles from the top-level menu down to the command.
        std::vector<QString> path;
        std::optional<MenuShortcut> shortcut;

        bool operator==(const Item&) const = default;

        // The titles joined by U+001F: two entries with the same titles share it.
        QString id() const;
        // The path without its last title.
        std::vector<QString> parentPath() const;
    };

    class State {
    public:
        enum class Case { loaded, idle, noAccess, notRunning, loading };

        static State idle() { return State(Case::idle); }
        static State noAccess() { return State(Case::noAccess); }
        static State notRunning() { return State(Case::notRunning); }
        static State loading() { return State(Case::loading); }
        // `whyNone` with an empty list: why the application offers no
        // command, where reading it could tell. `emptyMenus`: the paths of
        // the menus that held nothing as they were read.
        static State loaded(std::vector<Item> items, std::optional<NoCommandsReason> whyNone = std::nullopt,
                            std::vector<std::vector<QString>> emptyMenus = {}) {
            return State(Case::loaded, std::move(items), whyNone, std::move(emptyMenus));
        }

        Case kind() const { return case_; }
        // The list of a loaded state; empty in every other.
        const std::vector<Item>& items() const { return items_; }
        const std::optional<NoCommandsReason>& whyNone() const { return whyNone_; }
        const std::vector<std::vector<QString>>& emptyMenus() const { return emptyMenus_; }

        bool operator==(const State&) const = default;

    private:
        explicit State(Case c, std::vector<Item> items = {}, std::optional<NoCommandsReason> whyNone = std::nullopt,
                       std::vector<std::vector<QString>> emptyMenus = {})
            : case_(c), items_(std::move(items)), whyNone_(whyNone), emptyMenus_(std::move(emptyMenus)) {}
        Case case_;
        std::vector<Item> items_;
        std::optional<NoCommandsReason> whyNone_;
        std::vector<std::vector<QString>> emptyMenus_;
    };

    explicit AppMenuCatalog(QObject* parent = nullptr);

    const State& state() const { return state_; }

    // Without accessibility access: noAccess. Without a running application
    // of that desktop-entry ID: notRunning. Otherwise loading, and loaded
    // once the commands queue has read the menu bar, with why it holds no
    // command where it holds none.
    void load(const QString& bundleIdentifier);
    // Starts the installed application without bringing it forward and
    // loads 1.0 s after the start; nothing when it is not installed.
    void launchAndLoad(const QString& bundleIdentifier);

    // Whether a command of that path (its titles' padding aside), or with
    // that shortcut, is in the list; nothing while there is no list, nor
    // when the application's menus could not be read.
    std::optional<bool> contains(const std::vector<QString>& path, const std::optional<MenuShortcut>& shortcut) const;
    // Why a command at `path` is not in the list, where the list can tell:
    // it lies in a menu that held nothing as it was read, one the
    // application fills only as it opens, or the list holds no command of
    // the application at all, for the reason it gives.
    std::optional<NoCommandsReason> whyNotListed(const std::vector<QString>& path) const;
    // Looks for the command at `path` (else with `shortcut`) in the
    // application's menus again, as they are now: a menu filled as it opens
    // holds it once the user has opened it there. Found, it joins the list
    // and its menu counts as filled. Nothing without a loaded list; a load
    // since the call drops what it finds.
    void lookAgain(const std::vector<QString>& path, const std::optional<MenuShortcut>& shortcut);

signals:
    void stateChanged();

private:
    void setState(State state);

    State state_ = State::idle();
    // The application's process of the last load, and the loads so far.
    std::int32_t pid_ = 0;
    std::uint64_t loads_ = 0;
};

}  // namespace quillet
