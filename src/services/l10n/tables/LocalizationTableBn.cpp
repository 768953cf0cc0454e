/*
 * Supplies the Bengali texts of the interface as one constant array of C string pointers, handed
 * out by reference. A row's position is the only thing that ties a text to its key; the number and
 * name after each row are comments that the compiler ignores, so new rows must go in at the same
 * position as in the other language tables. Nothing is built or changed at run time: the array is
 * a compile-time constant and the function just returns it. Several rows are format patterns, and
 * their placeholders (%@, %lld, %d) have to survive translation, since the texts are stored here
 * exactly as written.
 */
#include "services/l10n/LocalizationTables.h"

#include <array>

namespace quillet::L10nTables {

// Bengali interface texts. Rows still in English are the ones every
// language other than Russian deliberately shares with the English table.
const Table& bn() {
    // to_array sizes the array from the list itself: a missing or an extra
    // row yields an array that no longer converts to Table, so the build stops.
    static constexpr Table table = std::to_array<const char*>({
        "মেনু কনফিগারেশন",  // 0 menuConfigurations
        "মেনু",  // 1 menusLowercase
        "ভাষা",  // 2 language
        "রুশ",  // 3 languageRussian
        "ইংরেজি",  // 4 languageEnglish
        "মুছুন",  // 5 delete_
        "যোগ করুন",  // 6 add
        "একটি মেনু বেছে নিন বা নতুন তৈরি করুন",  // 7 selectOrCreateMenu
        "নির্বাচন করুন",  // 8 select
        "কোনো হটকি নেই",  // 9 noHotkey
        "মেনু",  // 10 menu
        "Quillet — সেটিংস",  // 11 settingsWindowTitle
        "সেটিংস",  // 12 settings
        "প্রস্থান করুন",  // 13 quit
        "মেনু সেটিংস",  // 14 menuSettings
        "শিরোনাম",  // 15 title
        "অ্যাপ্লিকেশন",  // 16 application
        "হটকি",  // 17 hotkey
        "অ্যাপ্লিকেশন বেছে নিন",  // 18 chooseApplication
        "প্রিভিউ ও সূক্ষ্ম সমন্বয়",  // 19 previewAndFineTuning
        "নতুন আইটেম",  // 20 newItem
        "সম্পাদনা করতে একটি সেক্টরে ক্লিক করুন",  // 21 clickSectorToEdit
        "ক্রম বদলান: টেনে আনুন বা Alt + ←/→",  // 22 dragToReorder
        "রিং ঘোরাতে: এর ওপর Ctrl + টানুন, অথবা চাপ দিয়ে তারপর Alt ধরে রাখুন — সেক্টরের কেন্দ্রে আটকে যায়",  // 23 optionDragRotateHint
        "কেন্দ্রের '+' বোতাম দিয়ে আপনার প্রথম আইটেম যোগ করুন",  // 24 addFirstItemHint
        "প্যারামিটার",  // 25 parameters
        "ব্যাস",  // 26 diameter
        "দূরত্ব",  // 27 distance
        "আইকন",  // 28 icon
        "ঘূর্ণন",  // 29 rotation
        "ভেতরের ব্যাসার্ধ",  // 30 innerRadius
        "স্কেল",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "নির্বাচিত আইটেমের সেটিংস",  // 36 selectedItemSettings
        "বন্ধ করুন",  // 37 close
        "আইটেমের শিরোনাম",  // 38 itemTitle
        "অ্যাকশনের ধরন",  // 39 actionType
        "কী কম্বিনেশন",  // 40 keyCombination
        "অ্যাপ্লিকেশন",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "কী কম্বিনেশন",  // 43 keyCombinationFieldLabel
        "System action",  // 44 systemAction
        "স্নিপেট",  // 45 snippet
        "স্নিপেটের টেক্সট",  // 46 snippetText
        "টেক্সট লিখুন...",  // 47 enterTextPlaceholder
        "টেক্সট ক্লিপবোর্ডে কপি হয়। Ctrl+V দিয়ে নিজে পেস্ট করুন।",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "আইটেম মুছুন",  // 50 deleteItem
        "আইটেম কপি করুন",  // 51 copyItem
        "আইটেম পেস্ট করুন",  // 52 pasteItem
        "আইকন বদলান",  // 53 changeIcon
        "অন্য অ্যাপ্লিকেশন বেছে নিন...",  // 54 chooseAnotherApplication
        "নির্বাচিত অ্যাপ্লিকেশনের আইকন",  // 55 selectedApplicationIcon
        "আইকন ফাইল বেছে নিন...",  // 56 chooseIconFile
        "প্রতীক খুঁজুন...",  // 57 searchSymbolsPlaceholder
        "একটি ইমোজি লিখুন বা পেস্ট করুন",  // 58 pasteEmojiPlaceholder
        "আইকনের বদলে টেক্সট",  // 59 textInsteadOfIcon
        "টেক্সট লিখুন...",  // 60 enterIconTextPlaceholder
        "প্রিভিউ",  // 61 previewLabel
        "অ্যাপ্লিকেশন",  // 62 applicationTab
        "ফাইল থেকে",  // 63 fromFileTab
        "প্রতীক",  // 64 symbolsTab
        "ইমোজি",  // 65 emojiTab
        "টেক্সট",  // 66 textTab
        "সাধারণ",  // 67 categoryGeneral
        "অ্যাপ্লিকেশন",  // 68 categoryApplications
        "মিডিয়া",  // 69 categoryMedia
        "টুল",  // 70 categoryTools
        "সিস্টেম",  // 71 categorySystem
        "তীর",  // 72 categoryArrows
        "আকৃতি",  // 73 categoryShapes
        "আইকনের রং",  // 74 iconColor
        "সেক্টরের রং",  // 75 sectorColor
        "দ্রুত কী",  // 76 quickKey
        "A–Z এর একটি অক্ষর বা 0–9 এর একটি অঙ্ক। খালি — অবস্থান অনুযায়ী স্বয়ংক্রিয়।",  // 77 quickKeyHelp
        "একটি কী কম্বিনেশন চাপুন...",  // 78 pressKeyCombinationPrompt
        "F1–F12 বেছে নিন",  // 79 pickFunctionKey
        "Super+Tab: মেনুর ওপরের অংশ ব্যবহার করুন (রেকর্ডিংয়ের আগেই ডেস্কটপ Super+Tab ধরে নিতে পারে); নিচে — Tab ও F1–F12",  // 80 commandTabRecordingNote
        "রিসেট করুন",  // 81 reset
        "নির্ধারিত নয়",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "শুধু “অ্যাপ কমান্ড” মেনুতে অন্য অ্যাপের মেনু কমান্ডের জন্য; এর উইন্ডো কমান্ড এটি ছাড়াই কাজ করে। “Allow” ডেস্কটপের অ্যাক্সেসিবিলিটি সাপোর্ট চালু করে, যার মাধ্যমে Quillet সেই মেনুগুলো পড়ে; আগে থেকে খোলা অ্যাপগুলো হয়তো আবার চালু করতে হবে।",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "শুধু ট্র্যাকপ্যাড ট্যাপের জন্য: Quillet-কে টাচপ্যাড পড়ার অনুমতি পেতে হবে। টার্মিনালে নিচের কমান্ড দিয়ে আপনার ব্যবহারকারীকে “input” গ্রুপে যোগ করুন, তারপর লগ আউট করে আবার লগ ইন করুন।",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "হটকি সঙ্গে সঙ্গে কাজ করে। দুটি ফিচারের জন্য ডেস্কটপের অনুমতি লাগে: “অ্যাপ কমান্ড” মেনু অ্যাক্সেসিবিলিটি সাপোর্টের মাধ্যমে অন্য অ্যাপের মেনু কমান্ড পড়ে (এর উইন্ডো কমান্ড এটি ছাড়াই কাজ করে), আর ট্র্যাকপ্যাড ট্যাপ টাচপ্যাড পড়ে। আপনার মেনু যা ব্যবহার করে, Quillet শুধু সেটুকুই চায়।",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "Quillet আইকন প্যানেলে দেখা যাচ্ছে না",  // 94 trayIconHiddenTitle
        "এই ডেস্কটপে কোনো ট্রে এলাকা নেই, তাই Quillet আইকন দেখানোর কোনো জায়গা নেই। Quillet চলতে থাকে এবং এর হটকি কাজ করে; সেটিংসে যেতে অ্যাপ্লিকেশন মেনু থেকে Quillet আবার খুলুন। আইকন দেখতে আপনার প্যানেলে একটি ট্রে (নোটিফিকেশন এলাকা) যোগ করুন; GNOME-এ ট্রে আইকনের একটি এক্সটেনশন এটি দেয়।",  // 95 trayIconNotAllowed
        "প্যানেল সেটিংস খুলুন",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "গ্লোবাল হটকি X ডিসপ্লেতে সংরক্ষিত থাকে। অন্য কোনো প্রোগ্রাম আগেই যে সমন্বয় ব্যবহার করছে তা নিবন্ধন করা যায় না, আর X11 Fn কী দেখতে পায় না — অন্য একটি শর্টকাট বেছে নিন।",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "অনুমতি",  // 100 permissionsWindowTitle
        "পছন্দসমূহ",  // 101 preferencesTitle
        "অনুমতি",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "ট্র্যাকপ্যাড জেসচার",  // 110 trackpadGesture
        "কয়েকটি আঙুল দিয়ে হালকা ট্যাপ করলে মেনু খোলে; একটি সেক্টরের দিকে পয়েন্টার নিয়ে ক্লিক করে সেটি বেছে নিন। ডেস্কটপের নিজস্ব টাচপ্যাড জেসচার আগের মতোই কাজ করে।",  // 111 trackpadGestureHelp
        "বন্ধ",  // 112 trackpadGestureOff
        "%d আঙুলে ট্যাপ",  // 113 fingerTapFormat
        "খোলার উপায়",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "সব মেনু ও সেটিংস একটিমাত্র JSON ফাইলে।",  // 116 menuConfigurationHint
        "আকৃতি",  // 117 sectionShape
        "থাবা ও কেন্দ্র",  // 118 sectionPawAndCenter
        "দ্রুত নির্বাচনের কী",  // 119 sectionQuickSelectKeys
        "কাচ",  // 120 sectionGlass
        "আকার",  // 121 digitSize
        "বাঁ দিকের মার্জিন",  // 122 digitLeftInset
        "ডান দিকের মার্জিন",  // 123 digitRightInset
        "অস্বচ্ছতা",  // 124 digitOpacity
        "রং",  // 125 digitColor
        "আভা",  // 126 glassTint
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
        "কমান্ড: %@",  // 157 commandsForAppFormat
        "মেনুতে",  // 158 inTheMenu
        "খালি — তালিকা থেকে কমান্ড যোগ করুন।",  // 159 commandsEmptyHint
        "উইন্ডো ও অ্যাপ",  // 160 windowAndAppGroup
        "অ্যাপের মেনু",  // 161 appMenusGroup
        "মেনুতে খুঁজুন",  // 162 searchMenusPlaceholder
        "অ্যাপটি চলছে না। এর মেনু থেকে কমান্ড বেছে নিতে অ্যাপটি খুলুন।",  // 163 appNotRunningHint
        "অ্যাপ খুলুন",  // 164 openApp
        "অ্যাপের মেনু পড়তে Quillet-এর ডেস্কটপের অ্যাক্সেসিবিলিটি সহায়তা দরকার: পছন্দসমূহ → অনুমতি-তে এটি চালু করুন।",  // 165 accessibilityNeededForMenus
        "মেনু পড়া হচ্ছে…",  // 166 readingMenus
        "মেনু আবার লোড করুন",  // 167 reloadMenus
        "সরান",  // 168 removeCommand
        "অ্যাপ্লিকেশন ফোল্ডার থেকে বেছে নিন…",  // 169 chooseFromApplications
        "কমান্ড: %lld",  // 170 commandsCountFormat
        "এই মুহূর্তে অ্যাপের মেনুতে নেই",  // 171 notInAppMenusHint
        "কিছু পাওয়া যায়নি",  // 172 nothingFound
        "অ্যাপ কমান্ড",  // 173 sectionAppCommands
        "অ্যাপ কমান্ড",  // 174 appCommandsMenuName
        "আপনি যে অ্যাপে কাজ করছেন তার কমান্ড।",  // 175 appCommandsDescription
        "ডিফল্ট কমান্ড",  // 176 defaultCommands
        "অ্যাপ আইকনের আকার",  // 177 appIconSize
        "মেনু",  // 178 sectionMenus
        "অন্তর্নির্মিত",  // 179 sectionBuiltIn
        "অ্যাপ",  // 180 sectionApps
        "নতুন মেনু",  // 181 newMenu
        "অ্যাপ যোগ করুন",  // 182 addApp
        "স্বয়ংক্রিয়তে ফিরে যান",  // 183 revertToAutomatic
        "এই সেটটি সরান: অ্যাপটি আবার স্বয়ংক্রিয়ভাবে বাছাই করা কমান্ডে ফিরে যাবে।",  // 184 revertToAutomaticHelp
        "কোনো অ্যাপের জন্য কাস্টম কমান্ড: সেটি 'অ্যাপ' বিভাগে যোগ করুন।",  // 185 appCommandsFootnote
        "প্রিসেট হটকি",  // 186 hotkeyPresets
        "এখানে Fn কী ব্যবহার করা যায় না, তাই এই হটকি কোনো কাজ করে না। অন্য একটি হটকি রেকর্ড করুন বা বেছে নিন।",  // 187 fnTriggerCannotWork
        "কনফিগারেশন পড়া যায়নি",  // 188 configNotReadTitle
        "Quillet তার কনফিগারেশন ফাইল পড়তে পারেনি, তাই ডিফল্ট মেনু নিয়ে শুরু হয়েছে। ফাইলটি অপরিবর্তিত অবস্থায় %@-এ কপি করা হয়েছে।",  // 189 configNotReadCopiedMessageFormat
        "Quillet তার কনফিগারেশন ফাইল পড়তে পারেনি, তাই ডিফল্ট মেনু নিয়ে শুরু হয়েছে। ফাইলটি যেমন ছিল তেমনই রাখা হয়েছে; Quillet যতক্ষণ না সেটি পড়তে পারে বা সেটি সরিয়ে নেওয়া হয়, ততক্ষণ এখানে করা পরিবর্তন সংরক্ষণ করা যাবে না।",  // 190 configNotReadKeptMessage
        "সেটিংস সংরক্ষিত হয়নি",  // 191 saveFailedTitle
        "সেটিংস সংরক্ষণ করা যায়নি। আপনার পরিবর্তনগুলো রাখা আছে, এবং আপনার পরবর্তী পরিবর্তনে Quillet সেগুলো আবার সংরক্ষণের চেষ্টা করবে। %@",  // 192 saveFailedMessageFormat
        "ইমপোর্ট করা সেটিংস সংরক্ষণ করা যায়নি, তাই কিছুই বদলানো হয়নি। %@",  // 193 importNotSavedMessageFormat
        "সব উইন্ডো দেখান",  // 194 showAllWindows
        "সব",  // 195 allCategories
        "আইটেম যোগ করুন",  // 196 addItem
        "%@, অবস্থান %lld, মোট %lld",  // 197 sectorPlaceFormat
        "%@ মেনু চালু করুন",  // 198 enableMenuFormat
        "%@ যোগ করুন",  // 199 addCommandFormat
        "%@ রিসেট করুন",  // 200 resetFormat
        "%@ অনুমতি দিন",  // 201 allowFormat
        "অ্যাপ",  // 202 theApp
        "ওয়েব ব্রাউজার",  // 203 roleWebBrowser
        "টার্মিনাল",  // 204 roleTerminal
        "ফাইল ম্যানেজার",  // 205 roleFileManager
        "সিস্টেম সেটিংস",  // 206 roleSettings
        "মিউজিক প্লেয়ার",  // 207 roleMusic
        "টেক্সট এডিটর",  // 208 roleNotes
        "%@ — কোনো অ্যাপ ইনস্টল করা নেই",  // 209 noApplicationForRoleFormat
        "অন্য একটি প্রোগ্রাম এই সমন্বয়টি ব্যবহার করছে, তাই এই হটকি কোনো কাজ করে না। অন্য একটি হটকি রেকর্ড করুন বা বেছে নিন।",  // 210 triggerHeldElsewhere
        "অন্য প্রোগ্রামের দখলে",  // 211 triggerHeldElsewhereShort
        "আবার চেষ্টা করুন",  // 212 tryAgain
        "সংরক্ষণ না করে প্রস্থান করুন",  // 213 quitWithoutSaving
        "আপনার সাম্প্রতিক পরিবর্তনগুলো সংরক্ষণ করা যায়নি, তাই Quillet এখনও চলছে। কারণটি ঠিক হলে (যেমন ডিস্কে জায়গা খালি করার পরে) আবার চেষ্টা করুন, অথবা সেগুলো সংরক্ষণ না করেই প্রস্থান করুন। %@",  // 214 quitNotSavedMessageFormat
        "অ্যাক্সেসিবিলিটি সুইচ চালু করা যায়নি: এই সেশনে কোনো সেশন বাস (D-Bus) নেই।",  // 215 accessibilitySwitchNoSessionBus
        "অ্যাক্সেসিবিলিটি সুইচ চালু করা যায়নি: ডেস্কটপের অ্যাক্সেসিবিলিটি সেবা নেই অথবা সেটি অনুরোধটি প্রত্যাখ্যান করেছে।",  // 216 accessibilitySwitchNotTaken
        "অন্য একটি প্রোগ্রাম শুধু Super কী (ওভারভিউ বা স্টার্ট মেনুর জন্য) দখল করে রেখেছে, ফলে Super সহ সব সমন্বয় তার কাছে চলে যায়, তাই এই হটকি কোনো কাজ করে না। Super ছাড়া একটি হটকি রেকর্ড করুন বা বেছে নিন।",  // 217 triggerHeldBySuperKeyAlone
        "অ্যাপটি সময়মতো সাড়া দেয়নি: এটি হয়তো থেমে আছে বা ব্যস্ত। আবার চেষ্টা করতে মেনু আবার লোড করুন।",  // 218 whyNoCommandsNoAnswer
        "অ্যাপটি কোনো মেনু বার দেখায় না, তাই এতে বেছে নেওয়ার মতো কোনো মেনু কমান্ড নেই।",  // 219 whyNoCommandsNoMenuBar
        "অ্যাপটি তার মেনু শুধু খোলার সময় পূরণ করে, তাই এখন সেগুলো ফাঁকা। অ্যাপে প্রতিটি মেনু একবার খুলুন, তারপর মেনু আবার লোড করুন।",  // 220 whyNoCommandsMenusFilledWhenOpened
        "অ্যাক্সেসিবিলিটি সহায়তা বন্ধ",  // 221 whyNoCommandsNoAccessShort
        "অ্যাপটি সাড়া দেয়নি",  // 222 whyNoCommandsNoAnswerShort
        "অ্যাপটিতে কোনো মেনু বার নেই",  // 223 whyNoCommandsNoMenuBarShort
        "অ্যাপে খোলার আগে মেনু ফাঁকা",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "%@ সরান",  // 226 removeExclusionFormat
        "এর মেনু কেবল অ্যাপে খোলার সময় ভরে",  // 227 commandInMenuFilledWhenOpened
        "এই মুহূর্তে অ্যাপে নিষ্ক্রিয়",  // 228 whyCommandDisabledShort
        "অ্যাপটি ডেস্কটপের অ্যাক্সেসিবিলিটি সহায়তার কাছে নিজের পরিচয় দেয়নি, তাই এর মেনু পড়া যায় না। কিছু অ্যাপ কখনোই তা করে না; অন্যরা চালু হওয়ার সময় মাঝে মাঝে তা করতে পারে না: আবার চেষ্টা করতে অ্যাপটি বন্ধ করে আবার খুলুন।",  // 229 whyNoCommandsNotListed
        "অ্যাক্সেসিবিলিটি সহায়তার কাছে অজানা",  // 230 whyNoCommandsNotListedShort
        "কমান্ড চালানোর জন্য Quillet-এর সহায়ক প্রোগ্রাম নেই",  // 231 whyCommandCannotBePressedShort
    });
    // The reference stays valid for the whole run, because the array is static and its pointers
    // refer to string literals; callers have nothing to free. The length check behind the array
    // counts rows but not their order: swapping rows 5 and 6 would still build and would show the
    // text for adding where deletion is meant. A forgotten comma is caught, since the compiler
    // joins neighbouring literals and 232 rows become 231. In patterns with several placeholders
    // the order carries meaning too: row 197 takes a text first, then the position, then the
    // total, so a reworded sentence must keep that sequence.
    return table;
}

}  // namespace quillet::L10nTables
