#include "services/settings/SettingsState.h"

#include <algorithm>
#include <utility>

#include <QFileInfo>
#include <QPointer>

#include "extensions/WithoutAnimation.h"
#include "models/TrackpadGesture.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/MenuDisplayTitle.h"
#include "services/settings/SettingsBackup.h"
#include "services/settings/SettingsFileDialogs.h"
#include "services/settings/SettingsMenuFactory.h"
#include "services/triggers/HeldTriggers.h"

namespace quillet {

namespace {

std::optional<QUuid> firstMenuId(const PieConfiguration& configuration) {
    if (configuration.menus.empty()) return std::nullopt;
    return configuration.menus.front().id;
}

bool sameApplication(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// One step of editing: however many fields it changes, views hear of it once,
// when the outermost step ends. A step that moves the selection to another
// menu also closes the appearance drawer, which belonged to the old one.
class SettingsState::Step {
public:
    explicit Step(SettingsState& state) : state_(state) {
        if (state_.stepDepth_++ > 0) return;
        state_.stepChanged_ = false;
        state_.menuIdAtStepStart_ = state_.selectedMenuId_;
    }
    ~Step() {
        if (--state_.stepDepth_ > 0) return;
        if (state_.selectedMenuId_ != state_.menuIdAtStepStart_ && state_.showAppearancePanel_) {
            state_.showAppearancePanel_ = false;
            state_.stepChanged_ = true;
        }
        if (!state_.stepChanged_) return;
        state_.stepChanged_ = false;
        emit state_.changed();
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    SettingsState& state_;
};

SettingsState::SettingsState(ConfigManager& store, LocalizationStore& localizer, std::shared_ptr<Scheduler> scheduler,
                             std::shared_ptr<SettingsFileDialogs> dialogs, QObject* parent)
    : QObject(parent),
      store_(store),
      localizer_(localizer),
      dialogs_(std::move(dialogs)),
      saver_(std::move(scheduler), [this](ConfigSaveDebouncer::Value configuration) { save(std::move(configuration)); }),
      config_(store.configurationSnapshot()),
      selectedMenuId_(firstMenuId(*config_)) {
    connect(&store_, &ConfigManager::configurationDidChange, this, &SettingsState::storeAnnounced);
    // What went wrong before the window first opened is told once it does.
    // A write-back at start that failed is not: what was read is still on
    // disk, and the first change the disk refuses is told then.
    if (const auto& unread = store_.unreadConfig()) {
        const QString message =
            unread->copyPath
                ? LocalizationStore::format(localizer_.text(L10nKey::configNotReadCopiedMessageFormat), *unread->copyPath)
                : localizer_.text(L10nKey::configNotReadKeptMessage);
        showAlert(BackupAlert::Kind::failure, localizer_.text(L10nKey::configNotReadTitle),
                  message + QStringLiteral("\n\n") + unread->reason);
    } else {
        tellIfNotOnDisk();
    }
}

SettingsState::~SettingsState() = default;

void SettingsState::setConfig(PieConfiguration configuration) {
    if (configuration == *config_) return;
    replaceConfig(std::make_shared<const PieConfiguration>(std::move(configuration)));
}

void SettingsState::setConfig(std::shared_ptr<const PieConfiguration> configuration) {
    if (configuration == config_ || *configuration == *config_) return;
    replaceConfig(std::move(configuration));
}

void SettingsState::replaceConfig(std::shared_ptr<const PieConfiguration> configuration) {
    Step step(*this);
    const bool languageChanged = configuration->language != config_->language;
    takeCopy(std::move(configuration));
    stepChanged_ = true;
    if (skipNextConfigSave_)
        skipNextConfigSave_ = false;  // the store's own configuration: nothing to write back
    else
        saver_.schedule(config_);
    // The interface follows at once; the file follows after the pause.
    if (languageChanged) localizer_.setLanguage(config_->language);
}

void SettingsState::takeCopy(std::shared_ptr<const PieConfiguration> configuration) {
    config_ = std::move(configuration);
    ++configRevision_;
    lastMenuFound_.reset();
}

void SettingsState::save(std::shared_ptr<const PieConfiguration> configuration) {
    ++savesInFlight_;
    // The store may outlive the window.
    QPointer<SettingsState> self(this);
    store_.saveInBackground(configuration, [self, configuration](const ConfigManager::SaveLanding& landing) {
        if (!self) return;
        --self->savesInFlight_;
        // Written or not, the store holds it now and announces it next.
        if (landing.announced) self->announcedOwnSave_ = OwnSave{configuration, landing.keptAsGiven};
        if (landing.error) {
            // Quitting, the program asks the user instead.
            if (!self->finishing_) self->tellNotSaved(*landing.error);
        } else {
            self->withdrawNotSaved();
        }
    });
}

// The store keeps what the disk refused as its configuration, and the next
// edit, the window's closing, a try again and the quit write it again.
void SettingsState::tellNotSaved(const QString& reason) {
    showSaveFailure(reason);
    notSavedAlertId_ = backupAlert_->id;
}

void SettingsState::tellIfNotOnDisk() {
    if (const auto& unwritten = store_.whyNotOnDisk()) tellNotSaved(*unwritten);
}

// Saves land in the order they were handed over, each with every edit
// before it: once one is written, so is what an earlier one could not write.
void SettingsState::withdrawNotSaved() {
    const std::optional<QUuid> told = std::exchange(notSavedAlertId_, std::nullopt);
    if (told && backupAlert_ && backupAlert_->id == *told) dismissBackupAlert();
}

void SettingsState::storeAnnounced() {
    const auto own = std::exchange(announcedOwnSave_, std::nullopt);
    if (own) {
        ownSaveLanded(own->saved, own->keptAsGiven);
        return;
    }
    takeOverStoredConfiguration();
}

// The store's form of what the window saved comes back. Taking it over must
// not undo an edit made while it was written: that edit is saved in turn.
void SettingsState::ownSaveLanded(const std::shared_ptr<const PieConfiguration>& saved, bool keptAsGiven) {
    // Edited since: the newer copy waits for its own save, or is being written.
    if (config_ != saved) return;
    // Only the time stamp differs, which nothing shows: the copy becomes
    // the store's without a word to the views.
    if (keptAsGiven) {
        takeCopy(store_.configurationSnapshot());
        return;
    }
    takeOverStoredConfiguration();
}

void SettingsState::setSelectedMenuId(const std::optional<QUuid>& menuId) {
    if (menuId == selectedMenuId_) return;
    Step step(*this);
    selectedMenuId_ = menuId;
    stepChanged_ = true;
}

void SettingsState::setSelectedAppId(const std::optional<QString>& bundleIdentifier) {
    if (bundleIdentifier == selectedAppId_) return;
    Step step(*this);
    selectedAppId_ = bundleIdentifier;
    stepChanged_ = true;
}

void SettingsState::setShowingPreferencesPane(bool showing) {
    if (showing == showingPreferencesPane_) return;
    Step step(*this);
    showingPreferencesPane_ = showing;
    stepChanged_ = true;
}

std::optional<TriggerHold> SettingsState::holdOf(const HotkeyConfig& hotkey) const {
    return heldTriggers_ ? heldTriggers_->holdOf(hotkey) : std::nullopt;
}

void SettingsState::followHeldTriggers(const HeldTriggers& held) {
    if (heldTriggers_) disconnect(heldTriggers_, nullptr, this, nullptr);
    heldTriggers_ = &held;
    connect(&held, &HeldTriggers::changed, this, [this] {
        Step step(*this);
        stepChanged_ = true;
    });
    Step step(*this);
    stepChanged_ = true;
}

void SettingsState::setShowAppearancePanel(bool open) {
    if (open == showAppearancePanel_) return;
    Step step(*this);
    showAppearancePanel_ = open;
    stepChanged_ = true;
}

void SettingsState::dismissBackupAlert() {
    if (!backupAlert_) return;
    Step step(*this);
    backupAlert_.reset();
    stepChanged_ = true;
}

void SettingsState::showAlert(BackupAlert::Kind kind, QString title, QString message) {
    Step step(*this);
    backupAlert_ = BackupAlert{QUuid::createUuid(), kind, std::move(title), std::move(message)};
    stepChanged_ = true;
}

// While a failure of the same kind is on show, a repeat of it (the disk is
// still full) is not shown again.
void SettingsState::showSaveFailure(const QString& reason, L10nKey title, L10nKey messageFormat) {
    const QString titleText = localizer_.text(title);
    if (backupAlert_ && backupAlert_->kind == BackupAlert::Kind::failure && backupAlert_->title == titleText) return;
    showAlert(BackupAlert::Kind::failure, titleText,
              LocalizationStore::format(localizer_.text(messageFormat), reason));
}

void SettingsState::flushPendingConfigSave() {
    if (saver_.isPending())
        saver_.flush();
    else if (store_.whyNotOnDisk() && savesInFlight_ == 0)
        save(store_.configurationSnapshot());  // else a save in flight carries it
}

std::optional<QString> SettingsState::finishSaving() {
    finishing_ = true;
    flushPendingConfigSave();
    store_.waitForWrites();
    finishing_ = false;
    return store_.whyNotOnDisk();
}

void SettingsState::discardUnsavedEdits() {
    saver_.cancel();
    store_.giveUpUnwritten();
}

void SettingsState::holdConfigSaves(bool hold) {
    if (hold)
        saver_.hold();
    else
        saver_.release();
}

void SettingsState::takeOverStoredConfiguration() {
    const std::shared_ptr<const PieConfiguration> stored = store_.configurationSnapshot();
    if (stored == config_ || *stored == *config_) return;
    Step step(*this);
    // A pending save stays pending: it still holds the user's latest edit.
    skipNextConfigSave_ = true;
    replaceConfig(stored);
    if (selectedMenuId_ && !SettingsDetailRoute::menuIndex(*stored, selectedMenuId_))
        setSelectedMenuId(firstMenuId(*stored));
    if (selectedAppId_ && !stored->appSubMenu(*selectedAppId_)) setSelectedAppId(std::nullopt);
}

std::optional<std::size_t> SettingsState::menuIndex() const {
    return SettingsDetailRoute::menuIndex(*config_, selectedMenuId_);
}

SettingsDetailRoute SettingsState::detailRoute() const {
    return SettingsDetailRoute::resolve(*config_, selectedMenuId_, selectedAppId_, showingPreferencesPane_);
}

bool SettingsState::drawerLayersExist() const {
    return SettingsDetailRoute::drawerLayersExist(*config_, selectedMenuId_, selectedAppId_,
                                                  showingPreferencesPane_);
}

std::optional<std::size_t> SettingsState::indexOfMenu(const QUuid& id) const {
    if (lastMenuFound_ && lastMenuFound_->first == id) return lastMenuFound_->second;
    const auto index = SettingsDetailRoute::menuIndex(*config_, id);
    if (index) lastMenuFound_.emplace(id, *index);
    return index;
}

Orbik SettingsState::menu(const QUuid& id) const {
    if (const auto index = indexOfMenu(id)) return config_->menus[*index];
    return SettingsMenuFactory::fallbackMenu();
}

void SettingsState::setMenu(const QUuid& id, const Orbik& menu) {
    const auto index = indexOfMenu(id);
    if (!index || config_->menus[*index] == menu) return;
    auto next = std::make_shared<PieConfiguration>(*config_);
    next->menus[*index] = menu;
    replaceConfig(std::move(next));
}

std::int64_t SettingsState::trackpadFingerCount(const QUuid& menuId) const {
    const auto index = indexOfMenu(menuId);
    return index ? config_->menus[*index].trackpadFingerCount : 0;
}

void SettingsState::setTrackpadFingerCount(const QUuid& menuId, std::int64_t fingerCount) {
    PieConfiguration next = *config_;
    next.assignTrackpadFingerCount(fingerCount, menuId);
    setConfig(std::move(next));
}

std::map<std::int64_t, QString> SettingsState::trackpadFingerCountOwners(const QUuid& excludingMenuId) const {
    std::map<std::int64_t, QString> owners;
    for (const auto& menu : config_->menus) {
        if (menu.id == excludingMenuId || !TrackpadGesture::isSupported(menu.trackpadFingerCount)) continue;
        owners[menu.trackpadFingerCount] = MenuDisplayTitle::title(menu, localizer_.language());
    }
    return owners;
}

std::vector<SettingsState::MenuTarget> SettingsState::styleCopyTargets(const QUuid& editedMenuId) const {
    std::vector<MenuTarget> targets;
    for (const auto& menu : config_->menus)
        if (menu.id != editedMenuId) targets.push_back({menu.id, MenuDisplayTitle::title(menu, localizer_.language())});
    return targets;
}

bool SettingsState::hasOtherMenus(const QUuid& editedMenuId) const {
    return std::any_of(config_->menus.begin(), config_->menus.end(),
                       [&](const Orbik& menu) { return menu.id != editedMenuId; });
}

void SettingsState::applySharedVisualSettings(const QUuid& fromMenuId, const QSet<QUuid>& toMenuIds) {
    // Looked up now, not where the editor found it: menus may have been
    // removed or reordered since.
    const auto index = SettingsDetailRoute::menuIndex(*config_, fromMenuId);
    if (!index) return;
    const Orbik source = config_->menus[*index];
    PieConfiguration next = *config_;
    for (auto& menu : next.menus)
        if (toMenuIds.contains(menu.id)) menu.applySharedVisualSettings(source);
    setConfig(std::move(next));
}

Orbik SettingsState::appCommandsMenu() const {
    for (const auto& menu : config_->menus)
        if (menu.kind == OrbikKind::appCommands) return menu;
    return PieConfiguration::templateAppCommandsMenu();
}

void SettingsState::addMenu() {
    const Orbik menu = SettingsMenuFactory::newMenu(*config_, localizer_.language());
    withoutAnimation([&] {
        Step step(*this);
        // Copied into room for one more: appending to an exact copy would
        // move thousands of menus again into a larger place.
        auto next = std::make_shared<PieConfiguration>();
        next->menus.reserve(config_->menus.size() + 1);
        *next = *config_;
        next->menus.push_back(menu);
        replaceConfig(std::move(next));
        setShowingPreferencesPane(false);
        setSelectedAppId(std::nullopt);
        setSelectedMenuId(menu.id);
    });
}

void SettingsState::removeMenu(const QUuid& menuId) {
    const auto index = SettingsDetailRoute::menuIndex(*config_, menuId);
    if (!index || config_->menus[*index].kind != OrbikKind::standard) return;
    withoutAnimation([&] {
        Step step(*this);
        auto next = std::make_shared<PieConfiguration>(*config_);
        std::erase_if(next->menus, [&](const Orbik& menu) { return menu.id == menuId; });
        replaceConfig(std::move(next));
        if (selectedMenuId_ == menuId) setSelectedMenuId(firstMenuId(*config_));
    });
}

void SettingsState::addApp(const QString& bundleIdentifier) {
    withoutAnimation([&] {
        Step step(*this);
        if (!config_->appSubMenu(bundleIdentifier)) {
            PieConfiguration next = *config_;
            next.appSubMenus.push_back(SettingsMenuFactory::newAppSubMenu(*config_, bundleIdentifier));
            setConfig(std::move(next));
        }
        setShowAppearancePanel(false);
        setShowingPreferencesPane(false);
        setSelectedAppId(bundleIdentifier);
    });
}

void SettingsState::chooseApp() {
    const auto bundleIdentifier = dialogs_->chooseApplication();
    if (!bundleIdentifier || bundleIdentifier->isEmpty()) return;
    addApp(*bundleIdentifier);
}

void SettingsState::removeApp(const QString& bundleIdentifier) {
    withoutAnimation([&] {
        Step step(*this);
        PieConfiguration next = *config_;
        std::erase_if(next.appSubMenus,
                      [&](const AppSubMenu& set) { return sameApplication(set.bundleIdentifier, bundleIdentifier); });
        setConfig(std::move(next));
        if (!selectedAppId_ || !sameApplication(*selectedAppId_, bundleIdentifier)) return;
        setSelectedAppId(std::nullopt);
        for (const auto& menu : config_->menus) {
            if (menu.kind != OrbikKind::appCommands) continue;
            setSelectedMenuId(menu.id);
            break;
        }
    });
}

void SettingsState::exportSettingsToFile() {
    const auto path = dialogs_->chooseExportFile(SettingsBackup::suggestedFileName);
    if (!path) return;
    // The stored configuration: an edit still inside its pause is not in it.
    if (const auto error = SettingsBackup::write(store_.configuration(), *path)) {
        showAlert(BackupAlert::Kind::failure, localizer_.text(L10nKey::exportFailedTitle),
                  LocalizationStore::format(localizer_.text(L10nKey::errorMessageFormat), *error));
        return;
    }
    showAlert(BackupAlert::Kind::success, localizer_.text(L10nKey::settingsSavedTitle),
              LocalizationStore::format(localizer_.text(L10nKey::settingsSavedMessageFormat), *path));
}

void SettingsState::importSettingsFromFile() {
    const auto path = dialogs_->chooseImportFile();
    if (!path) return;
    const auto imported = SettingsBackup::read(*path);
    if (!imported) {
        showAlert(BackupAlert::Kind::failure, localizer_.text(L10nKey::importFailedTitle),
                  localizer_.text(L10nKey::importFailedMessage));
        return;
    }
    Step step(*this);
    // Not written, the import replaces nothing: the user's configuration,
    // and an edit waiting for its save, stay.
    if (const auto error = store_.save(*imported, ConfigManager::WhenNotWritten::changeNothing)) {
        showSaveFailure(*error, L10nKey::importFailedTitle, L10nKey::importNotSavedMessageFormat);
        return;
    }
    // That edit belongs to the configuration the import replaced; saved
    // after it, it would overwrite it.
    saver_.cancel();
    takeOverStoredConfiguration();
    // The preferences the import was started from stay: their "Import
    // settings…" takes the keyboard back once the result is read. The
    // selection starts afresh on the imported menus.
    setSelectedAppId(std::nullopt);
    setSelectedMenuId(firstMenuId(*config_));
    showAlert(BackupAlert::Kind::success, localizer_.text(L10nKey::importCompleteTitle),
              LocalizationStore::format(localizer_.text(L10nKey::settingsLoadedMessageFormat),
                                        QFileInfo(*path).fileName()));
}

}  // namespace quillet
