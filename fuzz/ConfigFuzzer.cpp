// Feeds arbitrary bytes to the configuration decoder and to the store's load
// path, then opens every menu the store ends with as a pie, offscreen, which
// lays it out, draws its first frame and cuts the window to it.
// Whatever the bytes, nothing may crash or hang, the store must end with a
// config.json it can read back, having set aside every file it could not
// decode with its original bytes, and no pie may be larger than its screen.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "models/PieConfiguration.h"
#include "models/json/Json.h"
#include "platform/fake/FakeDesktop.h"
#include "services/config/ConfigManager.h"
#include "views/pie/OrbikWindowController.h"
#include "views/pie/OverlayPanel.h"

namespace {

void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

// One folder for the whole run, emptied before every input.
QTemporaryDir* root = nullptr;

bool decodes(const QByteArray& bytes) {
    try {
        const auto value = quillet::json::parse(bytes);
        quillet::PieConfiguration::fromJson(value);
        return true;
    } catch (const quillet::json::DecodeError&) {
        return false;
    }
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lays out and draws each menu as the pie shows it on a screen of a usual
// size without a compositor, where the window is also cut to the drawn
// shape. Made once: a desktop and a controller per input would cost more
// than the drawing.
void drawEveryMenu(const std::vector<quillet::Orbik>& menus) {
    static const QRect usable(0, 25, 1440, 875);
    static quillet::FakeDesktop* desktop = [] {
        auto* fake = new quillet::FakeDesktop;
        fake->screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(usable), 1}});
        fake->screens->movePointer({700, 400});
        fake->pieWindowSystem->compositing = false;
        return fake;
    }();
    static auto* controller = new quillet::OrbikWindowController(desktop->platform(), [] { return false; });
    // Drawing is slow beside decoding: a look drawn once (the same numbers,
    // kind and number of items) is not drawn again, so that the time goes to
    // inputs that bring new numbers.
    static std::set<std::string> drawn;
    for (const quillet::Orbik& menu : menus) {
        quillet::Orbik look = menu;
        look.id = {};
        look.name.clear();
        look.hotkey = {};
        look.appCommandsDefaultEntries.clear();
        look.runningAppsExcludedBundleIds.clear();
        for (quillet::OrbikItem& item : look.items) item = {};
        if (!drawn.insert(look.toJson().dump()).second) continue;
        controller->show(menu);
        if (!controller->isVisible()) continue;
        if (!usable.contains(controller->window()->geometry())) std::abort();
        controller->hide();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qInstallMessageHandler(silence);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    root = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool valid = decodes(bytes);

    const QString folder = root->path() + "/Quillet";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        QFile file(folder + "/config.json");
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
    }

    quillet::ConfigManager store(folder, [] { return 818894715.0; });

    if (!decodes(readAll(folder + "/config.json"))) std::abort();
    const QStringList backups = QDir(folder).entryList({"config.broken-*"}, QDir::Files);
    if (valid && !backups.isEmpty()) std::abort();
    if (!valid && (backups.size() != 1 || readAll(folder + "/" + backups.front()) != bytes)) std::abort();
    // The menus of a file that did not decode are the default ones, drawn
    // by the tests already; only the input's own are worth the time.
    if (valid) drawEveryMenu(store.configuration().menus);
    return 0;
}
