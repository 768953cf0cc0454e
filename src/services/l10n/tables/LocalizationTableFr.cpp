/*
 * Supplies the French wording of the interface as one constant block of string pointers, handed
 * out by reference through a single accessor. A text is identified by its position alone: the
 * number and name after each string are only comments, so two swapped rows still compile and
 * simply trade meanings. Texts holding %@, %lld or %d are templates that leave here unfilled, so a
 * translation must keep each placeholder with its type. Some rows quote others word for word: row
 * 165 spells out the path formed by rows 101 and 102, and row 185 names the heading in row 180, so
 * they have to be edited together.
 */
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
        "Supprimer",  // 5 delete_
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
        "Réorganiser : faites glisser ou Alt + ←/→",  // 22 dragToReorder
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
        "System action",  // 44 systemAction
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
        "Symboles",  // 64 symbolsTab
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
        "Super+Tab : utilisez le haut du menu (le bureau peut intercepter Super+Tab avant que l’enregistrement ne le voie) ; en dessous — Tab et F1–F12",  // 80 commandTabRecordingNote
        "Réinitialiser",  // 81 reset
        "Non attribué",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "Seulement pour les commandes de menu des autres applications dans le menu « Commandes de l’application » ; ses commandes de fenêtre fonctionnent sans elle. « Allow » active la prise en charge de l’accessibilité du bureau, par laquelle Quillet lit ces menus ; les applications déjà ouvertes devront peut-être être relancées.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "Seulement pour les touchers sur le pavé tactile : Quillet doit avoir le droit de lire le pavé tactile. Ajoutez votre utilisateur au groupe « input » avec la commande ci-dessous dans un terminal, puis fermez la session et rouvrez-la.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "Les raccourcis clavier fonctionnent tout de suite. Deux fonctions ont besoin de l’autorisation du bureau : le menu « Commandes de l’application » lit les commandes de menu des autres applications via la prise en charge de l’accessibilité (ses commandes de fenêtre fonctionnent sans elle), et les touchers lisent le pavé tactile. Quillet ne demande que ce que vos menus utilisent.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "L’icône de Quillet n’apparaît pas dans le panneau",  // 94 trayIconHiddenTitle
        "Ce bureau n’affiche pas de zone de notification : l’icône de Quillet n’a donc nulle part où apparaître. Quillet continue de fonctionner et ses raccourcis aussi ; pour atteindre les réglages, rouvrez Quillet depuis le menu des applications. Pour voir l’icône, ajoutez une zone de notification à votre panneau ; sous GNOME, une extension pour les icônes de notification en fournit une.",  // 95 trayIconNotAllowed
        "Ouvrir les réglages du panneau",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "Les raccourcis globaux sont réservés sur l’affichage X. Une combinaison déjà prise par un autre programme ne peut pas être enregistrée, et X11 ne voit pas la touche Fn — choisissez un autre raccourci.",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "Autorisations",  // 100 permissionsWindowTitle
        "Préférences",  // 101 preferencesTitle
        "Autorisations",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "Geste du trackpad",  // 110 trackpadGesture
        "Un léger toucher à plusieurs doigts ouvre le menu ; pointez un secteur et cliquez pour le choisir. Les gestes du pavé tactile propres au bureau continuent de fonctionner.",  // 111 trackpadGestureHelp
        "Désactivé",  // 112 trackpadGestureOff
        "Toucher à %d doigts",  // 113 fingerTapFormat
        "Ouvrir avec",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "Tous les menus et réglages dans un seul fichier JSON.",  // 116 menuConfigurationHint
        "Forme",  // 117 sectionShape
        "Patte et centre",  // 118 sectionPawAndCenter
        "Touches de sélection rapide",  // 119 sectionQuickSelectKeys
        "Verre",  // 120 sectionGlass
        "Taille",  // 121 digitSize
        "Marge gauche",  // 122 digitLeftInset
        "Marge droite",  // 123 digitRightInset
        "Opacité",  // 124 digitOpacity
        "Couleur",  // 125 digitColor
        "Teinte",  // 126 glassTint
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
        "Commandes : %@",  // 157 commandsForAppFormat
        "Dans le menu",  // 158 inTheMenu
        "Vide — ajoutez des commandes depuis la liste.",  // 159 commandsEmptyHint
        "Fenêtre et application",  // 160 windowAndAppGroup
        "Menus de l’application",  // 161 appMenusGroup
        "Rechercher dans les menus",  // 162 searchMenusPlaceholder
        "L’application n’est pas ouverte. Ouvrez-la pour choisir des commandes dans ses menus.",  // 163 appNotRunningHint
        "Ouvrir l’application",  // 164 openApp
        "Pour lire les menus des applications, Quillet a besoin de l’accessibilité du bureau : activez-la dans Préférences → Autorisations.",  // 165 accessibilityNeededForMenus
        "Lecture des menus…",  // 166 readingMenus
        "Recharger les menus",  // 167 reloadMenus
        "Retirer",  // 168 removeCommand
        "Choisir dans Applications…",  // 169 chooseFromApplications
        "Commandes : %lld",  // 170 commandsCountFormat
        "Absent des menus de l’application pour le moment",  // 171 notInAppMenusHint
        "Aucun résultat",  // 172 nothingFound
        "Commandes de l’application",  // 173 sectionAppCommands
        "Commandes de l’application",  // 174 appCommandsMenuName
        "Commandes de l’application dans laquelle vous travaillez.",  // 175 appCommandsDescription
        "Commandes par défaut",  // 176 defaultCommands
        "Taille de l’icône d’application",  // 177 appIconSize
        "Menus",  // 178 sectionMenus
        "Intégrés",  // 179 sectionBuiltIn
        "Applications",  // 180 sectionApps
        "Nouveau menu",  // 181 newMenu
        "Ajouter une application",  // 182 addApp
        "Revenir au mode automatique",  // 183 revertToAutomatic
        "Supprimer cet ensemble : l’application revient aux commandes choisies automatiquement.",  // 184 revertToAutomaticHelp
        "Commandes personnalisées pour une application : ajoutez-la dans Applications.",  // 185 appCommandsFootnote
        "Raccourcis prédéfinis",  // 186 hotkeyPresets
        "La touche Fn n’est pas utilisable ici : ce raccourci clavier ne fait donc rien. Enregistrez-en ou choisissez-en un autre.",  // 187 fnTriggerCannotWork
        "Configuration non lue",  // 188 configNotReadTitle
        "Quillet n’a pas pu lire son fichier de configuration et a démarré avec les menus par défaut. Le fichier a été copié, sans modification, vers %@.",  // 189 configNotReadCopiedMessageFormat
        "Quillet n’a pas pu lire son fichier de configuration et a démarré avec les menus par défaut. Le fichier reste tel quel ; les modifications faites ici ne pourront être enregistrées que lorsque Quillet pourra le lire ou qu’il aura été déplacé.",  // 190 configNotReadKeptMessage
        "Réglages non enregistrés",  // 191 saveFailedTitle
        "Les réglages n’ont pas pu être enregistrés. Vos modifications sont conservées ; Quillet réessaiera de les enregistrer à votre prochaine modification. %@",  // 192 saveFailedMessageFormat
        "Les réglages importés n’ont pas pu être enregistrés ; rien n’a été modifié. %@",  // 193 importNotSavedMessageFormat
        "Afficher toutes les fenêtres",  // 194 showAllWindows
        "Toutes",  // 195 allCategories
        "Ajouter un élément",  // 196 addItem
        "%@, %lld sur %lld",  // 197 sectorPlaceFormat
        "Activer le menu %@",  // 198 enableMenuFormat
        "Ajouter %@",  // 199 addCommandFormat
        "Réinitialiser %@",  // 200 resetFormat
        "Autoriser %@",  // 201 allowFormat
        "l’application",  // 202 theApp
        "Navigateur web",  // 203 roleWebBrowser
        "Terminal",  // 204 roleTerminal
        "Gestionnaire de fichiers",  // 205 roleFileManager
        "Paramètres du système",  // 206 roleSettings
        "Lecteur de musique",  // 207 roleMusic
        "Éditeur de texte",  // 208 roleNotes
        "%@ — aucune application installée",  // 209 noApplicationForRoleFormat
        "Un autre programme utilise cette combinaison : ce raccourci clavier ne fait donc rien. Enregistrez-en ou choisissez-en un autre.",  // 210 triggerHeldElsewhere
        "Pris par une autre app",  // 211 triggerHeldElsewhereShort
        "Réessayer",  // 212 tryAgain
        "Quitter sans enregistrer",  // 213 quitWithoutSaving
        "Vos dernières modifications n’ont pas pu être enregistrées : Quillet est donc toujours ouvert. Réessayez une fois la cause corrigée (par exemple après avoir libéré de l’espace disque), ou quittez sans les enregistrer. %@",  // 214 quitNotSavedMessageFormat
        "Impossible d’activer le commutateur d’accessibilité : cette session n’a pas de bus de session (D-Bus).",  // 215 accessibilitySwitchNoSessionBus
        "Impossible d’activer le commutateur d’accessibilité : le service d’accessibilité du bureau est absent ou a refusé la demande.",  // 216 accessibilitySwitchNotTaken
        "Un autre programme utilise la touche Super seule (pour une vue d’ensemble ou un menu de démarrage), ce qui lui donne toutes les combinaisons avec Super : ce raccourci clavier ne fait donc rien. Enregistrez-en ou choisissez-en un sans Super.",  // 217 triggerHeldBySuperKeyAlone
        "L’application n’a pas répondu à temps : elle est peut-être arrêtée ou occupée. Rechargez les menus pour réessayer.",  // 218 whyNoCommandsNoAnswer
        "L’application n’affiche aucune barre de menus : elle n’a donc aucune commande de menu à choisir.",  // 219 whyNoCommandsNoMenuBar
        "L’application ne remplit ses menus qu’à leur ouverture : ils sont donc vides pour l’instant. Ouvrez une fois chaque menu dans l’application, puis rechargez les menus.",  // 220 whyNoCommandsMenusFilledWhenOpened
        "L’accessibilité est désactivée",  // 221 whyNoCommandsNoAccessShort
        "L’application n’a pas répondu",  // 222 whyNoCommandsNoAnswerShort
        "Aucune barre de menus",  // 223 whyNoCommandsNoMenuBarShort
        "Menu vide avant son ouverture dans l’application",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "Retirer %@",  // 226 removeExclusionFormat
        "Son menu ne se remplit qu’à l’ouverture dans l’application",  // 227 commandInMenuFilledWhenOpened
        "Grisé dans l’application pour le moment",  // 228 whyCommandDisabledShort
        "L’application ne s’est pas fait connaître de l’accessibilité du bureau : ses menus ne peuvent donc pas être lus. Certaines applications ne le font jamais ; d’autres le manquent parfois au démarrage : quittez l’application et rouvrez-la pour réessayer.",  // 229 whyNoCommandsNotListed
        "Inconnue de l’accessibilité",  // 230 whyNoCommandsNotListedShort
        "Le programme d’aide aux commandes de Quillet manque",  // 231 whyCommandCannotBePressedShort
    });
    // The array is static, so the reference stays valid after the function returns, and being
    // constexpr it is built during compilation: the first call does no setup and calls may come in
    // any order. The entries point at string literals, which must not be freed or written through.
    // When rewording a template, keep its values in sequence: row 197 filled with a label, 2 and 8
    // reads "label, 2 sur 8", so turning the sentence round would exchange the two numbers without
    // any error. Rows 157 and 170 share the same words but take different values, %@ and %lld, so
    // they cannot stand in for each other.
    return table;
}

}  // namespace quillet::L10nTables
