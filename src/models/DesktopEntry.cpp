/*
 * Turns the text of a desktop entry into a plain value and answers questions about it. parse
 * stores the strings DesktopKeyFile::read delivers, with the escapes common to all values already
 * undone; the quoting particular to Exec stays in the text until a caller hands it to
 * execArguments. The remaining methods read the stored fields without changing them, and
 * isListedInMenus builds its answer on isShownIn.
 */
#include "models/DesktopEntry.h"

#include "models/DesktopKeyFile.h"

namespace quillet {

std::optional<DesktopEntry> DesktopEntry::parse(const QByteArray& text) {
    const QString groupName = QStringLiteral("Desktop Entry");
    std::map<QString, DesktopKeyFile::Group> groups = DesktopKeyFile::read(text, {groupName});
    const auto group = groups.find(groupName);
    if (group == groups.end()) return std::nullopt;
    const DesktopKeyFile::Group& values = group->second;

    DesktopEntry entry;
    // A key the group lacks reads as a null string, so lists come out empty and the comparisons
    // below come out false without separate checks.
    auto value = [&](const char* key) {
        auto it = values.find(QString::fromLatin1(key));
        return it == values.end() ? QString() : it->second;
    };
    entry.type = value("Type");
    entry.name = value("Name");
    entry.exec = value("Exec");
    entry.tryExec = value("TryExec");
    entry.icon = value("Icon");
    entry.startupWMClass = value("StartupWMClass");
    // Lists usually end in a semicolon; skipping empty parts keeps "Network;WebBrowser;" at two
    // elements instead of three.
    entry.categories = value("Categories").split(u';', Qt::SkipEmptyParts);
    entry.mimeTypes = value("MimeType").split(u';', Qt::SkipEmptyParts);
    entry.onlyShowIn = value("OnlyShowIn").split(u';', Qt::SkipEmptyParts);
    entry.notShowIn = value("NotShowIn").split(u';', Qt::SkipEmptyParts);
    entry.noDisplay = value("NoDisplay") == QStringLiteral("true");
    entry.hidden = value("Hidden") == QStringLiteral("true");
    // Tests for "false", the reverse of the two flags above, so an entry without this key counts
    // as enabled.
    entry.autostartDisabled = value("X-GNOME-Autostart-enabled") == QStringLiteral("false");
    // The prefix is five characters and the bracket one more: "Name[de]" has size 8, so mid(5, 2)
    // yields "de". Plain "Name" fails the prefix test and stays out of the map.
    for (const auto& [key, text] : values)
        if (key.startsWith(QStringLiteral("Name[")) && key.endsWith(u']'))
            entry.localizedNames[key.mid(5, key.size() - 6)] = text;
    return entry;
}

bool DesktopEntry::isListedInMenus(const QString& currentDesktop,
                                   const std::function<bool(const QString& program)>& isInstalled) const {
    if (type != QLatin1String("Application") || hidden || noDisplay || !isShownIn(currentDesktop)) return false;
    // isInstalled is called only after the checks on the entry's own fields have passed, and only
    // when TryExec names a program.
    return tryExec.isEmpty() || isInstalled(tryExec);
}

bool DesktopEntry::isShownIn(const QString& currentDesktop) const {
    // For "ubuntu:GNOME" and OnlyShowIn=GNOME, the first name matches neither list and the second
    // returns true. Should both lists name the same desktop, OnlyShowIn wins because it is tested
    // first.
    for (const QString& desktop : currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        if (onlyShowIn.contains(desktop)) return true;
        if (notShowIn.contains(desktop)) return false;
    }
    return onlyShowIn.isEmpty();
}

QString DesktopEntry::localizedName(const QString& locale) const {
    // lang_COUNTRY.ENCODING@MODIFIER: the encoding never takes part.
    QString rest = locale;
    QString modifier;
    // The parts are cut from the right end inwards: "sr_RS.UTF-8@latin" loses "latin", then the
    // encoding, then "RS", leaving "sr". Cutting the encoding first would throw the modifier away
    // with it.
    if (const qsizetype at = rest.indexOf(u'@'); at >= 0) {
        modifier = rest.mid(at + 1);
        rest = rest.left(at);
    }
    if (const qsizetype dot = rest.indexOf(u'.'); dot >= 0) rest = rest.left(dot);
    QString country;
    if (const qsizetype underscore = rest.indexOf(u'_'); underscore >= 0) {
        country = rest.mid(underscore + 1);
        rest = rest.left(underscore);
    }
    const QString& lang = rest;

    QStringList candidates;
    // The order is the precedence. For the parts sr, RS and latin the candidates are
    // "sr_RS@latin", "sr_RS", "sr@latin" and "sr", so a country match beats a modifier match.
    if (!country.isEmpty() && !modifier.isEmpty()) candidates << lang + u'_' + country + u'@' + modifier;
    if (!country.isEmpty()) candidates << lang + u'_' + country;
    if (!modifier.isEmpty()) candidates << lang + u'@' + modifier;
    candidates << lang;
    for (const QString& candidate : candidates) {
        auto it = localizedNames.find(candidate);
        // An empty translation is passed over, so a less specific one or the plain Name is used
        // instead of a blank.
        if (it != localizedNames.end() && !it->second.isEmpty()) return it->second;
    }
    return name;
}

QStringList DesktopEntry::execArguments(const QString& exec) {
    QStringList arguments;
    QString current;
    // Tells an empty word from no word: a pair of quotes with nothing between them gives one empty
    // argument, while a run of blanks gives none.
    bool inToken = false;
    bool inQuotes = false;
    bool hadFieldCode = false;
    auto finishToken = [&] {
        // A word that was nothing but field codes disappears with them.
        if (inToken && !(current.isEmpty() && hadFieldCode)) arguments << current;
        current.clear();
        inToken = false;
        hadFieldCode = false;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == u'"') {
                // inToken stays set, so text right after the closing quote joins the same word: "a
                // b"c becomes the single argument a bc.
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < exec.size() && QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                // Only a quote, backtick, dollar sign or backslash loses the backslash before it;
                // in front of other characters the backslash is kept as text.
                current += exec[++i];
            } else if (c == u'%' && i + 1 < exec.size()) {
                const QChar code = exec[++i];
                if (code == u'%') current += u'%';
                else hadFieldCode = true;
            } else {
                current += c;
            }
            continue;
        }
        if (c == u' ' || c == u'\t') {
            finishToken();
        } else if (c == u'"') {
            inQuotes = true;
            inToken = true;
        } else if (c == u'%' && i + 1 < exec.size()) {
            // Taking the code here removes both characters: "app %U" yields just "app", while
            // "--file=%f" keeps "--file=". A percent sign at the very end has no code after it and
            // is kept by the last branch.
            const QChar code = exec[++i];
            inToken = true;
            if (code == u'%') current += u'%';
            // Field codes stand for files, URLs or the icon; we pass none,
            // and an unknown code is dropped the same way.
            else hadFieldCode = true;
        } else {
            current += c;
            inToken = true;
        }
    }
    // An unclosed quote discards the words already collected too, so a caller never gets part of a
    // command.
    if (inQuotes) return {};
    // The last word has no blank behind it to end it.
    finishToken();
    return arguments;
}

}  // namespace quillet
