#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <QDir>

#include <gtest/gtest.h>

#include "support/Eventually.h"

#include "platform/x11/X11FreezeWatch.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quillet {
namespace {

// The watch's thread, by the name it gives itself.
std::optional<std::string> freezeWatchTask() {
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string folder = "/proc/self/task/" + task.toStdString();
        std::ifstream comm(folder + "/comm");
        std::string name;
        std::getline(comm, name);
        if (name == "Quillet.freezes") return folder;
    }
    return std::nullopt;
}

// Whether the thread sleeps in poll with no timeout: nothing but an event of
// its connection or a wake from the main thread makes it run.
bool waitsWithoutTimeout(const std::string& task) {
    std::ifstream file(task + "/syscall");
    std::string number, fds, count, timeout;
    file >> number >> fds >> count >> timeout;
    // poll(fds, n, -1), or ppoll(fds, n, NULL, …) where poll is made of it.
    return (number == "7" && timeout == "0xffffffff") || (number == "271" && timeout == "0x0");
}

// At rest, with no key of a trigger pressed and no grab held, the watch
// costs nothing: its thread sleeps until the server or the main thread has
// something for it, and goes back to that once the main thread has answered
// for a press.
TEST(X11FreezeWatchTest, SleepsAtRestAndAfterAPressIsAnswered) {
    const auto watch = X11FreezeWatch::start();
    ASSERT_TRUE(watch);
    ASSERT_TRUE(testing::eventually([&] { return watch->isWatching(); }));
    const std::optional<std::string> task = freezeWatchTask();
    ASSERT_TRUE(task);
    EXPECT_TRUE(testing::eventually([&] { return waitsWithoutTimeout(*task); })) << "it wakes at rest";

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const int key = XKeysymToKeycode(display, XK_Shift_R);
    ASSERT_NE(key, 0);
    watch->watchKeys({key});
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    EXPECT_TRUE(testing::eventually([&] { return waitsWithoutTimeout(*task); }))
        << "it keeps waking once the main thread has answered";
    EXPECT_EQ(watch->letGoes(), 0u);
}

}  // namespace
}  // namespace quillet
