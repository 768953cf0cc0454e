/*
 * Fakes of the shell's services that record the calls they get and leave the answers to the test.
 * Results come from public fields the test sets, and callbacks handed over are kept until the test
 * fires them. Fakes with a log pointer can share one list, where their entries stand in the order
 * of the calls, so order can be checked across services. The list belongs to the test and must
 * outlive its use here; a null pointer turns logging off.
 */
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include <QStringList>

#include "services/shell/AppCommandsService.h"
#include "services/shell/HotkeyTriggers.h"
#include "services/shell/PieMenuWindow.h"
#include "services/shell/SnippetPreview.h"
#include "services/shell/TrackpadTriggers.h"

namespace quillet::testing {

// A pie that only remembers what it was told, and calls onHide as the real
// one does on every hide.
class FakePie final : public PieMenuWindow {
public:
    // The arguments of one call, held by value so they can be checked after the caller's own are
    // gone. prepare() uses it too and leaves the chord empty.
    struct Shown {
        Orbik menu;
        std::optional<std::vector<OrbikItem>> itemsOverride;
        std::optional<HotkeyConfig> chord;
        std::optional<OrbikAppCommands> appCommands;
    };

    bool isVisible() const override { return visible; }
    std::optional<QUuid> displayedMenuId() const override {
        // show() appends before it sets visible, so back() has an entry whenever the pie was
        // opened that way. A test that sets visible itself must add an entry first.
        return visible ? std::optional(shown.back().menu.id) : std::nullopt;
    }
    std::optional<HotkeyConfig> chordNavigationHotkey() const override {
        // Empty both for a hidden pie and for one shown without a chord.
        return visible ? shown.back().chord : std::nullopt;
    }
    bool chordNavigationIgnoreUntilMainKeyUp() const override { return ignoreUntilKeyUp; }
    void setChordNavigationIgnoreUntilMainKeyUp(bool ignore) override { ignoreUntilKeyUp = ignore; }
    void show(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride, std::optional<HotkeyConfig> chord,
              std::optional<OrbikAppCommands> appCommands) override {
        // App commands, when given, decide alone; otherwise an override stands in for the menu's
        // own items. A menu with six items and an empty override therefore has nothing to show.
        const bool hasItems = appCommands ? !appCommands->commands.empty()
                                          : !(itemsOverride ? *itemsOverride : menu.items).empty();
        // A refused show leaves no record or log entry, and a pie that was already visible stays
        // as it was.
        if (!hasItems) return;
        if (log) log->append(QStringLiteral("show ") + menu.name + (chord ? QStringLiteral(" chord") : QString()));
        shown.push_back({menu, std::move(itemsOverride), chord, std::move(appCommands)});
        visible = true;
        // Set anew on each show: a chord starts with the flag on, and a show without one clears
        // what an earlier chord left.
        ignoreUntilKeyUp = chord.has_value();
        // Drops a watch from an earlier showing without calling it, so a later release cannot act
        // on the new one.
        releaseWatch = nullptr;
    }
    void hide() override {
        visible = false;
        releaseWatch = nullptr;
        ++hides;
        if (log) log->append(QStringLiteral("hide"));
        // Comes last, when the pie already counts as hidden and its watch is gone, so a callback
        // may call show() again without having its state overwritten here.
        if (onHide) onHide();
    }
    void prepare(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride,
                 std::optional<OrbikAppCommands> appCommands) override {
        prepared.push_back({menu, std::move(itemsOverride), std::nullopt, std::move(appCommands)});
    }
    void updateAppCommands(std::vector<PieSubAction> commands) override {
        // Only recorded: the commands kept in the last Shown stay those it was opened with.
        updates.push_back(std::move(commands));
        if (log) log->append(QStringLiteral("update"));
    }
    void advanceRunningAppsSelection() override {
        ++advances;
        if (log) log->append(QStringLiteral("advance"));
    }
    void scheduleClickModeModifierChordReleaseDismissal(const HotkeyConfig& hotkey,
                                                        std::function<void()> onReleased) override {
        watchedHotkey = hotkey;
        if (log) log->append(QStringLiteral("watch"));
        // Replaces an earlier watch without calling it.
        releaseWatch = std::move(onReleased);
    }
    // Its pointer is wherever the test's `selection` says.
    void catchUpWithPointer() override {}
    std::optional<OrbikSelection> currentSelection() const override { return selection; }

    // Lets go of the watched modifiers.
    void releaseModifiers() {
        // The member is emptied before the call, so a second release does nothing and a watch set
        // by the callback survives. The local copy also keeps the function alive if the callback
        // hides the pie, which clears the member.
        if (auto watch = std::exchange(releaseWatch, nullptr)) watch();
    }

    bool visible = false;
    bool ignoreUntilKeyUp = false;
    std::vector<Shown> shown;
    std::vector<Shown> prepared;
    std::vector<std::vector<PieSubAction>> updates;
    int hides = 0;
    int advances = 0;
    std::optional<HotkeyConfig> watchedHotkey;
    std::function<void()> releaseWatch;
    std::optional<OrbikSelection> selection;
    QStringList* log = nullptr;
};

// Knows `known` at once; answers resolve() only when the test says so.
class FakeAppCommands final : public AppCommandsService {
public:
    std::optional<RunningApplication> targetApp() override { return target; }
    std::vector<PieSubAction> knownCommands(const RunningApplication&) override { return known; }
    // Requests and completions grow together, so the same index in both belongs to one call;
    // answer() relies on this.
    void resolve(const RunningApplication& app, std::function<void(std::vector<PieSubAction>)> completion) override {
        requests.push_back(app);
        if (log) log->append(QStringLiteral("resolve"));
        completions.push_back(std::move(completion));
    }
    // Kept apart from resolve() and not logged. answer() does not reach these completions; a test
    // calls them from their own list.
    void prefetch(const RunningApplication& app, std::function<void(std::vector<PieSubAction>)> resolved) override {
        prefetched.push_back(app);
        prefetchCompletions.push_back(std::move(resolved));
    }
    void perform(const PieSubAction& action, const std::optional<RunningApplication>& previousApp) override {
        performed.push_back({action, previousApp});
        if (log) log->append(QStringLiteral("perform ") + action.title);
    }

    // Requests can be answered in any order, say 1 before 0, to play a late reply. The completion
    // stays in the list, so a request can also be answered twice; at() throws for one that was
    // never made.
    void answer(std::size_t request, std::vector<PieSubAction> commands) { completions.at(request)(std::move(commands)); }

    std::optional<RunningApplication> target;
    std::vector<PieSubAction> known;
    std::vector<RunningApplication> requests;
    std::vector<std::function<void(std::vector<PieSubAction>)>> completions;
    std::vector<RunningApplication> prefetched;
    std::vector<std::function<void(std::vector<PieSubAction>)>> prefetchCompletions;
    std::vector<std::pair<PieSubAction, std::optional<RunningApplication>>> performed;
    QStringList* log = nullptr;
};

class FakeTrackpad final : public TrackpadTriggers {
public:
    // Each call adds an entry, so a restart with other finger counts shows as a second set beside
    // the first.
    void start(const std::set<int>& fingerCounts) override {
        starts.push_back(fingerCounts);
        if (log) log->append(QStringLiteral("trackpad.start"));
    }
    void stop() override {
        ++stops;
        if (log) log->append(QStringLiteral("trackpad.stop"));
    }
    std::vector<std::set<int>> starts;
    int stops = 0;
    QStringList* log = nullptr;
};

class FakeHotkeys final : public HotkeyTriggers {
public:
    void registerAll(const std::vector<Orbik>& menus) override {
        // Keeps how many menus came, not which: three menus add a 3, an empty list adds a 0.
        registered.push_back(menus.size());
        if (log) log->append(QStringLiteral("hotkeys.registerAll"));
    }
    void unregisterAll() override {
        ++unregisters;
        if (log) log->append(QStringLiteral("hotkeys.unregisterAll"));
    }
    void checkHolders() override {
        // Without a log this call leaves no trace.
        if (log) log->append(QStringLiteral("hotkeys.checkHolders"));
    }
    bool tapInstalledButDeaf() const override { return deafTap; }

    std::vector<std::size_t> registered;
    int unregisters = 0;
    bool deafTap = false;
    QStringList* log = nullptr;
};

class FakeSnippetPreview final : public SnippetPreview {
public:
    void show(const QString& text, const QString& caption) override {
        shownText = text;
        shownCaption = caption;
    }
    // The caption stays from the last show(), so only shownText tells whether a preview is up; an
    // empty text still counts as shown.
    void hide() override { shownText.reset(); }
    std::optional<QString> shownText;
    QString shownCaption;
};

}  // namespace quillet::testing
