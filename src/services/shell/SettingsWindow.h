#pragma once

namespace quillet {

// The settings window as the shell opens it.
class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;
    // Creates the window on first use and brings it to the front.
    virtual void show() = 0;
    // Writes an edit still waiting for its save, and waits until every save
    // begun is on disk: the program is quitting.
    virtual void flushPendingSave() = 0;
};

}  // namespace quillet
