/*
 * Supplies the Russian interface texts as one Table of C strings, looked up by position: the first
 * string belongs to key 0 and the last to key 231. One accessor owns the table as a function-local
 * static and hands out a read-only reference, so all callers share a single copy and no call
 * allocates or copies text. The numbers and key names at the line ends are comments for the reader
 * and take no part in the lookup. Several entries are templates whose %@, %d or %lld markers stand
 * where values go, while the rest are finished texts.
 */
#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

// Gives callers a reference that stays valid until the program ends, to strings that are literals
// and must not be freed or written to. The texts are mostly Cyrillic, so with UTF-8 as the literal
// encoding a byte count is not a letter count: "меню" at entry 1 is 4 letters but 8 bytes, and
// code that cuts or measures these strings by bytes can split a letter. Entries with equal text,
// such as 40 and 43 or 156 and 168, belong to different keys, so each can be reworded alone but
// none can be merged or removed.
const Table& ru() {
    // The outer braces open the Table and the inner ones its list of elements, which are assigned
    // strictly in written order. Insert a new text at the index of its key, not at the end by
    // habit: a line added before 6 would push "Добавить" to 7 and move every later text along with
    // it. A local static is initialized once, even if several threads make the first call
    // together. Keep cross-references in step too: 84 quotes the button in 87 and the menu name in
    // 174, 165 quotes 101 and 102, and 185 quotes the section in 180.
    static const Table table{{
        "Конфигурации меню",  // 0 menuConfigurations
        "меню",  // 1 menusLowercase
        "Язык",  // 2 language
        "Русский",  // 3 languageRussian
        "Английский",  // 4 languageEnglish
        "Удалить",  // 5 delete_
        "Добавить",  // 6 add
        "Выберите или создайте меню",  // 7 selectOrCreateMenu
        "Выбрать",  // 8 select
        "Без горячей клавиши",  // 9 noHotkey
        "Меню",  // 10 menu
        "Quillet — Настройки",  // 11 settingsWindowTitle
        "Настройки",  // 12 settings
        "Завершить",  // 13 quit
        "Настройки меню",  // 14 menuSettings
        "Название",  // 15 title
        "Приложение",  // 16 application
        "Горячая клавиша",  // 17 hotkey
        "Выбрать приложение",  // 18 chooseApplication
        "Предпросмотр и тонкая настройка",  // 19 previewAndFineTuning
        "Новый элемент",  // 20 newItem
        "Нажмите на сектор, чтобы изменить его",  // 21 clickSectorToEdit
        "Изменить порядок: перетащите или Alt + ←/→",  // 22 dragToReorder
        "Повернуть кольцо: Ctrl + перетаскивание по нему или нажать, а затем зажать Alt — привязка к центру сектора",  // 23 optionDragRotateHint
        "Добавьте первый элемент кнопкой «+» в центре",  // 24 addFirstItemHint
        "Параметры",  // 25 parameters
        "Диаметр",  // 26 diameter
        "Расстояние",  // 27 distance
        "Иконка",  // 28 icon
        "Поворот",  // 29 rotation
        "Внутренний радиус",  // 30 innerRadius
        "Масштаб",  // 31 scale
        "Показывать лапку",  // 32 showPaw
        "Размер лапки",  // 33 pawSize
        "К центру",  // 34 towardCenter
        "Размер кота",  // 35 catSize
        "Настройки выбранного элемента",  // 36 selectedItemSettings
        "Закрыть",  // 37 close
        "Название элемента",  // 38 itemTitle
        "Тип действия",  // 39 actionType
        "Сочетание клавиш",  // 40 keyCombination
        "Приложение",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "Сочетание клавиш",  // 43 keyCombinationFieldLabel
        "Системное действие",  // 44 systemAction
        "Сниппет",  // 45 snippet
        "Текст сниппета",  // 46 snippetText
        "Введите текст...",  // 47 enterTextPlaceholder
        "Текст копируется в буфер обмена. Вставьте его вручную сочетанием Ctrl+V.",  // 48 snippetClipboardNote
        "Действие",  // 49 actionFieldLabel
        "Удалить элемент",  // 50 deleteItem
        "Скопировать элемент",  // 51 copyItem
        "Вставить элемент",  // 52 pasteItem
        "Сменить иконку",  // 53 changeIcon
        "Выбрать другое приложение...",  // 54 chooseAnotherApplication
        "Иконка выбранного приложения",  // 55 selectedApplicationIcon
        "Выбрать файл иконки...",  // 56 chooseIconFile
        "Поиск символов...",  // 57 searchSymbolsPlaceholder
        "Введите или вставьте эмоджи",  // 58 pasteEmojiPlaceholder
        "Текст вместо иконки",  // 59 textInsteadOfIcon
        "Введите текст...",  // 60 enterIconTextPlaceholder
        "Предпросмотр",  // 61 previewLabel
        "Приложение",  // 62 applicationTab
        "Из файла",  // 63 fromFileTab
        "Символы",  // 64 symbolsTab
        "Эмоджи",  // 65 emojiTab
        "Текст",  // 66 textTab
        "Общие",  // 67 categoryGeneral
        "Приложения",  // 68 categoryApplications
        "Медиа",  // 69 categoryMedia
        "Инструменты",  // 70 categoryTools
        "Система",  // 71 categorySystem
        "Стрелки",  // 72 categoryArrows
        "Фигуры",  // 73 categoryShapes
        "Цвет иконки",  // 74 iconColor
        "Цвет сектора",  // 75 sectorColor
        "Быстрая клавиша",  // 76 quickKey
        "Буква A–Z или цифра 0–9. Пусто — автовыбор по позиции.",  // 77 quickKeyHelp
        "Нажмите сочетание клавиш...",  // 78 pressKeyCombinationPrompt
        "Выберите F1–F12",  // 79 pickFunctionKey
        "Super+Tab: выберите вверху меню (рабочий стол может перехватить Super+Tab раньше записи); ниже — Tab и F1–F12",  // 80 commandTabRecordingNote
        "Сбросить",  // 81 reset
        "Не назначено",  // 82 unassigned
        "Универсальный доступ",  // 83 accessibility
        "Нужно только для команд из меню других приложений в меню «Команды приложения»; команды окон работают и без него. «Разрешить» включает поддержку специальных возможностей рабочего стола, через которую Quillet читает эти меню; уже открытые приложения, возможно, придётся перезапустить.",  // 84 accessibilityHint
        "Мониторинг ввода",  // 85 inputMonitoring
        "Только для касаний трекпада: Quillet должен иметь право читать тачпад. Добавьте своего пользователя в группу «input» командой ниже в терминале, затем выйдите из системы и войдите снова.",  // 86 inputMonitoringHint
        "Разрешить",  // 87 allowButton
        "Продолжить",  // 88 continueButton
        "Включено",  // 89 permissionOn
        "Требуется",  // 90 permissionRequired
        "Добро пожаловать в Quillet",  // 91 welcomeTitle
        "Горячие клавиши работают сразу. Двум функциям нужно разрешение рабочего стола: меню «Команды приложения» читает команды из меню других приложений через специальные возможности (команды окон работают и без них), а касания трекпада читают тачпад. Quillet просит только то, чем пользуются ваши меню.",  // 92 onboardingIntro
        "Пропустить",  // 93 skipButton
        "Значок Quillet не виден на панели",  // 94 trayIconHiddenTitle
        "На этом рабочем столе нет области уведомлений, поэтому значку Quillet негде появиться. Quillet продолжает работать, горячие клавиши действуют; чтобы открыть настройки, снова откройте Quillet из меню приложений. Чтобы видеть значок, добавьте на панель область уведомлений; в GNOME её даёт расширение для значков в трее.",  // 95 trayIconNotAllowed
        "Открыть настройки панели",  // 96 openPanelSettings
        "Горячие клавиши",  // 97 hotkeysSection
        "Глобальные горячие клавиши резервируются на дисплее X. Сочетание, которое уже занято другой программой, не зарегистрируется, а клавишу Fn X11 не видит — выберите другое сочетание.",  // 98 hotkeysGrabNote
        "Текст копируется в буфер обмена. Вставьте его вручную сочетанием Ctrl+V.",  // 99 snippetClipboardHint
        "Разрешения",  // 100 permissionsWindowTitle
        "Параметры",  // 101 preferencesTitle
        "Разрешения",  // 102 permissionsSection
        "Основные",  // 103 sectionGeneral
        "Меню и резервная копия",  // 104 sectionMenuAndBackup
        "Открывать при входе",  // 105 openAtLogin
        "Автоматически открывать Quillet после входа в систему.",  // 106 openAtLoginHint
        "Открыть «Объекты входа»…",  // 107 openLoginItems
        "Тактильный отклик",  // 108 hapticFeedback
        "Тактильный отклик трекпада при наведении на секторы меню и в редакторе.",  // 109 hapticFeedbackHint
        "Жест трекпада",  // 110 trackpadGesture
        "Лёгкое касание несколькими пальцами открывает меню; наведите указатель на сектор и нажмите, чтобы выбрать его. Собственные жесты тачпада рабочего стола продолжают работать.",  // 111 trackpadGestureHelp
        "Выкл.",  // 112 trackpadGestureOff
        "Касание %d пальцами",  // 113 fingerTapFormat
        "Открывать с помощью",  // 114 sectionOpenWith
        "Конфигурация меню",  // 115 menuConfiguration
        "Все меню и настройки в одном файле JSON.",  // 116 menuConfigurationHint
        "Форма",  // 117 sectionShape
        "Лапка и центр",  // 118 sectionPawAndCenter
        "Клавиши быстрого выбора",  // 119 sectionQuickSelectKeys
        "Стекло",  // 120 sectionGlass
        "Размер",  // 121 digitSize
        "Отступ слева",  // 122 digitLeftInset
        "Отступ справа",  // 123 digitRightInset
        "Непрозрачность",  // 124 digitOpacity
        "Цвет",  // 125 digitColor
        "Оттенок",  // 126 glassTint
        "Экспорт настроек…",  // 127 exportSettings
        "Импорт настроек…",  // 128 importSettings
        "Настройки сохранены",  // 129 settingsSavedTitle
        "Настройки сохранены в %@.",  // 130 settingsSavedMessageFormat
        "Не удалось экспортировать",  // 131 exportFailedTitle
        "%@",  // 132 errorMessageFormat
        "Импорт завершён",  // 133 importCompleteTitle
        "Настройки загружены из %@.",  // 134 settingsLoadedMessageFormat
        "Не удалось импортировать",  // 135 importFailedTitle
        "Не удалось прочитать этот файл. Выберите корректную резервную копию настроек.",  // 136 importFailedMessage
        "Применить стиль",  // 137 applyStyle
        "Скопировать стиль во все меню",  // 138 copyStyleToAllMenus
        "Скопировать стиль в выбранное меню",  // 139 copyStyleToSpecificMenus
        "К каким меню применить этот стиль",  // 140 applyStyleSheetTitle
        "Применяет стиль этого меню: размер кольца, внешний вид и анимацию. Названия, горячие клавиши и элементы не меняются.",  // 141 applyStyleSheetHint
        "Применить",  // 142 applyButton
        "Отмена",  // 143 cancelButton
        "Меню запущенных приложений…",  // 144 runningAppsMenuEllipsis
        "Запущенные приложения",  // 145 sectionRunningApps
        "Активные приложения",  // 146 activeAppsMenuName
        "В секторах показаны открытые приложения с окнами; элементы не настраиваются вручную.",  // 147 runningAppsSectorsNote
        "Быстрое переключение между открытыми приложениями: круговое меню показывает запущенные приложения с окнами; выбор сектора активирует приложение.",  // 148 runningAppsDescription
        "Нет подходящих запущенных приложений (проверьте исключения).",  // 149 noMatchingRunningApps
        "Одновременно показывается не больше %lld приложений.",  // 150 maxAppsShownFormat
        "Исключения",  // 151 exclusions
        "Эти приложения не показываются в меню, даже когда запущены.",  // 152 exclusionsHint
        "Включить меню",  // 153 enableMenu
        "Когда выключено, меню не открывается по горячей клавише.",  // 154 enableMenuHelp
        "Добавить приложение…",  // 155 addAppEllipsis
        "Убрать",  // 156 removeExclusion
        "Команды: %@",  // 157 commandsForAppFormat
        "В меню",  // 158 inTheMenu
        "Пусто — добавьте команды из списка.",  // 159 commandsEmptyHint
        "Окно и приложение",  // 160 windowAndAppGroup
        "Меню приложения",  // 161 appMenusGroup
        "Поиск по меню",  // 162 searchMenusPlaceholder
        "Приложение не запущено. Откройте его, чтобы выбрать команды из его меню.",  // 163 appNotRunningHint
        "Открыть приложение",  // 164 openApp
        "Чтобы читать меню приложений, Quillet нужна поддержка специальных возможностей рабочего стола: включите её в разделе «Параметры» → «Разрешения».",  // 165 accessibilityNeededForMenus
        "Чтение меню…",  // 166 readingMenus
        "Обновить меню",  // 167 reloadMenus
        "Убрать",  // 168 removeCommand
        "Выбрать в папке «Программы»…",  // 169 chooseFromApplications
        "Команд: %lld",  // 170 commandsCountFormat
        "Сейчас этого нет в меню приложения",  // 171 notInAppMenusHint
        "Ничего не найдено",  // 172 nothingFound
        "Команды приложения",  // 173 sectionAppCommands
        "Команды приложения",  // 174 appCommandsMenuName
        "Команды приложения, в котором вы работаете.",  // 175 appCommandsDescription
        "Команды по умолчанию",  // 176 defaultCommands
        "Размер иконок приложений",  // 177 appIconSize
        "Меню",  // 178 sectionMenus
        "Встроенные",  // 179 sectionBuiltIn
        "Приложения",  // 180 sectionApps
        "Новое меню",  // 181 newMenu
        "Добавить приложение",  // 182 addApp
        "Вернуть автоматический выбор",  // 183 revertToAutomatic
        "Удалить этот набор: приложение вернётся к автоматически подобранным командам.",  // 184 revertToAutomaticHelp
        "Свои команды для приложения: добавьте его в разделе «Приложения».",  // 185 appCommandsFootnote
        "Готовые сочетания клавиш",  // 186 hotkeyPresets
        "Клавиша Fn здесь недоступна, поэтому эта горячая клавиша не работает. Запишите или выберите другую.",  // 187 fnTriggerCannotWork
        "Конфигурация не прочитана",  // 188 configNotReadTitle
        "Quillet не удалось прочитать файл конфигурации, поэтому он запущен с меню по умолчанию. Файл скопирован без изменений в %@.",  // 189 configNotReadCopiedMessageFormat
        "Quillet не удалось прочитать файл конфигурации, поэтому он запущен с меню по умолчанию. Файл оставлен как есть; изменения, сделанные здесь, не удастся сохранить, пока Quillet не сможет его прочитать или пока файл не будет перемещён.",  // 190 configNotReadKeptMessage
        "Настройки не сохранены",  // 191 saveFailedTitle
        "Не удалось сохранить настройки. Ваши изменения не потеряны: Quillet снова попробует сохранить их при следующем изменении. %@",  // 192 saveFailedMessageFormat
        "Не удалось сохранить импортированные настройки, поэтому ничего не изменилось. %@",  // 193 importNotSavedMessageFormat
        "Показать все окна",  // 194 showAllWindows
        "Все",  // 195 allCategories
        "Добавить элемент",  // 196 addItem
        "%@, %lld из %lld",  // 197 sectorPlaceFormat
        "Включить меню «%@»",  // 198 enableMenuFormat
        "Добавить «%@»",  // 199 addCommandFormat
        "Сбросить «%@»",  // 200 resetFormat
        "Разрешить «%@»",  // 201 allowFormat
        "приложение",  // 202 theApp
        "Веб-браузер",  // 203 roleWebBrowser
        "Терминал",  // 204 roleTerminal
        "Файловый менеджер",  // 205 roleFileManager
        "Системные настройки",  // 206 roleSettings
        "Музыкальный проигрыватель",  // 207 roleMusic
        "Текстовый редактор",  // 208 roleNotes
        "%@ — нет установленного приложения",  // 209 noApplicationForRoleFormat
        "Это сочетание занято другой программой, поэтому эта горячая клавиша не работает. Запишите или выберите другую.",  // 210 triggerHeldElsewhere
        "Занято иной программой",  // 211 triggerHeldElsewhereShort
        "Повторить",  // 212 tryAgain
        "Завершить без сохранения",  // 213 quitWithoutSaving
        "Не удалось сохранить последние изменения, поэтому Quillet ещё работает. Повторите попытку, когда причина будет устранена (например, после освобождения места на диске), или завершите работу без сохранения. %@",  // 214 quitNotSavedMessageFormat
        "Не удалось включить переключатель специальных возможностей: в этом сеансе нет сеансовой шины (D-Bus).",  // 215 accessibilitySwitchNoSessionBus
        "Не удалось включить переключатель специальных возможностей: служба специальных возможностей рабочего стола отсутствует или отклонила запрос.",  // 216 accessibilitySwitchNotTaken
        "Другая программа заняла саму клавишу Super (для обзора или меню «Пуск»), и ей достаются все сочетания с Super, поэтому эта горячая клавиша не работает. Запишите или выберите сочетание без Super.",  // 217 triggerHeldBySuperKeyAlone
        "Приложение не ответило вовремя: возможно, оно остановлено или занято. Обновите меню, чтобы попробовать снова.",  // 218 whyNoCommandsNoAnswer
        "Приложение не показывает строку меню, поэтому в нём нет команд меню для выбора.",  // 219 whyNoCommandsNoMenuBar
        "Приложение заполняет меню только при их открытии, поэтому сейчас они пусты. Откройте каждое меню в приложении один раз, затем обновите меню.",  // 220 whyNoCommandsMenusFilledWhenOpened
        "Специальные возможности выключены",  // 221 whyNoCommandsNoAccessShort
        "Приложение не ответило",  // 222 whyNoCommandsNoAnswerShort
        "Нет строки меню",  // 223 whyNoCommandsNoMenuBarShort
        "Меню пусто до открытия в приложении",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "Убрать %@",  // 226 removeExclusionFormat
        "Его меню заполняется только при открытии в приложении",  // 227 commandInMenuFilledWhenOpened
        "Сейчас недоступно в приложении",  // 228 whyCommandDisabledShort
        "Приложение не сообщило о себе специальным возможностям рабочего стола, поэтому его меню нельзя прочитать. Некоторые приложения никогда этого не делают, другие иногда не успевают при запуске: закройте приложение и откройте его снова, чтобы попробовать ещё раз.",  // 229 whyNoCommandsNotListed
        "Неизвестно специальным возможностям",  // 230 whyNoCommandsNotListedShort
        "Нет вспомогательной программы Quillet для команд",  // 231 whyCommandCannotBePressedShort
    }};
    // The object is declared as Table itself, so the returned reference binds to the static
    // directly, with no conversion or temporary in between. Templates leave here unfilled, and
    // their values must be supplied in the order of the markers: 197, "%@, %lld из %lld", filled
    // with a name, 2 and 8 reads as that name followed by ", 2 из 8". The %@ marker is not a
    // standard printf conversion, so such a text cannot go straight to the printf family. Where a
    // marker sits inside quotation marks, as in 198 to 201, the quotes belong to the text and the
    // value should come without its own.
    return table;
}

}  // namespace quillet::L10nTables
