#include "platform/x11/WholeScriptFonts.h"

#include <optional>
#include <set>

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include "logging/PieLog.h"

namespace quillet::WholeScriptFonts {
namespace {

// Qt asks fontconfig for the fonts of an Arabic-script run with the language
// "ar" and takes the first in the answer that has a letter. Those named here
// hold the whole script, Arabic's and Urdu's letters alike; the first one
// installed comes before any other font for such runs, and the desktop's own
// font stays first for every other script. Cuts made for interfaces keep the
// lines nearest the height of the other scripts. Noto Nastaliq Urdu, twice
// as tall as the desktop's lines, is left out: it holds the quotation marks
// and brackets the others lack, and would make each line holding one taller.
// Nafees, an Urdu font, lacks Arabic's teh marbuta and heh: with none of
// these the desktop's choice stands.
constexpr const char* arabicScriptMatch = R"(
  <match target="pattern">
    <test name="lang" compare="eq"><string>ar</string></test>
    <edit name="family" mode="prepend" binding="strong">
      <string>Noto Sans Arabic UI</string>
      <string>Noto Naskh Arabic UI</string>
      <string>Noto Naskh Arabic</string>
      <string>Noto Sans Arabic</string>
      <string>Scheherazade New</string>
      <string>Amiri</string>
      <string>Noto Kufi Arabic</string>
    </edit>
  </match>
)";

// Adds `matches` to fontconfig's rules, after those it has.
bool loadFontRules(const QString& matches) {
    const QByteArray config = (QStringLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>)") + matches + QStringLiteral("</fontconfig>\n"))
                                  .toUtf8();
    FcConfig* current = FcConfigGetCurrent();
    return current &&
           FcConfigParseAndLoadFromMemory(current, reinterpret_cast<const FcChar8*>(config.constData()), FcTrue);
}

// The classes Qt gives a font of the desktop's theme of their own, besides
// the application's.
constexpr const char* classesWithThemeFonts[] = {
    "QMenu",          "QMenuBar",         "QMenuItem",     "QMessageBox",      "QLabel",
    "QTipLabel",      "QStatusBar",       "QMdiSubWindowTitleBar",             "QDockWidgetTitle",
    "QPushButton",    "QCheckBox",        "QRadioButton",  "QToolButton",      "QAbstractItemView",
    "QListView",      "QHeaderView",      "QListBox",      "QComboMenuItem",   "QComboLineEdit",
    "QSmallFont",     "QMiniFont",
};

QString wholeScriptAliasOf(const QString& family) { return QStringLiteral("Quillet ") + family; }

// An alias that stands for `family` before any other font, as a family
// named does, but for an Arabic-script run: its fonts go before it again.
bool loadWholeScriptAliasOf(const QString& family) {
    static std::set<QString> loaded;
    if (loaded.count(family)) return true;
    const QString alias = QStringLiteral(R"(
  <match target="pattern">
    <test name="family" compare="eq"><string>%1</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>%2</string></edit>
  </match>
)")
                              .arg(wholeScriptAliasOf(family).toHtmlEscaped(), family.toHtmlEscaped());
    if (!loadFontRules(alias + QString::fromUtf8(arabicScriptMatch))) {
        qCWarning(PieLog::ui(), "the desktop's font %s could not be kept for all but Arabic-script words; Urdu "
                                "words may be drawn unjoined", qUtf8Printable(family));
        return false;
    }
    loaded.insert(family);
    return true;
}

// `font` naming its family through the alias, where it names one installed;
// a family Qt finds none of goes to fontconfig already.
std::optional<QFont> throughWholeScriptAlias(const QFont& font) {
    const QStringList families = font.families();
    if (families.isEmpty() || !QFontDatabase::families().contains(families.first())) return std::nullopt;
    if (!loadWholeScriptAliasOf(families.first())) return std::nullopt;
    QFont aliased = font;
    aliased.setFamilies({wholeScriptAliasOf(families.first())});
    return aliased;
}

}  // namespace

void holdThemInTheApplicationFonts() {
    // Set apart from QApplication's, which would drop the classes' own fonts;
    // a class without one of its own then gives the alias.
    if (const std::optional<QFont> aliased = throughWholeScriptAlias(QGuiApplication::font())) QGuiApplication::setFont(*aliased);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        for (const char* className : classesWithThemeFonts)
            if (const std::optional<QFont> aliased = throughWholeScriptAlias(QApplication::font(className)))
                QApplication::setFont(*aliased, className);
}

void preferThem() {
    if (!loadFontRules(QString::fromUtf8(arabicScriptMatch)))
        qCWarning(PieLog::ui(),
                  "the fonts that hold all of Urdu's letters could not be put first; Urdu words may be drawn unjoined");
}

}  // namespace quillet::WholeScriptFonts
