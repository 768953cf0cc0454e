#include "services/l10n/LocalizationTables.h"

#include <array>

namespace quillet::L10nTables {

// Every text reads right to left from its first letter: one that begins with
// a Latin name or a placeholder starts with U+200F, the right-to-left mark.
// Key names that begin a text, or end in a symbol or a number ("Alt + ←/→",
// "0–9"), sit between U+2066 and U+2069, a left-to-right isolate: in a
// right-to-left line their keys would otherwise be drawn in reverse. An
// arrow between two steps points the way the line reads.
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
        "حذف",  // 5 delete_
        "إضافة",  // 6 add
        "اختر قائمة أو أنشئ قائمة جديدة",  // 7 selectOrCreateMenu
        "اختيار",  // 8 select
        "لا يوجد مفتاح اختصار",  // 9 noHotkey
        "القائمة",  // 10 menu
        "\u200FQuillet — الإعدادات",  // 11 settingsWindowTitle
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
        "إعادة الترتيب: اسحب أو \u2066Alt + ←/→\u2069",  // 22 dragToReorder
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
        "System action",  // 44 systemAction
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
        "الرموز",  // 64 symbolsTab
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
        "حرف A–Z أو رقم \u20660–9\u2069. فارغ — يُحدَّد تلقائيًا حسب الموضع.",  // 77 quickKeyHelp
        "اضغط على تركيبة مفاتيح...",  // 78 pressKeyCombinationPrompt
        "اختيار F1–F12",  // 79 pickFunctionKey
        "\u2066Super+Tab\u2069: استخدم أعلى القائمة (قد يلتقط سطح المكتب Super+Tab قبل أن يراه التسجيل)؛ وفي الأسفل — Tab و F1–F12",  // 80 commandTabRecordingNote
        "إعادة تعيين",  // 81 reset
        "غير معيّن",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "لأوامر قوائم التطبيقات الأخرى في قائمة «أوامر التطبيق» فقط؛ أما أوامر النوافذ فيها فتعمل من دونه. يشغّل «Allow» دعم تسهيلات الاستخدام في سطح المكتب، الذي يقرأ Quillet تلك القوائم من خلاله؛ وقد تحتاج التطبيقات المفتوحة مسبقًا إلى إعادة تشغيل.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "لنقرات لوحة اللمس فقط: يجب أن يُسمح لـ Quillet بقراءة لوحة اللمس. أضف مستخدمك إلى مجموعة «input» بالأمر أدناه في الطرفية، ثم سجّل الخروج وادخل مجددًا.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "تعمل مفاتيح الاختصار فورًا. تحتاج ميزتان إلى إذن سطح المكتب: قائمة «أوامر التطبيق» تقرأ أوامر قوائم التطبيقات الأخرى عبر دعم تسهيلات الاستخدام (أما أوامر النوافذ فيها فتعمل من دونه)، ونقرات لوحة اللمس تقرأ لوحة اللمس. لا يطلب Quillet إلا ما تستخدمه قوائمك.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "أيقونة Quillet غير ظاهرة في اللوحة",  // 94 trayIconHiddenTitle
        "لا يعرض سطح المكتب هذا منطقة إشعارات، لذا لا مكان تظهر فيه أيقونة Quillet. يبقى Quillet قيد التشغيل وتعمل اختصاراته؛ للوصول إلى الإعدادات افتح Quillet مرة أخرى من قائمة التطبيقات. لرؤية الأيقونة أضف منطقة إشعارات إلى لوحتك؛ وفي GNOME توفرها إضافة لأيقونات منطقة الإشعارات.",  // 95 trayIconNotAllowed
        "فتح إعدادات اللوحة",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "تُحجز مفاتيح الاختصار العامة على شاشة X. لا يمكن تسجيل تركيبة يشغلها برنامج آخر بالفعل، ولا يرى X11 مفتاح Fn — اختر اختصارًا آخر.",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "الأذونات",  // 100 permissionsWindowTitle
        "التفضيلات",  // 101 preferencesTitle
        "الأذونات",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "إيماءة لوحة التعقب",  // 110 trackpadGesture
        "نقرة خفيفة بعدة أصابع تفتح القائمة؛ أشِر إلى قطاع وانقر لاختياره. تبقى إيماءات لوحة اللمس الخاصة بسطح المكتب تعمل كالمعتاد.",  // 111 trackpadGestureHelp
        "إيقاف",  // 112 trackpadGestureOff
        "نقرة بـ %d أصابع",  // 113 fingerTapFormat
        "طريقة الفتح",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "جميع القوائم والإعدادات في ملف JSON واحد.",  // 116 menuConfigurationHint
        "الشكل",  // 117 sectionShape
        "المخلب والمركز",  // 118 sectionPawAndCenter
        "مفاتيح الاختيار السريع",  // 119 sectionQuickSelectKeys
        "الزجاج",  // 120 sectionGlass
        "الحجم",  // 121 digitSize
        "الهامش الأيسر",  // 122 digitLeftInset
        "الهامش الأيمن",  // 123 digitRightInset
        "العتامة",  // 124 digitOpacity
        "اللون",  // 125 digitColor
        "الصبغة",  // 126 glassTint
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
        "الأوامر: %@",  // 157 commandsForAppFormat
        "في القائمة",  // 158 inTheMenu
        "فارغ — أضف أوامر من اللائحة.",  // 159 commandsEmptyHint
        "النافذة والتطبيق",  // 160 windowAndAppGroup
        "قوائم التطبيق",  // 161 appMenusGroup
        "البحث في القوائم",  // 162 searchMenusPlaceholder
        "التطبيق ليس قيد التشغيل. افتحه لاختيار أوامر من قوائمه.",  // 163 appNotRunningHint
        "فتح التطبيق",  // 164 openApp
        "لقراءة قوائم التطبيقات، يحتاج Quillet إلى دعم تسهيلات الاستخدام لسطح المكتب: فعّله من التفضيلات ← الأذونات.",  // 165 accessibilityNeededForMenus
        "جارٍ قراءة القوائم…",  // 166 readingMenus
        "إعادة تحميل القوائم",  // 167 reloadMenus
        "إزالة",  // 168 removeCommand
        "اختيار من مجلد التطبيقات…",  // 169 chooseFromApplications
        "الأوامر: %lld",  // 170 commandsCountFormat
        "غير موجود في قوائم التطبيق حاليًا",  // 171 notInAppMenusHint
        "لا توجد نتائج",  // 172 nothingFound
        "أوامر التطبيق",  // 173 sectionAppCommands
        "أوامر التطبيق",  // 174 appCommandsMenuName
        "أوامر التطبيق الذي تعمل فيه.",  // 175 appCommandsDescription
        "الأوامر الافتراضية",  // 176 defaultCommands
        "حجم أيقونة التطبيق",  // 177 appIconSize
        "القوائم",  // 178 sectionMenus
        "المدمجة",  // 179 sectionBuiltIn
        "التطبيقات",  // 180 sectionApps
        "قائمة جديدة",  // 181 newMenu
        "إضافة تطبيق",  // 182 addApp
        "العودة إلى الوضع التلقائي",  // 183 revertToAutomatic
        "إزالة هذه المجموعة: يعود التطبيق إلى الأوامر المختارة تلقائيًا.",  // 184 revertToAutomaticHelp
        "أوامر مخصصة لتطبيق ما: أضفه ضمن «التطبيقات».",  // 185 appCommandsFootnote
        "اختصارات جاهزة",  // 186 hotkeyPresets
        "لا يمكن استخدام مفتاح Fn هنا، لذا لا يعمل مفتاح الاختصار هذا. سجّل مفتاح اختصار آخر أو اختره.",  // 187 fnTriggerCannotWork
        "تعذّرت قراءة الإعدادات",  // 188 configNotReadTitle
        "تعذّر على Quillet قراءة ملف الإعدادات، فبدأ بالقوائم الافتراضية. نُسخ الملف دون تغيير إلى %@.",  // 189 configNotReadCopiedMessageFormat
        "تعذّر على Quillet قراءة ملف الإعدادات، فبدأ بالقوائم الافتراضية. تُرك الملف كما هو؛ ولا يمكن حفظ التغييرات التي تُجرى هنا حتى يتمكّن Quillet من قراءته أو يُنقل إلى مكان آخر.",  // 190 configNotReadKeptMessage
        "لم تُحفظ الإعدادات",  // 191 saveFailedTitle
        "تعذّر حفظ الإعدادات. لم تُفقد تغييراتك، وسيحاول Quillet حفظها مجددًا عند تغييرك التالي. %@",  // 192 saveFailedMessageFormat
        "تعذّر حفظ الإعدادات المستوردة، لذا لم يتغيّر شيء. %@",  // 193 importNotSavedMessageFormat
        "إظهار كل النوافذ",  // 194 showAllWindows
        "الكل",  // 195 allCategories
        "إضافة عنصر",  // 196 addItem
        "\u200F%@، %lld من %lld",  // 197 sectorPlaceFormat
        "تفعيل القائمة %@",  // 198 enableMenuFormat
        "إضافة %@",  // 199 addCommandFormat
        "إعادة تعيين %@",  // 200 resetFormat
        "منح إذن %@",  // 201 allowFormat
        "التطبيق",  // 202 theApp
        "متصفح الويب",  // 203 roleWebBrowser
        "الطرفية",  // 204 roleTerminal
        "مدير الملفات",  // 205 roleFileManager
        "إعدادات النظام",  // 206 roleSettings
        "مشغل الموسيقى",  // 207 roleMusic
        "محرر النصوص",  // 208 roleNotes
        "%@ — لا يوجد تطبيق مثبّت",  // 209 noApplicationForRoleFormat
        "يستخدم برنامج آخر هذه المجموعة، لذا لا يعمل مفتاح الاختصار هذا. سجّل مفتاح اختصار آخر أو اختره.",  // 210 triggerHeldElsewhere
        "يستخدمه برنامج آخر",  // 211 triggerHeldElsewhereShort
        "إعادة المحاولة",  // 212 tryAgain
        "إنهاء دون حفظ",  // 213 quitWithoutSaving
        "تعذّر حفظ تغييراتك الأخيرة، لذا لا يزال Quillet قيد التشغيل. أعد المحاولة بعد إصلاح السبب (مثلًا بعد تحرير مساحة على القرص)، أو أنهِ دون حفظها. %@",  // 214 quitNotSavedMessageFormat
        "تعذّر تشغيل مفتاح تسهيلات الاستخدام: لا يوجد ناقل جلسة (D-Bus) في هذه الجلسة.",  // 215 accessibilitySwitchNoSessionBus
        "تعذّر تشغيل مفتاح تسهيلات الاستخدام: خدمة تسهيلات الاستخدام في سطح المكتب غير موجودة أو رفضت الطلب.",  // 216 accessibilitySwitchNotTaken
        "يستخدم برنامج آخر مفتاح Super وحده (لنظرة عامة أو لقائمة ابدأ)، فيستحوذ على كل مجموعة فيها Super، لذا لا يعمل مفتاح الاختصار هذا. سجّل مفتاح اختصار بلا Super أو اختره.",  // 217 triggerHeldBySuperKeyAlone
        "لم يستجب التطبيق في الوقت المناسب: قد يكون متوقفًا أو مشغولًا. أعد تحميل القوائم للمحاولة مرة أخرى.",  // 218 whyNoCommandsNoAnswer
        "لا يعرض التطبيق شريط قوائم، لذا لا توجد أوامر قوائم لاختيارها.",  // 219 whyNoCommandsNoMenuBar
        "يملأ التطبيق قوائمه فقط عند فتحها، لذا فهي فارغة الآن. افتح كل قائمة مرة واحدة في التطبيق، ثم أعد تحميل القوائم.",  // 220 whyNoCommandsMenusFilledWhenOpened
        "دعم تسهيلات الاستخدام متوقف",  // 221 whyNoCommandsNoAccessShort
        "لم يستجب التطبيق",  // 222 whyNoCommandsNoAnswerShort
        "لا يعرض التطبيق شريط قوائم",  // 223 whyNoCommandsNoMenuBarShort
        "القائمة فارغة حتى تُفتح في التطبيق",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "إزالة %@",  // 226 removeExclusionFormat
        "قائمته لا تمتلئ إلا عند فتحها في التطبيق",  // 227 commandInMenuFilledWhenOpened
        "معطّل في التطبيق حاليًا",  // 228 whyCommandDisabledShort
        "لم يعرّف التطبيق نفسه لدعم تسهيلات الاستخدام لسطح المكتب، لذا لا يمكن قراءة قوائمه. بعض التطبيقات لا تفعل ذلك أبدًا، وبعضها يفوته ذلك أحيانًا عند البدء: أغلق التطبيق وافتحه مجددًا للمحاولة مرة أخرى.",  // 229 whyNoCommandsNotListed
        "غير معروف لدعم تسهيلات الاستخدام",  // 230 whyNoCommandsNotListedShort
        "أداة Quillet المساعدة لتنفيذ الأوامر مفقودة",  // 231 whyCommandCannotBePressedShort
    });
    return table;
}

}  // namespace quillet::L10nTables
