#include "platform/x11/WholeScriptFonts.h"

#include <fontconfig/fontconfig.h>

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
constexpr const char* arabicScriptRule = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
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
</fontconfig>
)";

}  // namespace

void preferThem() {
    FcConfig* config = FcConfigGetCurrent();
    if (!config ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(arabicScriptRule), FcTrue))
        qCWarning(PieLog::ui(),
                  "the fonts that hold all of Urdu's letters could not be put first; Urdu words may be drawn unjoined");
}

}  // namespace quillet::WholeScriptFonts
