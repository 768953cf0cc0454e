#include "services/l10n/LocalizationTables.h"

#include <array>

namespace quillet::L10nTables {

// Arabic interface texts. Rows still in English are the ones every
// language other than Russian deliberately shares with the English table.
const Table& ar() {
    // to_array sizes the array from the list itself: a missing or an extra
    // row yields an array that no longer converts to Table, so the build stops.
    static constexpr Table table = std::to_array<const char*>({
        "تكوينات القوائم",  // 0 menuConfigurations
        "قوائم",  // 1 menusLowercase
        "اللغة",  // 2 language
        "الروسية",  // 3 languageRussian
        "الإنجليزية",  // 4 languageEnglish
        "حذف",  // 5 delete
        "إضافة",  // 6 add
        "اختر قائمة أو أنشئ قائمة جديدة",  // 7 selectOrCreateMenu
        "اختيار",  // 8 select
        "لا يوجد مفتاح اختصار",  // 9 noHotkey
        "القائمة",  // 10 menu
        "Quillet — الإعدادات",  // 11 settingsWindowTitle
        "الإعدادات",  // 12 settings
        "إنهاء",  // 13 quit
        "إعدادات القائمة",  // 14 menuSettings
        "العنوان",  // 15 title
        "التطبيق",  // 16 application
        "مفتاح الاختصار",  // 17 hotkey
        "اختيار تطبيق",  // 18 chooseApplication
        "المعاينة والضبط الدقيق",  // 19 previewAndFineTuning
        "عنصر جديد",  // 20 newItem
        "انقر على قطاع لتعديله",  // 21 clickSectorToEdit
        "اسحب لإعادة الترتيب",  // 22 dragToReorder
        "Alt + السحب على الحلقة — يلتصق بمراكز القطاعات",  // 23 optionDragRotateHint
        "أضف عنصرك الأول باستخدام الزر '+' في المنتصف",  // 24 addFirstItemHint
        "المعلمات",  // 25 parameters
        "القطر",  // 26 diameter
        "المسافة",  // 27 distance
        "الأيقونة",  // 28 icon
        "الدوران",  // 29 rotation
        "نصف القطر الداخلي",  // 30 innerRadius
        "المقياس",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "إعدادات العنصر المحدد",  // 36 selectedItemSettings
        "إغلاق",  // 37 close
        "عنوان العنصر",  // 38 itemTitle
        "نوع الإجراء",  // 39 actionType
        "تركيبة المفاتيح",  // 40 keyCombination
        "التطبيق",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "تركيبة المفاتيح",  // 43 keyCombinationFieldLabel
        "macOS system",  // 44 macOSSystemAction
        "مقتطف نصي",  // 45 snippet
        "نص المقتطف",  // 46 snippetText
        "أدخل نصًا...",  // 47 enterTextPlaceholder
        "يُنسخ النص إلى الحافظة. الصقه يدويًا باستخدام Command+V.",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "حذف العنصر",  // 50 deleteItem
        "نسخ العنصر",  // 51 copyItem
        "لصق العنصر",  // 52 pasteItem
        "تغيير الأيقونة",  // 53 changeIcon
        "اختيار تطبيق آخر...",  // 54 chooseAnotherApplication
        "أيقونة التطبيق المحدد",  // 55 selectedApplicationIcon
        "اختيار ملف أيقونة...",  // 56 chooseIconFile
        "ابحث في الرموز...",  // 57 searchSymbolsPlaceholder
        "الصق رمزًا تعبيريًا (Ctrl+Cmd+Space)",  // 58 pasteEmojiPlaceholder
        "نص بدلًا من الأيقونة",  // 59 textInsteadOfIcon
        "أدخل نصًا...",  // 60 enterIconTextPlaceholder
        "معاينة",  // 61 previewLabel
        "التطبيق",  // 62 applicationTab
        "من ملف",  // 63 fromFileTab
        "SF Symbols",  // 64 sfSymbolsTab
        "الرموز التعبيرية",  // 65 emojiTab
        "نص",  // 66 textTab
        "عام",  // 67 categoryGeneral
        "التطبيقات",  // 68 categoryApplications
        "الوسائط",  // 69 categoryMedia
        "الأدوات",  // 70 categoryTools
        "النظام",  // 71 categorySystem
        "الأسهم",  // 72 categoryArrows
        "الأشكال",  // 73 categoryShapes
        "لون الأيقونة",  // 74 iconColor
        "لون القطاع",  // 75 sectorColor
        "المفتاح السريع",  // 76 quickKey
        "حرف A–Z أو رقم 0–9. فارغ — يُحدَّد تلقائيًا حسب الموضع.",  // 77 quickKeyHelp
        "اضغط على تركيبة مفاتيح...",  // 78 pressKeyCombinationPrompt
        "اختيار F1–F12",  // 79 pickFunctionKey
        "⌘Tab: استخدم أعلى القائمة (لا يستطيع التسجيل التقاط ⌘Tab)؛ وفي الأسفل — Fn و F1–F12",  // 80 commandTabRecordingNote
        "إعادة تعيين",  // 81 reset
        "غير معيّن",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "Click Allow. In the system alert choose Open System Settings and turn on the Quillet with the cat icon. The entry without a cat is leftover — delete it with −.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "Same steps: Allow, then turn on the Quillet with the cat icon. The app relaunches itself afterwards.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "Two system prompts. In each, click Open System Settings and enable the Quillet with the cat icon — that is this app. Leftover Quillet rows without a cat can be removed with −.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "Quillet icon is not visible in the menu bar",  // 94 menuBarIconHiddenTitle
        "The icon ended up under the display notch: the menu bar ran out of room. Close some icons or use Ice / Bartender. Settings are always reachable: open Quillet from Applications again.",  // 95 menuBarIconHiddenByNotch
        "macOS does not allow Quillet to show its icon. Open System Settings → Menu Bar and turn Quillet on under “Allow in the Menu Bar”. If Quillet is not listed, click “Reset Control Center…” at the bottom of that pane and relaunch Quillet.",  // 96 menuBarIconNotAllowed
        "Open Menu Bar Settings",  // 97 openMenuBarSettings
        "Hotkeys",  // 98 hotkeysSection
        "Global hotkeys use the system Carbon API. Fn-only or Globe combinations may not register — pick another shortcut.",  // 99 hotkeysCarbonNote
        "Text is copied to the clipboard. Paste it manually with Command+V.",  // 100 snippetClipboardHint
        "Permissions",  // 101 permissionsWindowTitle
        "System Preferences",  // 102 systemPreferences
        "Privacy & Security",  // 103 privacyAndSecurity
        "General",  // 104 sectionGeneral
        "Menu & backup",  // 105 sectionMenuAndBackup
        "Open at login",  // 106 openAtLogin
        "Automatically open Quillet when you log in to your Mac.",  // 107 openAtLoginHint
        "Open Login Items…",  // 108 openLoginItems
        "Haptic feedback",  // 109 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 110 hapticFeedbackHint
        "إيماءة لوحة التعقب",  // 111 trackpadGesture
        "نقرة خفيفة بعدة أصابع تفتح القائمة؛ أشِر إلى قطاع وانقر لاختياره. تبقى إيماءات السحب والقرص في macOS تعمل كالمعتاد.",  // 112 trackpadGestureHelp
        "إيقاف",  // 113 trackpadGestureOff
        "نقرة بـ %d أصابع",  // 114 fingerTapFormat
        "طريقة الفتح",  // 115 sectionOpenWith
        "Menu configuration",  // 116 menuConfiguration
        "جميع القوائم والإعدادات في ملف JSON واحد.",  // 117 menuConfigurationHint
        "الشكل",  // 118 sectionShape
        "المخلب والمركز",  // 119 sectionPawAndCenter
        "مفاتيح الاختيار السريع",  // 120 sectionQuickSelectKeys
        "الزجاج",  // 121 sectionGlass
        "الحجم",  // 122 digitSize
        "الهامش الأيسر",  // 123 digitLeftInset
        "الهامش الأيمن",  // 124 digitRightInset
        "العتامة",  // 125 digitOpacity
        "اللون",  // 126 digitColor
        "الصبغة",  // 127 glassTint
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
        "الأوامر: %@",  // 158 commandsForAppFormat
        "في القائمة",  // 159 inTheMenu
        "فارغ — أضف أوامر من اللائحة.",  // 160 commandsEmptyHint
        "النافذة والتطبيق",  // 161 windowAndAppGroup
        "قوائم التطبيق",  // 162 appMenusGroup
        "البحث في القوائم",  // 163 searchMenusPlaceholder
        "التطبيق ليس قيد التشغيل. افتحه لاختيار أوامر من قوائمه.",  // 164 appNotRunningHint
        "فتح التطبيق",  // 165 openApp
        "لقراءة قوائم التطبيقات، فعّل Quillet في إعدادات تسهيلات الاستخدام.",  // 166 accessibilityNeededForMenus
        "جارٍ قراءة القوائم…",  // 167 readingMenus
        "إعادة تحميل القوائم",  // 168 reloadMenus
        "إزالة",  // 169 removeCommand
        "اختيار من مجلد التطبيقات…",  // 170 chooseFromApplications
        "الأوامر: %lld",  // 171 commandsCountFormat
        "غير موجود في قوائم التطبيق حاليًا",  // 172 notInAppMenusHint
        "لا توجد نتائج",  // 173 nothingFound
        "أوامر التطبيق",  // 174 sectionAppCommands
        "أوامر التطبيق",  // 175 appCommandsMenuName
        "أوامر التطبيق الذي تعمل فيه.",  // 176 appCommandsDescription
        "الأوامر الافتراضية",  // 177 defaultCommands
        "حجم أيقونة التطبيق",  // 178 appIconSize
        "القوائم",  // 179 sectionMenus
        "المدمجة",  // 180 sectionBuiltIn
        "التطبيقات",  // 181 sectionApps
        "قائمة جديدة",  // 182 newMenu
        "إضافة تطبيق",  // 183 addApp
        "العودة إلى الوضع التلقائي",  // 184 revertToAutomatic
        "إزالة هذه المجموعة: يعود التطبيق إلى الأوامر المختارة تلقائيًا.",  // 185 revertToAutomaticHelp
        "أوامر مخصصة لتطبيق ما: أضفه ضمن «التطبيقات».",  // 186 appCommandsFootnote
    });
    return table;
}

}  // namespace quillet::L10nTables
