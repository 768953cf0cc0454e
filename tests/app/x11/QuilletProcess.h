#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace quillet {

struct PieConfiguration;

namespace endtoend {

// Runs a helper program to its end and gives its output.
QString run(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
void xdotool(const QStringList& arguments);
QStringList visibleQuilletWindows();

// The real program on the test display, with a fresh home of its own, driven
// like a user drives it. Stopped when the object goes.
class QuilletProcess final {
public:
    QuilletProcess();
    ~QuilletProcess();
    QuilletProcess(const QuilletProcess&) = delete;
    QuilletProcess& operator=(const QuilletProcess&) = delete;

    // The XDG data home it reads config.json and desktop entries from.
    QString dataHome() const { return home_.filePath("data"); }
    static bool write(const QString& path, const QByteArray& content);
    bool writeConfig(const PieConfiguration& configuration) const;
    // As after an earlier start whose permissions introduction was finished.
    bool markIntroductionSeen() const;

    // A session bus of its own on which accessibility is switched on, so the
    // program trusts itself to act on other applications' windows. False when
    // the bus cannot be had.
    bool startAccessibilityBus();

    // Ready once a window of it shows: a fresh home gets the permissions
    // introduction after the triggers are registered.
    bool start();
    // Holds `keys` (as xdotool names them) until the pie shows.
    bool holdUntilPieShows(const QString& keys) const;

    QProcess& process() { return quillet_; }
    // What it runs with: its own home, runtime folder and display.
    const QProcessEnvironment& environment() const { return environment_; }

private:
    QTemporaryDir home_;
    QProcessEnvironment environment_;
    QProcess sessionBus_;
    QProcess accessibilityBus_;
    QProcess quillet_;
};

}  // namespace endtoend
}  // namespace quillet
