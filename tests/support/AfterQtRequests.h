#pragma once

#include <functional>
#include <utility>

#include <QGuiApplication>

// Includes Xlib: include it after every Qt header.
#include <X11/Xlib.h>

namespace quillet::testing {

// Acts between two requests of the code under test: Xlib runs `step` after
// every request made on Qt's connection, until it answers that it is done.
// The step may use connections of its own, not Qt's. One at a time.
class AfterQtRequests final {
public:
    explicit AfterQtRequests(std::function<bool()> step) : step_(std::move(step)) {
        current = this;
        previous_ = XSetAfterFunction(qtDisplay(), &AfterQtRequests::afterRequest);
    }
    ~AfterQtRequests() {
        XSetAfterFunction(qtDisplay(), previous_);
        current = nullptr;
    }
    AfterQtRequests(const AfterQtRequests&) = delete;
    AfterQtRequests& operator=(const AfterQtRequests&) = delete;

    bool done() const { return done_; }

private:
    static Display* qtDisplay() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display(); }
    static int afterRequest(Display*) {
        AfterQtRequests* self = current;
        if (self && !self->done_) self->done_ = self->step_();
        return 0;
    }

    static inline AfterQtRequests* current = nullptr;
    std::function<bool()> step_;
    bool done_ = false;
    int (*previous_)(Display*) = nullptr;
};

}  // namespace quillet::testing
