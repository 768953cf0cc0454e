/*
 * Lists the system actions that can be offered and names them for display. offeredCases filters
 * the fixed list of appStoreCases by what the caller found available, and keeps its order.
 */
#include "models/SystemActionKind.h"

namespace quillet::SystemActionKinds {

const std::vector<SystemActionKind>& appStoreCases() {
    static const std::vector<SystemActionKind> cases{SystemActionKind::windowOverview,
                                                          SystemActionKind::startScreenSaver};
    return cases;
}

std::vector<SystemActionKind> offeredCases(bool overviewAvailable, bool screenSaverAvailable) {
    std::vector<SystemActionKind> cases;
    for (const SystemActionKind kind : appStoreCases()) {
        // Treats every kind but windowOverview as the screen saver, which holds while
        // appStoreCases has just these two; a third kind would need its own flag here.
        const bool available = kind == SystemActionKind::windowOverview ? overviewAvailable : screenSaverAvailable;
        if (available) cases.push_back(kind);
    }
    return cases;
}

QString displayName(SystemActionKind kind, AppLanguage language) {
    const bool russian = language == AppLanguage::russian;
    switch (kind) {
    case SystemActionKind::windowOverview: return QStringLiteral("Mission Control");
    case SystemActionKind::applicationWindows:
        return russian ? QStringLiteral("Окна программы") : QStringLiteral("Application Windows");
    case SystemActionKind::quickNote:
        return russian ? QStringLiteral("Быстрая заметка") : QStringLiteral("Quick Note");
    case SystemActionKind::startScreenSaver:
        return russian ? QStringLiteral("Включить заставку") : QStringLiteral("Start Screen Saver");
    case SystemActionKind::displaySleep:
        return russian ? QStringLiteral("Перевести дисплей в сон") : QStringLiteral("Put Display to Sleep");
    case SystemActionKind::lockScreen:
        return russian ? QStringLiteral("Заблокировать экран") : QStringLiteral("Lock Screen");
    }
    // Reached only for a value outside the enumerators. With no default case above, compilers can
    // warn when a new kind has no name.
    return {};
}

}  // namespace quillet::SystemActionKinds
