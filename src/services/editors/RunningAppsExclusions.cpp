/*
 * Adds to and removes from a list of application identifiers by value, with one lower-casing
 * comparison behind both, so whatever blocks an addition is also what a removal finds.
 */
#include "services/editors/RunningAppsExclusions.h"

#include <algorithm>

namespace quillet::RunningAppsExclusions {

namespace {

bool sameApplication(const QString& a, const QString& b) {
    return a.toLower() == b.toLower();
}

}  // namespace

std::optional<std::vector<QString>> adding(const std::vector<QString>& excluded, const QString& bundleIdentifier) {
    if (std::any_of(excluded.begin(), excluded.end(),
                    [&](const QString& each) { return sameApplication(each, bundleIdentifier); }))
        return std::nullopt;
    std::vector<QString> next = excluded;
    next.push_back(bundleIdentifier);
    return next;
}

std::vector<QString> removing(std::vector<QString> excluded, const QString& bundleIdentifier) {
    // With "Org.App" and "org.app" both listed, either spelling removes both; an identifier not in
    // the list leaves it unchanged.
    std::erase_if(excluded, [&](const QString& each) { return sameApplication(each, bundleIdentifier); });
    return excluded;
}

}  // namespace quillet::RunningAppsExclusions
