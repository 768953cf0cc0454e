#include <QApplication>

#include "platform/Platform.h"
#include "platform/x11/RealPlatform.h"
#include "services/logging/PieLog.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Quillet"));
    QApplication::setQuitOnLastWindowClosed(false);

    quillet::Platform::install(quillet::makeRealPlatform());
    qCInfo(quillet::PieLog::ui(), "Quillet started");
    return QApplication::exec();
}
