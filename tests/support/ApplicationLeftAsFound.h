#pragma once

#include <gtest/gtest.h>

namespace quillet::testing {

// A listener for a test program. Its tests share one application with every
// test after them.
// Qt keeps what the events told it: a button a test pressed and never let go
// stays down in the application's state, and the next test's mouse moves
// become drags and its Tab presses reach other controls. A popup still open
// takes every click, a modal window blocks the rest, a window left shown
// takes the focus. At the end of each test this fails it when any of those
// is left that was not there when it began, and then puts the application
// back, so that the tests after it do not fail for it.
::testing::TestEventListener* applicationLeftAsFound();

}  // namespace quillet::testing
