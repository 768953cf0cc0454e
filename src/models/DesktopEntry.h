#pragma once

#include <functional>
#include <map>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillet {

// The "[Desktop Entry]" group of a freedesktop desktop entry: what a Linux
// desktop knows about an installed application.
struct DesktopEntry {
    QString type;
    QString name;
    // Name[xx_YY@mod] by its locale text.
    std::map<QString, QString> localizedNames;
    QString exec;
    // TryExec=: a program (a path, or a name on PATH) without which the
    // application is not really installed.
    QString tryExec;
    QString icon;
    QString startupWMClass;
    // Categories=, such as "TerminalEmulator".
    QStringList categories;
    // MimeType=: the types the application opens, such as "text/plain".
    QStringList mimeTypes;
    // OnlyShowIn= and NotShowIn=: the desktops (XDG_CURRENT_DESKTOP names,
    // such as "GNOME" or "XFCE") whose menus alone list the entry, or do not.
    QStringList onlyShowIn;
    QStringList notShowIn;
    bool noDisplay = false;
    bool hidden = false;
    // X-GNOME-Autostart-enabled=false: an autostart entry switched off by
    // the session's own tool.
    bool autostartDisabled = false;

    bool operator==(const DesktopEntry&) const = default;

    // None when the text has no "[Desktop Entry]" group.
    static std::optional<DesktopEntry> parse(const QByteArray& text);

    // The name for a locale such as "de_DE.UTF-8" or "sr@latin": the most
    // specific Name[...] that fits, else Name.
    QString localizedName(const QString& locale) const;

    // Whether the menus of a session of `currentDesktop` (XDG_CURRENT_DESKTOP:
    // colon-separated, most specific first) list the entry: an application
    // neither Hidden nor NoDisplay, shown on that desktop, whose TryExec
    // program, if it names one, `isInstalled` finds.
    bool isListedInMenus(const QString& currentDesktop,
                         const std::function<bool(const QString& program)>& isInstalled) const;
    // Whether OnlyShowIn and NotShowIn let the desktop show it. The first
    // desktop of `currentDesktop` that one of them names decides; when none
    // does, only an entry without OnlyShowIn shows. Names keep their case.
    bool isShownIn(const QString& currentDesktop) const;

    // The command line of Exec as program and arguments, quoting undone and
    // field codes (%f, %U, ...) removed. Empty when Exec is empty or its
    // quoting is broken.
    static QStringList execArguments(const QString& exec);
};

}  // namespace quillet
