#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

// Every text reads right to left from its first letter: one that begins with
// a Latin name or a placeholder starts with U+200F, the right-to-left mark.
// Key names that begin a text, or end in a symbol or a number ("Alt + ←/→",
// "0–9"), sit between U+2066 and U+2069, a left-to-right isolate: in a
// right-to-left line their keys would otherwise be drawn in reverse. An
// arrow between two steps points the way the line reads.
const Table& ur() {
    // Built from a list whose length the compiler checks: a dropped or doubled
    // line would otherwise shift every later text onto the wrong key. Texts
    // the interface shows in English in this language too are kept verbatim.
    static constexpr auto table = std::to_array<const char*>({
        "مینو کنفیگریشنز",  // 0 menuConfigurations
        "مینو",  // 1 menusLowercase
        "زبان",  // 2 language
        "روسی",  // 3 languageRussian
        "انگریزی",  // 4 languageEnglish
        "حذف کریں",  // 5 delete_
        "شامل کریں",  // 6 add
        "مینو منتخب کریں یا نیا بنائیں",  // 7 selectOrCreateMenu
        "منتخب کریں",  // 8 select
        "کوئی ہاٹ کی نہیں",  // 9 noHotkey
        "مینو",  // 10 menu
        "\u200FQuillet — ترتیبات",  // 11 settingsWindowTitle
        "ترتیبات",  // 12 settings
        "باہر نکلیں",  // 13 quit
        "مینو کی ترتیبات",  // 14 menuSettings
        "عنوان",  // 15 title
        "ایپلیکیشن",  // 16 application
        "ہاٹ کی",  // 17 hotkey
        "ایپلیکیشن منتخب کریں",  // 18 chooseApplication
        "پیش نظارہ اور باریک ترتیب",  // 19 previewAndFineTuning
        "نیا آئٹم",  // 20 newItem
        "ترمیم کے لیے کسی سیکٹر پر کلک کریں",  // 21 clickSectorToEdit
        "ترتیب بدلیں: گھسیٹیں یا \u2066Alt + ←/→\u2069",  // 22 dragToReorder
        "حلقہ گھمانے کے لیے: اس پر Ctrl + گھسیٹیں، یا دبائیں پھر Alt دبائے رکھیں — سیکٹروں کے مرکز پر جم جاتا ہے",  // 23 optionDragRotateHint
        "درمیان میں '+' بٹن سے اپنا پہلا آئٹم شامل کریں",  // 24 addFirstItemHint
        "پیرامیٹرز",  // 25 parameters
        "قطر",  // 26 diameter
        "فاصلہ",  // 27 distance
        "آئیکن",  // 28 icon
        "گردش",  // 29 rotation
        "اندرونی رداس",  // 30 innerRadius
        "پیمانہ",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "منتخب آئٹم کی ترتیبات",  // 36 selectedItemSettings
        "بند کریں",  // 37 close
        "آئٹم کا عنوان",  // 38 itemTitle
        "عمل کی قسم",  // 39 actionType
        "کلیدوں کا مجموعہ",  // 40 keyCombination
        "ایپلیکیشن",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "کلیدوں کا مجموعہ",  // 43 keyCombinationFieldLabel
        "System action",  // 44 systemAction
        "متنی ٹکڑا",  // 45 snippet
        "ٹکڑے کا متن",  // 46 snippetText
        "متن درج کریں...",  // 47 enterTextPlaceholder
        "متن کلپ بورڈ پر کاپی ہو جاتا ہے۔ اسے Ctrl+V سے خود پیسٹ کریں۔",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "آئٹم حذف کریں",  // 50 deleteItem
        "آئٹم کاپی کریں",  // 51 copyItem
        "آئٹم پیسٹ کریں",  // 52 pasteItem
        "آئیکن تبدیل کریں",  // 53 changeIcon
        "کوئی اور ایپلیکیشن منتخب کریں...",  // 54 chooseAnotherApplication
        "منتخب ایپلیکیشن کا آئیکن",  // 55 selectedApplicationIcon
        "آئیکن فائل منتخب کریں...",  // 56 chooseIconFile
        "علامات تلاش کریں...",  // 57 searchSymbolsPlaceholder
        "ایموجی ٹائپ یا پیسٹ کریں",  // 58 pasteEmojiPlaceholder
        "آئیکن کی جگہ متن",  // 59 textInsteadOfIcon
        "متن درج کریں...",  // 60 enterIconTextPlaceholder
        "پیش نظارہ",  // 61 previewLabel
        "ایپلیکیشن",  // 62 applicationTab
        "فائل سے",  // 63 fromFileTab
        "علامات",  // 64 symbolsTab
        "ایموجی",  // 65 emojiTab
        "متن",  // 66 textTab
        "عمومی",  // 67 categoryGeneral
        "ایپلیکیشنز",  // 68 categoryApplications
        "میڈیا",  // 69 categoryMedia
        "ٹولز",  // 70 categoryTools
        "سسٹم",  // 71 categorySystem
        "تیر",  // 72 categoryArrows
        "اشکال",  // 73 categoryShapes
        "آئیکن کا رنگ",  // 74 iconColor
        "سیکٹر کا رنگ",  // 75 sectorColor
        "فوری کلید",  // 76 quickKey
        "کوئی حرف A–Z یا ہندسہ \u20660–9\u2069۔ خالی — مقام کے لحاظ سے خودکار۔",  // 77 quickKeyHelp
        "کلیدوں کا مجموعہ دبائیں...",  // 78 pressKeyCombinationPrompt
        "\u2066F1–F12\u2069 منتخب کریں",  // 79 pickFunctionKey
        "\u2066Super+Tab\u2069: مینو کا اوپری حصہ استعمال کریں (ڈیسک ٹاپ ریکارڈنگ سے پہلے ہی Super+Tab پکڑ سکتا ہے)؛ نیچے — Tab اور F1–F12",  // 80 commandTabRecordingNote
        "ری سیٹ کریں",  // 81 reset
        "غیر تفویض شدہ",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "صرف “ایپ کمانڈز” مینو میں دوسری ایپس کے مینو کمانڈز کے لیے؛ اس کی ونڈو کمانڈز اس کے بغیر بھی کام کرتی ہیں۔ “Allow” ڈیسک ٹاپ کی رسائی پذیری کی سہولت آن کرتا ہے جس کے ذریعے Quillet وہ مینو پڑھتا ہے؛ پہلے سے کھلی ایپس کو شاید دوبارہ شروع کرنا پڑے۔",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "صرف ٹریک پیڈ ٹیپ کے لیے: Quillet کو ٹچ پیڈ پڑھنے کی اجازت ہونی چاہیے۔ ٹرمینل میں نیچے دی گئی کمانڈ سے اپنے صارف کو “input” گروپ میں شامل کریں، پھر لاگ آؤٹ کر کے دوبارہ لاگ ان کریں۔",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "ہاٹ کیز فوراً کام کرتی ہیں۔ دو خصوصیات کو ڈیسک ٹاپ کی اجازت درکار ہے: “ایپ کمانڈز” مینو رسائی پذیری کی سہولت کے ذریعے دوسری ایپس کے مینو کمانڈز پڑھتا ہے (اس کی ونڈو کمانڈز اس کے بغیر بھی کام کرتی ہیں)، اور ٹریک پیڈ ٹیپ ٹچ پیڈ پڑھتے ہیں۔ Quillet صرف وہی مانگتا ہے جو آپ کے مینو استعمال کرتے ہیں۔",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "\u200FQuillet کا آئیکن پینل میں نظر نہیں آ رہا",  // 94 trayIconHiddenTitle
        "اس ڈیسک ٹاپ پر کوئی ٹرے والا حصہ نہیں ہے، اس لیے Quillet کے آئیکن کے ظاہر ہونے کی کوئی جگہ نہیں۔ Quillet چلتا رہتا ہے اور اس کی ہاٹ کیز کام کرتی ہیں؛ ترتیبات تک پہنچنے کے لیے ایپلیکیشن مینو سے Quillet دوبارہ کھولیں۔ آئیکن دیکھنے کے لیے اپنے پینل میں ٹرے (نوٹیفکیشن ایریا) شامل کریں؛ GNOME میں ٹرے آئیکنز کی ایک ایکسٹینشن یہ فراہم کرتی ہے۔",  // 95 trayIconNotAllowed
        "پینل کی ترتیبات کھولیں",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "گلوبل ہاٹ کیز X ڈسپلے پر محفوظ کی جاتی ہیں۔ جو مجموعہ کوئی دوسرا پروگرام پہلے سے استعمال کر رہا ہو وہ رجسٹر نہیں ہو سکتا، اور X11 کو Fn کلید نظر نہیں آتی — کوئی دوسرا شارٹ کٹ چنیں۔",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "اجازتیں",  // 100 permissionsWindowTitle
        "ترجیحات",  // 101 preferencesTitle
        "اجازتیں",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "ٹریک پیڈ اشارہ",  // 110 trackpadGesture
        "کئی انگلیوں سے ہلکا سا ٹیپ مینو کھولتا ہے؛ کسی سیکٹر پر پوائنٹر لے جائیں اور اسے منتخب کرنے کے لیے کلک کریں۔ ڈیسک ٹاپ کے اپنے ٹچ پیڈ اشارے بدستور کام کرتے رہتے ہیں۔",  // 111 trackpadGestureHelp
        "بند",  // 112 trackpadGestureOff
        "\u200F%d انگلیوں سے ٹیپ",  // 113 fingerTapFormat
        "اس کے ساتھ کھولیں",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "تمام مینو اور ترتیبات ایک ہی JSON فائل میں۔",  // 116 menuConfigurationHint
        "شکل",  // 117 sectionShape
        "پنجہ اور مرکز",  // 118 sectionPawAndCenter
        "فوری انتخاب کی کلیدیں",  // 119 sectionQuickSelectKeys
        "شیشہ",  // 120 sectionGlass
        "سائز",  // 121 digitSize
        "بایاں حاشیہ",  // 122 digitLeftInset
        "دایاں حاشیہ",  // 123 digitRightInset
        "غیر شفافیت",  // 124 digitOpacity
        "رنگ",  // 125 digitColor
        "رنگت",  // 126 glassTint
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
        "کمانڈز: %@",  // 157 commandsForAppFormat
        "مینو میں",  // 158 inTheMenu
        "خالی — فہرست سے کمانڈز شامل کریں۔",  // 159 commandsEmptyHint
        "ونڈو اور ایپ",  // 160 windowAndAppGroup
        "ایپ کے مینو",  // 161 appMenusGroup
        "مینو تلاش کریں",  // 162 searchMenusPlaceholder
        "ایپ نہیں چل رہی۔ اس کے مینو سے کمانڈز منتخب کرنے کے لیے اسے کھولیں۔",  // 163 appNotRunningHint
        "ایپ کھولیں",  // 164 openApp
        "ایپ کے مینو پڑھنے کے لیے Quillet کو ڈیسک ٹاپ کی رسائی پذیری (Accessibility) کی سہولت درکار ہے: اسے ترجیحات ← اجازتیں میں آن کریں۔",  // 165 accessibilityNeededForMenus
        "مینو پڑھے جا رہے ہیں…",  // 166 readingMenus
        "مینو دوبارہ لوڈ کریں",  // 167 reloadMenus
        "ہٹائیں",  // 168 removeCommand
        "ایپلیکیشنز میں سے منتخب کریں…",  // 169 chooseFromApplications
        "کمانڈز: %lld",  // 170 commandsCountFormat
        "اس وقت ایپ کے مینو میں موجود نہیں",  // 171 notInAppMenusHint
        "کچھ نہیں ملا",  // 172 nothingFound
        "ایپ کمانڈز",  // 173 sectionAppCommands
        "ایپ کمانڈز",  // 174 appCommandsMenuName
        "اس ایپ کے لیے کمانڈز جس میں آپ کام کر رہے ہیں۔",  // 175 appCommandsDescription
        "ڈیفالٹ کمانڈز",  // 176 defaultCommands
        "ایپ آئیکن کا سائز",  // 177 appIconSize
        "مینو",  // 178 sectionMenus
        "بلٹ اِن",  // 179 sectionBuiltIn
        "ایپس",  // 180 sectionApps
        "نیا مینو",  // 181 newMenu
        "ایپ شامل کریں",  // 182 addApp
        "خودکار پر واپس جائیں",  // 183 revertToAutomatic
        "یہ سیٹ ہٹائیں: ایپ دوبارہ خودکار طور پر منتخب کردہ کمانڈز استعمال کرے گی۔",  // 184 revertToAutomaticHelp
        "کسی ایپ کے لیے اپنی کمانڈز: اسے ایپس کے تحت شامل کریں۔",  // 185 appCommandsFootnote
        "پہلے سے طے شدہ ہاٹ کیز",  // 186 hotkeyPresets
        "یہاں Fn کلید استعمال نہیں ہو سکتی، اس لیے یہ ہاٹ کی کچھ نہیں کرتی۔ کوئی دوسری ہاٹ کی ریکارڈ کریں یا چنیں۔",  // 187 fnTriggerCannotWork
        "کنفیگریشن پڑھی نہیں جا سکی",  // 188 configNotReadTitle
        "\u200FQuillet اپنی کنفیگریشن فائل نہیں پڑھ سکا اور ڈیفالٹ مینیوز کے ساتھ شروع ہوا۔ فائل بغیر کسی تبدیلی کے %@ پر کاپی کر دی گئی ہے۔",  // 189 configNotReadCopiedMessageFormat
        "\u200FQuillet اپنی کنفیگریشن فائل نہیں پڑھ سکا اور ڈیفالٹ مینیوز کے ساتھ شروع ہوا۔ فائل کو جوں کا توں چھوڑ دیا گیا ہے؛ جب تک Quillet اسے پڑھ نہ سکے یا اسے کہیں اور منتقل نہ کیا جائے، یہاں کی گئی تبدیلیاں محفوظ نہیں ہو سکتیں۔",  // 190 configNotReadKeptMessage
        "ترتیبات محفوظ نہیں ہوئیں",  // 191 saveFailedTitle
        "ترتیبات محفوظ نہیں ہو سکیں۔ آپ کی تبدیلیاں برقرار ہیں، اور آپ کی اگلی تبدیلی پر Quillet انہیں دوبارہ محفوظ کرنے کی کوشش کرے گا۔ %@",  // 192 saveFailedMessageFormat
        "درآمد کی گئی ترتیبات محفوظ نہیں ہو سکیں، اس لیے کچھ نہیں بدلا گیا۔ %@",  // 193 importNotSavedMessageFormat
        "تمام ونڈوز دکھائیں",  // 194 showAllWindows
        "تمام",  // 195 allCategories
        "آئٹم شامل کریں",  // 196 addItem
        "\u200F%@، مقام %lld، کل %lld",  // 197 sectorPlaceFormat
        "مینو %@ فعال کریں",  // 198 enableMenuFormat
        "%@ شامل کریں",  // 199 addCommandFormat
        "%@ ری سیٹ کریں",  // 200 resetFormat
        "%@ کی اجازت دیں",  // 201 allowFormat
        "ایپ",  // 202 theApp
        "ویب براؤزر",  // 203 roleWebBrowser
        "ٹرمینل",  // 204 roleTerminal
        "فائل مینیجر",  // 205 roleFileManager
        "سسٹم سیٹنگز",  // 206 roleSettings
        "میوزک پلیئر",  // 207 roleMusic
        "ٹیکسٹ ایڈیٹر",  // 208 roleNotes
        "%@ — کوئی ایپ انسٹال نہیں",  // 209 noApplicationForRoleFormat
        "کوئی دوسرا پروگرام یہ مجموعہ استعمال کر رہا ہے، اس لیے یہ ہاٹ کی کچھ نہیں کرتی۔ کوئی دوسری ہاٹ کی ریکارڈ کریں یا چنیں۔",  // 210 triggerHeldElsewhere
        "دوسرے پروگرام کے پاس",  // 211 triggerHeldElsewhereShort
        "دوبارہ کوشش کریں",  // 212 tryAgain
        "محفوظ کیے بغیر باہر نکلیں",  // 213 quitWithoutSaving
        "آپ کی حالیہ تبدیلیاں محفوظ نہیں ہو سکیں، اس لیے Quillet ابھی چل رہا ہے۔ وجہ دور ہونے کے بعد (مثلاً ڈسک پر جگہ خالی کرنے کے بعد) دوبارہ کوشش کریں، یا انہیں محفوظ کیے بغیر باہر نکلیں۔ %@",  // 214 quitNotSavedMessageFormat
        "رسائی پذیری کا سوئچ آن نہیں ہو سکا: اس سیشن میں کوئی سیشن بس (D-Bus) نہیں ہے۔",  // 215 accessibilitySwitchNoSessionBus
        "رسائی پذیری کا سوئچ آن نہیں ہو سکا: ڈیسک ٹاپ کی رسائی پذیری سروس موجود نہیں یا اس نے درخواست رد کر دی۔",  // 216 accessibilitySwitchNotTaken
        "کوئی دوسرا پروگرام اکیلی Super کلید (جائزے یا اسٹارٹ مینو کے لیے) رکھتا ہے، جس سے Super والے سبھی مجموعے اسی کے پاس چلے جاتے ہیں، اس لیے یہ ہاٹ کی کچھ نہیں کرتی۔ Super کے بغیر کوئی ہاٹ کی ریکارڈ کریں یا چنیں۔",  // 217 triggerHeldBySuperKeyAlone
        "ایپ نے وقت پر جواب نہیں دیا: ہو سکتا ہے وہ رکی ہوئی یا مصروف ہو۔ دوبارہ کوشش کے لیے مینو دوبارہ لوڈ کریں۔",  // 218 whyNoCommandsNoAnswer
        "ایپ کوئی مینو بار نہیں دکھاتی، اس لیے اس میں منتخب کرنے کے لیے کوئی مینو کمانڈ نہیں ہے۔",  // 219 whyNoCommandsNoMenuBar
        "ایپ اپنے مینو صرف کھلنے پر بھرتی ہے، اس لیے وہ ابھی خالی ہیں۔ ایپ میں ہر مینو ایک بار کھولیں، پھر مینو دوبارہ لوڈ کریں۔",  // 220 whyNoCommandsMenusFilledWhenOpened
        "رسائی پذیری کی سہولت بند ہے",  // 221 whyNoCommandsNoAccessShort
        "ایپ نے جواب نہیں دیا",  // 222 whyNoCommandsNoAnswerShort
        "ایپ میں کوئی مینو بار نہیں",  // 223 whyNoCommandsNoMenuBarShort
        "ایپ میں کھلنے تک مینو خالی ہے",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "%@ ہٹائیں",  // 226 removeExclusionFormat
        "اس کا مینو صرف ایپ میں کھولنے پر بھرتا ہے",  // 227 commandInMenuFilledWhenOpened
        "اس وقت ایپ میں غیر فعال ہے",  // 228 whyCommandDisabledShort
        "ایپ نے ڈیسک ٹاپ کی رسائی پذیری کی سہولت کو اپنا تعارف نہیں کرایا، اس لیے اس کے مینو پڑھے نہیں جا سکتے۔ کچھ ایپس ایسا کبھی نہیں کرتیں؛ کچھ شروع ہوتے وقت کبھی کبھی چوک جاتی ہیں: دوبارہ کوشش کے لیے ایپ بند کر کے پھر سے کھولیں۔",  // 229 whyNoCommandsNotListed
        "رسائی پذیری کی سہولت کے لیے نامعلوم",  // 230 whyNoCommandsNotListedShort
        "کمانڈز کے لیے Quillet کا معاون پروگرام موجود نہیں",  // 231 whyCommandCannotBePressedShort
    });
    static_assert(table.size() == keyCount, "every key needs exactly one Urdu text");
    return table;
}

}  // namespace quillet::L10nTables
