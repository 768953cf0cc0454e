#pragma once

#include <functional>
#include <utility>

namespace quillet {

// A value a control reads and writes without owning it: the owner keeps the
// state and hands out how to get and set it.
template <class T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;

    T value() const { return get(); }

    // The same value, with `after` run once each write is done (a control
    // that shows the value refreshes itself there).
    Binding followedBy(std::function<void()> after) const {
        return Binding{get, [set = set, after = std::move(after)](const T& value) {
                           set(value);
                           after();
                       }};
    }

    // A binding straight to a variable that outlives the control.
    static Binding to(T& variable) {
        return Binding{[&variable] { return variable; }, [&variable](const T& value) { variable = value; }};
    }
};

}  // namespace quillet
