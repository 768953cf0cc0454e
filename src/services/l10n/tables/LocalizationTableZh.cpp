#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

// Keys whose text is written only in English and Russian carry the English
// text here, as in every other language.
const Table& zh() {
    static const Table table{{
        "菜单配置",  // 0 menuConfigurations
        "菜单",  // 1 menusLowercase
        "语言",  // 2 language
        "俄语",  // 3 languageRussian
        "英语",  // 4 languageEnglish
        "删除",  // 5 delete_
        "添加",  // 6 add
        "选择或创建菜单",  // 7 selectOrCreateMenu
        "选择",  // 8 select
        "无快捷键",  // 9 noHotkey
        "菜单",  // 10 menu
        "Quillet — 设置",  // 11 settingsWindowTitle
        "设置",  // 12 settings
        "退出",  // 13 quit
        "菜单设置",  // 14 menuSettings
        "标题",  // 15 title
        "应用程序",  // 16 application
        "快捷键",  // 17 hotkey
        "选取应用程序",  // 18 chooseApplication
        "预览与微调",  // 19 previewAndFineTuning
        "新项目",  // 20 newItem
        "点按扇区进行编辑",  // 21 clickSectorToEdit
        "重新排序：拖移或 Alt + ←/→",  // 22 dragToReorder
        "旋转圆环：在圆环上按住 Ctrl 拖移，或先按下再按住 Alt — 吸附到扇区中心",  // 23 optionDragRotateHint
        "使用中心的“+”按钮添加第一个项目",  // 24 addFirstItemHint
        "参数",  // 25 parameters
        "直径",  // 26 diameter
        "距离",  // 27 distance
        "图标",  // 28 icon
        "旋转",  // 29 rotation
        "内半径",  // 30 innerRadius
        "缩放",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "所选项目设置",  // 36 selectedItemSettings
        "关闭",  // 37 close
        "项目标题",  // 38 itemTitle
        "操作类型",  // 39 actionType
        "组合键",  // 40 keyCombination
        "应用程序",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "组合键",  // 43 keyCombinationFieldLabel
        "System action",  // 44 systemAction
        "文本片段",  // 45 snippet
        "片段文本",  // 46 snippetText
        "输入文本...",  // 47 enterTextPlaceholder
        "文本会被拷贝到剪贴板。请使用 Ctrl+V 手动粘贴。",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "删除项目",  // 50 deleteItem
        "拷贝项目",  // 51 copyItem
        "粘贴项目",  // 52 pasteItem
        "更改图标",  // 53 changeIcon
        "选取其他应用程序...",  // 54 chooseAnotherApplication
        "所选应用程序的图标",  // 55 selectedApplicationIcon
        "选取图标文件...",  // 56 chooseIconFile
        "搜索符号...",  // 57 searchSymbolsPlaceholder
        "输入或粘贴表情符号",  // 58 pasteEmojiPlaceholder
        "用文本代替图标",  // 59 textInsteadOfIcon
        "输入文本...",  // 60 enterIconTextPlaceholder
        "预览",  // 61 previewLabel
        "应用程序",  // 62 applicationTab
        "来自文件",  // 63 fromFileTab
        "符号",  // 64 symbolsTab
        "表情符号",  // 65 emojiTab
        "文本",  // 66 textTab
        "通用",  // 67 categoryGeneral
        "应用程序",  // 68 categoryApplications
        "媒体",  // 69 categoryMedia
        "工具",  // 70 categoryTools
        "系统",  // 71 categorySystem
        "箭头",  // 72 categoryArrows
        "形状",  // 73 categoryShapes
        "图标颜色",  // 74 iconColor
        "扇区颜色",  // 75 sectorColor
        "快选键",  // 76 quickKey
        "字母 A–Z 或数字 0–9。留空 — 按位置自动分配。",  // 77 quickKeyHelp
        "请按下组合键...",  // 78 pressKeyCombinationPrompt
        "选取 F1–F12",  // 79 pickFunctionKey
        "Super+Tab：请使用菜单顶部（桌面可能会在录制之前截获 Super+Tab）；下方 — Tab 和 F1–F12",  // 80 commandTabRecordingNote
        "重置",  // 81 reset
        "未分配",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "仅用于“应用命令”菜单中其他应用的菜单命令；其中的窗口命令无需它也能使用。“Allow”会开启桌面的辅助功能支持，Quillet 通过它读取这些菜单；已经打开的应用可能需要重新启动。",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "仅用于触控板轻点：Quillet 需要有权读取触控板。请在终端中运行下面的命令，将你的用户加入“input”组，然后注销并重新登录。",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "快捷键可立即使用。有两项功能需要桌面的许可：“应用命令”菜单通过辅助功能支持读取其他应用的菜单命令（其中的窗口命令无需它也能使用），触控板轻点需要读取触控板。Quillet 只会请求你的菜单实际用到的权限。",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "Quillet 图标未显示在面板中",  // 94 trayIconHiddenTitle
        "此桌面没有托盘区域，因此 Quillet 图标无处显示。Quillet 仍在运行，快捷键照常可用；要打开设置，请从应用程序菜单再次打开 Quillet。若想看到图标，请在面板上添加托盘（通知区域）；在 GNOME 中，可由托盘图标扩展提供。",  // 95 trayIconNotAllowed
        "打开面板设置",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "全局快捷键在 X 显示上预留。已被其他程序占用的组合无法注册，而且 X11 看不到 Fn 键 — 请选择其他快捷键。",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "权限",  // 100 permissionsWindowTitle
        "偏好设置",  // 101 preferencesTitle
        "权限",  // 102 permissionsSection
        "通用",  // 103 sectionGeneral
        "菜单与备份",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "触控板手势",  // 110 trackpadGesture
        "用多根手指轻点即可打开菜单；指向一个扇区并点按即可选中。桌面自带的触控板手势仍可照常使用。",  // 111 trackpadGestureHelp
        "关闭",  // 112 trackpadGestureOff
        "%d 指轻点",  // 113 fingerTapFormat
        "打开方式",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "所有菜单和设置都保存在一个 JSON 文件中。",  // 116 menuConfigurationHint
        "形状",  // 117 sectionShape
        "猫爪与中心",  // 118 sectionPawAndCenter
        "快速选择键",  // 119 sectionQuickSelectKeys
        "玻璃",  // 120 sectionGlass
        "大小",  // 121 digitSize
        "左边距",  // 122 digitLeftInset
        "右边距",  // 123 digitRightInset
        "不透明度",  // 124 digitOpacity
        "颜色",  // 125 digitColor
        "色调",  // 126 glassTint
        "Export settings…",  // 127 exportSettings
        "Import settings…",  // 128 importSettings
        "设置已保存",  // 129 settingsSavedTitle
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
        "命令：%@",  // 157 commandsForAppFormat
        "在菜单中",  // 158 inTheMenu
        "空 — 从列表中添加命令。",  // 159 commandsEmptyHint
        "窗口与应用",  // 160 windowAndAppGroup
        "应用菜单",  // 161 appMenusGroup
        "搜索菜单",  // 162 searchMenusPlaceholder
        "该应用未在运行。请打开它，以便从其菜单中选取命令。",  // 163 appNotRunningHint
        "打开应用",  // 164 openApp
        "若要读取应用菜单，Quillet 需要桌面的辅助功能支持：请在“偏好设置”→“权限”中开启。",  // 165 accessibilityNeededForMenus
        "正在读取菜单…",  // 166 readingMenus
        "重新载入菜单",  // 167 reloadMenus
        "移除",  // 168 removeCommand
        "从“应用程序”中选取…",  // 169 chooseFromApplications
        "命令数：%lld",  // 170 commandsCountFormat
        "当前不在该应用的菜单中",  // 171 notInAppMenusHint
        "未找到任何内容",  // 172 nothingFound
        "应用命令",  // 173 sectionAppCommands
        "应用命令",  // 174 appCommandsMenuName
        "适用于你正在使用的应用的命令。",  // 175 appCommandsDescription
        "默认命令",  // 176 defaultCommands
        "应用图标大小",  // 177 appIconSize
        "菜单",  // 178 sectionMenus
        "内置",  // 179 sectionBuiltIn
        "应用",  // 180 sectionApps
        "新建菜单",  // 181 newMenu
        "添加应用",  // 182 addApp
        "恢复为自动",  // 183 revertToAutomatic
        "移除此命令集：该应用将恢复为自动选取的命令。",  // 184 revertToAutomaticHelp
        "为应用自定义命令：请在“应用”下添加该应用。",  // 185 appCommandsFootnote
        "预设热键",  // 186 hotkeyPresets
        "此处无法使用 Fn 键，因此该快捷键不起作用。请录制或选择其他快捷键。",  // 187 fnTriggerCannotWork
        "未能读取配置",  // 188 configNotReadTitle
        "Quillet 无法读取其配置文件，已使用默认菜单启动。该文件已原样复制到 %@。",  // 189 configNotReadCopiedMessageFormat
        "Quillet 无法读取其配置文件，已使用默认菜单启动。该文件保持原样；在 Quillet 能够读取它或将它移走之前，这里所做的更改无法保存。",  // 190 configNotReadKeptMessage
        "设置未保存",  // 191 saveFailedTitle
        "无法保存设置。您的更改已保留，Quillet 会在您下次更改时再次尝试保存。%@",  // 192 saveFailedMessageFormat
        "无法保存导入的设置，未做任何更改。%@",  // 193 importNotSavedMessageFormat
        "显示所有窗口",  // 194 showAllWindows
        "全部",  // 195 allCategories
        "添加项目",  // 196 addItem
        "%@，第 %lld 项，共 %lld 项",  // 197 sectorPlaceFormat
        "启用菜单“%@”",  // 198 enableMenuFormat
        "添加“%@”",  // 199 addCommandFormat
        "重置“%@”",  // 200 resetFormat
        "允许“%@”",  // 201 allowFormat
        "应用",  // 202 theApp
        "网页浏览器",  // 203 roleWebBrowser
        "终端",  // 204 roleTerminal
        "文件管理器",  // 205 roleFileManager
        "系统设置",  // 206 roleSettings
        "音乐播放器",  // 207 roleMusic
        "文本编辑器",  // 208 roleNotes
        "%@ — 未安装",  // 209 noApplicationForRoleFormat
        "另一个程序正在使用此组合键，因此该快捷键不起作用。请录制或选择其他快捷键。",  // 210 triggerHeldElsewhere
        "已被其他程序占用",  // 211 triggerHeldElsewhereShort
        "重试",  // 212 tryAgain
        "不保存并退出",  // 213 quitWithoutSaving
        "无法保存最近的更改，因此 Quillet 仍在运行。请在解决问题后（例如释放磁盘空间后）重试，或不保存更改直接退出。%@",  // 214 quitNotSavedMessageFormat
        "无法打开辅助功能开关：此会话没有会话总线（D-Bus）。",  // 215 accessibilitySwitchNoSessionBus
        "无法打开辅助功能开关：桌面的辅助功能服务不存在或拒绝了请求。",  // 216 accessibilitySwitchNotTaken
        "另一个程序单独占用了 Super 键（用于概览或开始菜单），所有含 Super 的组合键都会被它夺走，因此该快捷键不起作用。请录制或选择不含 Super 的快捷键。",  // 217 triggerHeldBySuperKeyAlone
        "该应用未能及时响应：它可能已停止或正忙。请重新载入菜单再试。",  // 218 whyNoCommandsNoAnswer
        "该应用没有菜单栏，因此没有可选取的菜单命令。",  // 219 whyNoCommandsNoMenuBar
        "该应用仅在菜单打开时才填充其内容，因此菜单目前为空。请在应用中将每个菜单打开一次，然后重新载入菜单。",  // 220 whyNoCommandsMenusFilledWhenOpened
        "辅助功能支持已关闭",  // 221 whyNoCommandsNoAccessShort
        "该应用未响应",  // 222 whyNoCommandsNoAnswerShort
        "该应用没有菜单栏",  // 223 whyNoCommandsNoMenuBarShort
        "菜单在应用中打开前为空",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "移除 %@",  // 226 removeExclusionFormat
        "其菜单只有在应用中打开时才会填充",  // 227 commandInMenuFilledWhenOpened
        "当前在该应用中不可用",  // 228 whyCommandDisabledShort
        "该应用未向桌面的辅助功能支持登记自己，因此无法读取其菜单。有些应用从不登记；另一些有时会在启动时漏掉：请退出该应用并重新打开后再试。",  // 229 whyNoCommandsNotListed
        "未在辅助功能支持中登记",  // 230 whyNoCommandsNotListedShort
        "缺少 Quillet 的命令辅助程序",  // 231 whyCommandCannotBePressedShort
    }};
    return table;
}

}  // namespace quillet::L10nTables
