#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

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
        "حذف کریں",  // 5 delete
        "شامل کریں",  // 6 add
        "مینو منتخب کریں یا نیا بنائیں",  // 7 selectOrCreateMenu
        "منتخب کریں",  // 8 select
        "کوئی ہاٹ کی نہیں",  // 9 noHotkey
        "مینو",  // 10 menu
        "Quillet — ترتیبات",  // 11 settingsWindowTitle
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
        "ترتیب بدلنے کے لیے گھسیٹیں",  // 22 dragToReorder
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
        "System action",  // 44 macOSSystemAction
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
        "علامات",  // 64 sfSymbolsTab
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
        "کوئی حرف A–Z یا ہندسہ 0–9۔ خالی — مقام کے لحاظ سے خودکار۔",  // 77 quickKeyHelp
        "کلیدوں کا مجموعہ دبائیں...",  // 78 pressKeyCombinationPrompt
        "F1–F12 منتخب کریں",  // 79 pickFunctionKey
        "Super+Tab: مینو کا اوپری حصہ استعمال کریں (ڈیسک ٹاپ ریکارڈنگ سے پہلے ہی Super+Tab پکڑ سکتا ہے)؛ نیچے — Fn اور F1–F12",  // 80 commandTabRecordingNote
        "ری سیٹ کریں",  // 81 reset
        "غیر تفویض شدہ",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "صرف “ایپ کمانڈز” مینو کے لیے، جو دوسری ایپس کے مینو پڑھتا ہے۔ “Allow” ڈیسک ٹاپ کی رسائی پذیری کی سہولت آن کرتا ہے جس کے ذریعے Quillet انہیں پڑھتا ہے؛ پہلے سے کھلی ایپس کو شاید دوبارہ شروع کرنا پڑے۔",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "صرف ٹریک پیڈ ٹیپ کے لیے: Quillet کو ٹچ پیڈ پڑھنے کی اجازت ہونی چاہیے۔ ٹرمینل میں نیچے دی گئی کمانڈ سے اپنے صارف کو “input” گروپ میں شامل کریں، پھر لاگ آؤٹ کر کے دوبارہ لاگ ان کریں۔",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "ہاٹ کیز فوراً کام کرتی ہیں۔ دو خصوصیات کو ڈیسک ٹاپ کی اجازت درکار ہے: “ایپ کمانڈز” مینو رسائی پذیری کی سہولت کے ذریعے دوسری ایپس کے مینو پڑھتا ہے، اور ٹریک پیڈ ٹیپ ٹچ پیڈ پڑھتے ہیں۔ Quillet صرف وہی مانگتا ہے جو آپ کے مینو استعمال کرتے ہیں۔",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "Quillet کا آئیکن پینل میں نظر نہیں آ رہا",  // 94 menuBarIconHiddenTitle
        "پینل میں Quillet کے آئیکن کے لیے جگہ نہیں بچی۔ اس کے ٹرے والے حصے سے کچھ آئیکن ہٹا دیں۔ ترتیبات ہمیشہ دستیاب ہیں: ایپلیکیشن مینو سے Quillet دوبارہ کھولیں۔",  // 95 menuBarIconHiddenByNotch
        "اس ڈیسک ٹاپ پر کوئی ٹرے والا حصہ نہیں ہے، اس لیے Quillet کے آئیکن کے ظاہر ہونے کی کوئی جگہ نہیں۔ Quillet چلتا رہتا ہے اور اس کی ہاٹ کیز کام کرتی ہیں؛ ترتیبات تک پہنچنے کے لیے ایپلیکیشن مینو سے Quillet دوبارہ کھولیں۔ آئیکن دیکھنے کے لیے اپنے پینل میں ٹرے (نوٹیفکیشن ایریا) شامل کریں؛ GNOME میں ٹرے آئیکنز کی ایک ایکسٹینشن یہ فراہم کرتی ہے۔",  // 96 menuBarIconNotAllowed
        "پینل کی ترتیبات کھولیں",  // 97 openMenuBarSettings
        "Hotkeys",  // 98 hotkeysSection
        "گلوبل ہاٹ کیز X ڈسپلے پر محفوظ کی جاتی ہیں۔ جو مجموعہ کوئی دوسرا پروگرام پہلے سے استعمال کر رہا ہو وہ رجسٹر نہیں ہو سکتا، اور X11 کو Fn کلید نظر نہیں آتی — کوئی دوسرا شارٹ کٹ چنیں۔",  // 99 hotkeysCarbonNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 100 snippetClipboardHint
        "اجازتیں",  // 101 permissionsWindowTitle
        "ترجیحات",  // 102 systemPreferences
        "اجازتیں",  // 103 privacyAndSecurity
        "General",  // 104 sectionGeneral
        "Menu & backup",  // 105 sectionMenuAndBackup
        "Open at login",  // 106 openAtLogin
        "Automatically open Quillet when you log in.",  // 107 openAtLoginHint
        "Open Login Items…",  // 108 openLoginItems
        "Haptic feedback",  // 109 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 110 hapticFeedbackHint
        "ٹریک پیڈ اشارہ",  // 111 trackpadGesture
        "کئی انگلیوں سے ہلکا سا ٹیپ مینو کھولتا ہے؛ کسی سیکٹر پر پوائنٹر لے جائیں اور اسے منتخب کرنے کے لیے کلک کریں۔ ڈیسک ٹاپ کے اپنے ٹچ پیڈ اشارے بدستور کام کرتے رہتے ہیں۔",  // 112 trackpadGestureHelp
        "بند",  // 113 trackpadGestureOff
        "%d انگلیوں سے ٹیپ",  // 114 fingerTapFormat
        "اس کے ساتھ کھولیں",  // 115 sectionOpenWith
        "Menu configuration",  // 116 menuConfiguration
        "تمام مینو اور ترتیبات ایک ہی JSON فائل میں۔",  // 117 menuConfigurationHint
        "شکل",  // 118 sectionShape
        "پنجہ اور مرکز",  // 119 sectionPawAndCenter
        "فوری انتخاب کی کلیدیں",  // 120 sectionQuickSelectKeys
        "شیشہ",  // 121 sectionGlass
        "سائز",  // 122 digitSize
        "بایاں حاشیہ",  // 123 digitLeftInset
        "دایاں حاشیہ",  // 124 digitRightInset
        "غیر شفافیت",  // 125 digitOpacity
        "رنگ",  // 126 digitColor
        "رنگت",  // 127 glassTint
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
        "کمانڈز: %@",  // 158 commandsForAppFormat
        "مینو میں",  // 159 inTheMenu
        "خالی — فہرست سے کمانڈز شامل کریں۔",  // 160 commandsEmptyHint
        "ونڈو اور ایپ",  // 161 windowAndAppGroup
        "ایپ کے مینو",  // 162 appMenusGroup
        "مینو تلاش کریں",  // 163 searchMenusPlaceholder
        "ایپ نہیں چل رہی۔ اس کے مینو سے کمانڈز منتخب کرنے کے لیے اسے کھولیں۔",  // 164 appNotRunningHint
        "ایپ کھولیں",  // 165 openApp
        "ایپ کے مینو پڑھنے کے لیے Quillet کو ڈیسک ٹاپ کی رسائی پذیری (Accessibility) کی سہولت درکار ہے: اسے ترجیحات → اجازتیں میں آن کریں۔",  // 166 accessibilityNeededForMenus
        "مینو پڑھے جا رہے ہیں…",  // 167 readingMenus
        "مینو دوبارہ لوڈ کریں",  // 168 reloadMenus
        "ہٹائیں",  // 169 removeCommand
        "ایپلیکیشنز میں سے منتخب کریں…",  // 170 chooseFromApplications
        "کمانڈز: %lld",  // 171 commandsCountFormat
        "اس وقت ایپ کے مینو میں موجود نہیں",  // 172 notInAppMenusHint
        "کچھ نہیں ملا",  // 173 nothingFound
        "ایپ کمانڈز",  // 174 sectionAppCommands
        "ایپ کمانڈز",  // 175 appCommandsMenuName
        "اس ایپ کے لیے کمانڈز جس میں آپ کام کر رہے ہیں۔",  // 176 appCommandsDescription
        "ڈیفالٹ کمانڈز",  // 177 defaultCommands
        "ایپ آئیکن کا سائز",  // 178 appIconSize
        "مینو",  // 179 sectionMenus
        "بلٹ اِن",  // 180 sectionBuiltIn
        "ایپس",  // 181 sectionApps
        "نیا مینو",  // 182 newMenu
        "ایپ شامل کریں",  // 183 addApp
        "خودکار پر واپس جائیں",  // 184 revertToAutomatic
        "یہ سیٹ ہٹائیں: ایپ دوبارہ خودکار طور پر منتخب کردہ کمانڈز استعمال کرے گی۔",  // 185 revertToAutomaticHelp
        "کسی ایپ کے لیے اپنی کمانڈز: اسے ایپس کے تحت شامل کریں۔",  // 186 appCommandsFootnote
        "پہلے سے طے شدہ ہاٹ کیز",  // 187 hotkeyPresets
        "کنفیگریشن پڑھی نہیں جا سکی",  // 188 configNotReadTitle
        "Quillet اپنی کنفیگریشن فائل نہیں پڑھ سکا اور ڈیفالٹ مینیوز کے ساتھ شروع ہوا۔ فائل بغیر کسی تبدیلی کے %@ پر کاپی کر دی گئی ہے۔",  // 189 configNotReadCopiedMessageFormat
        "Quillet اپنی کنفیگریشن فائل نہیں پڑھ سکا اور ڈیفالٹ مینیوز کے ساتھ شروع ہوا۔ فائل کو جوں کا توں چھوڑ دیا گیا ہے؛ جب تک Quillet اسے پڑھ نہ سکے یا اسے کہیں اور منتقل نہ کیا جائے، یہاں کی گئی تبدیلیاں محفوظ نہیں ہو سکتیں۔",  // 190 configNotReadKeptMessage
        "ترتیبات محفوظ نہیں ہوئیں",  // 191 saveFailedTitle
        "ترتیبات محفوظ نہیں ہو سکیں، اس لیے یہ ونڈو انہیں ویسے ہی دکھا رہی ہے جیسے وہ ڈسک پر ہیں۔ %@",  // 192 saveFailedMessageFormat
        "درآمد کی گئی ترتیبات محفوظ نہیں ہو سکیں، اس لیے کچھ نہیں بدلا گیا۔ %@",  // 193 importNotSavedMessageFormat
        "تمام ونڈوز دکھائیں",  // 194 showAllWindows
        "تمام",  // 195 allCategories
        "آئٹم شامل کریں",  // 196 addItem
        "مینو %@ فعال کریں",  // 197 enableMenuFormat
        "%@ شامل کریں",  // 198 addCommandFormat
        "%@ ری سیٹ کریں",  // 199 resetFormat
        "%@ کی اجازت دیں",  // 200 allowFormat
    });
    static_assert(table.size() == keyCount, "every key needs exactly one Urdu text");
    return table;
}

}  // namespace quillet::L10nTables
