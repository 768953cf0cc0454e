#include "models/IconString.h"

#include <QFileInfo>

namespace quillet::IconString {

QString description(const QString& icon) {
    if (icon.isEmpty()) return QStringLiteral("\u2014");
    if (icon.startsWith(appPrefix)) return icon.mid(appPrefix.size());
    if (icon.startsWith(filePrefix)) return QFileInfo(icon.mid(filePrefix.size())).fileName();
    if (icon.startsWith(textPrefix)) return QLatin1Char('"') + icon.mid(textPrefix.size()) + QLatin1Char('"');
    return icon;
}

}  // namespace quillet::IconString
