#pragma once

#include <memory>

#include <gtest/gtest.h>

using Display = struct _XDisplay;

namespace quillet::testing {

// Whether a window manager has told on `display` that it runs.
bool windowManagerRuns(Display* display);

// The tests of a display program share the display with every test after
// them: a key still held turns the next test's Ctrl+Q into Ctrl+Alt+Q, a
// window still open covers what it clicks. At the end of each test this fails
// it when a key or button it pressed is still down, or a window that came
// while it ran is still there; the keys and buttons are let go then, so that
// the tests after it do not fail for them.
class DisplayLeftAsFound final : public ::testing::EmptyTestEventListener {
public:
    DisplayLeftAsFound();
    ~DisplayLeftAsFound() override;

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

    // What is held and shown on the display.
    struct State;

private:
    std::unique_ptr<State> before_;
};

}  // namespace quillet::testing
