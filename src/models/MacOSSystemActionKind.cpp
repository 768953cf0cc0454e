/*
 * Narrows the system actions down to those a user can pick and names them in two languages.
 * offeredCases filters the fixed list of appStoreCases, so a kind missing there is never offered,
 * though displayName still has a title for it.
 */
#include "models/MacOSSystemActionKind.h"

namespace quillet::SystemActionKinds {

const std::vector<MacOSSystemActionKind>& appStoreCases() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::vector<MacOSSystemActionKind> cases{MacOSSystemActionKind::missionControl,
                                                          MacOSSystemActionKind::startScreenSaver};
    return cases;
}

std::vector<MacOSSystemActionKind> offeredCases(bool overviewAvailable) {
    std::vector<MacOSSystemActionKind> cases;
    // Keeps the list's order: without an overview only startScreenSaver is left.
    for (const MacOSSystemActionKind kind : appStoreCases())
        if (kind != MacOSSystemActionKind::missionControl || overviewAvailable) cases.push_back(kind);
    return cases;
}

QString displayName(MacOSSystemActionKind kind, AppLanguage language) {
    const bool russian = language == AppLanguage::russian;
    switch (kind) {
    case MacOSSystemActionKind::missionControl: return QStringLiteral("Mission Control");
    case MacOSSystemActionKind::applicationWindows:
        return russian ? QStringLiteral("Окна программы") : QStringLiteral("Application Windows");
    case MacOSSystemActionKind::quickNote:
        return russian ? QStringLiteral("Быстрая заметка") : QStringLiteral("Quick Note");
    case MacOSSystemActionKind::startScreenSaver:
        return russian ? QStringLiteral("Включить заставку") : QStringLiteral("Start Screen Saver");
    case MacOSSystemActionKind::displaySleep:
        return russian ? QStringLiteral("Перевести дисплей в сон") : QStringLiteral("Put Display to Sleep");
    case MacOSSystemActionKind::lockScreen:
        return russian ? QStringLiteral("Заблокировать экран") : QStringLiteral("Lock Screen");
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return {};
}

}  // namespace quillet::SystemActionKinds
