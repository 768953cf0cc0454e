/*
 * Holds the editor's fields for one menu item and writes each edit through to the stored item. The
 * fields are filled once, at construction; afterwards a setter acts only when its value differs,
 * and the action fields rebuild the whole action through updateAction(). Writes pass through
 * modifyItem(), which starts from the item as stored at that moment, so parts an edit does not
 * touch keep their present values. A favicon arrives later, through a callback that carries its
 * own copy of the item access and does not need this object.
 */
#include "services/editors/ItemEditorState.h"

#include <algorithm>

#include <QUrl>

#include "extensions/ColorHex.h"
#include "models/ApplicationRole.h"
#include "services/l10n/LocalizationStore.h"

namespace quillet {

namespace {

// The system blue an icon falls back to is the palette's first colour.
QColor systemBlue() {
    // Dereferenced without a test, so the palette must begin with a colour that colorFromHex() can
    // read.
    return *colorFromHex(OrbikItem::sectorPalette().front());
}

// Tries the icon's own colour, then the sector's, then the blue. Text that cannot be read as a
// colour is passed over like a missing one, so an unreadable icon colour on an item with a
// readable sector colour gives the sector's.
QColor iconColourOf(const OrbikItem& item) {
    if (item.iconColor) {
        if (auto colour = colorFromHex(*item.iconColor)) return *colour;
    }
    if (auto colour = colorFromHex(item.color)) return *colour;
    return systemBlue();
}

L10nKey applicationRoleNameKey(ApplicationRole role) {
    switch (role) {
    case ApplicationRole::webBrowser: return L10nKey::roleWebBrowser;
    case ApplicationRole::terminal: return L10nKey::roleTerminal;
    case ApplicationRole::fileManager: return L10nKey::roleFileManager;
    case ApplicationRole::settings: return L10nKey::roleSettings;
    case ApplicationRole::music: return L10nKey::roleMusic;
    case ApplicationRole::notes: return L10nKey::roleNotes;
    }
    // Needed for a value outside the cases above, since the switch has no default.
    return L10nKey::roleWebBrowser;
}

// Sets `field` to `value`; false when it held that value already, so that
// choosing what is shown runs no handler.
template <class T>
bool changes(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

const std::array<ItemEditorState::ActionType, 5>& ItemEditorState::allActionTypes() {
    static const std::array<ActionType, 5> types{ActionType::launchApp, ActionType::openURL, ActionType::keystroke,
                                                  ActionType::systemShortcut, ActionType::snippet};
    return types;
}

// Fills only the fields that belong to the item's kind of action; the others keep their defaults,
// as does the action type of an item with none of these actions.
ItemEditorState::Fields ItemEditorState::fieldsFrom(
    const OrbikItem& item, const std::function<std::optional<QString>(const QString&)>& installedAppName) {
    Fields fields;
    if (const auto* launch = item.action.as<MenuAction::LaunchApp>()) {
        fields.actionType = ActionType::launchApp;
        fields.appId = launch->bundleIdentifier;
        // Without a lookup function the application counts as not installed. The item's title then
        // stands in for the name, so the editor still has something to show.
        const auto installed = installedAppName ? installedAppName(launch->bundleIdentifier) : std::nullopt;
        fields.selectedAppName = installed.value_or(item.title);
        fields.appInstalled = installed.has_value();
    } else if (const auto* url = item.action.as<MenuAction::OpenURL>()) {
        fields.actionType = ActionType::openURL;
        fields.urlString = url->url;
    } else if (const auto* keystroke = item.action.as<MenuAction::Keystroke>()) {
        fields.actionType = ActionType::keystroke;
        fields.keystrokeKeyCode = keystroke->keyCode;
        fields.keystrokeModifiers = keystroke->modifiers;
    } else if (const auto* system = item.action.as<MenuAction::SystemShortcut>()) {
        fields.actionType = ActionType::systemShortcut;
        fields.systemKind = system->kind;
    } else if (const auto* snippet = item.action.as<MenuAction::Snippet>()) {
        fields.actionType = ActionType::snippet;
        fields.snippetText = snippet->text;
    }
    fields.iconColorValue = iconColourOf(item);
    fields.sectorColorHex = item.color;
    fields.customShortcutInput = item.customShortcut.value_or(QString());
    return fields;
}

ItemEditorState::ItemEditorState(const QUuid& itemId, ItemAccess access, Environment environment)
    : itemId_(itemId), access_(std::move(access)), environment_(std::move(environment)) {
    // The item may be gone already. A blank one with the same identifier then supplies the fields,
    // and nothing is written to the store.
    const auto stored = access_.read();
    OrbikItem shown;
    if (stored) {
        shown = *stored;
    } else {
        shown.id = itemId;
    }
    fields_ = fieldsFrom(shown, environment_.installedAppName);
}

// Reads the item again instead of keeping one from construction. A deleted item is not brought
// back, and a change that leaves the item equal causes no write.
void ItemEditorState::modifyItem(const std::function<void(OrbikItem&)>& change) {
    auto stored = access_.read();
    if (!stored) return;
    OrbikItem next = *stored;
    change(next);
    if (next != *stored) access_.write(next);
}

void ItemEditorState::setActionType(std::optional<ActionType> type) {
    if (changes(fields_.actionType, type)) updateAction();
}

void ItemEditorState::setAppId(const QString& bundleIdentifier) {
    if (changes(fields_.appId, bundleIdentifier)) updateAction();
}

void ItemEditorState::setUrlString(const QString& url) {
    if (!changes(fields_.urlString, url)) return;
    // Comes before the fetch because the favicon callback compares its host with the stored
    // address; even an immediate reply must find the new one there.
    updateAction();
    fetchFavicon();
}

void ItemEditorState::setKeystrokeKeyCode(std::int64_t keyCode) {
    if (changes(fields_.keystrokeKeyCode, keyCode)) updateAction();
}

void ItemEditorState::setKeystrokeModifiers(std::int64_t modifiers) {
    if (changes(fields_.keystrokeModifiers, modifiers)) updateAction();
}

void ItemEditorState::setSystemKind(SystemActionKind kind) {
    if (changes(fields_.systemKind, kind)) updateAction();
}

void ItemEditorState::setSnippetText(const QString& text) {
    if (changes(fields_.snippetText, text)) updateAction();
}

void ItemEditorState::setIconColor(const QColor& colour) {
    if (!changes(fields_.iconColorValue, colour)) return;
    const auto hex = toHex(colour);
    modifyItem([&](OrbikItem& item) { item.iconColor = hex; });
}

void ItemEditorState::setSectorColorHex(const QString& hex) {
    if (!changes(fields_.sectorColorHex, hex)) return;
    modifyItem([&](OrbikItem& item) { item.color = hex; });
}

void ItemEditorState::setCustomShortcutInput(const QString& text) {
    // Compares the typed text but stores the normalized form below, which is why changes() does
    // not fit here.
    if (fields_.customShortcutInput == text) return;
    // With "a" in the field, typing "b" passes in "ab". If that is refused as a whole, its last
    // character "b" is tried alone.
    auto normalized = OrbikItem::normalizedCustomShortcut(text);
    // A second character typed after the first replaces it.
    if (!normalized && !text.isEmpty()) normalized = OrbikItem::normalizedCustomShortcut(text.right(1));
    // Text that normalizes to nothing empties the field and removes the stored shortcut, so the
    // two stay in step.
    fields_.customShortcutInput = normalized.value_or(QString());
    modifyItem([&](OrbikItem& item) {
        item.customShortcut = normalized && !normalized->isEmpty() ? normalized : std::nullopt;
    });
}

void ItemEditorState::chooseApplication(const AppDescriptor& application) {
    const bool changed = changes(fields_.appId, application.bundleIdentifier);
    // Set before updateAction(), which falls back on this name when the lookup finds no installed
    // one.
    fields_.selectedAppName = application.displayName;
    // The chooser offers installed applications only.
    fields_.appInstalled = true;
    // Runs even when the same application is chosen again, which puts its title and icon back if
    // either had been changed.
    modifyItem([&](OrbikItem& item) {
        item.title = application.displayName;
        item.action = MenuAction::launchApp(application.bundleIdentifier);
        item.icon = QStringLiteral("app:") + application.bundleIdentifier;
    });
    // The installed application's own name wins over the chooser's.
    if (changed) updateAction();
}

// Builds the action from the fields of the chosen type only. Fields of the other types are kept,
// so going from a web address to a snippet and back restores the address, and setting a field of
// another type leaves the stored action as it was.
void ItemEditorState::updateAction() {
    if (!fields_.actionType) {
        // The symbol is requested inside the change because it is passed the stored icon, and so
        // it is requested only while the item exists. The function must be set: unlike the
        // application lookup and the language, it has no fallback here.
        modifyItem([&](OrbikItem& item) {
            item.action = MenuAction::unassigned();
            item.icon = environment_.randomUnassignedSymbol({item.icon});
        });
        return;
    }
    switch (*fields_.actionType) {
    case ActionType::launchApp: {
        const QString appId = fields_.appId;
        std::optional<QString> installed;
        if (!appId.isEmpty() && environment_.installedAppName) installed = environment_.installedAppName(appId);
        fields_.appInstalled = installed.has_value();
        modifyItem([&](OrbikItem& item) {
            item.action = MenuAction::launchApp(appId);
            // With no application chosen yet, the launch action is stored with an empty
            // identifier, and the title and icon stay as they were.
            if (appId.isEmpty()) return;
            item.icon = QStringLiteral("app:") + appId;
            // The installed name comes first, then the name last shown; with neither, the item
            // keeps its title.
            if (installed) {
                item.title = *installed;
            } else if (!fields_.selectedAppName.isEmpty()) {
                item.title = fields_.selectedAppName;
            }
        });
        return;
    }
    case ActionType::openURL:
        // The address is stored exactly as typed; a missing scheme is added only inside
        // extractHost(), for finding the host.
        modifyItem([&](OrbikItem& item) { item.action = MenuAction::openURL(fields_.urlString); });
        return;
    case ActionType::keystroke:
        modifyItem([&](OrbikItem& item) {
            item.action = MenuAction::keystroke(fields_.keystrokeKeyCode, fields_.keystrokeModifiers);
        });
        return;
    case ActionType::systemShortcut: {
        const auto offered = offeredSystemActions();
        // A kind that is not on offer gives way to the first one that is, and the field is changed
        // along with the item so both agree. An empty offer leaves the kind alone.
        if (!offered.empty() && std::find(offered.begin(), offered.end(), fields_.systemKind) == offered.end())
            fields_.systemKind = offered.front();
        const SystemActionKind kind = fields_.systemKind;
        const AppLanguage language = environment_.language ? environment_.language() : AppLanguage::english;
        modifyItem([&](OrbikItem& item) {
            item.action = MenuAction::systemShortcut(kind);
            // The title becomes plain text in the language current at this call, replacing
            // whatever title the item had.
            item.title = systemActionName(kind, language);
            item.icon = systemActionSymbol(kind);
        });
        return;
    }
    case ActionType::snippet:
        modifyItem([&](OrbikItem& item) { item.action = MenuAction::snippet(fields_.snippetText); });
        return;
    }
}

void ItemEditorState::fetchFavicon() {
    if (fields_.actionType != ActionType::openURL || !environment_.fetchFavicon) return;
    const auto host = extractHost(fields_.urlString);
    if (!host || host->isEmpty()) return;
    // The icon may arrive after the item was edited again, deleted or the
    // editor closed: it is written only while the item with this identifier
    // still opens a page of the same host.
    environment_.fetchFavicon(*host, [access = access_, host = *host](const QString& path) {
        const auto stored = access.read();
        if (!stored) return;
        const auto* url = stored->action.as<MenuAction::OpenURL>();
        // The stored address is parsed again, so an edit to its path alone still accepts the icon.
        // An address that no longer yields a host compares unequal, and the icon is dropped.
        if (!url || extractHost(url->url) != host) return;
        OrbikItem next = *stored;
        next.icon = QStringLiteral("file:") + path;
        if (next != *stored) access.write(next);
    });
}

QColor ItemEditorState::resolvedIconColor(const OrbikItem& item) {
    return iconColourOf(item);
}

std::optional<QString> ItemEditorState::extractHost(const QString& text) {
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // Without a scheme QUrl would take the text for a relative path and find no host; with it,
    // "docs/page" yields "docs".
    if (!trimmed.contains(QStringLiteral("://"))) trimmed.prepend(QStringLiteral("https://"));
    // Strict mode refuses malformed text, where the default mode would try to correct it.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    const QString host = url.host();
    if (host.isEmpty()) return std::nullopt;
    return host;
}

std::vector<SystemActionKind> ItemEditorState::offeredSystemActions() const {
    return environment_.offeredSystemActions ? environment_.offeredSystemActions()
                                             : SystemActionKinds::appStoreCases();
}

std::vector<SystemActionKind> ItemEditorState::systemActionChoices() const {
    std::vector<SystemActionKind> choices = offeredSystemActions();
    const auto stored = item();
    const auto* system = stored ? stored->action.as<MenuAction::SystemShortcut>() : nullptr;
    // An item can hold a kind that is not on offer here. It joins the list so that the item's
    // present action can still be shown as a choice.
    if (system && std::find(choices.begin(), choices.end(), system->kind) == choices.end()) {
        choices.push_back(system->kind);
        // In the order the kinds are declared, as the offered ones are.
        std::sort(choices.begin(), choices.end());
    }
    return choices;
}

QString ItemEditorState::systemActionName(SystemActionKind kind, AppLanguage language) {
    // The overview is named as on Linux, in every language.
    if (kind == SystemActionKind::windowOverview) return LocalizationStore::text(L10nKey::showAllWindows, language);
    return SystemActionKinds::displayName(kind, language);
}

QString ItemEditorState::shownApplicationName(const Fields& fields, AppLanguage language) {
    // The role matters only while the application is not installed; an installed one goes by its
    // name even if its identifier is well known. A missing application without a known role also
    // keeps its name, while one known as a terminal gets the message with the terminal role filled
    // in.
    const auto role = fields.appInstalled ? std::nullopt : ApplicationRoles::ofWellKnownIdentifier(fields.appId);
    if (!role) return fields.selectedAppName;
    return LocalizationStore::format(LocalizationStore::text(L10nKey::noApplicationForRoleFormat, language),
                                     LocalizationStore::text(applicationRoleNameKey(*role), language));
}

QString ItemEditorState::systemActionSymbol(SystemActionKind kind) {
    return kind == SystemActionKind::startScreenSaver ? QStringLiteral("sparkles.tv")
                                                           : QStringLiteral("square.grid.3x3.fill");
}

}  // namespace quillet
