#pragma once

#include <map>
#include <utility>

#include "platform/Workspace.h"

namespace quillet {

// Applications the test starts, brings forward and installs; records what the
// code under test asks the workspace to open or run.
class FakeWorkspace final : public Workspace {
public:
    std::vector<RunningApplication> runningApplications() const override { return running; }
    std::optional<RunningApplication> frontmostApplication() const override;
    std::optional<QString> ownAppId() const override { return ownIdentifier; }
    std::optional<QString> applicationPath(const QString& bundleIdentifier) const override;
    std::optional<QString> defaultApplication(ApplicationRole role) const override;
    std::vector<InstalledApplication> installedApplications() const override { return menuApplications; }
    std::optional<QImage> windowIcon(const QString& appId) const override;
    bool openApplication(const QString& path) override;
    bool openUrl(const QUrl& url) override;
    bool hasProgram(const QString& program) const override { return programsOnPath.contains(program); }
    bool runProgram(const QString& program, const QStringList& arguments) override;
    void unhide(std::int32_t processIdentifier) override;
    void hide(std::int32_t processIdentifier) override;
    void terminate(std::int32_t processIdentifier) override;

    // Adds a running regular application and returns it.
    RunningApplication& launch(const QString& bundleIdentifier, std::int32_t pid, const QString& name = {});
    // Makes the application with `pid` frontmost and tells the observers;
    // none clears the front.
    void activate(std::optional<std::int32_t> pid);
    // Tells the observers without changing the front (a notice about an
    // application that is not in the list, for instance).
    void announceActivation(const RunningApplication& application) { notifyActivated(application); }
    // Installs an entry: `applicationPath` answers with `path`.
    void install(const QString& bundleIdentifier, const QString& path) { installed[bundleIdentifier] = path; }

    std::vector<RunningApplication> running;
    std::optional<std::int32_t> frontPID;
    std::optional<QString> ownIdentifier;
    std::map<QString, QString> installed;
    std::map<ApplicationRole, QString> defaults;
    std::vector<InstalledApplication> menuApplications;
    // The icons of running programs' windows, by identifier.
    std::map<QString, QImage> windowIcons;
    QStringList programsOnPath;

    QStringList openedApplications;
    std::vector<QUrl> openedUrls;
    std::vector<std::pair<QString, QStringList>> ranPrograms;
    std::vector<std::int32_t> unhidden;
    std::vector<std::int32_t> hidden;
    std::vector<std::int32_t> terminated;
};

}  // namespace quillet
