#include <QApplication>
#include <QTimer>

#include "app/AppDelegate.h"
#include "app/StandardShell.h"
#include "platform/Platform.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/RealPlatform.h"
#include "platform/x11/TerminationSignals.h"
#include "services/config/LegacyOrbikMigration.h"
#include "services/shell/AppTermination.h"
#include "services/shell/OpenFileLimit.h"
#include "services/shell/SingleInstance.h"

int main(int argc, char* argv[]) {
    using namespace quillet;
    OpenFileLimit::raiseToHardLimit();
    LegacyOrbikMigration::run();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Quillet"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Opened again while running: the running instance shows its settings.
    const QString socketPath = SingleInstance::standardSocketPath(qEnvironmentVariable("DISPLAY"));
    if (SingleInstance::askRunningInstanceToOpenSettings(socketPath)) return 0;
    SingleInstance instance(socketPath, std::make_shared<QtScheduler>());
    instance.listen();

    Platform::install(makeRealPlatform());
    int status = 0;
    {
        AppDelegate delegate(StandardShell::environment());
        instance.onOpenSettingsRequested = [&delegate] { delegate.openSettingsOnSecondStart(); };
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                         [&delegate] { delegate.aboutToQuit(); });
        // Launching has finished once the event loop runs.
        QTimer::singleShot(0, &delegate, [&delegate] { delegate.start(); });
        // Ended by the session, it quits as through its Quit command. Only
        // from here on: a signal waits for the event loop, and until now
        // nothing was taken that a quit would give back or save, so a large
        // configuration still loading ends at once, as by default.
        TerminationSignals::install(&AppTermination::terminate);
        status = QApplication::exec();
        instance.onOpenSettingsRequested = nullptr;
    }
    // The backends release their grabs over the application's display
    // connection, so they end before the application does.
    Platform::uninstall();
    return status;
}
