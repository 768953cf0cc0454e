#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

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
        "Löschen",  // 5 delete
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
        "Zum Umsortieren ziehen",  // 22 dragToReorder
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
        "System action",  // 44 macOSSystemAction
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
        "Symbole",  // 64 sfSymbolsTab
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
        "Super+Tab: oben im Menü auswählen (der Desktop kann Super+Tab abfangen, bevor die Aufnahme es sieht); darunter — Fn und F1–F12",  // 80 commandTabRecordingNote
        "Zurücksetzen",  // 81 reset
        "Nicht zugewiesen",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "Nur für das Menü „App-Befehle“, das die Menüs anderer Programme liest. „Allow“ schaltet die Barrierefreiheitsunterstützung des Desktops ein, über die Quillet sie liest; bereits geöffnete Programme müssen eventuell neu gestartet werden.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "Nur für das Tippen auf dem Trackpad: Quillet muss das Touchpad lesen dürfen. Fügen Sie Ihren Benutzer mit dem Befehl unten in einem Terminal der Gruppe „input“ hinzu und melden Sie sich danach ab und wieder an.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "Tastenkürzel funktionieren sofort. Zwei Funktionen brauchen die Erlaubnis des Desktops: Das Menü „App-Befehle“ liest die Menüs anderer Programme über die Barrierefreiheitsunterstützung, und das Tippen auf dem Trackpad liest das Touchpad. Quillet fragt nur nach dem, was Ihre Menüs verwenden.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "Das Quillet-Symbol wird in der Leiste nicht angezeigt",  // 94 menuBarIconHiddenTitle
        "In der Leiste ist kein Platz mehr für das Quillet-Symbol. Entfernen Sie einige Symbole aus ihrem Infobereich. Die Einstellungen sind immer erreichbar: Öffnen Sie Quillet erneut aus dem Anwendungsmenü.",  // 95 menuBarIconHiddenByNotch
        "Dieser Desktop zeigt keinen Infobereich, daher kann das Quillet-Symbol nirgends erscheinen. Quillet läuft weiter und seine Tastenkürzel funktionieren; die Einstellungen erreichen Sie, indem Sie Quillet erneut aus dem Anwendungsmenü öffnen. Um das Symbol zu sehen, fügen Sie Ihrer Leiste einen Infobereich hinzu; unter GNOME stellt eine Erweiterung für Tray-Symbole einen bereit.",  // 96 menuBarIconNotAllowed
        "Leisteneinstellungen öffnen",  // 97 openMenuBarSettings
        "Hotkeys",  // 98 hotkeysSection
        "Globale Tastenkürzel werden auf dem X-Display reserviert. Eine Kombination, die schon ein anderes Programm belegt, lässt sich nicht registrieren, und X11 sieht die Fn-Taste nicht — wählen Sie ein anderes Kürzel.",  // 99 hotkeysCarbonNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 100 snippetClipboardHint
        "Berechtigungen",  // 101 permissionsWindowTitle
        "Voreinstellungen",  // 102 systemPreferences
        "Berechtigungen",  // 103 privacyAndSecurity
        "General",  // 104 sectionGeneral
        "Menu & backup",  // 105 sectionMenuAndBackup
        "Open at login",  // 106 openAtLogin
        "Automatically open Quillet when you log in.",  // 107 openAtLoginHint
        "Open Login Items…",  // 108 openLoginItems
        "Haptic feedback",  // 109 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 110 hapticFeedbackHint
        "Trackpad-Geste",  // 111 trackpadGesture
        "Ein leichtes Tippen mit mehreren Fingern öffnet das Menü; auf einen Sektor zeigen und klicken, um ihn zu wählen. Die eigenen Touchpad-Gesten des Desktops funktionieren weiterhin.",  // 112 trackpadGestureHelp
        "Aus",  // 113 trackpadGestureOff
        "Tippen mit %d Fingern",  // 114 fingerTapFormat
        "Öffnen mit",  // 115 sectionOpenWith
        "Menu configuration",  // 116 menuConfiguration
        "Alle Menüs und Einstellungen in einer einzigen JSON-Datei.",  // 117 menuConfigurationHint
        "Form",  // 118 sectionShape
        "Pfote und Mitte",  // 119 sectionPawAndCenter
        "Schnellwahltasten",  // 120 sectionQuickSelectKeys
        "Glas",  // 121 sectionGlass
        "Größe",  // 122 digitSize
        "Abstand links",  // 123 digitLeftInset
        "Abstand rechts",  // 124 digitRightInset
        "Deckkraft",  // 125 digitOpacity
        "Farbe",  // 126 digitColor
        "Tönung",  // 127 glassTint
        "Export settings…",  // 128 exportSettings
        "Import settings…",  // 129 importSettings
        "Settings saved",  // 130 settingsSavedTitle
        "Settings were saved to %@.",  // 131 settingsSavedMessageFormat
        "Export failed",  // 132 exportFailedTitle
        "%@",  // 133 errorMessageFormat
        "Import complete",  // 134 importCompleteTitle
        "Settings were loaded from %@.",  // 135 settingsLoadedMessageFormat
        "Import failed",  // 136 importFailedTitle
        "Couldn't read this file. Please choose a valid settings backup.",  // 137 importFailedMessage
        "Apply style",  // 138 applyStyle
        "Copy style to all menus",  // 139 copyStyleToAllMenus
        "Copy style to specific menu",  // 140 copyStyleToSpecificMenus
        "Which menus should get this style",  // 141 applyStyleSheetTitle
        "Applies this menu's style: ring size, look, and animation. Names, hotkeys, and items stay the same.",  // 142 applyStyleSheetHint
        "Apply",  // 143 applyButton
        "Cancel",  // 144 cancelButton
        "Running apps menu…",  // 145 runningAppsMenuEllipsis
        "Running apps",  // 146 sectionRunningApps
        "Active apps",  // 147 activeAppsMenuName
        "Sectors show open windowed apps; items are not configured manually.",  // 148 runningAppsSectorsNote
        "Switch quickly between open apps: the pie menu lists running windowed apps; choosing a sector activates that app.",  // 149 runningAppsDescription
        "No matching running apps (check exclusions).",  // 150 noMatchingRunningApps
        "At most %lld apps are shown at once.",  // 151 maxAppsShownFormat
        "Exclusions",  // 152 exclusions
        "These apps are excluded from the menu even when running.",  // 153 exclusionsHint
        "Enable menu",  // 154 enableMenu
        "When off, the menu won’t open from its hotkey.",  // 155 enableMenuHelp
        "Add app…",  // 156 addAppEllipsis
        "Remove",  // 157 removeExclusion
        "Befehle: %@",  // 158 commandsForAppFormat
        "Im Menü",  // 159 inTheMenu
        "Leer — Befehle aus der Liste hinzufügen.",  // 160 commandsEmptyHint
        "Fenster und App",  // 161 windowAndAppGroup
        "App-Menüs",  // 162 appMenusGroup
        "Menüs durchsuchen",  // 163 searchMenusPlaceholder
        "Die App ist nicht geöffnet. Öffnen Sie sie, um Befehle aus ihren Menüs auszuwählen.",  // 164 appNotRunningHint
        "App öffnen",  // 165 openApp
        "Um App-Menüs zu lesen, braucht Quillet die Bedienungshilfen des Desktops: Schalten Sie sie unter Voreinstellungen → Berechtigungen ein.",  // 166 accessibilityNeededForMenus
        "Menüs werden gelesen…",  // 167 readingMenus
        "Menüs neu laden",  // 168 reloadMenus
        "Entfernen",  // 169 removeCommand
        "Aus Programmen auswählen…",  // 170 chooseFromApplications
        "Befehle: %lld",  // 171 commandsCountFormat
        "Derzeit nicht in den Menüs der App",  // 172 notInAppMenusHint
        "Nichts gefunden",  // 173 nothingFound
        "App-Befehle",  // 174 sectionAppCommands
        "App-Befehle",  // 175 appCommandsMenuName
        "Befehle für die App, in der Sie gerade arbeiten.",  // 176 appCommandsDescription
        "Standardbefehle",  // 177 defaultCommands
        "Größe der App-Symbole",  // 178 appIconSize
        "Menüs",  // 179 sectionMenus
        "Integriert",  // 180 sectionBuiltIn
        "Apps",  // 181 sectionApps
        "Neues Menü",  // 182 newMenu
        "App hinzufügen",  // 183 addApp
        "Auf automatisch zurücksetzen",  // 184 revertToAutomatic
        "Diesen Satz entfernen: Die App erhält wieder automatisch gewählte Befehle.",  // 185 revertToAutomaticHelp
        "Eigene Befehle für eine App: Fügen Sie sie unter „Apps“ hinzu.",  // 186 appCommandsFootnote
        "Tastenkürzel-Vorlagen",  // 187 hotkeyPresets
        "Konfiguration nicht gelesen",  // 188 configNotReadTitle
        "Quillet konnte seine Konfigurationsdatei nicht lesen und hat mit den Standardmenüs begonnen. Die Datei wurde unverändert nach %@ kopiert.",  // 189 configNotReadCopiedMessageFormat
        "Quillet konnte seine Konfigurationsdatei nicht lesen und hat mit den Standardmenüs begonnen. Die Datei bleibt unverändert; Änderungen hier können erst gespeichert werden, wenn Quillet sie lesen kann oder sie verschoben wurde.",  // 190 configNotReadKeptMessage
        "Einstellungen nicht gespeichert",  // 191 saveFailedTitle
        "Die Einstellungen konnten nicht gespeichert werden; dieses Fenster zeigt sie so, wie sie auf dem Datenträger stehen. %@",  // 192 saveFailedMessageFormat
        "Die importierten Einstellungen konnten nicht gespeichert werden; es wurde nichts geändert. %@",  // 193 importNotSavedMessageFormat
        "Alle Fenster anzeigen",  // 194 showAllWindows
        "Alle",  // 195 allCategories
        "Element hinzufügen",  // 196 addItem
        "Menü %@ aktivieren",  // 197 enableMenuFormat
        "%@ hinzufügen",  // 198 addCommandFormat
        "%@ zurücksetzen",  // 199 resetFormat
        "%@ erlauben",  // 200 allowFormat
    });
    static_assert(table.size() == keyCount, "every key needs exactly one German text");
    return table;
}

}  // namespace quillet::L10nTables
