#include "platform/x11/XdgAutostartLoginItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "models/DesktopEntry.h"
#include "platform/DataFile.h"

namespace quillet {

XdgAutostartLoginItems::XdgAutostartLoginItems()
    : XdgAutostartLoginItems(
          QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart"),
          QCoreApplication::applicationFilePath()) {}

XdgAutostartLoginItems::XdgAutostartLoginItems(QString autostartFolder, QString executablePath)
    : folder_(std::move(autostartFolder)), executable_(std::move(executablePath)) {}

QString XdgAutostartLoginItems::entryPath() const { return folder_ + QStringLiteral("/quillet.desktop"); }

QString XdgAutostartLoginItems::quotedExecArgument(const QString& argument) {
    // Inside quotes the Exec rules reserve ", `, $ and \; the string rules of
    // the file then double every backslash once more, and % starts a field code.
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$') quoted += QStringLiteral("\\\\") + c;
        else if (c == u'\\') quoted += QStringLiteral("\\\\\\\\");
        else if (c == u'%') quoted += QStringLiteral("%%");
        else if (c == u'\n') quoted += QStringLiteral("\\n");
        else quoted += c;
    }
    return u'"' + quoted + u'"';
}

QString XdgAutostartLoginItems::execLine(const QString& executablePath) {
    const QString mark = QString::fromLatin1(loginStartArgument);
    // GLib looks for the program an Exec line names before it turns "%%"
    // back into "%", so a path holding "%" names no program there and the
    // entry is not loaded. Such a path goes to a shell as its argument $0
    // instead, never into the script itself.
    if (executablePath.contains(u'%'))
        return QStringLiteral("sh -c %1 %2")
            .arg(quotedExecArgument(QStringLiteral("exec \"$0\" ") + mark), quotedExecArgument(executablePath));
    return quotedExecArgument(executablePath) + u' ' + mark;
}

QByteArray XdgAutostartLoginItems::entryText(const QString& executablePath) {
    // The icon the installed desktop entry names, from the icon theme: the
    // desktop's list of programs started at login shows the cat too.
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Quillet\nExec=%1\nIcon=quillet\n"
                          "Terminal=false\nX-GNOME-Autostart-enabled=true\n")
        .arg(execLine(executablePath))
        .toUtf8();
}

std::optional<QString> XdgAutostartLoginItems::renewRegistration() {
    if (status() != Status::enabled) return std::nullopt;
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = file.readAll();
    const auto entry = DesktopEntry::parse(text);
    if (!entry) return std::nullopt;
    // What earlier versions wrote: the program alone, or, for a path holding
    // "%", a shell that runs it. Anything else is the user's or another
    // program's, and stays as it is.
    const QStringList arguments = DesktopEntry::execArguments(entry->exec);
    QString program;
    const QStringList throughShell{"sh", "-c", "exec \"$0\""};
    if (arguments.size() == 1) program = arguments.front();
    else if (arguments.size() == 4 && arguments.mid(0, 3) == throughShell) program = arguments.back();
    if (program.isEmpty() || QFileInfo(program).fileName() != QFileInfo(executable_).fileName()) return std::nullopt;

    QList<QByteArray> lines = text.split('\n');
    bool inEntryGroup = false;
    for (QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) inEntryGroup = trimmed == "[Desktop Entry]";
        const qsizetype equals = line.indexOf('=');
        if (!inEntryGroup || equals < 0 || line.left(equals).trimmed() != "Exec") continue;
        line = "Exec=" + execLine(program).toUtf8();
        return DataFile::write(entryPath(), lines.join('\n'));
    }
    return std::nullopt;
}

std::optional<QString> XdgAutostartLoginItems::registerApp() {
    if (!QDir().mkpath(folder_)) return QStringLiteral("cannot create %1").arg(folder_);
    return DataFile::write(entryPath(), entryText(executable_));
}

std::optional<QString> XdgAutostartLoginItems::unregisterApp() {
    QFile file(entryPath());
    if (!file.exists() || file.remove()) return std::nullopt;
    return file.errorString();
}

LoginItems::Status XdgAutostartLoginItems::status() const {
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly)) return Status::notRegistered;
    // An entry the session's tool switched off stays on disk but starts
    // nothing; writing the entry again switches it back on.
    const auto entry = DesktopEntry::parse(file.readAll());
    if (!entry || entry->hidden || entry->autostartDisabled) return Status::notRegistered;
    return Status::enabled;
}

}  // namespace quillet
