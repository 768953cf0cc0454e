#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QSet>
#include <QString>
#include <QUuid>

#include "models/AppLanguage.h"
#include "models/SystemActionKind.h"
#include "models/OrbikItem.h"
#include "services/actions/AppDescriptor.h"

namespace quillet {

// The item editor without its widgets: what the editor shows of one item,
// filled from the item once when the editor opens, and how each edit of it
// becomes a change of the item. The action fields of every kind are kept
// side by side, so switching the kind and back restores what was entered.
//
// The item is reached by its identifier at every read and write: once the
// menu no longer holds it (deleted, replaced), writes go nowhere. Main thread
// only.
class ItemEditorState final {
public:
    // An item's kind of action as the editor offers it; no kind means
    // "unassigned".
    enum class ActionType { launchApp, openURL, keystroke, systemShortcut, snippet };
    static const std::array<ActionType, 5>& allActionTypes();

    // How the item is read and written: by identifier, through the menu.
    struct ItemAccess {
        // The item as stored now; none once it is gone.
        std::function<std::optional<OrbikItem>()> read;
        // Replaces the stored item with the same identifier, if any.
        std::function<void(const OrbikItem&)> write;
    };

    // What the editor asks of the rest of the program.
    struct Environment {
        // The name of the installed application; none when not installed.
        std::function<std::optional<QString>(const QString& bundleIdentifier)> installedAppName;
        // Fetches a site's icon; `completion` gets the cached file's path, at
        // once when cached, later or never otherwise.
        std::function<void(const QString& domain, std::function<void(const QString& path)> completion)> fetchFavicon;
        std::function<AppLanguage()> language;
        // A placeholder symbol that is not in `avoiding` where possible.
        std::function<QString(const QSet<QString>& avoiding)> randomUnassignedSymbol;
        // The system actions this desktop carries out, in the order offered;
        // all that are offered anywhere when not given.
        std::function<std::vector<SystemActionKind>()> offeredSystemActions;
    };

    // What the editor shows. The kind's own fields stay when the kind changes.
    struct Fields {
        std::optional<ActionType> actionType;
        QString appId;
        QString selectedAppName;
        // An installed application answers appId (the desktop's own, for an
        // application of the former platform that stands for a role).
        bool appInstalled = false;
        QString urlString;
        std::int64_t keystrokeKeyCode = 0;
        std::int64_t keystrokeModifiers = 0;
        SystemActionKind systemKind = SystemActionKind::windowOverview;
        QString snippetText;
        QColor iconColorValue;
        QString sectorColorHex;
        QString customShortcutInput;
        bool operator==(const Fields&) const = default;
    };

    // What an item shows in the editor when it opens. A launch item's
    // application name is the installed one, else the item's title.
    static Fields fieldsFrom(const OrbikItem& item,
                             const std::function<std::optional<QString>(const QString&)>& installedAppName);

    // Reads the item once; an item that is already gone shows as an empty
    // unassigned one.
    ItemEditorState(const QUuid& itemId, ItemAccess access, Environment environment);

    const QUuid& itemId() const { return itemId_; }
    const Fields& fields() const { return fields_; }
    // The item as stored now.
    std::optional<OrbikItem> item() const { return access_.read(); }

    // Each setter changes the item only when the value differs from the one
    // shown: choosing the kind already set does nothing.
    void setActionType(std::optional<ActionType> type);
    void setAppId(const QString& bundleIdentifier);
    // The URL as committed (when its field ends editing): stored as typed,
    // then the site's icon is fetched for its host.
    void setUrlString(const QString& url);
    void setKeystrokeKeyCode(std::int64_t keyCode);
    void setKeystrokeModifiers(std::int64_t modifiers);
    void setSystemKind(SystemActionKind kind);
    void setSnippetText(const QString& text);
    void setIconColor(const QColor& colour);
    void setSectorColorHex(const QString& hex);
    // Reduces what was typed to one letter or digit (the last one typed
    // wins) and stores it as the quick key.
    void setCustomShortcutInput(const QString& text);

    // The application chosen in the chooser: it becomes the item's action,
    // title and icon at once.
    void chooseApplication(const AppDescriptor& application);

    // The colour the icon is drawn in: the icon colour, else the sector
    // colour, else blue.
    static QColor resolvedIconColor(const OrbikItem& item);
    // The host of a URL as typed; "https://" is assumed without a scheme.
    static std::optional<QString> extractHost(const QString& text);
    // What the application chooser names: the application's name, but for
    // an application of the former platform that stands for a role and has
    // no stand-in here, the role and that none is installed ("Web browser —
    // none installed"): the former platform's name names nothing here. The
    // item keeps its title.
    static QString shownApplicationName(const Fields& fields, AppLanguage language);
    // The symbol a system action shows.
    static QString systemActionSymbol(SystemActionKind kind);
    // The name a system action item takes, in `language`.
    static QString systemActionName(SystemActionKind kind, AppLanguage language);
    // The system actions to choose from: those offered here, and the item's
    // own where it is not among them, so that the choice shows what is
    // stored.
    std::vector<SystemActionKind> systemActionChoices() const;

private:
    std::vector<SystemActionKind> offeredSystemActions() const;
    void updateAction();
    void fetchFavicon();
    void modifyItem(const std::function<void(OrbikItem&)>& change);

    QUuid itemId_;
    ItemAccess access_;
    Environment environment_;
    Fields fields_;
};

}  // namespace quillet
