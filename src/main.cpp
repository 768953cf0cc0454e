#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include <QApplication>
#include <QIcon>

#include "app/AppDelegate.h"
#include "app/SessionRestart.h"
#include "app/StandardShell.h"
#include "logging/PieLog.h"
#include "platform/LoginItems.h"
#include "platform/Platform.h"
#include "platform/SerialQueue.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/RealPlatform.h"
#include "platform/x11/TerminationSignals.h"
#include "platform/x11/WholeScriptFonts.h"
#include "services/config/ConfigManager.h"
#include "services/config/LegacyOrbikMigration.h"
#include "services/shell/AppTermination.h"
#include "services/shell/FileSizeLimit.h"
#include "services/shell/IdleThreads.h"
#include "services/shell/LaunchAtLoginService.h"
#include "services/shell/LargeAllocations.h"
#include "services/shell/OpenFileLimit.h"
#include "services/shell/SingleInstance.h"
#include "platform/x11/X11FrameSync.h"

int main(int argc, char* argv[]) {
    using namespace quillet;
    FileSizeLimit::failWritesPastIt();
    LargeAllocations::returnToSystemWhenFreed();
    OpenFileLimit::raiseToHardLimit();
    LegacyOrbikMigration::run();
    WholeScriptFonts::preferThem();

    QApplication app(argc, argv);
    WholeScriptFonts::holdThemInTheApplicationFonts();
    IdleThreads::endSoonAfterUse();
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Quillet"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Title bars, task bars and window switchers show it for every window,
    // dialogs included; drawn from the scalable file at each size asked.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillet/icons/quillet.svg")));
    // Ended by the session, it quits as through its Quit command, from the
    // moment the single-instance socket exists on, and while config.json is
    // still being read.
    TerminationSignals::install(&AppTermination::terminate);

    // Opened again by hand while running: the running instance shows its
    // settings. Started by the session, at login through the autostart entry
    // or restoring the last session, while it runs already: nothing shows.
    const bool startedBySession =
        QApplication::arguments().contains(QLatin1String(LoginItems::loginStartArgument)) || app.isSessionRestored();
    SingleInstance instance(SingleInstance::standardSocketPath(qEnvironmentVariable("DISPLAY")),
                            std::make_shared<QtScheduler>());
    if (!instance.listenUnlessRunning(startedBySession ? SingleInstance::Request::nothing
                                                       : SingleInstance::Request::openSettings))
        return 0;

    Platform::install(makeRealPlatform());
    X11FrameSync::install();
    LaunchAtLoginService::renewRegistration();
    SessionRestart::follow(app, &LaunchAtLoginService::isOpenAtLogin);
    int status = 0;
    {
        std::unique_ptr<AppDelegate> delegate;
        // A second start before launching has finished is answered after it.
        bool settingsAsked = false;
        instance.onOpenSettingsRequested = [&] {
            if (delegate) delegate->openSettingsOnSecondStart();
            else settingsAsked = true;
        };
        // config.json is read and written back on a thread of its own: with
        // a large configuration that takes long, and the event loop answers
        // meanwhile. Launching finishes once the store is there; everything
        // shown depends on it, from the language of the first title on.
        ConfigManager::loadSharedInBackground(&app, [&] {
            AppDelegate::Environment environment = StandardShell::environment();
            environment.startedBySession = startedBySession;
            delegate = std::make_unique<AppDelegate>(std::move(environment));
            QObject::connect(&app, &QCoreApplication::aboutToQuit, delegate.get(),
                             [&delegate] { delegate->aboutToQuit(); });
            delegate->start();
            if (settingsAsked) delegate->openSettingsOnSecondStart();
        });
        status = QApplication::exec();
        instance.onOpenSettingsRequested = nullptr;
        ConfigManager::endSharedLoad();
    }
    // A task still on a worker thread reaches the platform; it ends first.
    // What other programs are asked gives up at once by now (the menu reads
    // and the switch's read stopped as the application quit, and so did the
    // waits for the window manager), the settings are written (above), and
    // a session that ends the program waits for no more than a moment.
    if (!Platform::shared().queues->waitForTasks(std::chrono::milliseconds(250))) {
        qCWarning(PieLog::ui(), "a task of a worker thread did not end in time; Quillet ends without it");
        std::fflush(nullptr);
        std::_Exit(status);
    }
    // The backends release their grabs over the application's display
    // connection, so they end before the application does.
    Platform::uninstall();
    return status;
}
