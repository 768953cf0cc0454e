#include "models/MenuShortcut.h"

namespace quillet {

using namespace Qt::StringLiterals;

QString MenuShortcut::displayString() const {
    QString text;
    if (modifiers.contains(Modifiers::control)) text += u"⌃"_qs;
    if (modifiers.contains(Modifiers::option)) text += u"⌥"_qs;
    if (modifiers.contains(Modifiers::shift)) text += u"⇧"_qs;
    if (!modifiers.contains(Modifiers::noCommand)) text += u"⌘"_qs;
    return text + character;
}

}  // namespace quillet
