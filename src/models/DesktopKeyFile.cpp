/*
 * Reads a key file in one pass, line by line, and keeps only the requested groups. The current
 * pointer carries the state between lines: it names the group that receives keys, or is null while
 * lines are being skipped.
 */
#include "models/DesktopKeyFile.h"

namespace quillet::DesktopKeyFile {

namespace {

QString unescapeValue(const QString& raw) {
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        // Taking both characters at once keeps an escaped backslash from starting a second escape:
        // \\n becomes a backslash and the letter n, not a line break.
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        // Other escapes (\; in lists, \" in Exec) belong to the key's own
        // syntax and stay for it to undo.
        default: out += c; out += next; break;
        }
    }
    return out;
}

}  // namespace

std::map<QString, Group> read(const QByteArray& text, const QStringList& names) {
    std::map<QString, Group> groups;
    Group* current = nullptr;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            const QString name = line.endsWith(u']') ? line.mid(1, line.size() - 2) : QString();
            // Map elements stay in place as others are added, so the pointer remains valid. A
            // group header that appears again continues the group already stored.
            current = names.contains(name) ? &groups[name] : nullptr;
            continue;
        }
        if (!current) continue;
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without an equals sign and lines with nothing before it. Only the first one
        // splits, so "Exec=env A=1 app" keeps "env A=1 app" as its value.
        if (equals <= 0) continue;
        // Trimming comes before unescaping, so a space written as \s at either end of a value
        // survives.
        current->try_emplace(line.left(equals).trimmed(), unescapeValue(line.mid(equals + 1).trimmed()));
    }
    return groups;
}

}  // namespace quillet::DesktopKeyFile
