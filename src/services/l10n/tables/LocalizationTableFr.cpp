#include "services/l10n/LocalizationTables.h"

#include <array>

namespace quillet::L10nTables {

// French interface texts. Rows still in English are the ones every
// language other than Russian deliberately shares with the English table.
const Table& fr() {
    // to_array sizes the array from the list itself: a missing or an extra
    // row yields an array that no longer converts to Table, so the build stops.
    static constexpr Table table = std::to_array<const char*>({
        "Configurations des menus",  // 0 menuConfigurations
        "menus",  // 1 menusLowercase
        "Langue",  // 2 language
        "Russe",  // 3 languageRussian
        "Anglais",  // 4 languageEnglish
        "Supprimer",  // 5 delete
        "Ajouter",  // 6 add
        "Sélectionnez ou créez un menu",  // 7 selectOrCreateMenu
        "Sélectionner",  // 8 select
        "Aucun raccourci",  // 9 noHotkey
        "Menu",  // 10 menu
        "Quillet — Réglages",  // 11 settingsWindowTitle
        "Réglages",  // 12 settings
        "Quitter",  // 13 quit
        "Réglages du menu",  // 14 menuSettings
        "Titre",  // 15 title
        "Application",  // 16 application
        "Raccourci clavier",  // 17 hotkey
        "Choisir une application",  // 18 chooseApplication
        "Aperçu et réglage fin",  // 19 previewAndFineTuning
        "Nouvel élément",  // 20 newItem
        "Cliquez sur un secteur pour le modifier",  // 21 clickSectorToEdit
        "Faites glisser pour réorganiser",  // 22 dragToReorder
        "Tourner l’anneau : Ctrl + glisser dessus, ou appuyer puis maintenir Alt — s’aligne sur le centre des secteurs",  // 23 optionDragRotateHint
        "Ajoutez votre premier élément avec le bouton « + » au centre",  // 24 addFirstItemHint
        "Paramètres",  // 25 parameters
        "Diamètre",  // 26 diameter
        "Distance",  // 27 distance
        "Icône",  // 28 icon
        "Rotation",  // 29 rotation
        "Rayon intérieur",  // 30 innerRadius
        "Échelle",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "Réglages de l’élément sélectionné",  // 36 selectedItemSettings
        "Fermer",  // 37 close
        "Titre de l’élément",  // 38 itemTitle
        "Type d’action",  // 39 actionType
        "Combinaison de touches",  // 40 keyCombination
        "Application",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "Combinaison de touches",  // 43 keyCombinationFieldLabel
        "System action",  // 44 macOSSystemAction
        "Extrait de texte",  // 45 snippet
        "Texte de l’extrait",  // 46 snippetText
        "Saisissez du texte...",  // 47 enterTextPlaceholder
        "Le texte est copié dans le presse-papiers. Collez-le vous-même avec Ctrl+V.",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "Supprimer l’élément",  // 50 deleteItem
        "Copier l’élément",  // 51 copyItem
        "Coller l’élément",  // 52 pasteItem
        "Changer d’icône",  // 53 changeIcon
        "Choisir une autre application...",  // 54 chooseAnotherApplication
        "Icône de l’application sélectionnée",  // 55 selectedApplicationIcon
        "Choisir un fichier d’icône...",  // 56 chooseIconFile
        "Rechercher des symboles...",  // 57 searchSymbolsPlaceholder
        "Saisissez ou collez un emoji",  // 58 pasteEmojiPlaceholder
        "Texte au lieu d’une icône",  // 59 textInsteadOfIcon
        "Saisissez du texte...",  // 60 enterIconTextPlaceholder
        "Aperçu",  // 61 previewLabel
        "Application",  // 62 applicationTab
        "Depuis un fichier",  // 63 fromFileTab
        "Symboles",  // 64 sfSymbolsTab
        "Emoji",  // 65 emojiTab
        "Texte",  // 66 textTab
        "Général",  // 67 categoryGeneral
        "Applications",  // 68 categoryApplications
        "Multimédia",  // 69 categoryMedia
        "Outils",  // 70 categoryTools
        "Système",  // 71 categorySystem
        "Flèches",  // 72 categoryArrows
        "Formes",  // 73 categoryShapes
        "Couleur de l’icône",  // 74 iconColor
        "Couleur du secteur",  // 75 sectorColor
        "Touche rapide",  // 76 quickKey
        "Une lettre A–Z ou un chiffre 0–9. Vide — choisie automatiquement selon la position.",  // 77 quickKeyHelp
        "Appuyez sur une combinaison de touches...",  // 78 pressKeyCombinationPrompt
        "Choisir F1–F12",  // 79 pickFunctionKey
        "Super+Tab : utilisez le haut du menu (le bureau peut intercepter Super+Tab avant que l’enregistrement ne le voie) ; en dessous — Fn et F1–F12",  // 80 commandTabRecordingNote
        "Réinitialiser",  // 81 reset
        "Non attribué",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "Seulement pour le menu « Commandes de l’application », qui lit les menus des autres applications. « Allow » active la prise en charge de l’accessibilité du bureau, par laquelle Quillet les lit ; les applications déjà ouvertes devront peut-être être relancées.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "Seulement pour les touchers sur le pavé tactile : Quillet doit avoir le droit de lire le pavé tactile. Ajoutez votre utilisateur au groupe « input » avec la commande ci-dessous dans un terminal, puis fermez la session et rouvrez-la.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "Les raccourcis clavier fonctionnent tout de suite. Deux fonctions ont besoin de l’autorisation du bureau : le menu « Commandes de l’application » lit les menus des autres applications via la prise en charge de l’accessibilité, et les touchers lisent le pavé tactile. Quillet ne demande que ce que vos menus utilisent.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "L’icône de Quillet n’apparaît pas dans le panneau",  // 94 menuBarIconHiddenTitle
        "Le panneau n’a plus de place pour l’icône de Quillet. Retirez quelques icônes de sa zone de notification. Les réglages restent toujours accessibles : rouvrez Quillet depuis le menu des applications.",  // 95 menuBarIconHiddenByNotch
        "Ce bureau n’affiche pas de zone de notification : l’icône de Quillet n’a donc nulle part où apparaître. Quillet continue de fonctionner et ses raccourcis aussi ; pour atteindre les réglages, rouvrez Quillet depuis le menu des applications. Pour voir l’icône, ajoutez une zone de notification à votre panneau ; sous GNOME, une extension pour les icônes de notification en fournit une.",  // 96 menuBarIconNotAllowed
        "Ouvrir les réglages du panneau",  // 97 openMenuBarSettings
        "Hotkeys",  // 98 hotkeysSection
        "Les raccourcis globaux sont réservés sur l’affichage X. Une combinaison déjà prise par un autre programme ne peut pas être enregistrée, et X11 ne voit pas la touche Fn — choisissez un autre raccourci.",  // 99 hotkeysCarbonNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 100 snippetClipboardHint
        "Autorisations",  // 101 permissionsWindowTitle
        "Préférences",  // 102 systemPreferences
        "Autorisations",  // 103 privacyAndSecurity
        "General",  // 104 sectionGeneral
        "Menu & backup",  // 105 sectionMenuAndBackup
        "Open at login",  // 106 openAtLogin
        "Automatically open Quillet when you log in.",  // 107 openAtLoginHint
        "Open Login Items…",  // 108 openLoginItems
        "Haptic feedback",  // 109 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 110 hapticFeedbackHint
        "Geste du trackpad",  // 111 trackpadGesture
        "Un léger toucher à plusieurs doigts ouvre le menu ; pointez un secteur et cliquez pour le choisir. Les gestes du pavé tactile propres au bureau continuent de fonctionner.",  // 112 trackpadGestureHelp
        "Désactivé",  // 113 trackpadGestureOff
        "Toucher à %d doigts",  // 114 fingerTapFormat
        "Ouvrir avec",  // 115 sectionOpenWith
        "Menu configuration",  // 116 menuConfiguration
        "Tous les menus et réglages dans un seul fichier JSON.",  // 117 menuConfigurationHint
        "Forme",  // 118 sectionShape
        "Patte et centre",  // 119 sectionPawAndCenter
        "Touches de sélection rapide",  // 120 sectionQuickSelectKeys
        "Verre",  // 121 sectionGlass
        "Taille",  // 122 digitSize
        "Marge gauche",  // 123 digitLeftInset
        "Marge droite",  // 124 digitRightInset
        "Opacité",  // 125 digitOpacity
        "Couleur",  // 126 digitColor
        "Teinte",  // 127 glassTint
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
        "Commandes : %@",  // 158 commandsForAppFormat
        "Dans le menu",  // 159 inTheMenu
        "Vide — ajoutez des commandes depuis la liste.",  // 160 commandsEmptyHint
        "Fenêtre et application",  // 161 windowAndAppGroup
        "Menus de l’application",  // 162 appMenusGroup
        "Rechercher dans les menus",  // 163 searchMenusPlaceholder
        "L’application n’est pas ouverte. Ouvrez-la pour choisir des commandes dans ses menus.",  // 164 appNotRunningHint
        "Ouvrir l’application",  // 165 openApp
        "Pour lire les menus des applications, Quillet a besoin de l’accessibilité du bureau : activez-la dans Préférences → Autorisations.",  // 166 accessibilityNeededForMenus
        "Lecture des menus…",  // 167 readingMenus
        "Recharger les menus",  // 168 reloadMenus
        "Retirer",  // 169 removeCommand
        "Choisir dans Applications…",  // 170 chooseFromApplications
        "Commandes : %lld",  // 171 commandsCountFormat
        "Absent des menus de l’application pour le moment",  // 172 notInAppMenusHint
        "Aucun résultat",  // 173 nothingFound
        "Commandes de l’application",  // 174 sectionAppCommands
        "Commandes de l’application",  // 175 appCommandsMenuName
        "Commandes de l’application dans laquelle vous travaillez.",  // 176 appCommandsDescription
        "Commandes par défaut",  // 177 defaultCommands
        "Taille de l’icône d’application",  // 178 appIconSize
        "Menus",  // 179 sectionMenus
        "Intégrés",  // 180 sectionBuiltIn
        "Applications",  // 181 sectionApps
        "Nouveau menu",  // 182 newMenu
        "Ajouter une application",  // 183 addApp
        "Revenir au mode automatique",  // 184 revertToAutomatic
        "Supprimer cet ensemble : l’application revient aux commandes choisies automatiquement.",  // 185 revertToAutomaticHelp
        "Commandes personnalisées pour une application : ajoutez-la dans Applications.",  // 186 appCommandsFootnote
        "Raccourcis prédéfinis",  // 187 hotkeyPresets
        "Configuration non lue",  // 188 configNotReadTitle
        "Quillet n’a pas pu lire son fichier de configuration et a démarré avec les menus par défaut. Le fichier a été copié, sans modification, vers %@.",  // 189 configNotReadCopiedMessageFormat
        "Quillet n’a pas pu lire son fichier de configuration et a démarré avec les menus par défaut. Le fichier reste tel quel ; les modifications faites ici ne pourront être enregistrées que lorsque Quillet pourra le lire ou qu’il aura été déplacé.",  // 190 configNotReadKeptMessage
        "Réglages non enregistrés",  // 191 saveFailedTitle
        "Les réglages n’ont pas pu être enregistrés ; cette fenêtre les montre tels qu’ils sont sur le disque. %@",  // 192 saveFailedMessageFormat
        "Les réglages importés n’ont pas pu être enregistrés ; rien n’a été modifié. %@",  // 193 importNotSavedMessageFormat
        "Afficher toutes les fenêtres",  // 194 showAllWindows
        "Toutes",  // 195 allCategories
        "Ajouter un élément",  // 196 addItem
        "Activer le menu %@",  // 197 enableMenuFormat
        "Ajouter %@",  // 198 addCommandFormat
        "Réinitialiser %@",  // 199 resetFormat
        "Autoriser %@",  // 200 allowFormat
    });
    return table;
}

}  // namespace quillet::L10nTables
