#include "services/l10n/LocalizationTables.h"

#include <array>

namespace quillet::L10nTables {

// Hindi interface texts. Rows still in English are the ones every
// language other than Russian deliberately shares with the English table.
const Table& hi() {
    // to_array sizes the array from the list itself: a missing or an extra
    // row yields an array that no longer converts to Table, so the build stops.
    static constexpr Table table = std::to_array<const char*>({
        "मेनू कॉन्फ़िगरेशन",  // 0 menuConfigurations
        "मेनू",  // 1 menusLowercase
        "भाषा",  // 2 language
        "रूसी",  // 3 languageRussian
        "अंग्रेज़ी",  // 4 languageEnglish
        "हटाएँ",  // 5 delete
        "जोड़ें",  // 6 add
        "कोई मेनू चुनें या नया बनाएँ",  // 7 selectOrCreateMenu
        "चुनें",  // 8 select
        "कोई हॉटकी नहीं",  // 9 noHotkey
        "मेनू",  // 10 menu
        "Quillet — सेटिंग्स",  // 11 settingsWindowTitle
        "सेटिंग्स",  // 12 settings
        "बाहर निकलें",  // 13 quit
        "मेनू सेटिंग्स",  // 14 menuSettings
        "शीर्षक",  // 15 title
        "ऐप्लिकेशन",  // 16 application
        "हॉटकी",  // 17 hotkey
        "ऐप्लिकेशन चुनें",  // 18 chooseApplication
        "पूर्वावलोकन और बारीक समायोजन",  // 19 previewAndFineTuning
        "नया आइटम",  // 20 newItem
        "संपादित करने के लिए किसी सेक्टर पर क्लिक करें",  // 21 clickSectorToEdit
        "क्रम बदलने के लिए ड्रैग करें",  // 22 dragToReorder
        "रिंग घुमाएँ: उस पर Ctrl + ड्रैग करें, या पहले दबाएँ फिर Alt दबाए रखें — सेक्टरों के केंद्र पर स्नैप होता है",  // 23 optionDragRotateHint
        "बीच में दिए '+' बटन से अपना पहला आइटम जोड़ें",  // 24 addFirstItemHint
        "पैरामीटर",  // 25 parameters
        "व्यास",  // 26 diameter
        "दूरी",  // 27 distance
        "आइकन",  // 28 icon
        "घुमाव",  // 29 rotation
        "भीतरी त्रिज्या",  // 30 innerRadius
        "स्केल",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "चुने गए आइटम की सेटिंग्स",  // 36 selectedItemSettings
        "बंद करें",  // 37 close
        "आइटम का शीर्षक",  // 38 itemTitle
        "कार्रवाई का प्रकार",  // 39 actionType
        "कुंजी संयोजन",  // 40 keyCombination
        "ऐप्लिकेशन",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "कुंजी संयोजन",  // 43 keyCombinationFieldLabel
        "System action",  // 44 macOSSystemAction
        "स्निपेट",  // 45 snippet
        "स्निपेट का टेक्स्ट",  // 46 snippetText
        "टेक्स्ट दर्ज करें...",  // 47 enterTextPlaceholder
        "टेक्स्ट क्लिपबोर्ड पर कॉपी हो जाता है। इसे Ctrl+V से खुद पेस्ट करें।",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "आइटम हटाएँ",  // 50 deleteItem
        "आइटम कॉपी करें",  // 51 copyItem
        "आइटम पेस्ट करें",  // 52 pasteItem
        "आइकन बदलें",  // 53 changeIcon
        "कोई दूसरा ऐप्लिकेशन चुनें...",  // 54 chooseAnotherApplication
        "चुने गए ऐप्लिकेशन का आइकन",  // 55 selectedApplicationIcon
        "आइकन फ़ाइल चुनें...",  // 56 chooseIconFile
        "प्रतीक खोजें...",  // 57 searchSymbolsPlaceholder
        "कोई इमोजी टाइप या पेस्ट करें",  // 58 pasteEmojiPlaceholder
        "आइकन की जगह टेक्स्ट",  // 59 textInsteadOfIcon
        "टेक्स्ट दर्ज करें...",  // 60 enterIconTextPlaceholder
        "पूर्वावलोकन",  // 61 previewLabel
        "ऐप्लिकेशन",  // 62 applicationTab
        "फ़ाइल से",  // 63 fromFileTab
        "प्रतीक",  // 64 sfSymbolsTab
        "इमोजी",  // 65 emojiTab
        "टेक्स्ट",  // 66 textTab
        "सामान्य",  // 67 categoryGeneral
        "ऐप्लिकेशन",  // 68 categoryApplications
        "मीडिया",  // 69 categoryMedia
        "टूल",  // 70 categoryTools
        "सिस्टम",  // 71 categorySystem
        "तीर",  // 72 categoryArrows
        "आकृतियाँ",  // 73 categoryShapes
        "आइकन का रंग",  // 74 iconColor
        "सेक्टर का रंग",  // 75 sectorColor
        "त्वरित कुंजी",  // 76 quickKey
        "A–Z में से कोई अक्षर या 0–9 में से कोई अंक। खाली — स्थिति के अनुसार अपने आप।",  // 77 quickKeyHelp
        "कोई कुंजी संयोजन दबाएँ...",  // 78 pressKeyCombinationPrompt
        "F1–F12 चुनें",  // 79 pickFunctionKey
        "Super+Tab: मेनू का ऊपरी हिस्सा इस्तेमाल करें (डेस्कटॉप रिकॉर्डिंग से पहले ही Super+Tab पकड़ सकता है); नीचे — Fn और F1–F12",  // 80 commandTabRecordingNote
        "रीसेट करें",  // 81 reset
        "असाइन नहीं किया गया",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "केवल “ऐप कमांड” मेनू के लिए, जो दूसरे ऐप्स के मेनू पढ़ता है। “Allow” डेस्कटॉप का ऐक्सेसिबिलिटी सपोर्ट चालू करता है, जिसके ज़रिए Quillet उन्हें पढ़ता है; पहले से खुले ऐप्स को शायद फिर से शुरू करना पड़े।",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "केवल ट्रैकपैड टैप के लिए: Quillet को टचपैड पढ़ने की अनुमति चाहिए। टर्मिनल में नीचे दिए कमांड से अपने उपयोगकर्ता को “input” समूह में जोड़ें, फिर लॉग आउट करके दोबारा लॉग इन करें।",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "हॉटकी तुरंत काम करती हैं। दो सुविधाओं को डेस्कटॉप की अनुमति चाहिए: “ऐप कमांड” मेनू ऐक्सेसिबिलिटी सपोर्ट के ज़रिए दूसरे ऐप्स के मेनू पढ़ता है, और ट्रैकपैड टैप टचपैड को पढ़ते हैं। Quillet सिर्फ़ वही माँगता है जो आपके मेनू इस्तेमाल करते हैं।",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "Quillet आइकन पैनल में नहीं दिख रहा",  // 94 menuBarIconHiddenTitle
        "पैनल में Quillet आइकन के लिए जगह नहीं बची। उसके ट्रे क्षेत्र से कुछ आइकन हटाएँ। सेटिंग्स हमेशा उपलब्ध हैं: ऐप्लिकेशन मेनू से Quillet फिर से खोलें।",  // 95 menuBarIconHiddenByNotch
        "इस डेस्कटॉप में कोई ट्रे क्षेत्र नहीं है, इसलिए Quillet आइकन के दिखने की कोई जगह नहीं है। Quillet चलता रहता है और उसकी हॉटकी काम करती हैं; सेटिंग्स तक पहुँचने के लिए ऐप्लिकेशन मेनू से Quillet फिर से खोलें। आइकन देखने के लिए अपने पैनल में ट्रे (सूचना क्षेत्र) जोड़ें; GNOME में ट्रे आइकनों का एक एक्सटेंशन इसे उपलब्ध कराता है।",  // 96 menuBarIconNotAllowed
        "पैनल सेटिंग्स खोलें",  // 97 openMenuBarSettings
        "Hotkeys",  // 98 hotkeysSection
        "ग्लोबल हॉटकी X डिस्प्ले पर आरक्षित की जाती हैं। जो संयोजन कोई दूसरा प्रोग्राम पहले से इस्तेमाल कर रहा है वह रजिस्टर नहीं हो सकता, और X11 को Fn कुंजी नहीं दिखती — कोई दूसरा शॉर्टकट चुनें।",  // 99 hotkeysCarbonNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 100 snippetClipboardHint
        "अनुमतियाँ",  // 101 permissionsWindowTitle
        "प्राथमिकताएँ",  // 102 systemPreferences
        "अनुमतियाँ",  // 103 privacyAndSecurity
        "General",  // 104 sectionGeneral
        "Menu & backup",  // 105 sectionMenuAndBackup
        "Open at login",  // 106 openAtLogin
        "Automatically open Quillet when you log in.",  // 107 openAtLoginHint
        "Open Login Items…",  // 108 openLoginItems
        "Haptic feedback",  // 109 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 110 hapticFeedbackHint
        "ट्रैकपैड जेस्चर",  // 111 trackpadGesture
        "कई उँगलियों से हल्का टैप करने पर मेनू खुलता है; पॉइंटर को किसी सेक्टर पर ले जाएँ और उसे चुनने के लिए क्लिक करें। डेस्कटॉप के अपने टचपैड जेस्चर पहले की तरह काम करते रहते हैं।",  // 112 trackpadGestureHelp
        "बंद",  // 113 trackpadGestureOff
        "%d उँगलियों से टैप",  // 114 fingerTapFormat
        "खोलने का तरीका",  // 115 sectionOpenWith
        "Menu configuration",  // 116 menuConfiguration
        "सभी मेनू और सेटिंग्स एक ही JSON फ़ाइल में।",  // 117 menuConfigurationHint
        "आकृति",  // 118 sectionShape
        "पंजा और केंद्र",  // 119 sectionPawAndCenter
        "त्वरित चयन कुंजियाँ",  // 120 sectionQuickSelectKeys
        "ग्लास",  // 121 sectionGlass
        "आकार",  // 122 digitSize
        "बायाँ मार्जिन",  // 123 digitLeftInset
        "दायाँ मार्जिन",  // 124 digitRightInset
        "अपारदर्शिता",  // 125 digitOpacity
        "रंग",  // 126 digitColor
        "रंगत",  // 127 glassTint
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
        "कमांड: %@",  // 158 commandsForAppFormat
        "मेनू में",  // 159 inTheMenu
        "खाली — सूची से कमांड जोड़ें।",  // 160 commandsEmptyHint
        "विंडो और ऐप",  // 161 windowAndAppGroup
        "ऐप के मेनू",  // 162 appMenusGroup
        "मेनू खोजें",  // 163 searchMenusPlaceholder
        "ऐप नहीं चल रहा है। इसके मेनू से कमांड चुनने के लिए इसे खोलें।",  // 164 appNotRunningHint
        "ऐप खोलें",  // 165 openApp
        "ऐप के मेनू पढ़ने के लिए Quillet को डेस्कटॉप की ऐक्सेसिबिलिटी सहायता चाहिए: इसे प्राथमिकताएँ → अनुमतियाँ में चालू करें।",  // 166 accessibilityNeededForMenus
        "मेनू पढ़े जा रहे हैं…",  // 167 readingMenus
        "मेनू फिर से लोड करें",  // 168 reloadMenus
        "हटाएँ",  // 169 removeCommand
        "ऐप्लिकेशन फ़ोल्डर से चुनें…",  // 170 chooseFromApplications
        "कमांड: %lld",  // 171 commandsCountFormat
        "अभी ऐप के मेनू में नहीं है",  // 172 notInAppMenusHint
        "कुछ नहीं मिला",  // 173 nothingFound
        "ऐप कमांड",  // 174 sectionAppCommands
        "ऐप कमांड",  // 175 appCommandsMenuName
        "उस ऐप के कमांड जिसमें आप काम कर रहे हैं।",  // 176 appCommandsDescription
        "डिफ़ॉल्ट कमांड",  // 177 defaultCommands
        "ऐप आइकन का आकार",  // 178 appIconSize
        "मेनू",  // 179 sectionMenus
        "अंतर्निर्मित",  // 180 sectionBuiltIn
        "ऐप्स",  // 181 sectionApps
        "नया मेनू",  // 182 newMenu
        "ऐप जोड़ें",  // 183 addApp
        "स्वचालित पर लौटें",  // 184 revertToAutomatic
        "यह सेट हटाएँ: ऐप फिर से अपने आप चुने गए कमांड पर लौट जाएगा।",  // 185 revertToAutomaticHelp
        "किसी ऐप के लिए कस्टम कमांड: उसे 'ऐप्स' में जोड़ें।",  // 186 appCommandsFootnote
        "प्रीसेट हॉटकी",  // 187 hotkeyPresets
        "कॉन्फ़िगरेशन पढ़ा नहीं जा सका",  // 188 configNotReadTitle
        "Quillet अपनी कॉन्फ़िगरेशन फ़ाइल नहीं पढ़ सका और डिफ़ॉल्ट मेनू के साथ शुरू हुआ। फ़ाइल को बिना बदले %@ पर कॉपी कर दिया गया है।",  // 189 configNotReadCopiedMessageFormat
        "Quillet अपनी कॉन्फ़िगरेशन फ़ाइल नहीं पढ़ सका और डिफ़ॉल्ट मेनू के साथ शुरू हुआ। फ़ाइल जैसी थी वैसी ही छोड़ दी गई है; जब तक Quillet उसे पढ़ न सके या उसे कहीं और न ले जाया जाए, तब तक यहाँ किए गए बदलाव सहेजे नहीं जा सकते।",  // 190 configNotReadKeptMessage
        "सेटिंग्स सहेजी नहीं गईं",  // 191 saveFailedTitle
        "सेटिंग्स सहेजी नहीं जा सकीं, इसलिए यह विंडो उन्हें वैसे ही दिखा रही है जैसी वे डिस्क पर हैं। %@",  // 192 saveFailedMessageFormat
        "आयात की गई सेटिंग्स सहेजी नहीं जा सकीं, इसलिए कुछ भी नहीं बदला गया। %@",  // 193 importNotSavedMessageFormat
        "सभी विंडो दिखाएँ",  // 194 showAllWindows
        "सभी",  // 195 allCategories
        "आइटम जोड़ें",  // 196 addItem
        "%@ मेनू चालू करें",  // 197 enableMenuFormat
        "%@ जोड़ें",  // 198 addCommandFormat
        "%@ रीसेट करें",  // 199 resetFormat
        "%@ की अनुमति दें",  // 200 allowFormat
    });
    return table;
}

}  // namespace quillet::L10nTables
