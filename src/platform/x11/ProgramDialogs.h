#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace quillet {

class X11Connection;

// The dialogs a program shows, as the X server knows them, over a
// connection of their own (opened at the first look), so that looking
// never waits behind the rest of Quillet's X requests. Any thread.
class ProgramDialogs final {
public:
    ProgramDialogs();
    ~ProgramDialogs();
    ProgramDialogs(const ProgramDialogs&) = delete;
    ProgramDialogs& operator=(const ProgramDialogs&) = delete;

    // Every window shown now: those the window manager manages, minimised
    // ones too, or where none does, those mapped on the root.
    std::vector<unsigned long> shown();
    // Whether a dialog of the program `pid`'s that is not among `before`,
    // but among `until` where that is given, is shown now. A dialog is a
    // window that stands for another (transient for it: a file chooser of a
    // portal's stands so for the program's window), says it is a dialog, or
    // is modal.
    bool showsNewDialog(std::int32_t pid, const std::vector<unsigned long>& before,
                        const std::optional<std::vector<unsigned long>>& until);
    // The processor time `pid` has used, in clock ticks.
    static std::optional<unsigned long long> busyTicks(std::int32_t pid);

private:
    X11Connection* connection();

    std::shared_ptr<X11Connection> x11_;
    std::once_flag opened_;
};

}  // namespace quillet
