/*
 * Holds the Hindi wording of the interface as a constant array of string pointers and gives
 * callers read access to it through one function. Meaning comes only from a row's index, which the
 * trailing comments restate for the reader but the compiler never checks, so a new text has to go
 * in at the same index as in the French table. Equal strings are separate entries: rows 16, 41, 62
 * and 68 all read the same here, yet 68 is plural in French, so they must not be merged. Hint
 * texts repeat labels found elsewhere, for example row 84 quotes rows 87 and 173, and changing a
 * label means changing its quotations.
 */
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
        "हटाएँ",  // 5 delete_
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
        "क्रम बदलें: ड्रैग करें या Alt + ←/→",  // 22 dragToReorder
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
        "System action",  // 44 systemAction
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
        "प्रतीक",  // 64 symbolsTab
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
        "Super+Tab: मेनू का ऊपरी हिस्सा इस्तेमाल करें (डेस्कटॉप रिकॉर्डिंग से पहले ही Super+Tab पकड़ सकता है); नीचे — Tab और F1–F12",  // 80 commandTabRecordingNote
        "रीसेट करें",  // 81 reset
        "असाइन नहीं किया गया",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "केवल “ऐप कमांड” मेनू में दूसरे ऐप्स के मेनू कमांड के लिए; इसके विंडो कमांड इसके बिना भी काम करते हैं। “Allow” डेस्कटॉप का ऐक्सेसिबिलिटी सपोर्ट चालू करता है, जिसके ज़रिए Quillet उन मेनू को पढ़ता है; पहले से खुले ऐप्स को शायद फिर से शुरू करना पड़े।",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "केवल ट्रैकपैड टैप के लिए: Quillet को टचपैड पढ़ने की अनुमति चाहिए। टर्मिनल में नीचे दिए कमांड से अपने उपयोगकर्ता को “input” समूह में जोड़ें, फिर लॉग आउट करके दोबारा लॉग इन करें।",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "हॉटकी तुरंत काम करती हैं। दो सुविधाओं को डेस्कटॉप की अनुमति चाहिए: “ऐप कमांड” मेनू ऐक्सेसिबिलिटी सपोर्ट के ज़रिए दूसरे ऐप्स के मेनू कमांड पढ़ता है (इसके विंडो कमांड इसके बिना भी काम करते हैं), और ट्रैकपैड टैप टचपैड को पढ़ते हैं। Quillet सिर्फ़ वही माँगता है जो आपके मेनू इस्तेमाल करते हैं।",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "Quillet आइकन पैनल में नहीं दिख रहा",  // 94 trayIconHiddenTitle
        "इस डेस्कटॉप में कोई ट्रे क्षेत्र नहीं है, इसलिए Quillet आइकन के दिखने की कोई जगह नहीं है। Quillet चलता रहता है और उसकी हॉटकी काम करती हैं; सेटिंग्स तक पहुँचने के लिए ऐप्लिकेशन मेनू से Quillet फिर से खोलें। आइकन देखने के लिए अपने पैनल में ट्रे (सूचना क्षेत्र) जोड़ें; GNOME में ट्रे आइकनों का एक एक्सटेंशन इसे उपलब्ध कराता है।",  // 95 trayIconNotAllowed
        "पैनल सेटिंग्स खोलें",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "ग्लोबल हॉटकी X डिस्प्ले पर आरक्षित की जाती हैं। जो संयोजन कोई दूसरा प्रोग्राम पहले से इस्तेमाल कर रहा है वह रजिस्टर नहीं हो सकता, और X11 को Fn कुंजी नहीं दिखती — कोई दूसरा शॉर्टकट चुनें।",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "अनुमतियाँ",  // 100 permissionsWindowTitle
        "प्राथमिकताएँ",  // 101 preferencesTitle
        "अनुमतियाँ",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "ट्रैकपैड जेस्चर",  // 110 trackpadGesture
        "कई उँगलियों से हल्का टैप करने पर मेनू खुलता है; पॉइंटर को किसी सेक्टर पर ले जाएँ और उसे चुनने के लिए क्लिक करें। डेस्कटॉप के अपने टचपैड जेस्चर पहले की तरह काम करते रहते हैं।",  // 111 trackpadGestureHelp
        "बंद",  // 112 trackpadGestureOff
        "%d उँगलियों से टैप",  // 113 fingerTapFormat
        "खोलने का तरीका",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "सभी मेनू और सेटिंग्स एक ही JSON फ़ाइल में।",  // 116 menuConfigurationHint
        "आकृति",  // 117 sectionShape
        "पंजा और केंद्र",  // 118 sectionPawAndCenter
        "त्वरित चयन कुंजियाँ",  // 119 sectionQuickSelectKeys
        "ग्लास",  // 120 sectionGlass
        "आकार",  // 121 digitSize
        "बायाँ मार्जिन",  // 122 digitLeftInset
        "दायाँ मार्जिन",  // 123 digitRightInset
        "अपारदर्शिता",  // 124 digitOpacity
        "रंग",  // 125 digitColor
        "रंगत",  // 126 glassTint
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
        "कमांड: %@",  // 157 commandsForAppFormat
        "मेनू में",  // 158 inTheMenu
        "खाली — सूची से कमांड जोड़ें।",  // 159 commandsEmptyHint
        "विंडो और ऐप",  // 160 windowAndAppGroup
        "ऐप के मेनू",  // 161 appMenusGroup
        "मेनू खोजें",  // 162 searchMenusPlaceholder
        "ऐप नहीं चल रहा है। इसके मेनू से कमांड चुनने के लिए इसे खोलें।",  // 163 appNotRunningHint
        "ऐप खोलें",  // 164 openApp
        "ऐप के मेनू पढ़ने के लिए Quillet को डेस्कटॉप की ऐक्सेसिबिलिटी सहायता चाहिए: इसे प्राथमिकताएँ → अनुमतियाँ में चालू करें।",  // 165 accessibilityNeededForMenus
        "मेनू पढ़े जा रहे हैं…",  // 166 readingMenus
        "मेनू फिर से लोड करें",  // 167 reloadMenus
        "हटाएँ",  // 168 removeCommand
        "ऐप्लिकेशन फ़ोल्डर से चुनें…",  // 169 chooseFromApplications
        "कमांड: %lld",  // 170 commandsCountFormat
        "अभी ऐप के मेनू में नहीं है",  // 171 notInAppMenusHint
        "कुछ नहीं मिला",  // 172 nothingFound
        "ऐप कमांड",  // 173 sectionAppCommands
        "ऐप कमांड",  // 174 appCommandsMenuName
        "उस ऐप के कमांड जिसमें आप काम कर रहे हैं।",  // 175 appCommandsDescription
        "डिफ़ॉल्ट कमांड",  // 176 defaultCommands
        "ऐप आइकन का आकार",  // 177 appIconSize
        "मेनू",  // 178 sectionMenus
        "अंतर्निर्मित",  // 179 sectionBuiltIn
        "ऐप्स",  // 180 sectionApps
        "नया मेनू",  // 181 newMenu
        "ऐप जोड़ें",  // 182 addApp
        "स्वचालित पर लौटें",  // 183 revertToAutomatic
        "यह सेट हटाएँ: ऐप फिर से अपने आप चुने गए कमांड पर लौट जाएगा।",  // 184 revertToAutomaticHelp
        "किसी ऐप के लिए कस्टम कमांड: उसे 'ऐप्स' में जोड़ें।",  // 185 appCommandsFootnote
        "प्रीसेट हॉटकी",  // 186 hotkeyPresets
        "यहाँ Fn कुंजी का उपयोग नहीं हो सकता, इसलिए यह हॉटकी कुछ नहीं करती। कोई दूसरी हॉटकी रिकॉर्ड करें या चुनें।",  // 187 fnTriggerCannotWork
        "कॉन्फ़िगरेशन पढ़ा नहीं जा सका",  // 188 configNotReadTitle
        "Quillet अपनी कॉन्फ़िगरेशन फ़ाइल नहीं पढ़ सका और डिफ़ॉल्ट मेनू के साथ शुरू हुआ। फ़ाइल को बिना बदले %@ पर कॉपी कर दिया गया है।",  // 189 configNotReadCopiedMessageFormat
        "Quillet अपनी कॉन्फ़िगरेशन फ़ाइल नहीं पढ़ सका और डिफ़ॉल्ट मेनू के साथ शुरू हुआ। फ़ाइल जैसी थी वैसी ही छोड़ दी गई है; जब तक Quillet उसे पढ़ न सके या उसे कहीं और न ले जाया जाए, तब तक यहाँ किए गए बदलाव सहेजे नहीं जा सकते।",  // 190 configNotReadKeptMessage
        "सेटिंग्स सहेजी नहीं गईं",  // 191 saveFailedTitle
        "सेटिंग्स सहेजी नहीं जा सकीं। आपके बदलाव बने हुए हैं, और आपके अगले बदलाव पर Quillet उन्हें फिर से सहेजने की कोशिश करेगा। %@",  // 192 saveFailedMessageFormat
        "आयात की गई सेटिंग्स सहेजी नहीं जा सकीं, इसलिए कुछ भी नहीं बदला गया। %@",  // 193 importNotSavedMessageFormat
        "सभी विंडो दिखाएँ",  // 194 showAllWindows
        "सभी",  // 195 allCategories
        "आइटम जोड़ें",  // 196 addItem
        "%@, स्थान %lld, कुल %lld",  // 197 sectorPlaceFormat
        "%@ मेनू चालू करें",  // 198 enableMenuFormat
        "%@ जोड़ें",  // 199 addCommandFormat
        "%@ रीसेट करें",  // 200 resetFormat
        "%@ की अनुमति दें",  // 201 allowFormat
        "ऐप",  // 202 theApp
        "वेब ब्राउज़र",  // 203 roleWebBrowser
        "टर्मिनल",  // 204 roleTerminal
        "फ़ाइल प्रबंधक",  // 205 roleFileManager
        "सिस्टम सेटिंग्स",  // 206 roleSettings
        "संगीत प्लेयर",  // 207 roleMusic
        "टेक्स्ट एडिटर",  // 208 roleNotes
        "%@ — कोई ऐप इंस्टॉल नहीं है",  // 209 noApplicationForRoleFormat
        "यह संयोजन कोई दूसरा प्रोग्राम उपयोग कर रहा है, इसलिए यह हॉटकी कुछ नहीं करती। कोई दूसरी हॉटकी रिकॉर्ड करें या चुनें।",  // 210 triggerHeldElsewhere
        "दूसरे प्रोग्राम के पास",  // 211 triggerHeldElsewhereShort
        "फिर से कोशिश करें",  // 212 tryAgain
        "सहेजे बिना बाहर निकलें",  // 213 quitWithoutSaving
        "आपके हाल के बदलाव सहेजे नहीं जा सके, इसलिए Quillet अभी चल रहा है। कारण दूर होने के बाद (जैसे डिस्क पर जगह खाली करने के बाद) फिर से कोशिश करें, या उन्हें सहेजे बिना बाहर निकलें। %@",  // 214 quitNotSavedMessageFormat
        "ऐक्सेसिबिलिटी स्विच चालू नहीं किया जा सका: इस सेशन में कोई सेशन बस (D-Bus) नहीं है।",  // 215 accessibilitySwitchNoSessionBus
        "ऐक्सेसिबिलिटी स्विच चालू नहीं किया जा सका: डेस्कटॉप की ऐक्सेसिबिलिटी सेवा मौजूद नहीं है या उसने अनुरोध अस्वीकार कर दिया।",  // 216 accessibilitySwitchNotTaken
        "कोई दूसरा प्रोग्राम अकेली Super कुंजी (ओवरव्यू या स्टार्ट मेनू के लिए) रखता है, जिससे Super वाले सभी संयोजन उसी के पास चले जाते हैं, इसलिए यह हॉटकी कुछ नहीं करती। Super के बिना कोई हॉटकी रिकॉर्ड करें या चुनें।",  // 217 triggerHeldBySuperKeyAlone
        "ऐप ने समय पर जवाब नहीं दिया: हो सकता है वह रुका हुआ या व्यस्त हो। फिर से कोशिश करने के लिए मेनू फिर से लोड करें।",  // 218 whyNoCommandsNoAnswer
        "ऐप कोई मेनू बार नहीं दिखाता, इसलिए उसमें चुनने के लिए कोई मेनू कमांड नहीं है।",  // 219 whyNoCommandsNoMenuBar
        "ऐप अपने मेनू तभी भरता है जब वे खुलते हैं, इसलिए वे अभी खाली हैं। ऐप में हर मेनू को एक बार खोलें, फिर मेनू फिर से लोड करें।",  // 220 whyNoCommandsMenusFilledWhenOpened
        "ऐक्सेसिबिलिटी सहायता बंद है",  // 221 whyNoCommandsNoAccessShort
        "ऐप ने जवाब नहीं दिया",  // 222 whyNoCommandsNoAnswerShort
        "ऐप में कोई मेनू बार नहीं",  // 223 whyNoCommandsNoMenuBarShort
        "ऐप में खोलने तक मेनू खाली है",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "%@ हटाएँ",  // 226 removeExclusionFormat
        "इसका मेनू ऐप में खोलने पर ही भरता है",  // 227 commandInMenuFilledWhenOpened
        "अभी ऐप में निष्क्रिय है",  // 228 whyCommandDisabledShort
        "ऐप ने डेस्कटॉप की ऐक्सेसिबिलिटी सहायता को अपनी जानकारी नहीं दी, इसलिए उसके मेनू पढ़े नहीं जा सकते। कुछ ऐप ऐसा कभी नहीं करते; कुछ शुरू होते समय कभी-कभी चूक जाते हैं: फिर से कोशिश करने के लिए ऐप बंद करके दोबारा खोलें।",  // 229 whyNoCommandsNotListed
        "ऐक्सेसिबिलिटी सहायता को अज्ञात",  // 230 whyNoCommandsNotListedShort
        "कमांड चलाने के लिए Quillet का सहायक प्रोग्राम नहीं है",  // 231 whyCommandCannotBePressedShort
    });
    // Callers get a reference to the one static array, not a fresh copy, and its contents are
    // fixed at compile time, so repeated calls yield the same object. Hindi word order often puts
    // the placeholder first, as in rows 198 to 201, but where there are several values their
    // sequence still matches the French row: 197 filled with a label, 2 and 8 gives the label,
    // then position 2, then total 8. Lengths measured on these pointers are bytes, not letters: in
    // UTF-8 a Devanagari code point takes three bytes, so the four code points of row 10 occupy
    // 12, and cutting at an arbitrary byte can split a character.
    return table;
}

}  // namespace quillet::L10nTables
