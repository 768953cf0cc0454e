/*
 * Holds the German interface texts in a constant array and gives callers a reference to it. Texts
 * are found by position alone, from 0 to 231, so the order of the rows is as much a part of the
 * data as the words. The array takes its length from the list, a compile-time check compares that
 * length with the shared key count, and only then is the array returned as the common table type.
 * Rows whose texts contain %@, %lld or %d are patterns with slots for values, and a translation
 * has to keep those slots along with the wording around them.
 */
#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

// Every call yields the same array, which is fixed at compile time, so the first call does no more
// work than later ones and the order in which other statics are set up doesn't matter. Equal texts
// under different keys, such as rows 100 and 102 or 173 and 174, are separate entries on purpose
// of position: removing one as a duplicate would move all rows after it. German quotation marks
// inside the texts are the typographic ones, which need no escape; a plain double quote would end
// the literal. Byte length differs from letter count: in UTF-8 the four letters of row 10 take
// five bytes.
const Table& de() {
    // Built from a list whose length the compiler checks: a dropped or doubled
    // line would otherwise shift every later text onto the wrong key. Texts
    // the interface shows in English in this language too are kept verbatim.
    static constexpr auto table = std::to_array<const char*>({
        "Menükonfigurationen",  // 0 menuConfigurations
        "Menüs",  // 1 menusLowercase
        "Sprache",  // 2 language
        "Russisch",  // 3 languageRussian
        "Englisch",  // 4 languageEnglish
        "Löschen",  // 5 delete_
        "Hinzufügen",  // 6 add
        "Menü auswählen oder erstellen",  // 7 selectOrCreateMenu
        "Auswählen",  // 8 select
        "Kein Tastenkürzel",  // 9 noHotkey
        "Menü",  // 10 menu
        "Quillet — Einstellungen",  // 11 settingsWindowTitle
        "Einstellungen",  // 12 settings
        "Beenden",  // 13 quit
        "Menüeinstellungen",  // 14 menuSettings
        "Titel",  // 15 title
        "Anwendung",  // 16 application
        "Tastenkürzel",  // 17 hotkey
        "Anwendung auswählen",  // 18 chooseApplication
        "Vorschau und Feinabstimmung",  // 19 previewAndFineTuning
        "Neues Element",  // 20 newItem
        "Zum Bearbeiten auf einen Sektor klicken",  // 21 clickSectorToEdit
        "Umsortieren: ziehen oder Alt + ←/→",  // 22 dragToReorder
        "Ring drehen: Ctrl + Ziehen auf dem Ring, oder drücken und dann Alt halten — rastet an den Sektormitten ein",  // 23 optionDragRotateHint
        "Fügen Sie Ihr erstes Element über die Schaltfläche „+“ in der Mitte hinzu",  // 24 addFirstItemHint
        "Parameter",  // 25 parameters
        "Durchmesser",  // 26 diameter
        "Abstand",  // 27 distance
        "Symbol",  // 28 icon
        "Drehung",  // 29 rotation
        "Innenradius",  // 30 innerRadius
        "Skalierung",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "Einstellungen des ausgewählten Elements",  // 36 selectedItemSettings
        "Schließen",  // 37 close
        "Titel des Elements",  // 38 itemTitle
        "Aktionstyp",  // 39 actionType
        "Tastenkombination",  // 40 keyCombination
        "Anwendung",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "Tastenkombination",  // 43 keyCombinationFieldLabel
        "System action",  // 44 systemAction
        "Textbaustein",  // 45 snippet
        "Text des Bausteins",  // 46 snippetText
        "Text eingeben...",  // 47 enterTextPlaceholder
        "Der Text wird in die Zwischenablage kopiert. Fügen Sie ihn manuell mit Ctrl+V ein.",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "Element löschen",  // 50 deleteItem
        "Element kopieren",  // 51 copyItem
        "Element einfügen",  // 52 pasteItem
        "Symbol ändern",  // 53 changeIcon
        "Andere Anwendung auswählen...",  // 54 chooseAnotherApplication
        "Symbol der ausgewählten Anwendung",  // 55 selectedApplicationIcon
        "Symboldatei auswählen...",  // 56 chooseIconFile
        "Symbole suchen...",  // 57 searchSymbolsPlaceholder
        "Emoji eingeben oder einfügen",  // 58 pasteEmojiPlaceholder
        "Text statt Symbol",  // 59 textInsteadOfIcon
        "Text eingeben...",  // 60 enterIconTextPlaceholder
        "Vorschau",  // 61 previewLabel
        "Anwendung",  // 62 applicationTab
        "Aus Datei",  // 63 fromFileTab
        "Symbole",  // 64 symbolsTab
        "Emoji",  // 65 emojiTab
        "Text",  // 66 textTab
        "Allgemein",  // 67 categoryGeneral
        "Anwendungen",  // 68 categoryApplications
        "Medien",  // 69 categoryMedia
        "Werkzeuge",  // 70 categoryTools
        "System",  // 71 categorySystem
        "Pfeile",  // 72 categoryArrows
        "Formen",  // 73 categoryShapes
        "Symbolfarbe",  // 74 iconColor
        "Sektorfarbe",  // 75 sectorColor
        "Schnelltaste",  // 76 quickKey
        "Ein Buchstabe A–Z oder eine Ziffer 0–9. Leer — automatisch nach Position.",  // 77 quickKeyHelp
        "Tastenkombination drücken...",  // 78 pressKeyCombinationPrompt
        "F1–F12 wählen",  // 79 pickFunctionKey
        "Super+Tab: oben im Menü auswählen (der Desktop kann Super+Tab abfangen, bevor die Aufnahme es sieht); darunter — Tab und F1–F12",  // 80 commandTabRecordingNote
        "Zurücksetzen",  // 81 reset
        "Nicht zugewiesen",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "Nur für die Menübefehle anderer Programme im Menü „App-Befehle“; seine Fensterbefehle funktionieren auch ohne. „Allow“ schaltet die Barrierefreiheitsunterstützung des Desktops ein, über die Quillet diese Menüs liest; bereits geöffnete Programme müssen eventuell neu gestartet werden.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "Nur für das Tippen auf dem Trackpad: Quillet muss das Touchpad lesen dürfen. Fügen Sie Ihren Benutzer mit dem Befehl unten in einem Terminal der Gruppe „input“ hinzu und melden Sie sich danach ab und wieder an.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "Tastenkürzel funktionieren sofort. Zwei Funktionen brauchen die Erlaubnis des Desktops: Das Menü „App-Befehle“ liest die Menübefehle anderer Programme über die Barrierefreiheitsunterstützung (seine Fensterbefehle funktionieren auch ohne), und das Tippen auf dem Trackpad liest das Touchpad. Quillet fragt nur nach dem, was Ihre Menüs verwenden.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "Das Quillet-Symbol wird in der Leiste nicht angezeigt",  // 94 trayIconHiddenTitle
        "Dieser Desktop zeigt keinen Infobereich, daher kann das Quillet-Symbol nirgends erscheinen. Quillet läuft weiter und seine Tastenkürzel funktionieren; die Einstellungen erreichen Sie, indem Sie Quillet erneut aus dem Anwendungsmenü öffnen. Um das Symbol zu sehen, fügen Sie Ihrer Leiste einen Infobereich hinzu; unter GNOME stellt eine Erweiterung für Tray-Symbole einen bereit.",  // 95 trayIconNotAllowed
        "Leisteneinstellungen öffnen",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "Globale Tastenkürzel werden auf dem X-Display reserviert. Eine Kombination, die schon ein anderes Programm belegt, lässt sich nicht registrieren, und X11 sieht die Fn-Taste nicht — wählen Sie ein anderes Kürzel.",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "Berechtigungen",  // 100 permissionsWindowTitle
        "Voreinstellungen",  // 101 preferencesTitle
        "Berechtigungen",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "Trackpad-Geste",  // 110 trackpadGesture
        "Ein leichtes Tippen mit mehreren Fingern öffnet das Menü; auf einen Sektor zeigen und klicken, um ihn zu wählen. Die eigenen Touchpad-Gesten des Desktops funktionieren weiterhin.",  // 111 trackpadGestureHelp
        "Aus",  // 112 trackpadGestureOff
        "Tippen mit %d Fingern",  // 113 fingerTapFormat
        "Öffnen mit",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "Alle Menüs und Einstellungen in einer einzigen JSON-Datei.",  // 116 menuConfigurationHint
        "Form",  // 117 sectionShape
        "Pfote und Mitte",  // 118 sectionPawAndCenter
        "Schnellwahltasten",  // 119 sectionQuickSelectKeys
        "Glas",  // 120 sectionGlass
        "Größe",  // 121 digitSize
        "Abstand links",  // 122 digitLeftInset
        "Abstand rechts",  // 123 digitRightInset
        "Deckkraft",  // 124 digitOpacity
        "Farbe",  // 125 digitColor
        "Tönung",  // 126 glassTint
        "Export settings…",  // 127 exportSettings
        "Import settings…",  // 128 importSettings
        "Settings saved",  // 129 settingsSavedTitle
        "Settings were saved to %@.",  // 130 settingsSavedMessageFormat
        "Export failed",  // 131 exportFailedTitle
        "%@",  // 132 errorMessageFormat
        "Import complete",  // 133 importCompleteTitle
        "Settings were loaded from %@.",  // 134 settingsLoadedMessageFormat
        "Import failed",  // 135 importFailedTitle
        "Couldn't read this file. Please choose a valid settings backup.",  // 136 importFailedMessage
        "Apply style",  // 137 applyStyle
        "Copy style to all menus",  // 138 copyStyleToAllMenus
        "Copy style to specific menu",  // 139 copyStyleToSpecificMenus
        "Which menus should get this style",  // 140 applyStyleSheetTitle
        "Applies this menu's style: ring size, look, and animation. Names, hotkeys, and items stay the same.",  // 141 applyStyleSheetHint
        "Apply",  // 142 applyButton
        "Cancel",  // 143 cancelButton
        "Running apps menu…",  // 144 runningAppsMenuEllipsis
        "Running apps",  // 145 sectionRunningApps
        "Active apps",  // 146 activeAppsMenuName
        "Sectors show open windowed apps; items are not configured manually.",  // 147 runningAppsSectorsNote
        "Switch quickly between open apps: the pie menu lists running windowed apps; choosing a sector activates that app.",  // 148 runningAppsDescription
        "No matching running apps (check exclusions).",  // 149 noMatchingRunningApps
        "At most %lld apps are shown at once.",  // 150 maxAppsShownFormat
        "Exclusions",  // 151 exclusions
        "These apps are excluded from the menu even when running.",  // 152 exclusionsHint
        "Enable menu",  // 153 enableMenu
        "When off, the menu won’t open from its hotkey.",  // 154 enableMenuHelp
        "Add app…",  // 155 addAppEllipsis
        "Remove",  // 156 removeExclusion
        "Befehle: %@",  // 157 commandsForAppFormat
        "Im Menü",  // 158 inTheMenu
        "Leer — Befehle aus der Liste hinzufügen.",  // 159 commandsEmptyHint
        "Fenster und App",  // 160 windowAndAppGroup
        "App-Menüs",  // 161 appMenusGroup
        "Menüs durchsuchen",  // 162 searchMenusPlaceholder
        "Die App ist nicht geöffnet. Öffnen Sie sie, um Befehle aus ihren Menüs auszuwählen.",  // 163 appNotRunningHint
        "App öffnen",  // 164 openApp
        "Um App-Menüs zu lesen, braucht Quillet die Bedienungshilfen des Desktops: Schalten Sie sie unter Voreinstellungen → Berechtigungen ein.",  // 165 accessibilityNeededForMenus
        "Menüs werden gelesen…",  // 166 readingMenus
        "Menüs neu laden",  // 167 reloadMenus
        "Entfernen",  // 168 removeCommand
        "Aus Programmen auswählen…",  // 169 chooseFromApplications
        "Befehle: %lld",  // 170 commandsCountFormat
        "Derzeit nicht in den Menüs der App",  // 171 notInAppMenusHint
        "Nichts gefunden",  // 172 nothingFound
        "App-Befehle",  // 173 sectionAppCommands
        "App-Befehle",  // 174 appCommandsMenuName
        "Befehle für die App, in der Sie gerade arbeiten.",  // 175 appCommandsDescription
        "Standardbefehle",  // 176 defaultCommands
        "Größe der App-Symbole",  // 177 appIconSize
        "Menüs",  // 178 sectionMenus
        "Integriert",  // 179 sectionBuiltIn
        "Apps",  // 180 sectionApps
        "Neues Menü",  // 181 newMenu
        "App hinzufügen",  // 182 addApp
        "Auf automatisch zurücksetzen",  // 183 revertToAutomatic
        "Diesen Satz entfernen: Die App erhält wieder automatisch gewählte Befehle.",  // 184 revertToAutomaticHelp
        "Eigene Befehle für eine App: Fügen Sie sie unter „Apps“ hinzu.",  // 185 appCommandsFootnote
        "Tastenkürzel-Vorlagen",  // 186 hotkeyPresets
        "Die Fn-Taste ist hier nicht nutzbar, daher bewirkt dieses Tastenkürzel nichts. Nehmen Sie ein anderes auf oder wählen Sie eines aus.",  // 187 fnTriggerCannotWork
        "Konfiguration nicht gelesen",  // 188 configNotReadTitle
        "Quillet konnte seine Konfigurationsdatei nicht lesen und hat mit den Standardmenüs begonnen. Die Datei wurde unverändert nach %@ kopiert.",  // 189 configNotReadCopiedMessageFormat
        "Quillet konnte seine Konfigurationsdatei nicht lesen und hat mit den Standardmenüs begonnen. Die Datei bleibt unverändert; Änderungen hier können erst gespeichert werden, wenn Quillet sie lesen kann oder sie verschoben wurde.",  // 190 configNotReadKeptMessage
        "Einstellungen nicht gespeichert",  // 191 saveFailedTitle
        "Die Einstellungen konnten nicht gespeichert werden. Ihre Änderungen bleiben erhalten; Quillet versucht bei Ihrer nächsten Änderung erneut, sie zu speichern. %@",  // 192 saveFailedMessageFormat
        "Die importierten Einstellungen konnten nicht gespeichert werden; es wurde nichts geändert. %@",  // 193 importNotSavedMessageFormat
        "Alle Fenster anzeigen",  // 194 showAllWindows
        "Alle",  // 195 allCategories
        "Element hinzufügen",  // 196 addItem
        "%@, %lld von %lld",  // 197 sectorPlaceFormat
        "Menü %@ aktivieren",  // 198 enableMenuFormat
        "%@ hinzufügen",  // 199 addCommandFormat
        "%@ zurücksetzen",  // 200 resetFormat
        "%@ erlauben",  // 201 allowFormat
        "App",  // 202 theApp
        "Webbrowser",  // 203 roleWebBrowser
        "Terminal",  // 204 roleTerminal
        "Dateimanager",  // 205 roleFileManager
        "Systemeinstellungen",  // 206 roleSettings
        "Musikwiedergabe",  // 207 roleMusic
        "Texteditor",  // 208 roleNotes
        "%@ — keine Anwendung installiert",  // 209 noApplicationForRoleFormat
        "Ein anderes Programm verwendet diese Kombination, daher bewirkt dieses Tastenkürzel nichts. Nehmen Sie ein anderes auf oder wählen Sie eines aus.",  // 210 triggerHeldElsewhere
        "Von anderer App belegt",  // 211 triggerHeldElsewhereShort
        "Erneut versuchen",  // 212 tryAgain
        "Ohne Speichern beenden",  // 213 quitWithoutSaving
        "Ihre letzten Änderungen konnten nicht gespeichert werden, daher läuft Quillet noch. Versuchen Sie es erneut, sobald die Ursache behoben ist (etwa nachdem Sie Speicherplatz freigegeben haben), oder beenden Sie, ohne sie zu speichern. %@",  // 214 quitNotSavedMessageFormat
        "Der Schalter für Barrierefreiheit konnte nicht eingeschaltet werden: Diese Sitzung hat keinen Sitzungsbus (D-Bus).",  // 215 accessibilitySwitchNoSessionBus
        "Der Schalter für Barrierefreiheit konnte nicht eingeschaltet werden: Der Barrierefreiheitsdienst des Desktops fehlt oder hat die Anfrage abgelehnt.",  // 216 accessibilitySwitchNotTaken
        "Ein anderes Programm belegt die Super-Taste allein (für eine Übersicht oder ein Startmenü) und erhält damit jede Kombination mit Super, daher bewirkt dieses Tastenkürzel nichts. Nehmen Sie eines ohne Super auf oder wählen Sie eines aus.",  // 217 triggerHeldBySuperKeyAlone
        "Die App hat nicht rechtzeitig geantwortet: Vielleicht ist sie angehalten oder beschäftigt. Laden Sie die Menüs neu, um es erneut zu versuchen.",  // 218 whyNoCommandsNoAnswer
        "Die App zeigt keine Menüleiste, daher gibt es keine Menübefehle zur Auswahl.",  // 219 whyNoCommandsNoMenuBar
        "Die App füllt ihre Menüs erst beim Öffnen, deshalb sind sie noch leer. Öffnen Sie jedes Menü einmal in der App und laden Sie dann die Menüs neu.",  // 220 whyNoCommandsMenusFilledWhenOpened
        "Bedienungshilfen sind aus",  // 221 whyNoCommandsNoAccessShort
        "Die App hat nicht geantwortet",  // 222 whyNoCommandsNoAnswerShort
        "Die App hat keine Menüleiste",  // 223 whyNoCommandsNoMenuBarShort
        "Menü leer, bis es in der App geöffnet wird",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "%@ entfernen",  // 226 removeExclusionFormat
        "Sein Menü füllt sich erst beim Öffnen in der App",  // 227 commandInMenuFilledWhenOpened
        "Derzeit in der App ausgegraut",  // 228 whyCommandDisabledShort
        "Die App hat sich nicht bei den Bedienungshilfen des Desktops angemeldet, daher lassen sich ihre Menüs nicht lesen. Manche Apps tun das nie, andere verpassen es manchmal beim Start: Beenden Sie die App und öffnen Sie sie erneut, um es noch einmal zu versuchen.",  // 229 whyNoCommandsNotListed
        "Den Bedienungshilfen nicht bekannt",  // 230 whyNoCommandsNotListedShort
        "Quillets Hilfsprogramm für Befehle fehlt",  // 231 whyCommandCannotBePressedShort
    });
    // With auto the array's length is whatever the list contains, so this is the line that ties it
    // to the keys and gives a readable message when they differ. Rows 0 to 231 make a size of 232;
    // adding a key without a German row, or losing a comma so that two literals merge into one,
    // makes the numbers unequal and stops the build. Only the total is compared. Dropping row 5
    // and doubling row 9 still gives 232, yet rows 6 to 9 would each sit one place too early, so
    // after moving rows check the numbers beside them.
    static_assert(table.size() == keyCount, "every key needs exactly one German text");
    // Returning a reference to a function-local array works only because it is static; without
    // that keyword the array would be gone once the call ends. The caller gets read-only access
    // and owns nothing.
    return table;
}

}  // namespace quillet::L10nTables
