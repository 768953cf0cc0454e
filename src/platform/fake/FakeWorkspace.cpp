/*
 * Answers questions about applications from plain containers the test fills, and records requests
 * to open, run, hide or terminate. launch() adds to `running`, and activate() then names one of
 * those by process identifier, which frontmostApplication() looks up afresh on each call.
 */
#include "platform/fake/FakeWorkspace.h"

#include <algorithm>

namespace quillet {

std::optional<RunningApplication> FakeWorkspace::frontmostApplication() const {
    if (!frontPID) return std::nullopt;
    auto it = std::find_if(running.begin(), running.end(),
                           [&](const RunningApplication& app) { return app.processIdentifier == *frontPID; });
    // A front process that is not in `running` counts as no front application.
    if (it == running.end()) return std::nullopt;
    return *it;
}

std::optional<QString> FakeWorkspace::applicationPath(const QString& bundleIdentifier) const {
    auto it = installed.find(bundleIdentifier);
    if (it == installed.end()) return std::nullopt;
    return it->second;
}

std::optional<QString> FakeWorkspace::defaultApplication(ApplicationRole role) const {
    auto it = defaults.find(role);
    if (it == defaults.end()) return std::nullopt;
    return it->second;
}

std::optional<QImage> FakeWorkspace::windowIcon(const QString& appId) const {
    auto it = windowIcons.find(appId);
    if (it == windowIcons.end()) return std::nullopt;
    return it->second;
}

bool FakeWorkspace::openApplication(const QString& path) {
    // Succeeds without consulting `installed`, so a test checks the recorded path rather than the
    // result.
    openedApplications.append(path);
    return true;
}

bool FakeWorkspace::openUrl(const QUrl& url) {
    openedUrls.push_back(url);
    return true;
}

bool FakeWorkspace::runProgram(const QString& program, const QStringList& arguments) {
    // A program missing from programsOnPath fails and leaves no record in ranPrograms.
    if (!hasProgram(program)) return false;
    ranPrograms.emplace_back(program, arguments);
    return true;
}

void FakeWorkspace::unhide(std::int32_t processIdentifier) {
    unhidden.push_back(processIdentifier);
    for (auto& app : running)
        if (app.processIdentifier == processIdentifier) app.isHidden = false;
}

void FakeWorkspace::hide(std::int32_t processIdentifier) {
    // The request is recorded even for an unknown process. Hiding leaves frontPID alone, so a
    // hidden application can still be frontmost.
    hidden.push_back(processIdentifier);
    for (auto& app : running)
        if (app.processIdentifier == processIdentifier) app.isHidden = true;
}

// Recorded only: the application stays in `running` until the test takes it out.
void FakeWorkspace::terminate(std::int32_t processIdentifier) { terminated.push_back(processIdentifier); }

RunningApplication& FakeWorkspace::launch(const QString& bundleIdentifier, std::int32_t pid, const QString& name) {
    RunningApplication app;
    app.processIdentifier = pid;
    // An empty identifier or name leaves that field as a new RunningApplication has it, instead of
    // storing an empty string.
    if (!bundleIdentifier.isEmpty()) app.bundleIdentifier = bundleIdentifier;
    if (!name.isEmpty()) app.localizedName = name;
    running.push_back(app);
    return running.back();
}

void FakeWorkspace::activate(std::optional<std::int32_t> pid) {
    frontPID = pid;
    // Observers are told only if the process is in `running`; clearing the front tells them
    // nothing. They get a copy, so they may change `running` meanwhile.
    if (auto front = frontmostApplication()) notifyActivated(*front);
}

}  // namespace quillet
