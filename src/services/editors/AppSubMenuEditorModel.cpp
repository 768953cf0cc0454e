/*
 * Answers the editor's questions about one application's command set and turns edits into
 * whole-list writes. No copy of the set is held: a question fetches the list through the inputs
 * and searches it, so indexes and entries are snapshots of one moment. Adding, removing, choosing
 * an icon and changes from the wheel all end in apply(), which edits a copy and hands it back only
 * if it differs. Questions about missing entries and search matches rest on the catalog's current
 * state, and nothing here starts a load.
 */
#include "services/editors/AppSubMenuEditorModel.h"

#include <algorithm>
#include <cmath>

#include "models/MenuTitle.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "services/actions/AppDescriptorResolver.h"
#include "services/actions/ApplicationNamesakes.h"
#include "services/editors/CommandSearch.h"
#include "services/l10n/LocalizationStore.h"

namespace quillet {

namespace {

// The index fits only the list passed in, so callers that go on to read or edit an element search
// the very copy they hold. The first set that fits wins.
std::optional<std::size_t> indexOf(const std::vector<AppSubMenu>& sets, const QString& bundleIdentifier) {
    auto found =
        std::find_if(sets.begin(), sets.end(), [&](const AppSubMenu& set) { return set.isFor(bundleIdentifier); });
    if (found == sets.end()) return std::nullopt;
    return static_cast<std::size_t>(found - sets.begin());
}

}  // namespace

AppSubMenuEditorModel::AppSubMenuEditorModel(Inputs inputs)
    : inputs_(std::move(inputs)), catalog_(std::make_unique<AppMenuCatalog>()) {}

std::optional<std::size_t> AppSubMenuEditorModel::subMenuIndex() const {
    return indexOf(inputs_.appSubMenus(), inputs_.bundleIdentifier);
}

// A missing set and an emptied one both give an empty list; subMenuIndex() tells them apart.
std::vector<AppSubMenuEntry> AppSubMenuEditorModel::entries() const {
    const auto sets = inputs_.appSubMenus();
    const auto index = indexOf(sets, inputs_.bundleIdentifier);
    return index ? sets[*index].entries : std::vector<AppSubMenuEntry>{};
}

double AppSubMenuEditorModel::effectiveRotation() const {
    const auto sets = inputs_.appSubMenus();
    const auto index = indexOf(sets, inputs_.bundleIdentifier);
    // Tests for presence, not value, so a stored rotation of 0 still counts as the set's own.
    if (index && sets[*index].rotationDegrees) return *sets[*index].rotationDegrees;
    return inputs_.appCommandsMenu().rotationDegrees;
}

void AppSubMenuEditorModel::updateEntries(const EntriesChange& change) { apply(change, std::nullopt); }

void AppSubMenuEditorModel::apply(const EntriesChange& change, std::optional<double> rotation) {
    const auto before = inputs_.appSubMenus();
    const auto index = indexOf(before, inputs_.bundleIdentifier);
    if (!index) return;
    auto sets = before;
    AppSubMenu& set = sets[*index];
    // Read before anything changes, so a snap starts from the rotation in use until now. A set of
    // four without its own rotation, under a menu at 30 degrees, that gains a fifth entry has 30
    // snapped for five sectors and stores the result as its own.
    const double startRotation = rotation.value_or(effectiveRotation());
    if (rotation) set.rotationDegrees = *rotation;
    const auto oldCount = set.entries.size();
    change(set.entries);
    // A wheel with another number of sectors needs a rotation snapped to its
    // own sector width; an emptied set keeps the one it had.
    if (set.entries.size() != oldCount && !set.entries.empty())
        set.rotationDegrees =
            Orbik::snappedAestheticRotationDegrees(startRotation, static_cast<std::int64_t>(set.entries.size()));
    // An edit that ends where it began, such as choosing the icon an entry already has, writes
    // nothing.
    if (sets != before) inputs_.setAppSubMenus(sets);
}

Orbik AppSubMenuEditorModel::previewMenu() const {
    Orbik menu = inputs_.appCommandsMenu();
    menu.appCommandsDefaultEntries = entries();
    menu.rotationDegrees = effectiveRotation();
    return menu;
}

void AppSubMenuEditorModel::setPreviewMenu(const Orbik& menu) {
    // Stays empty when the wheel's rotation equals the effective one, so a set that follows the
    // app-commands menu gains no rotation of its own from a write-back that leaves rotation and
    // count alone.
    std::optional<double> rotation;
    // A rotation that is not a number (or infinite) would be stored as such
    // and spoil every later snap; the wheel's other changes still apply.
    if (std::isfinite(menu.rotationDegrees) && menu.rotationDegrees != effectiveRotation())
        rotation = menu.rotationDegrees;
    apply([&](std::vector<AppSubMenuEntry>& entries) { entries = menu.appCommandsDefaultEntries; }, rotation);
}

// The identifier can outlive its entry when the configuration changes elsewhere; the answer is
// then nothing, though the identifier stays stored.
std::optional<AppSubMenuEntry> AppSubMenuEditorModel::selectedEntry() const {
    if (!selectedEntryId_) return std::nullopt;
    for (auto& entry : entries())
        if (entry.id == *selectedEntryId_) return entry;
    return std::nullopt;
}

bool AppSubMenuEditorModel::isAdded(Kind kind) const { return isAdded(kind, entries()); }

bool AppSubMenuEditorModel::isAdded(const AppMenuCatalog::Item& item) const { return isAdded(item, entries()); }

bool AppSubMenuEditorModel::isAdded(Kind kind, const std::vector<AppSubMenuEntry>& entries) {
    return std::any_of(entries.begin(), entries.end(), [&](const AppSubMenuEntry& e) { return e.kind == kind; });
}

bool AppSubMenuEditorModel::isAdded(const AppMenuCatalog::Item& item, const std::vector<AppSubMenuEntry>& entries) {
    // The shortcut is not compared: a command keeps its place in the set
    // when only its key equivalent changed. A path stored with its titles'
    // padding names the same command.
    return std::any_of(entries.begin(), entries.end(), [&](const AppSubMenuEntry& e) {
        return e.kind == Kind::menuItem && MenuTitle::samePath(e.menuPath, item.path);
    });
}

// Without a set isAdded() is false, yet updateEntries() finds nothing to change, so nothing is
// created.
void AppSubMenuEditorModel::add(Kind kind) {
    if (isAdded(kind)) return;
    AppSubMenuEntry entry;
    entry.kind = kind;
    updateEntries([&](std::vector<AppSubMenuEntry>& entries) { entries.push_back(entry); });
}

void AppSubMenuEditorModel::add(const AppMenuCatalog::Item& item) {
    if (isAdded(item)) return;
    AppSubMenuEntry entry;
    entry.kind = Kind::menuItem;
    entry.menuPath = item.path;
    // isAdded() goes by the path alone; the stored shortcut gives the catalog a second way to
    // recognise the command.
    if (item.shortcut) {
        entry.shortcutCharacter = item.shortcut->character;
        entry.shortcutModifiers = item.shortcut->modifiers.rawValue;
    }
    updateEntries([&](std::vector<AppSubMenuEntry>& entries) { entries.push_back(entry); });
}

void AppSubMenuEditorModel::removeSelectedEntry() {
    if (const auto selected = selectedEntry()) {
        updateEntries([&](std::vector<AppSubMenuEntry>& entries) {
            std::erase_if(entries, [&](const AppSubMenuEntry& e) { return e.id == selected->id; });
        });
    }
    // Cleared even when the entry was already gone. lookedAgainFor_ is left as it is, since the
    // next selection resets it.
    selectedEntryId_.reset();
}

QString AppSubMenuEditorModel::icon(const QUuid& entryId) const {
    for (const auto& entry : entries())
        if (entry.id == entryId) return entry.resolvedIcon();
    return {};
}

void AppSubMenuEditorModel::setIcon(const QUuid& entryId, const QString& icon) {
    updateEntries([&](std::vector<AppSubMenuEntry>& entries) {
        auto found =
            std::find_if(entries.begin(), entries.end(), [&](const AppSubMenuEntry& e) { return e.id == entryId; });
        if (found != entries.end()) found->icon = icon;
    });
}

QString AppSubMenuEditorModel::applicationName() const { return applicationName(inputs_.bundleIdentifier); }

QString AppSubMenuEditorModel::applicationName(const QString& bundleIdentifier) {
    return AppDescriptorResolver::displayName(bundleIdentifier, *Platform::shared().workspace);
}

// The outer optional of idBeside_ records that the lookup was made, the inner one whether an ID is
// needed, so the answer "none" is remembered too. The name itself is still read on each call.
QString AppSubMenuEditorModel::shownApplicationName(AppLanguage language) const {
    const QString name = applicationName();
    // Among what the sidebar offers to add, by its pull-down and the chooser.
    if (!idBeside_)
        idBeside_ = ApplicationNamesakes::on(*Platform::shared().workspace, ApplicationChoices::Offer::installedAndRunning)
                        .idBeside(inputs_.bundleIdentifier, name);
    return ApplicationNamesakes::nameWithId(name, *idBeside_, language);
}

QString AppSubMenuEditorModel::title(const AppSubMenuEntry& entry, AppLanguage language) const {
    return entry.displayTitle(applicationName(), language);
}

QString AppSubMenuEditorModel::caption(const AppSubMenuEntry& entry, AppLanguage language) const {
    if (entry.kind != Kind::menuItem) return LocalizationStore::text(L10nKey::windowAndAppGroup, language);
    // Guards the end() - 1 below, which an empty path does not have. A path of File, Export, PDF
    // is captioned with File and Export.
    if (entry.menuPath.empty()) return {};
    return CommandSearch::pathCaption({entry.menuPath.begin(), entry.menuPath.end() - 1});
}

bool AppSubMenuEditorModel::isMissing(const AppSubMenuEntry& entry) const {
    if (entry.kind != Kind::menuItem) return false;
    // contains() has three answers, and only a definite no equals false; without a list it gives
    // nothing, which does not count as missing. The second test catches menus that could not be
    // read, where contains() gives nothing but a reason exists.
    return catalog_->contains(entry.menuPath, entry.shortcut()) == false ||
           catalog_->whyNotListed(entry.menuPath).has_value();
}

std::optional<NoCommandsReason> AppSubMenuEditorModel::whyMissing(const AppSubMenuEntry& entry) const {
    if (!isMissing(entry)) return std::nullopt;
    return catalog_->whyNotListed(entry.menuPath);
}

void AppSubMenuEditorModel::setSelectedEntryId(std::optional<QUuid> id) {
    // Selecting the same entry again keeps the mark; going to another entry and back allows a new
    // look.
    if (id != selectedEntryId_) lookedAgainFor_.reset();
    selectedEntryId_ = id;
}

void AppSubMenuEditorModel::lookAgainForSelectedEntry() {
    const auto entry = selectedEntry();
    if (!entry || lookedAgainFor_ == entry->id) return;
    if (whyMissing(*entry) != NoCommandsReason::menusFilledWhenOpened) return;
    // Marked before the call, so coming back here while the catalog looks starts no second look.
    lookedAgainFor_ = entry->id;
    catalog_->lookAgain(entry->menuPath, entry->shortcut());
}

std::vector<AppSubMenuEntry::Kind> AppSubMenuEditorModel::filteredBuiltIns(AppLanguage language) const {
    return CommandSearch::filteredBuiltIns(CommandSearch::query(searchText_), applicationName(), language);
}

// The positions fit only the list the catalog holds now; after its state changes they must be
// asked for again.
std::vector<std::size_t> AppSubMenuEditorModel::catalogMatches() const {
    return CommandSearch::filter(catalog_->state().items(), CommandSearch::query(searchText_));
}

}  // namespace quillet
