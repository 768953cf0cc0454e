// Feeds arbitrary bytes to the configuration decoder and to the store's load
// path. Whatever the bytes, nothing may crash or hang, and the store must end
// with a config.json it can read back, having set aside every file it could
// not decode with its original bytes.
#include <cstdint>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "models/PieConfiguration.h"
#include "services/config/ConfigManager.h"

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(silence);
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
    return 0;
}
