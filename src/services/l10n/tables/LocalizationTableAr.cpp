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
        "لتدوير الحلقة: Ctrl + السحب عليها، أو اضغط ثم أبقِ Alt مضغوطًا — يلتصق بمراكز القطاعات",  // 23 optionDragRotateHint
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
        "System action",  // 44 macOSSystemAction
        "مقتطف نصي",  // 45 snippet
        "نص المقتطف",  // 46 snippetText
        "أدخل نصًا...",  // 47 enterTextPlaceholder
        "يُنسخ النص إلى الحافظة. الصقه يدويًا باستخدام Ctrl+V.",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "حذف العنصر",  // 50 deleteItem
        "نسخ العنصر",  // 51 copyItem
        "لصق العنصر",  // 52 pasteItem
        "تغيير الأيقونة",  // 53 changeIcon
        "اختيار تطبيق آخر...",  // 54 chooseAnotherApplication
        "أيقونة التطبيق المحدد",  // 55 selectedApplicationIcon
        "اختيار ملف أيقونة...",  // 56 chooseIconFile
        "ابحث في الرموز...",  // 57 searchSymbolsPlaceholder
        "اكتب رمزًا تعبيريًا أو الصقه",  // 58 pasteEmojiPlaceholder
        "نص بدلًا من الأيقونة",  // 59 textInsteadOfIcon
        "أدخل نصًا...",  // 60 enterIconTextPlaceholder
        "معاينة",  // 61 previewLabel
        "التطبيق",  // 62 applicationTab
        "من ملف",  // 63 fromFileTab
        "الرموز",  // 64 sfSymbolsTab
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
        "Super+Tab: استخدم أعلى القائمة (قد يلتقط سطح المكتب Super+Tab قبل أن يراه التسجيل)؛ وفي الأسفل — Fn و F1–F12",  // 80 commandTabRecordingNote
        "إعادة تعيين",  // 81 reset
        "غير معيّن",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "لقائمة «أوامر التطبيق» فقط، التي تقرأ قوائم التطبيقات الأخرى. يشغّل «Allow» دعم تسهيلات الاستخدام في سطح المكتب، الذي يقرأ Quillet القوائم من خلاله؛ وقد تحتاج التطبيقات المفتوحة مسبقًا إلى إعادة تشغيل.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "لنقرات لوحة اللمس فقط: يجب أن يُسمح لـ Quillet بقراءة لوحة اللمس. أضف مستخدمك إلى مجموعة «input» بالأمر أدناه في الطرفية، ثم سجّل الخروج وادخل مجددًا.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "تعمل مفاتيح الاختصار فورًا. تحتاج ميزتان إلى إذن سطح المكتب: قائمة «أوامر التطبيق» تقرأ قوائم التطبيقات الأخرى عبر دعم تسهيلات الاستخدام، ونقرات لوحة اللمس تقرأ لوحة اللمس. لا يطلب Quillet إلا ما تستخدمه قوائمك.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "أيقونة Quillet غير ظاهرة في اللوحة",  // 94 menuBarIconHiddenTitle
        "لم يعد في اللوحة مكان لأيقونة Quillet. أزل بعض الأيقونات من منطقة الإشعارات فيها. الإعدادات متاحة دائمًا: افتح Quillet مرة أخرى من قائمة التطبيقات.",  // 95 menuBarIconHiddenByNotch
        "لا يعرض سطح المكتب هذا منطقة إشعارات، لذا لا مكان تظهر فيه أيقونة Quillet. يبقى Quillet قيد التشغيل وتعمل اختصاراته؛ للوصول إلى الإعدادات افتح Quillet مرة أخرى من قائمة التطبيقات. لرؤية الأيقونة أضف منطقة إشعارات إلى لوحتك؛ وفي GNOME توفرها إضافة لأيقونات منطقة الإشعارات.",  // 96 menuBarIconNotAllowed
        "فتح إعدادات اللوحة",  // 97 openMenuBarSettings
        "Hotkeys",  // 98 hotkeysSection
        "تُحجز مفاتيح الاختصار العامة على شاشة X. لا يمكن تسجيل تركيبة يشغلها برنامج آخر بالفعل، ولا يرى X11 مفتاح Fn — اختر اختصارًا آخر.",  // 99 hotkeysCarbonNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 100 snippetClipboardHint
        "الأذونات",  // 101 permissionsWindowTitle
        "التفضيلات",  // 102 systemPreferences
        "الأذونات",  // 103 privacyAndSecurity
        "General",  // 104 sectionGeneral
        "Menu & backup",  // 105 sectionMenuAndBackup
        "Open at login",  // 106 openAtLogin
        "Automatically open Quillet when you log in.",  // 107 openAtLoginHint
        "Open Login Items…",  // 108 openLoginItems
        "Haptic feedback",  // 109 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 110 hapticFeedbackHint
        "إيماءة لوحة التعقب",  // 111 trackpadGesture
        "نقرة خفيفة بعدة أصابع تفتح القائمة؛ أشِر إلى قطاع وانقر لاختياره. تبقى إيماءات لوحة اللمس الخاصة بسطح المكتب تعمل كالمعتاد.",  // 112 trackpadGestureHelp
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
        "لقراءة قوائم التطبيقات، يحتاج Quillet إلى دعم تسهيلات الاستخدام لسطح المكتب: فعّله من التفضيلات → الأذونات.",  // 166 accessibilityNeededForMenus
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
        "اختصارات جاهزة",  // 187 hotkeyPresets
        "تعذّرت قراءة الإعدادات",  // 188 configNotReadTitle
        "تعذّر على Quillet قراءة ملف الإعدادات، فبدأ بالقوائم الافتراضية. نُسخ الملف دون تغيير إلى %@.",  // 189 configNotReadCopiedMessageFormat
        "تعذّر على Quillet قراءة ملف الإعدادات، فبدأ بالقوائم الافتراضية. تُرك الملف كما هو؛ ولا يمكن حفظ التغييرات التي تُجرى هنا حتى يتمكّن Quillet من قراءته أو يُنقل إلى مكان آخر.",  // 190 configNotReadKeptMessage
        "لم تُحفظ الإعدادات",  // 191 saveFailedTitle
        "تعذّر حفظ الإعدادات، لذا تعرض هذه النافذة الإعدادات كما هي على القرص. %@",  // 192 saveFailedMessageFormat
        "تعذّر حفظ الإعدادات المستوردة، لذا لم يتغيّر شيء. %@",  // 193 importNotSavedMessageFormat
        "إظهار كل النوافذ",  // 194 showAllWindows
        "الكل",  // 195 allCategories
        "إضافة عنصر",  // 196 addItem
        "تفعيل القائمة %@",  // 197 enableMenuFormat
        "إضافة %@",  // 198 addCommandFormat
        "إعادة تعيين %@",  // 199 resetFormat
        "منح إذن %@",  // 200 allowFormat
    });
    return table;
}

}  // namespace quillet::L10nTables
