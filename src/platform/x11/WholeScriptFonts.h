#pragma once

namespace quillet::WholeScriptFonts {

// Has the words of a script drawn with a font that holds all of the letters
// the interface's languages write in it, ahead of a font that holds some.
// DejaVu Sans, the sans-serif font of many desktops, has the Arabic letters
// but not Urdu's heh goal and yeh barree: Qt takes each letter from the
// first font in line that has it, so those two came from another font and
// were drawn unjoined from their neighbours in nearly every Urdu word.
// Call once at start, before the application draws any text.
void preferThem();

// Keeps them first where the desktop names its font's family, as KDE's
// theme does: Qt asks a family it finds installed first for every letter
// of every script, fontconfig's order aside. The application's fonts then
// name that family through an alias of fontconfig's, which puts it first
// for every other script. Call once the application exists, before it
// draws any text.
void holdThemInTheApplicationFonts();

}  // namespace quillet::WholeScriptFonts
