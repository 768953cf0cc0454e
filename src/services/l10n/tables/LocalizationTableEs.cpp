#include "services/l10n/LocalizationTables.h"

#include <array>

namespace quillet::L10nTables {

// Spanish interface texts. Rows still in English are the ones every
// language other than Russian deliberately shares with the English table.
const Table& es() {
    // to_array sizes the array from the list itself: a missing or an extra
    // row yields an array that no longer converts to Table, so the build stops.
    static constexpr Table table = std::to_array<const char*>({
        "Configuraciones de menú",  // 0 menuConfigurations
        "menús",  // 1 menusLowercase
        "Idioma",  // 2 language
        "Ruso",  // 3 languageRussian
        "Inglés",  // 4 languageEnglish
        "Eliminar",  // 5 delete
        "Añadir",  // 6 add
        "Selecciona o crea un menú",  // 7 selectOrCreateMenu
        "Seleccionar",  // 8 select
        "Sin atajo de teclado",  // 9 noHotkey
        "Menú",  // 10 menu
        "Quillet — Ajustes",  // 11 settingsWindowTitle
        "Ajustes",  // 12 settings
        "Salir",  // 13 quit
        "Ajustes del menú",  // 14 menuSettings
        "Título",  // 15 title
        "Aplicación",  // 16 application
        "Atajo de teclado",  // 17 hotkey
        "Elegir aplicación",  // 18 chooseApplication
        "Vista previa y ajuste fino",  // 19 previewAndFineTuning
        "Nuevo elemento",  // 20 newItem
        "Haz clic en un sector para editarlo",  // 21 clickSectorToEdit
        "Arrastra para reordenar",  // 22 dragToReorder
        "Girar el anillo: Ctrl + arrastrar sobre él, o pulsar y después mantener Alt — se ajusta al centro de los sectores",  // 23 optionDragRotateHint
        "Añade tu primer elemento con el botón '+' del centro",  // 24 addFirstItemHint
        "Parámetros",  // 25 parameters
        "Diámetro",  // 26 diameter
        "Distancia",  // 27 distance
        "Icono",  // 28 icon
        "Rotación",  // 29 rotation
        "Radio interior",  // 30 innerRadius
        "Escala",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "Ajustes del elemento seleccionado",  // 36 selectedItemSettings
        "Cerrar",  // 37 close
        "Título del elemento",  // 38 itemTitle
        "Tipo de acción",  // 39 actionType
        "Combinación de teclas",  // 40 keyCombination
        "Aplicación",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "Combinación de teclas",  // 43 keyCombinationFieldLabel
        "System action",  // 44 macOSSystemAction
        "Fragmento de texto",  // 45 snippet
        "Texto del fragmento",  // 46 snippetText
        "Introduce el texto...",  // 47 enterTextPlaceholder
        "El texto se copia al portapapeles. Pégalo manualmente con Ctrl+V.",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "Eliminar elemento",  // 50 deleteItem
        "Copiar elemento",  // 51 copyItem
        "Pegar elemento",  // 52 pasteItem
        "Cambiar icono",  // 53 changeIcon
        "Elegir otra aplicación...",  // 54 chooseAnotherApplication
        "Icono de la aplicación seleccionada",  // 55 selectedApplicationIcon
        "Elegir archivo de icono...",  // 56 chooseIconFile
        "Buscar símbolos...",  // 57 searchSymbolsPlaceholder
        "Escribe o pega un emoji",  // 58 pasteEmojiPlaceholder
        "Texto en lugar de icono",  // 59 textInsteadOfIcon
        "Introduce el texto...",  // 60 enterIconTextPlaceholder
        "Vista previa",  // 61 previewLabel
        "Aplicación",  // 62 applicationTab
        "Desde archivo",  // 63 fromFileTab
        "Símbolos",  // 64 sfSymbolsTab
        "Emoji",  // 65 emojiTab
        "Texto",  // 66 textTab
        "General",  // 67 categoryGeneral
        "Aplicaciones",  // 68 categoryApplications
        "Multimedia",  // 69 categoryMedia
        "Herramientas",  // 70 categoryTools
        "Sistema",  // 71 categorySystem
        "Flechas",  // 72 categoryArrows
        "Formas",  // 73 categoryShapes
        "Color del icono",  // 74 iconColor
        "Color del sector",  // 75 sectorColor
        "Tecla rápida",  // 76 quickKey
        "Una letra A–Z o un dígito 0–9. Vacío — automática según la posición.",  // 77 quickKeyHelp
        "Pulsa una combinación de teclas...",  // 78 pressKeyCombinationPrompt
        "Elegir F1–F12",  // 79 pickFunctionKey
        "Super+Tab: usa la parte superior del menú (el escritorio puede capturar Super+Tab antes de que la grabación lo vea); debajo — Fn y F1–F12",  // 80 commandTabRecordingNote
        "Restablecer",  // 81 reset
        "Sin asignar",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "Solo para el menú «Comandos de la aplicación», que lee los menús de otras aplicaciones. «Allow» activa el soporte de accesibilidad del escritorio, a través del cual Quillet los lee; puede que haya que reiniciar las aplicaciones que ya estaban abiertas.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "Solo para los toques en el trackpad: Quillet necesita permiso para leer el panel táctil. Añade tu usuario al grupo «input» con el comando de abajo en una terminal y luego cierra la sesión y vuelve a entrar.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "Los atajos de teclado funcionan desde el primer momento. Dos funciones necesitan permiso del escritorio: el menú «Comandos de la aplicación» lee los menús de otras aplicaciones mediante el soporte de accesibilidad, y los toques en el trackpad leen el panel táctil. Quillet solo pide lo que usan tus menús.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "El icono de Quillet no se muestra en el panel",  // 94 menuBarIconHiddenTitle
        "El panel no tiene más espacio para el icono de Quillet. Quita algunos iconos de su área de notificación. Los ajustes siempre están disponibles: vuelve a abrir Quillet desde el menú de aplicaciones.",  // 95 menuBarIconHiddenByNotch
        "Este escritorio no muestra un área de notificación, así que el icono de Quillet no tiene dónde aparecer. Quillet sigue en marcha y sus atajos funcionan; para llegar a los ajustes, vuelve a abrir Quillet desde el menú de aplicaciones. Para ver el icono, añade un área de notificación a tu panel; en GNOME la proporciona una extensión para iconos de bandeja.",  // 96 menuBarIconNotAllowed
        "Abrir ajustes del panel",  // 97 openMenuBarSettings
        "Hotkeys",  // 98 hotkeysSection
        "Los atajos globales se reservan en la pantalla X. Una combinación que ya ocupa otro programa no se puede registrar, y X11 no ve la tecla Fn — elige otro atajo.",  // 99 hotkeysCarbonNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 100 snippetClipboardHint
        "Permisos",  // 101 permissionsWindowTitle
        "Preferencias",  // 102 systemPreferences
        "Permisos",  // 103 privacyAndSecurity
        "General",  // 104 sectionGeneral
        "Menu & backup",  // 105 sectionMenuAndBackup
        "Open at login",  // 106 openAtLogin
        "Automatically open Quillet when you log in.",  // 107 openAtLoginHint
        "Open Login Items…",  // 108 openLoginItems
        "Haptic feedback",  // 109 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 110 hapticFeedbackHint
        "Gesto del trackpad",  // 111 trackpadGesture
        "Un toque ligero con varios dedos abre el menú; apunta a un sector y haz clic para elegirlo. Los gestos del panel táctil propios del escritorio siguen funcionando.",  // 112 trackpadGestureHelp
        "Desactivado",  // 113 trackpadGestureOff
        "Toque con %d dedos",  // 114 fingerTapFormat
        "Abrir con",  // 115 sectionOpenWith
        "Menu configuration",  // 116 menuConfiguration
        "Todos los menús y ajustes en un único archivo JSON.",  // 117 menuConfigurationHint
        "Forma",  // 118 sectionShape
        "Pata y centro",  // 119 sectionPawAndCenter
        "Teclas de selección rápida",  // 120 sectionQuickSelectKeys
        "Cristal",  // 121 sectionGlass
        "Tamaño",  // 122 digitSize
        "Margen izquierdo",  // 123 digitLeftInset
        "Margen derecho",  // 124 digitRightInset
        "Opacidad",  // 125 digitOpacity
        "Color",  // 126 digitColor
        "Tinte",  // 127 glassTint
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
        "Comandos: %@",  // 158 commandsForAppFormat
        "En el menú",  // 159 inTheMenu
        "Vacío — añade comandos de la lista.",  // 160 commandsEmptyHint
        "Ventana y aplicación",  // 161 windowAndAppGroup
        "Menús de la aplicación",  // 162 appMenusGroup
        "Buscar en los menús",  // 163 searchMenusPlaceholder
        "La aplicación no está abierta. Ábrela para elegir comandos de sus menús.",  // 164 appNotRunningHint
        "Abrir aplicación",  // 165 openApp
        "Para leer los menús de las aplicaciones, Quillet necesita la accesibilidad del escritorio: actívala en Preferencias → Permisos.",  // 166 accessibilityNeededForMenus
        "Leyendo menús…",  // 167 readingMenus
        "Volver a cargar menús",  // 168 reloadMenus
        "Quitar",  // 169 removeCommand
        "Elegir de Aplicaciones…",  // 170 chooseFromApplications
        "Comandos: %lld",  // 171 commandsCountFormat
        "Ahora no está en los menús de la aplicación",  // 172 notInAppMenusHint
        "No se ha encontrado nada",  // 173 nothingFound
        "Comandos de la aplicación",  // 174 sectionAppCommands
        "Comandos de la aplicación",  // 175 appCommandsMenuName
        "Comandos de la aplicación con la que estás trabajando.",  // 176 appCommandsDescription
        "Comandos predeterminados",  // 177 defaultCommands
        "Tamaño del icono de la aplicación",  // 178 appIconSize
        "Menús",  // 179 sectionMenus
        "Integrados",  // 180 sectionBuiltIn
        "Aplicaciones",  // 181 sectionApps
        "Nuevo menú",  // 182 newMenu
        "Añadir aplicación",  // 183 addApp
        "Volver al modo automático",  // 184 revertToAutomatic
        "Eliminar este conjunto: la aplicación vuelve a los comandos elegidos automáticamente.",  // 185 revertToAutomaticHelp
        "Comandos personalizados para una aplicación: añádela en Aplicaciones.",  // 186 appCommandsFootnote
        "Atajos predefinidos",  // 187 hotkeyPresets
        "Configuración no leída",  // 188 configNotReadTitle
        "Quillet no pudo leer su archivo de configuración y empezó con los menús predeterminados. El archivo se copió, sin cambios, en %@.",  // 189 configNotReadCopiedMessageFormat
        "Quillet no pudo leer su archivo de configuración y empezó con los menús predeterminados. El archivo se deja como está; los cambios hechos aquí no se podrán guardar hasta que Quillet pueda leerlo o se mueva a otro lugar.",  // 190 configNotReadKeptMessage
        "Ajustes no guardados",  // 191 saveFailedTitle
        "No se pudieron guardar los ajustes; esta ventana los muestra tal como están en el disco. %@",  // 192 saveFailedMessageFormat
        "No se pudieron guardar los ajustes importados; no se ha cambiado nada. %@",  // 193 importNotSavedMessageFormat
        "Mostrar todas las ventanas",  // 194 showAllWindows
        "Todas",  // 195 allCategories
        "Añadir elemento",  // 196 addItem
        "Activar el menú %@",  // 197 enableMenuFormat
        "Añadir %@",  // 198 addCommandFormat
        "Restablecer %@",  // 199 resetFormat
        "Permitir %@",  // 200 allowFormat
    });
    return table;
}

}  // namespace quillet::L10nTables
