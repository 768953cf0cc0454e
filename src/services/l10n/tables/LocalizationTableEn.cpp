/*
 * Supplies the English interface texts as one flat array of C strings in which the position of a
 * string is its only key. The single function builds the array once and hands out a reference to
 * it, so no lookup, formatting or fallback to another language happens here. The number and label
 * after each row are plain comments that the compiler does not check, so they stay true only if
 * they are edited together with the rows. The Spanish table follows the same numbering, which
 * means that a row added, removed or moved here has to change there at the same position.
 */
#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

// Texts are returned raw, with placeholders still in them. Row 197, "%@, %lld of %lld", expects a
// string and then two integers, so changing the kind, number or order of placeholders changes what
// has to be passed in. Some rows also quote others: row 165 sends the user to Preferences →
// Permissions, which are rows 101 and 102, and row 84 names the "Allow" button of row 87. Renaming
// one of those labels means updating the sentences that mention it. A literal percent sign in a
// row with placeholders would need care for the same reason.
const Table& en() {
    // The outer braces open Table and the inner ones the array inside it, so rows fill slots
    // strictly by position, from 0 to 231. An extra row stops the build, but a short list still
    // compiles: later texts move up and the last slots become null pointers. For example, dropping
    // row 5, "Delete", would make index 5 give "Add", index 6 give "Select or create a menu" and
    // index 231 give null. Equal texts keep separate rows on purpose of position: "Remove" is both
    // 156 and 168, and Spanish words these two differently, so merging them would shift everything
    // after.
    static const Table table{{
        "Menu configurations",  // 0 menuConfigurations
        "menus",  // 1 menusLowercase
        "Language",  // 2 language
        "Russian",  // 3 languageRussian
        "English",  // 4 languageEnglish
        "Delete",  // 5 delete_
        "Add",  // 6 add
        "Select or create a menu",  // 7 selectOrCreateMenu
        "Select",  // 8 select
        "No hotkey",  // 9 noHotkey
        "Menu",  // 10 menu
        "Quillet — Settings",  // 11 settingsWindowTitle
        "Settings",  // 12 settings
        "Quit",  // 13 quit
        "Menu settings",  // 14 menuSettings
        "Title",  // 15 title
        "Application",  // 16 application
        "Hotkey",  // 17 hotkey
        "Choose application",  // 18 chooseApplication
        "Preview and fine-tuning",  // 19 previewAndFineTuning
        "New item",  // 20 newItem
        "Click a sector to edit",  // 21 clickSectorToEdit
        "Reorder: drag, or Alt + ←/→",  // 22 dragToReorder
        "Turn the ring: Ctrl + drag on it, or press and then hold Alt — snaps to sector centers",  // 23 optionDragRotateHint
        "Add your first item using the '+' button in the center",  // 24 addFirstItemHint
        "Parameters",  // 25 parameters
        "Diameter",  // 26 diameter
        "Distance",  // 27 distance
        "Icon",  // 28 icon
        "Rotation",  // 29 rotation
        "Inner radius",  // 30 innerRadius
        "Scale",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "Selected item settings",  // 36 selectedItemSettings
        "Close",  // 37 close
        "Item title",  // 38 itemTitle
        "Action type",  // 39 actionType
        "Key combination",  // 40 keyCombination
        "Application",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "Key combination",  // 43 keyCombinationFieldLabel
        "System action",  // 44 systemAction
        "Snippet",  // 45 snippet
        "Snippet text",  // 46 snippetText
        "Enter text...",  // 47 enterTextPlaceholder
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "Delete item",  // 50 deleteItem
        "Copy item",  // 51 copyItem
        "Paste item",  // 52 pasteItem
        "Change icon",  // 53 changeIcon
        "Choose another application...",  // 54 chooseAnotherApplication
        "Icon of selected application",  // 55 selectedApplicationIcon
        "Choose icon file...",  // 56 chooseIconFile
        "Search symbols...",  // 57 searchSymbolsPlaceholder
        "Type or paste an emoji",  // 58 pasteEmojiPlaceholder
        "Text instead of icon",  // 59 textInsteadOfIcon
        "Enter text...",  // 60 enterIconTextPlaceholder
        "Preview",  // 61 previewLabel
        "Application",  // 62 applicationTab
        "From file",  // 63 fromFileTab
        "Symbols",  // 64 symbolsTab
        "Emoji",  // 65 emojiTab
        "Text",  // 66 textTab
        "General",  // 67 categoryGeneral
        "Applications",  // 68 categoryApplications
        "Media",  // 69 categoryMedia
        "Tools",  // 70 categoryTools
        "System",  // 71 categorySystem
        "Arrows",  // 72 categoryArrows
        "Shapes",  // 73 categoryShapes
        "Icon color",  // 74 iconColor
        "Sector color",  // 75 sectorColor
        "Quick key",  // 76 quickKey
        "A letter A–Z or a digit 0–9. Empty — auto by position.",  // 77 quickKeyHelp
        "Press a key combination...",  // 78 pressKeyCombinationPrompt
        "Pick F1–F12",  // 79 pickFunctionKey
        "Super+Tab: pick it at the top of the menu (the desktop may take Super+Tab before recording sees it); below — Tab and F1–F12",  // 80 commandTabRecordingNote
        "Reset",  // 81 reset
        "Unassigned",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "Only for other applications’ menu commands in the App commands menu; its window commands work without it. Allow switches on the desktop’s accessibility support so Quillet can read those menus; applications that were already open may need to be restarted.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "Only for trackpad taps: Quillet must be allowed to read the touchpad. Add your user to the “input” group with the command below in a terminal, then log out and back in.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "Hotkeys work right away. Two features need the desktop’s permission: the App commands menu reads other applications’ menu commands through the desktop’s accessibility support (its window commands work without it), and trackpad taps read the touchpad. Quillet asks only for what your menus use.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "The Quillet icon is not shown in the panel",  // 94 trayIconHiddenTitle
        "This desktop shows no tray area, so the Quillet icon has nowhere to appear. Quillet keeps running and its hotkeys work; to reach the settings, open Quillet again from the applications menu. To see the icon, add a tray (notification area) to your panel; on GNOME, an extension for tray icons provides one.",  // 95 trayIconNotAllowed
        "Open Panel Settings",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "Global hotkeys are reserved on the X display. A combination another program already holds cannot register, and X11 does not see the Fn key — pick another shortcut.",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "Permissions",  // 100 permissionsWindowTitle
        "Preferences",  // 101 preferencesTitle
        "Permissions",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "Trackpad gesture",  // 110 trackpadGesture
        "A light tap with several fingers opens the menu; point at a sector and click to choose it. The desktop’s own touchpad gestures keep working.",  // 111 trackpadGestureHelp
        "Off",  // 112 trackpadGestureOff
        "%d-finger tap",  // 113 fingerTapFormat
        "Open with",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "All menus and settings in a single JSON file.",  // 116 menuConfigurationHint
        "Shape",  // 117 sectionShape
        "Paw and center",  // 118 sectionPawAndCenter
        "Quick-select keys",  // 119 sectionQuickSelectKeys
        "Glass",  // 120 sectionGlass
        "Size",  // 121 digitSize
        "Left inset",  // 122 digitLeftInset
        "Right inset",  // 123 digitRightInset
        "Opacity",  // 124 digitOpacity
        "Color",  // 125 digitColor
        "Tint",  // 126 glassTint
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
        "Commands: %@",  // 157 commandsForAppFormat
        "In the menu",  // 158 inTheMenu
        "Empty — add commands from the list.",  // 159 commandsEmptyHint
        "Window and app",  // 160 windowAndAppGroup
        "App menus",  // 161 appMenusGroup
        "Search menus",  // 162 searchMenusPlaceholder
        "The app isn't running. Open it to pick commands from its menus.",  // 163 appNotRunningHint
        "Open App",  // 164 openApp
        "To read app menus, Quillet needs the desktop’s accessibility support: switch it on under Preferences → Permissions.",  // 165 accessibilityNeededForMenus
        "Reading menus…",  // 166 readingMenus
        "Reload menus",  // 167 reloadMenus
        "Remove",  // 168 removeCommand
        "Choose from Applications…",  // 169 chooseFromApplications
        "Commands: %lld",  // 170 commandsCountFormat
        "Not in the app's menus right now",  // 171 notInAppMenusHint
        "Nothing found",  // 172 nothingFound
        "App commands",  // 173 sectionAppCommands
        "App commands",  // 174 appCommandsMenuName
        "Commands for the app you're working in.",  // 175 appCommandsDescription
        "Default commands",  // 176 defaultCommands
        "App icon size",  // 177 appIconSize
        "Menus",  // 178 sectionMenus
        "Built-in",  // 179 sectionBuiltIn
        "Apps",  // 180 sectionApps
        "New menu",  // 181 newMenu
        "Add app",  // 182 addApp
        "Revert to automatic",  // 183 revertToAutomatic
        "Remove this set: the app goes back to automatically picked commands.",  // 184 revertToAutomaticHelp
        "Custom commands for an app: add it under Apps.",  // 185 appCommandsFootnote
        "Hotkey presets",  // 186 hotkeyPresets
        "Fn cannot be used here, so this hotkey does nothing. Record or pick another one.",  // 187 fnTriggerCannotWork
        "Configuration not read",  // 188 configNotReadTitle
        "Quillet could not read its configuration file and started with the default menus. The file was copied, unchanged, to %@.",  // 189 configNotReadCopiedMessageFormat
        "Quillet could not read its configuration file and started with the default menus. The file is left as it is; changes made here cannot be saved until Quillet can read it or it is moved away.",  // 190 configNotReadKeptMessage
        "Settings not saved",  // 191 saveFailedTitle
        "The settings could not be saved. Your changes are kept, and Quillet tries again to save them with your next change. %@",  // 192 saveFailedMessageFormat
        "The imported settings could not be saved, so nothing was changed. %@",  // 193 importNotSavedMessageFormat
        "Show all windows",  // 194 showAllWindows
        "All",  // 195 allCategories
        "Add item",  // 196 addItem
        "%@, %lld of %lld",  // 197 sectorPlaceFormat
        "Enable menu %@",  // 198 enableMenuFormat
        "Add %@",  // 199 addCommandFormat
        "Reset %@",  // 200 resetFormat
        "Allow %@",  // 201 allowFormat
        "the app",  // 202 theApp
        "Web browser",  // 203 roleWebBrowser
        "Terminal",  // 204 roleTerminal
        "File manager",  // 205 roleFileManager
        "System settings",  // 206 roleSettings
        "Music player",  // 207 roleMusic
        "Text editor",  // 208 roleNotes
        "%@ — none installed",  // 209 noApplicationForRoleFormat
        "Another program uses this combination, so this hotkey does nothing. Record or pick another one.",  // 210 triggerHeldElsewhere
        "Used by another program",  // 211 triggerHeldElsewhereShort
        "Try again",  // 212 tryAgain
        "Quit without saving",  // 213 quitWithoutSaving
        "Your latest changes could not be saved, so Quillet is still running. Try again once the cause is fixed (for example, after freeing disk space), or quit without saving them. %@",  // 214 quitNotSavedMessageFormat
        "The accessibility switch could not be turned on: this session has no session bus (D-Bus).",  // 215 accessibilitySwitchNoSessionBus
        "The accessibility switch could not be turned on: the desktop’s accessibility service is missing or refused the request.",  // 216 accessibilitySwitchNotTaken
        "Another program holds the Super key alone (for an overview or a start menu), which takes every combination with Super, so this hotkey does nothing. Record or pick one without Super.",  // 217 triggerHeldBySuperKeyAlone
        "The app did not answer in time: it may be stopped or busy. Reload menus to try again.",  // 218 whyNoCommandsNoAnswer
        "The app shows no menu bar, so it has no menu commands to pick.",  // 219 whyNoCommandsNoMenuBar
        "The app fills its menus only as they open, so they are empty for now. Open each menu once in the app, then reload menus.",  // 220 whyNoCommandsMenusFilledWhenOpened
        "Accessibility support is off",  // 221 whyNoCommandsNoAccessShort
        "The app did not answer",  // 222 whyNoCommandsNoAnswerShort
        "The app shows no menu bar",  // 223 whyNoCommandsNoMenuBarShort
        "Menu empty until opened in the app",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "Remove %@",  // 226 removeExclusionFormat
        "Its menu fills only when opened in the app",  // 227 commandInMenuFilledWhenOpened
        "Greyed out in the app right now",  // 228 whyCommandDisabledShort
        "The app did not make itself known to the desktop’s accessibility support, so its menus cannot be read. Some apps never do; others sometimes miss it as they start: quit and reopen the app to try again.",  // 229 whyNoCommandsNotListed
        "Not known to accessibility support",  // 230 whyNoCommandsNotListedShort
        "Quillet’s helper for commands is missing",  // 231 whyCommandCannotBePressedShort
    }};
    // Returning a reference is sound because the table is a function-local static: it is
    // initialised once, even if several threads make the first call together, and it lives until
    // the program ends. The rows point to string literals, which last just as long, so a caller
    // may keep either the reference or a single pointer and must not free it. Every call yields
    // the same object, and const keeps callers from replacing a row. Without static, the reference
    // would dangle as soon as the function returned.
    return table;
}

}  // namespace quillet::L10nTables
