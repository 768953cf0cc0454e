/*
 * Supplies the Spanish interface texts in the same row order as the English table, so one index
 * selects the same message in both languages. The function returns a reference to a single array
 * fixed at compile time, and it never calls en() or falls back to it. Rows that share the English
 * wording are therefore separate copies: if row 105, "Open at login", is reworded in the English
 * table, this one keeps the old text until it is edited too. Placeholders are kept as they are,
 * while the words around them may move, as in row 113, "Toque con %d dedos".
 */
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
        "Eliminar",  // 5 delete_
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
        "Reordenar: arrastra o Alt + ←/→",  // 22 dragToReorder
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
        "System action",  // 44 systemAction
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
        "Símbolos",  // 64 symbolsTab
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
        "Super+Tab: usa la parte superior del menú (el escritorio puede capturar Super+Tab antes de que la grabación lo vea); debajo — Tab y F1–F12",  // 80 commandTabRecordingNote
        "Restablecer",  // 81 reset
        "Sin asignar",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "Solo para los comandos de menú de otras aplicaciones en el menú «Comandos de la aplicación»; sus comandos de ventana funcionan sin él. «Allow» activa el soporte de accesibilidad del escritorio, a través del cual Quillet lee esos menús; puede que haya que reiniciar las aplicaciones que ya estaban abiertas.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "Solo para los toques en el trackpad: Quillet necesita permiso para leer el panel táctil. Añade tu usuario al grupo «input» con el comando de abajo en una terminal y luego cierra la sesión y vuelve a entrar.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "Los atajos de teclado funcionan desde el primer momento. Dos funciones necesitan permiso del escritorio: el menú «Comandos de la aplicación» lee los comandos de menú de otras aplicaciones mediante el soporte de accesibilidad (sus comandos de ventana funcionan sin él), y los toques en el trackpad leen el panel táctil. Quillet solo pide lo que usan tus menús.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "El icono de Quillet no se muestra en el panel",  // 94 trayIconHiddenTitle
        "Este escritorio no muestra un área de notificación, así que el icono de Quillet no tiene dónde aparecer. Quillet sigue en marcha y sus atajos funcionan; para llegar a los ajustes, vuelve a abrir Quillet desde el menú de aplicaciones. Para ver el icono, añade un área de notificación a tu panel; en GNOME la proporciona una extensión para iconos de bandeja.",  // 95 trayIconNotAllowed
        "Abrir ajustes del panel",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "Los atajos globales se reservan en la pantalla X. Una combinación que ya ocupa otro programa no se puede registrar, y X11 no ve la tecla Fn — elige otro atajo.",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "Permisos",  // 100 permissionsWindowTitle
        "Preferencias",  // 101 preferencesTitle
        "Permisos",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "Gesto del trackpad",  // 110 trackpadGesture
        "Un toque ligero con varios dedos abre el menú; apunta a un sector y haz clic para elegirlo. Los gestos del panel táctil propios del escritorio siguen funcionando.",  // 111 trackpadGestureHelp
        "Desactivado",  // 112 trackpadGestureOff
        "Toque con %d dedos",  // 113 fingerTapFormat
        "Abrir con",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "Todos los menús y ajustes en un único archivo JSON.",  // 116 menuConfigurationHint
        "Forma",  // 117 sectionShape
        "Pata y centro",  // 118 sectionPawAndCenter
        "Teclas de selección rápida",  // 119 sectionQuickSelectKeys
        "Cristal",  // 120 sectionGlass
        "Tamaño",  // 121 digitSize
        "Margen izquierdo",  // 122 digitLeftInset
        "Margen derecho",  // 123 digitRightInset
        "Opacidad",  // 124 digitOpacity
        "Color",  // 125 digitColor
        "Tinte",  // 126 glassTint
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
        "Comandos: %@",  // 157 commandsForAppFormat
        "En el menú",  // 158 inTheMenu
        "Vacío — añade comandos de la lista.",  // 159 commandsEmptyHint
        "Ventana y aplicación",  // 160 windowAndAppGroup
        "Menús de la aplicación",  // 161 appMenusGroup
        "Buscar en los menús",  // 162 searchMenusPlaceholder
        "La aplicación no está abierta. Ábrela para elegir comandos de sus menús.",  // 163 appNotRunningHint
        "Abrir aplicación",  // 164 openApp
        "Para leer los menús de las aplicaciones, Quillet necesita la accesibilidad del escritorio: actívala en Preferencias → Permisos.",  // 165 accessibilityNeededForMenus
        "Leyendo menús…",  // 166 readingMenus
        "Volver a cargar menús",  // 167 reloadMenus
        "Quitar",  // 168 removeCommand
        "Elegir de Aplicaciones…",  // 169 chooseFromApplications
        "Comandos: %lld",  // 170 commandsCountFormat
        "Ahora no está en los menús de la aplicación",  // 171 notInAppMenusHint
        "No se ha encontrado nada",  // 172 nothingFound
        "Comandos de la aplicación",  // 173 sectionAppCommands
        "Comandos de la aplicación",  // 174 appCommandsMenuName
        "Comandos de la aplicación con la que estás trabajando.",  // 175 appCommandsDescription
        "Comandos predeterminados",  // 176 defaultCommands
        "Tamaño del icono de la aplicación",  // 177 appIconSize
        "Menús",  // 178 sectionMenus
        "Integrados",  // 179 sectionBuiltIn
        "Aplicaciones",  // 180 sectionApps
        "Nuevo menú",  // 181 newMenu
        "Añadir aplicación",  // 182 addApp
        "Volver al modo automático",  // 183 revertToAutomatic
        "Eliminar este conjunto: la aplicación vuelve a los comandos elegidos automáticamente.",  // 184 revertToAutomaticHelp
        "Comandos personalizados para una aplicación: añádela en Aplicaciones.",  // 185 appCommandsFootnote
        "Atajos predefinidos",  // 186 hotkeyPresets
        "La tecla Fn no se puede usar aquí, así que este atajo de teclado no hace nada. Graba o elige otro.",  // 187 fnTriggerCannotWork
        "Configuración no leída",  // 188 configNotReadTitle
        "Quillet no pudo leer su archivo de configuración y empezó con los menús predeterminados. El archivo se copió, sin cambios, en %@.",  // 189 configNotReadCopiedMessageFormat
        "Quillet no pudo leer su archivo de configuración y empezó con los menús predeterminados. El archivo se deja como está; los cambios hechos aquí no se podrán guardar hasta que Quillet pueda leerlo o se mueva a otro lugar.",  // 190 configNotReadKeptMessage
        "Ajustes no guardados",  // 191 saveFailedTitle
        "No se pudieron guardar los ajustes. Tus cambios se conservan y Quillet volverá a intentar guardarlos con tu próximo cambio. %@",  // 192 saveFailedMessageFormat
        "No se pudieron guardar los ajustes importados; no se ha cambiado nada. %@",  // 193 importNotSavedMessageFormat
        "Mostrar todas las ventanas",  // 194 showAllWindows
        "Todas",  // 195 allCategories
        "Añadir elemento",  // 196 addItem
        "%@, %lld de %lld",  // 197 sectorPlaceFormat
        "Activar el menú %@",  // 198 enableMenuFormat
        "Añadir %@",  // 199 addCommandFormat
        "Restablecer %@",  // 200 resetFormat
        "Permitir %@",  // 201 allowFormat
        "la aplicación",  // 202 theApp
        "Navegador web",  // 203 roleWebBrowser
        "Terminal",  // 204 roleTerminal
        "Gestor de archivos",  // 205 roleFileManager
        "Configuración del sistema",  // 206 roleSettings
        "Reproductor de música",  // 207 roleMusic
        "Editor de texto",  // 208 roleNotes
        "%@ — ninguna aplicación instalada",  // 209 noApplicationForRoleFormat
        "Otro programa usa esta combinación, así que este atajo de teclado no hace nada. Graba o elige otro.",  // 210 triggerHeldElsewhere
        "En uso por otro programa",  // 211 triggerHeldElsewhereShort
        "Reintentar",  // 212 tryAgain
        "Salir sin guardar",  // 213 quitWithoutSaving
        "No se pudieron guardar tus últimos cambios, así que Quillet sigue en marcha. Vuelve a intentarlo cuando se haya resuelto la causa (por ejemplo, tras liberar espacio en el disco) o sal sin guardarlos. %@",  // 214 quitNotSavedMessageFormat
        "No se pudo activar el interruptor de accesibilidad: esta sesión no tiene bus de sesión (D-Bus).",  // 215 accessibilitySwitchNoSessionBus
        "No se pudo activar el interruptor de accesibilidad: el servicio de accesibilidad del escritorio no está disponible o rechazó la solicitud.",  // 216 accessibilitySwitchNotTaken
        "Otro programa usa la tecla Super sola (para una vista general o un menú de inicio), lo que le da todas las combinaciones con Super, así que este atajo de teclado no hace nada. Graba o elige uno sin Super.",  // 217 triggerHeldBySuperKeyAlone
        "La aplicación no respondió a tiempo: puede que esté detenida u ocupada. Vuelve a cargar los menús para intentarlo de nuevo.",  // 218 whyNoCommandsNoAnswer
        "La aplicación no muestra ninguna barra de menús, así que no tiene comandos de menú que elegir.",  // 219 whyNoCommandsNoMenuBar
        "La aplicación solo llena sus menús al abrirlos, así que ahora están vacíos. Abre cada menú una vez en la aplicación y vuelve a cargar los menús.",  // 220 whyNoCommandsMenusFilledWhenOpened
        "La accesibilidad está desactivada",  // 221 whyNoCommandsNoAccessShort
        "La aplicación no respondió",  // 222 whyNoCommandsNoAnswerShort
        "La aplicación no tiene barra de menús",  // 223 whyNoCommandsNoMenuBarShort
        "Menú vacío hasta abrirlo en la aplicación",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "Quitar %@",  // 226 removeExclusionFormat
        "Su menú solo se llena al abrirlo en la aplicación",  // 227 commandInMenuFilledWhenOpened
        "Ahora está desactivado en la aplicación",  // 228 whyCommandDisabledShort
        "La aplicación no se dio a conocer a la accesibilidad del escritorio, así que no se pueden leer sus menús. Algunas aplicaciones nunca lo hacen; otras a veces no lo consiguen al iniciarse: cierra la aplicación y vuelve a abrirla para intentarlo de nuevo.",  // 229 whyNoCommandsNotListed
        "Desconocida para la accesibilidad",  // 230 whyNoCommandsNotListedShort
        "Falta el programa auxiliar de órdenes de Quillet",  // 231 whyCommandCannotBePressedShort
    });
    // The table must be static as well as constexpr, since constexpr alone would leave it a local
    // object and the returned reference would dangle. The size check in the initialiser counts
    // rows but cannot see their order: swapping rows 5 and 6 would still build and show "Añadir"
    // where "Eliminar" belongs. Quoted labels need matching by hand too: row 84 names «Allow»
    // because row 87 stays in English here, and row 165 names Preferencias → Permisos after rows
    // 101 and 102. Accented letters take more than one byte in UTF-8, so "Menú" has four
    // characters but five bytes.
    return table;
}

}  // namespace quillet::L10nTables
