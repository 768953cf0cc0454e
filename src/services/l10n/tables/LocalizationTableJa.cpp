#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

const Table& ja() {
    // Built from a list whose length the compiler checks: a dropped or doubled
    // line would otherwise shift every later text onto the wrong key. Texts
    // the interface shows in English in this language too are kept verbatim.
    static constexpr auto table = std::to_array<const char*>({
        "メニュー構成",  // 0 menuConfigurations
        "メニュー",  // 1 menusLowercase
        "言語",  // 2 language
        "ロシア語",  // 3 languageRussian
        "英語",  // 4 languageEnglish
        "削除",  // 5 delete_
        "追加",  // 6 add
        "メニューを選択または作成",  // 7 selectOrCreateMenu
        "選択",  // 8 select
        "ホットキーなし",  // 9 noHotkey
        "メニュー",  // 10 menu
        "Quillet — 設定",  // 11 settingsWindowTitle
        "設定",  // 12 settings
        "終了",  // 13 quit
        "メニュー設定",  // 14 menuSettings
        "タイトル",  // 15 title
        "アプリケーション",  // 16 application
        "ホットキー",  // 17 hotkey
        "アプリケーションを選択",  // 18 chooseApplication
        "プレビューと微調整",  // 19 previewAndFineTuning
        "新規項目",  // 20 newItem
        "セクターをクリックして編集",  // 21 clickSectorToEdit
        "並べ替え：ドラッグまたは Alt + ←/→",  // 22 dragToReorder
        "リングを回す：リング上で Ctrl + ドラッグ、または押してから Alt を押し続ける — セクターの中心にスナップ",  // 23 optionDragRotateHint
        "中央の「+」ボタンで最初の項目を追加してください",  // 24 addFirstItemHint
        "パラメータ",  // 25 parameters
        "直径",  // 26 diameter
        "距離",  // 27 distance
        "アイコン",  // 28 icon
        "回転",  // 29 rotation
        "内側の半径",  // 30 innerRadius
        "スケール",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "選択した項目の設定",  // 36 selectedItemSettings
        "閉じる",  // 37 close
        "項目のタイトル",  // 38 itemTitle
        "アクションの種類",  // 39 actionType
        "キーの組み合わせ",  // 40 keyCombination
        "アプリケーション",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "キーの組み合わせ",  // 43 keyCombinationFieldLabel
        "System action",  // 44 systemAction
        "スニペット",  // 45 snippet
        "スニペットのテキスト",  // 46 snippetText
        "テキストを入力...",  // 47 enterTextPlaceholder
        "テキストはクリップボードにコピーされます。Ctrl+Vで手動でペーストしてください。",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "項目を削除",  // 50 deleteItem
        "項目をコピー",  // 51 copyItem
        "項目をペースト",  // 52 pasteItem
        "アイコンを変更",  // 53 changeIcon
        "別のアプリケーションを選択...",  // 54 chooseAnotherApplication
        "選択したアプリケーションのアイコン",  // 55 selectedApplicationIcon
        "アイコンファイルを選択...",  // 56 chooseIconFile
        "シンボルを検索...",  // 57 searchSymbolsPlaceholder
        "絵文字を入力またはペースト",  // 58 pasteEmojiPlaceholder
        "アイコンの代わりにテキスト",  // 59 textInsteadOfIcon
        "テキストを入力...",  // 60 enterIconTextPlaceholder
        "プレビュー",  // 61 previewLabel
        "アプリケーション",  // 62 applicationTab
        "ファイルから",  // 63 fromFileTab
        "シンボル",  // 64 symbolsTab
        "絵文字",  // 65 emojiTab
        "テキスト",  // 66 textTab
        "一般",  // 67 categoryGeneral
        "アプリケーション",  // 68 categoryApplications
        "メディア",  // 69 categoryMedia
        "ツール",  // 70 categoryTools
        "システム",  // 71 categorySystem
        "矢印",  // 72 categoryArrows
        "図形",  // 73 categoryShapes
        "アイコンの色",  // 74 iconColor
        "セクターの色",  // 75 sectorColor
        "クイックキー",  // 76 quickKey
        "A–Zの文字または0–9の数字。空欄 — 位置に応じて自動。",  // 77 quickKeyHelp
        "キーの組み合わせを押してください...",  // 78 pressKeyCombinationPrompt
        "F1–F12を選択",  // 79 pickFunctionKey
        "Super+Tab: メニューの上部を使用（記録より先にデスクトップが Super+Tab を取得することがあります）。その下 — TabとF1–F12",  // 80 commandTabRecordingNote
        "リセット",  // 81 reset
        "未割り当て",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "「アプリのコマンド」メニューで他のアプリのメニューコマンドを使うときだけ必要です。ウインドウのコマンドはこれなしで使えます。「Allow」でデスクトップのアクセシビリティ機能がオンになり、Quilletはそれを通じてそれらのメニューを読み取ります。すでに開いているアプリは再起動が必要な場合があります。",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "トラックパッドのタップ専用です。Quilletがタッチパッドを読み取れる必要があります。ターミナルで下のコマンドを実行してユーザーを「input」グループに追加し、ログアウトしてから再度ログインしてください。",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "ホットキーはすぐに使えます。デスクトップの許可が必要な機能は2つです。「アプリのコマンド」メニューはアクセシビリティ機能を通じて他のアプリのメニューコマンドを読み取り（ウインドウのコマンドはこれなしで使えます）、トラックパッドのタップはタッチパッドを読み取ります。Quilletはメニューで使われているものだけを求めます。",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "Quilletのアイコンがパネルに表示されていません",  // 94 trayIconHiddenTitle
        "このデスクトップにはトレイ領域がないため、Quilletのアイコンを表示する場所がありません。Quilletは動作を続け、ホットキーも使えます。設定を開くには、アプリケーションメニューからQuilletをもう一度開いてください。アイコンを表示するには、パネルにトレイ（通知領域）を追加してください。GNOMEではトレイアイコン用の拡張機能で追加できます。",  // 95 trayIconNotAllowed
        "パネルの設定を開く",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "グローバルホットキーはXディスプレイ上で予約されます。他のプログラムがすでに使っている組み合わせは登録できず、X11からはFnキーが見えません — 別のショートカットを選んでください。",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "アクセス許可",  // 100 permissionsWindowTitle
        "環境設定",  // 101 preferencesTitle
        "アクセス許可",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "トラックパッドジェスチャ",  // 110 trackpadGesture
        "複数の指で軽くタップするとメニューが開きます。セクターにポインタを合わせてクリックすると選択できます。デスクトップ独自のタッチパッドジェスチャーはそのまま使えます。",  // 111 trackpadGestureHelp
        "オフ",  // 112 trackpadGestureOff
        "%d本指でタップ",  // 113 fingerTapFormat
        "このアプリケーションで開く",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "すべてのメニューと設定を1つのJSONファイルにまとめます。",  // 116 menuConfigurationHint
        "形状",  // 117 sectionShape
        "肉球と中央",  // 118 sectionPawAndCenter
        "クイック選択キー",  // 119 sectionQuickSelectKeys
        "ガラス",  // 120 sectionGlass
        "サイズ",  // 121 digitSize
        "左の余白",  // 122 digitLeftInset
        "右の余白",  // 123 digitRightInset
        "不透明度",  // 124 digitOpacity
        "色",  // 125 digitColor
        "色合い",  // 126 glassTint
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
        "コマンド: %@",  // 157 commandsForAppFormat
        "メニュー内",  // 158 inTheMenu
        "空です — リストからコマンドを追加してください。",  // 159 commandsEmptyHint
        "ウインドウとアプリ",  // 160 windowAndAppGroup
        "アプリのメニュー",  // 161 appMenusGroup
        "メニューを検索",  // 162 searchMenusPlaceholder
        "アプリが起動していません。アプリを開くと、そのメニューからコマンドを選べます。",  // 163 appNotRunningHint
        "アプリを開く",  // 164 openApp
        "アプリのメニューを読み取るには、Quillet にデスクトップのアクセシビリティ機能が必要です。「環境設定」→「アクセス許可」でオンにしてください。",  // 165 accessibilityNeededForMenus
        "メニューを読み込み中…",  // 166 readingMenus
        "メニューを再読み込み",  // 167 reloadMenus
        "削除",  // 168 removeCommand
        "アプリケーションから選択…",  // 169 chooseFromApplications
        "コマンド: %lld",  // 170 commandsCountFormat
        "現在アプリのメニューにありません",  // 171 notInAppMenusHint
        "見つかりません",  // 172 nothingFound
        "アプリのコマンド",  // 173 sectionAppCommands
        "アプリのコマンド",  // 174 appCommandsMenuName
        "作業中のアプリ用のコマンドです。",  // 175 appCommandsDescription
        "デフォルトのコマンド",  // 176 defaultCommands
        "アプリアイコンのサイズ",  // 177 appIconSize
        "メニュー",  // 178 sectionMenus
        "組み込み",  // 179 sectionBuiltIn
        "アプリ",  // 180 sectionApps
        "新規メニュー",  // 181 newMenu
        "アプリを追加",  // 182 addApp
        "自動に戻す",  // 183 revertToAutomatic
        "このセットを削除します。アプリは自動で選ばれるコマンドに戻ります。",  // 184 revertToAutomaticHelp
        "アプリ専用のコマンドは「アプリ」で追加してください。",  // 185 appCommandsFootnote
        "ホットキーのプリセット",  // 186 hotkeyPresets
        "ここでは Fn キーを使用できないため、このホットキーは機能しません。別のホットキーを記録するか選択してください。",  // 187 fnTriggerCannotWork
        "設定を読み込めませんでした",  // 188 configNotReadTitle
        "Quillet は設定ファイルを読み込めなかったため、デフォルトのメニューで起動しました。ファイルは変更せずに %@ にコピーしました。",  // 189 configNotReadCopiedMessageFormat
        "Quillet は設定ファイルを読み込めなかったため、デフォルトのメニューで起動しました。ファイルはそのまま残してあります。Quillet がファイルを読み込めるようになるか、ファイルを移動するまで、ここでの変更は保存できません。",  // 190 configNotReadKeptMessage
        "設定を保存できませんでした",  // 191 saveFailedTitle
        "設定を保存できませんでした。変更は保持されており、次に変更したときにQuilletがもう一度保存を試みます。%@",  // 192 saveFailedMessageFormat
        "読み込んだ設定を保存できなかったため、何も変更していません。%@",  // 193 importNotSavedMessageFormat
        "すべてのウインドウを表示",  // 194 showAllWindows
        "すべて",  // 195 allCategories
        "項目を追加",  // 196 addItem
        "%@、%lld 番目（全 %lld 件）",  // 197 sectorPlaceFormat
        "メニュー「%@」を有効にする",  // 198 enableMenuFormat
        "%@を追加",  // 199 addCommandFormat
        "%@をリセット",  // 200 resetFormat
        "%@を許可",  // 201 allowFormat
        "アプリ",  // 202 theApp
        "ウェブブラウザ",  // 203 roleWebBrowser
        "端末",  // 204 roleTerminal
        "ファイルマネージャー",  // 205 roleFileManager
        "システム設定",  // 206 roleSettings
        "ミュージックプレーヤー",  // 207 roleMusic
        "テキストエディター",  // 208 roleNotes
        "%@ — インストールされていません",  // 209 noApplicationForRoleFormat
        "この組み合わせは別のプログラムが使用しているため、このホットキーは機能しません。別のホットキーを記録するか選択してください。",  // 210 triggerHeldElsewhere
        "別のプログラムが使用中",  // 211 triggerHeldElsewhereShort
        "再試行",  // 212 tryAgain
        "保存せずに終了",  // 213 quitWithoutSaving
        "最近の変更を保存できなかったため、Quilletはまだ終了していません。原因を解決してから（たとえばディスクの空き容量を確保してから）もう一度試すか、保存せずに終了してください。%@",  // 214 quitNotSavedMessageFormat
        "アクセシビリティのスイッチをオンにできませんでした。このセッションにはセッションバス（D-Bus）がありません。",  // 215 accessibilitySwitchNoSessionBus
        "アクセシビリティのスイッチをオンにできませんでした。デスクトップのアクセシビリティサービスが見つからないか、要求を拒否しました。",  // 216 accessibilitySwitchNotTaken
        "別のプログラムが Super キー単体（概要表示やスタートメニュー用）を使用しているため、Super を含むすべての組み合わせがそちらに渡り、このホットキーは機能しません。Super を含まないホットキーを記録するか選択してください。",  // 217 triggerHeldBySuperKeyAlone
        "アプリが時間内に応答しませんでした。停止しているか、処理中の可能性があります。メニューを再読み込みして、もう一度お試しください。",  // 218 whyNoCommandsNoAnswer
        "アプリにメニューバーがないため、選べるメニューコマンドはありません。",  // 219 whyNoCommandsNoMenuBar
        "このアプリはメニューを開いたときにだけ中身を用意するため、今は空です。アプリで各メニューを一度開いてから、メニューを再読み込みしてください。",  // 220 whyNoCommandsMenusFilledWhenOpened
        "アクセシビリティ機能がオフです",  // 221 whyNoCommandsNoAccessShort
        "アプリが応答しませんでした",  // 222 whyNoCommandsNoAnswerShort
        "アプリにメニューバーがありません",  // 223 whyNoCommandsNoMenuBarShort
        "アプリで開くまでメニューは空です",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "%@ を削除",  // 226 removeExclusionFormat
        "そのメニューはアプリで開いたときにだけ中身が入ります",  // 227 commandInMenuFilledWhenOpened
        "現在アプリでは無効です",  // 228 whyCommandDisabledShort
        "アプリがデスクトップのアクセシビリティ機能に自身を登録しなかったため、メニューを読み取れません。登録しないアプリもあれば、起動時にときどき登録に失敗するアプリもあります。アプリを終了してもう一度開いてください。",  // 229 whyNoCommandsNotListed
        "アクセシビリティ機能に未登録",  // 230 whyNoCommandsNotListedShort
        "Quillet のコマンド用補助プログラムがありません",  // 231 whyCommandCannotBePressedShort
    });
    static_assert(table.size() == keyCount, "every key needs exactly one Japanese text");
    return table;
}

}  // namespace quillet::L10nTables
