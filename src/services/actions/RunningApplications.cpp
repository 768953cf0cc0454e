#include "services/actions/RunningApplications.h"

#include <algorithm>

#include <QCollator>

namespace quillet::RunningApplications {

std::vector<RunningApplication> offerable(const std::vector<RunningApplication>& running,
                                          const std::optional<QString>& own) {
    std::vector<RunningApplication> result;
    for (const RunningApplication& app : running) {
        if (!app.isRegular || !app.bundleIdentifier || app.bundleIdentifier->isEmpty()) continue;
        if (own && *app.bundleIdentifier == *own) continue;
        result.push_back(app);
    }
    return result;
}

void sortByName(std::vector<RunningApplication>& applications,
                const std::function<QString(const RunningApplication&)>& name) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(applications.begin(), applications.end(),
                     [&](const RunningApplication& a, const RunningApplication& b) {
                         return collator.compare(name(a), name(b)) < 0;
                     });
}

}  // namespace quillet::RunningApplications
