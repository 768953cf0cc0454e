#pragma once

#include <functional>
#include <optional>

#include <QString>

namespace quillet {

// The settings window as the shell opens it.
class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;
    // Creates the window on first use and brings it to the front.
    virtual void show() = 0;
    // Writes an edit still waiting for its save, or else the configuration
    // an earlier save could not write, and waits until every save begun is
    // written or refused: the program is quitting, or a new instance is to
    // read config.json. Why the latest edits are not on disk, if they are
    // not; they stay in the window.
    virtual std::optional<QString> flushPendingSave() = 0;
    // The user asks to quit: the settings are saved first. When they cannot
    // be, the window says why and asks whether to try again or to quit
    // without saving; `quit` runs once they are saved or once the user
    // chose to quit without them, and not while the question is open nor
    // after it was put away unanswered.
    virtual void saveThenQuit(std::function<void()> quit) = 0;
};

}  // namespace quillet
