#include "platform/x11/AtspiKeyBinding.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>

#include "models/MenuShortcut.h"

// Xlib defines names (Bool, Status, None, KeyPress...) that clash with Qt: it comes last.
#include <X11/Xlib.h>

namespace quillet {

namespace {

using Mods = MenuShortcut::Modifiers;

struct Modifiers {
    bool shift = false, option = false, control = false, command = false;

    std::int64_t mask() const {
        return (shift ? Mods::shift : 0) | (option ? Mods::option : 0) | (control ? Mods::control : 0) |
               (command ? 0 : Mods::noCommand);
    }
};

// A keysym name ("s", "plus", "F5") as the character it types, else the name.
QString keyText(const QString& name) {
    if (name.size() == 1) return name;
    const KeySym sym = XStringToKeysym(name.toLatin1().constData());
    if ((sym >= 0x20 && sym <= 0x7e) || (sym >= 0xa0 && sym <= 0xff)) return QString(QChar(char16_t(sym)));
    // Unicode keysyms carry the code point under a marker bit.
    if ((sym & 0xff000000) == 0x01000000) {
        const char32_t scalar = char32_t(sym & 0x00ffffff);
        return QString::fromUcs4(&scalar, 1);
    }
    return name;
}

std::optional<AtspiKeyBinding> parseGtk(const QString& accelerator) {
    static const QRegularExpression modifier(QStringLiteral("^<([^>]+)>"));
    QString rest = accelerator;
    Modifiers mods;
    for (auto match = modifier.match(rest); match.hasMatch(); match = modifier.match(rest)) {
        const QString name = match.captured(1).toLower();
        if (name == u"shift") mods.shift = true;
        else if (name == u"control" || name == u"ctrl" || name == u"primary") mods.control = true;
        else if (name == u"alt" || name == u"mod1") mods.option = true;
        else if (name == u"super" || name == u"meta" || name == u"mod4" || name == u"hyper") mods.command = true;
        rest = rest.mid(match.capturedLength());
    }
    if (rest.isEmpty()) return std::nullopt;
    return AtspiKeyBinding{keyText(rest), mods.mask()};
}

std::optional<AtspiKeyBinding> parseQt(const QString& text) {
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.isEmpty()) return std::nullopt;
    const QKeyCombination combination = sequence[0];
    const Qt::KeyboardModifiers qtMods = combination.keyboardModifiers();
    Modifiers mods;
    mods.shift = qtMods.testFlag(Qt::ShiftModifier);
    mods.control = qtMods.testFlag(Qt::ControlModifier);
    mods.option = qtMods.testFlag(Qt::AltModifier);
    mods.command = qtMods.testFlag(Qt::MetaModifier);
    const int key = combination.key();
    if (key == Qt::Key_unknown || key == 0) return std::nullopt;
    // Printable keys are their own character code; the rest (F5, Delete) keep
    // their name, which no menu shortcut is made of.
    const QString keyName = key < 0x01000000 ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&key), 1)
                                             : QKeySequence(key).toString(QKeySequence::PortableText);
    return AtspiKeyBinding{keyName, mods.mask()};
}

}  // namespace

std::optional<AtspiKeyBinding> AtspiKeyBinding::parse(const QString& binding) {
    const QStringList parts = binding.split(u';');
    const QString accelerator = (parts.size() >= 3 ? parts[2] : parts[0]).trimmed();
    if (accelerator.isEmpty()) return std::nullopt;
    if (accelerator.startsWith(u'<')) return parseGtk(accelerator);
    return parseQt(accelerator);
}

std::optional<AtspiKeyBinding> AtspiKeyBinding::ofMenuItem(const QString& binding, const QString& title) {
    auto parsed = parse(binding);
    const QString text = binding.trimmed();
    if (!parsed || text.contains(u';') || text.startsWith(u'<')) return parsed;
    if (parsed->modifiers != (Mods::option | Mods::noCommand)) return parsed;
    // The key is what follows the last "+" that joins: "Alt++" is Alt and "+".
    const QString key = text.mid(text.lastIndexOf(u'+', text.size() - 2) + 1);
    if (key.size() == 1 && title.contains(key)) return std::nullopt;
    return parsed;
}

}  // namespace quillet
