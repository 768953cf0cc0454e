#pragma once

#include "platform/LoginItems.h"

namespace quillet {

// Open at login as an XDG autostart entry, "quillet.desktop" in the user's
// autostart folder, which every desktop following the freedesktop rules
// starts at login unless the entry says it is switched off.
class XdgAutostartLoginItems final : public LoginItems {
public:
    // The user's autostart folder and this executable.
    XdgAutostartLoginItems();
    XdgAutostartLoginItems(QString autostartFolder, QString executablePath);

    std::optional<QString> registerApp() override;
    std::optional<QString> unregisterApp() override;
    Status status() const override;
    // An enabled entry whose Exec runs a program of this executable's name
    // with no argument has the login start's argument added to its Exec
    // line; its other lines, and the program it runs, stay as they are.
    std::optional<QString> renewRegistration() override;

    QString entryPath() const;
    // The entry's text: the executable quoted as one Exec argument, followed
    // by the login start's argument, and the installed cat icon.
    static QByteArray entryText(const QString& executablePath);
    // One argument of an Exec line, quoted so that any path stays one word.
    static QString quotedExecArgument(const QString& argument);

private:
    // The Exec value that starts `executablePath` at login.
    static QString execLine(const QString& executablePath);

    QString folder_;
    QString executable_;
};

}  // namespace quillet
