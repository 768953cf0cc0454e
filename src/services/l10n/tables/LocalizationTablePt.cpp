/*
 * Supplies the Portuguese interface texts as one flat array of C strings, in which an entry's
 * position is its only link to the key it serves; the number and name after each line are plain
 * comments that the compiler ignores. The single accessor builds nothing per call: the array is a
 * compile-time constant, its length is compared with the shared keyCount during the build, and
 * callers get a read-only reference to it. Some entries are templates with %@, %d or %lld inside,
 * so they need their values filled in before they are shown. Since a text's meaning rests on its
 * index, a key added, removed or moved in the shared key list needs the same change here at the
 * same position.
 */
#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

// Returns the same array on every call, so a caller may keep the reference, or a pointer taken
// from it, for the life of the program and must never free it. When editing a text, keep its
// placeholders in kind, number and order, because they carry no position numbers: entry 197, "%@,
// %lld de %lld", takes a text first and then two integers. Some texts quote others and must change
// with them: 84 and 92 name the menu titled in 174, 84 also quotes the button in 87, 165 names the
// titles in 101 and 102, and 185 names the section in 180.
const Table& pt() {
    // Built from a list whose length the compiler checks: a dropped or doubled
    // line would otherwise shift every later text onto the wrong key. Texts
    // the interface shows in English in this language too are kept verbatim.
    static constexpr auto table = std::to_array<const char*>({
        "Configurações de menus",  // 0 menuConfigurations
        "menus",  // 1 menusLowercase
        "Idioma",  // 2 language
        "Russo",  // 3 languageRussian
        "Inglês",  // 4 languageEnglish
        "Excluir",  // 5 delete_
        "Adicionar",  // 6 add
        "Selecione ou crie um menu",  // 7 selectOrCreateMenu
        "Selecionar",  // 8 select
        "Sem atalho",  // 9 noHotkey
        "Menu",  // 10 menu
        "Quillet — Configurações",  // 11 settingsWindowTitle
        "Configurações",  // 12 settings
        "Sair",  // 13 quit
        "Configurações do menu",  // 14 menuSettings
        "Título",  // 15 title
        "Aplicativo",  // 16 application
        "Atalho",  // 17 hotkey
        "Escolher aplicativo",  // 18 chooseApplication
        "Pré-visualização e ajuste fino",  // 19 previewAndFineTuning
        "Novo item",  // 20 newItem
        "Clique em um setor para editar",  // 21 clickSectorToEdit
        "Reordenar: arraste ou Alt + ←/→",  // 22 dragToReorder
        "Girar o anel: Ctrl + arrastar sobre ele, ou pressionar e depois segurar Alt — encaixa nos centros dos setores",  // 23 optionDragRotateHint
        "Adicione seu primeiro item com o botão '+' no centro",  // 24 addFirstItemHint
        "Parâmetros",  // 25 parameters
        "Diâmetro",  // 26 diameter
        "Distância",  // 27 distance
        "Ícone",  // 28 icon
        "Rotação",  // 29 rotation
        "Raio interno",  // 30 innerRadius
        "Escala",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "Configurações do item selecionado",  // 36 selectedItemSettings
        "Fechar",  // 37 close
        "Título do item",  // 38 itemTitle
        "Tipo de ação",  // 39 actionType
        "Combinação de teclas",  // 40 keyCombination
        "Aplicativo",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "Combinação de teclas",  // 43 keyCombinationFieldLabel
        "System action",  // 44 systemAction
        "Trecho de texto",  // 45 snippet
        "Texto do trecho",  // 46 snippetText
        "Digite o texto...",  // 47 enterTextPlaceholder
        "O texto é copiado para a área de transferência. Cole-o manualmente com Ctrl+V.",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "Excluir item",  // 50 deleteItem
        "Copiar item",  // 51 copyItem
        "Colar item",  // 52 pasteItem
        "Alterar ícone",  // 53 changeIcon
        "Escolher outro aplicativo...",  // 54 chooseAnotherApplication
        "Ícone do aplicativo selecionado",  // 55 selectedApplicationIcon
        "Escolher arquivo de ícone...",  // 56 chooseIconFile
        "Buscar símbolos...",  // 57 searchSymbolsPlaceholder
        "Digite ou cole um emoji",  // 58 pasteEmojiPlaceholder
        "Texto em vez de ícone",  // 59 textInsteadOfIcon
        "Digite o texto...",  // 60 enterIconTextPlaceholder
        "Pré-visualização",  // 61 previewLabel
        "Aplicativo",  // 62 applicationTab
        "De um arquivo",  // 63 fromFileTab
        "Símbolos",  // 64 symbolsTab
        "Emoji",  // 65 emojiTab
        "Texto",  // 66 textTab
        "Geral",  // 67 categoryGeneral
        "Aplicativos",  // 68 categoryApplications
        "Mídia",  // 69 categoryMedia
        "Ferramentas",  // 70 categoryTools
        "Sistema",  // 71 categorySystem
        "Setas",  // 72 categoryArrows
        "Formas",  // 73 categoryShapes
        "Cor do ícone",  // 74 iconColor
        "Cor do setor",  // 75 sectorColor
        "Tecla rápida",  // 76 quickKey
        "Uma letra A–Z ou um dígito 0–9. Vazio — automático pela posição.",  // 77 quickKeyHelp
        "Pressione uma combinação de teclas...",  // 78 pressKeyCombinationPrompt
        "Escolher F1–F12",  // 79 pickFunctionKey
        "Super+Tab: use o topo do menu (a área de trabalho pode capturar Super+Tab antes que a gravação o veja); abaixo — Tab e F1–F12",  // 80 commandTabRecordingNote
        "Redefinir",  // 81 reset
        "Não atribuído",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "Só para os comandos de menu de outros aplicativos no menu “Comandos do aplicativo”; os comandos de janela dele funcionam sem isso. “Allow” ativa o suporte de acessibilidade da área de trabalho, pelo qual o Quillet lê esses menus; aplicativos que já estavam abertos podem precisar ser reiniciados.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "Só para toques no trackpad: o Quillet precisa de permissão para ler o touchpad. Adicione seu usuário ao grupo “input” com o comando abaixo em um terminal e depois saia da sessão e entre novamente.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "Os atalhos de teclado funcionam de imediato. Dois recursos precisam de permissão da área de trabalho: o menu “Comandos do aplicativo” lê os comandos de menu de outros aplicativos pelo suporte de acessibilidade (os comandos de janela dele funcionam sem isso), e os toques no trackpad leem o touchpad. O Quillet pede apenas o que seus menus usam.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "O ícone do Quillet não aparece no painel",  // 94 trayIconHiddenTitle
        "Esta área de trabalho não mostra uma área de notificação, então o ícone do Quillet não tem onde aparecer. O Quillet continua em execução e seus atalhos funcionam; para chegar aos ajustes, abra o Quillet novamente pelo menu de aplicativos. Para ver o ícone, adicione uma área de notificação ao painel; no GNOME, uma extensão para ícones de bandeja oferece uma.",  // 95 trayIconNotAllowed
        "Abrir ajustes do painel",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "Os atalhos globais são reservados na tela X. Uma combinação que outro programa já ocupa não pode ser registrada, e o X11 não vê a tecla Fn — escolha outro atalho.",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "Permissões",  // 100 permissionsWindowTitle
        "Preferências",  // 101 preferencesTitle
        "Permissões",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "Gesto do trackpad",  // 110 trackpadGesture
        "Um toque leve com vários dedos abre o menu; aponte para um setor e clique para escolhê-lo. Os gestos do touchpad da própria área de trabalho continuam funcionando.",  // 111 trackpadGestureHelp
        "Desativado",  // 112 trackpadGestureOff
        "Toque com %d dedos",  // 113 fingerTapFormat
        "Abrir com",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "Todos os menus e configurações em um único arquivo JSON.",  // 116 menuConfigurationHint
        "Forma",  // 117 sectionShape
        "Pata e centro",  // 118 sectionPawAndCenter
        "Teclas de seleção rápida",  // 119 sectionQuickSelectKeys
        "Vidro",  // 120 sectionGlass
        "Tamanho",  // 121 digitSize
        "Margem esquerda",  // 122 digitLeftInset
        "Margem direita",  // 123 digitRightInset
        "Opacidade",  // 124 digitOpacity
        "Cor",  // 125 digitColor
        "Tonalidade",  // 126 glassTint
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
        "Comandos: %@",  // 157 commandsForAppFormat
        "No menu",  // 158 inTheMenu
        "Vazio — adicione comandos da lista.",  // 159 commandsEmptyHint
        "Janela e aplicativo",  // 160 windowAndAppGroup
        "Menus do aplicativo",  // 161 appMenusGroup
        "Buscar menus",  // 162 searchMenusPlaceholder
        "O aplicativo não está aberto. Abra-o para escolher comandos nos menus dele.",  // 163 appNotRunningHint
        "Abrir aplicativo",  // 164 openApp
        "Para ler os menus dos aplicativos, o Quillet precisa da acessibilidade da área de trabalho: ative-a em Preferências → Permissões.",  // 165 accessibilityNeededForMenus
        "Lendo menus…",  // 166 readingMenus
        "Recarregar menus",  // 167 reloadMenus
        "Remover",  // 168 removeCommand
        "Escolher em Aplicativos…",  // 169 chooseFromApplications
        "Comandos: %lld",  // 170 commandsCountFormat
        "Não está nos menus do aplicativo no momento",  // 171 notInAppMenusHint
        "Nada encontrado",  // 172 nothingFound
        "Comandos do aplicativo",  // 173 sectionAppCommands
        "Comandos do aplicativo",  // 174 appCommandsMenuName
        "Comandos para o aplicativo que você está usando.",  // 175 appCommandsDescription
        "Comandos padrão",  // 176 defaultCommands
        "Tamanho do ícone dos aplicativos",  // 177 appIconSize
        "Menus",  // 178 sectionMenus
        "Integrados",  // 179 sectionBuiltIn
        "Aplicativos",  // 180 sectionApps
        "Novo menu",  // 181 newMenu
        "Adicionar aplicativo",  // 182 addApp
        "Voltar ao automático",  // 183 revertToAutomatic
        "Remover este conjunto: o aplicativo volta a usar comandos escolhidos automaticamente.",  // 184 revertToAutomaticHelp
        "Comandos personalizados para um aplicativo: adicione-o em Aplicativos.",  // 185 appCommandsFootnote
        "Atalhos predefinidos",  // 186 hotkeyPresets
        "A tecla Fn não pode ser usada aqui, por isso este atalho não faz nada. Grave ou escolha outro.",  // 187 fnTriggerCannotWork
        "Configuração não lida",  // 188 configNotReadTitle
        "O Quillet não conseguiu ler o seu arquivo de configuração e começou com os menus padrão. O arquivo foi copiado, sem alterações, para %@.",  // 189 configNotReadCopiedMessageFormat
        "O Quillet não conseguiu ler o seu arquivo de configuração e começou com os menus padrão. O arquivo foi mantido como está; as alterações feitas aqui só poderão ser salvas quando o Quillet conseguir lê-lo ou quando ele for movido.",  // 190 configNotReadKeptMessage
        "Configurações não salvas",  // 191 saveFailedTitle
        "Não foi possível salvar as configurações. Suas alterações foram mantidas, e o Quillet tentará salvá-las novamente na sua próxima alteração. %@",  // 192 saveFailedMessageFormat
        "Não foi possível salvar as configurações importadas, então nada foi alterado. %@",  // 193 importNotSavedMessageFormat
        "Mostrar todas as janelas",  // 194 showAllWindows
        "Todas",  // 195 allCategories
        "Adicionar item",  // 196 addItem
        "%@, %lld de %lld",  // 197 sectorPlaceFormat
        "Ativar o menu %@",  // 198 enableMenuFormat
        "Adicionar %@",  // 199 addCommandFormat
        "Redefinir %@",  // 200 resetFormat
        "Permitir %@",  // 201 allowFormat
        "o app",  // 202 theApp
        "Navegador web",  // 203 roleWebBrowser
        "Terminal",  // 204 roleTerminal
        "Gerenciador de arquivos",  // 205 roleFileManager
        "Configurações do sistema",  // 206 roleSettings
        "Reprodutor de música",  // 207 roleMusic
        "Editor de texto",  // 208 roleNotes
        "%@ — nenhum aplicativo instalado",  // 209 noApplicationForRoleFormat
        "Outro programa usa esta combinação, por isso este atalho não faz nada. Grave ou escolha outro.",  // 210 triggerHeldElsewhere
        "Usado por outro programa",  // 211 triggerHeldElsewhereShort
        "Tentar novamente",  // 212 tryAgain
        "Sair sem salvar",  // 213 quitWithoutSaving
        "Não foi possível salvar suas últimas alterações, então o Quillet continua em execução. Tente novamente depois de resolver a causa (por exemplo, liberando espaço em disco) ou saia sem salvá-las. %@",  // 214 quitNotSavedMessageFormat
        "Não foi possível ativar a chave de acessibilidade: esta sessão não tem barramento de sessão (D-Bus).",  // 215 accessibilitySwitchNoSessionBus
        "Não foi possível ativar a chave de acessibilidade: o serviço de acessibilidade da área de trabalho não está disponível ou recusou o pedido.",  // 216 accessibilitySwitchNotTaken
        "Outro programa usa a tecla Super sozinha (para uma visão geral ou um menu iniciar), o que lhe dá todas as combinações com Super, por isso este atalho não faz nada. Grave ou escolha um sem Super.",  // 217 triggerHeldBySuperKeyAlone
        "O aplicativo não respondeu a tempo: talvez esteja parado ou ocupado. Recarregue os menus para tentar de novo.",  // 218 whyNoCommandsNoAnswer
        "O aplicativo não mostra uma barra de menus, então não há comandos de menu para escolher.",  // 219 whyNoCommandsNoMenuBar
        "O aplicativo só preenche os menus quando eles são abertos, então eles estão vazios por enquanto. Abra cada menu uma vez no aplicativo e depois recarregue os menus.",  // 220 whyNoCommandsMenusFilledWhenOpened
        "A acessibilidade está desativada",  // 221 whyNoCommandsNoAccessShort
        "O aplicativo não respondeu",  // 222 whyNoCommandsNoAnswerShort
        "O aplicativo não tem barra de menus",  // 223 whyNoCommandsNoMenuBarShort
        "Menu vazio até ser aberto no aplicativo",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "Remover %@",  // 226 removeExclusionFormat
        "O menu dele só é preenchido ao ser aberto no aplicativo",  // 227 commandInMenuFilledWhenOpened
        "Desativado no aplicativo no momento",  // 228 whyCommandDisabledShort
        "O aplicativo não se apresentou à acessibilidade da área de trabalho, então os menus dele não podem ser lidos. Alguns aplicativos nunca fazem isso; outros às vezes falham ao iniciar: feche o aplicativo e abra-o de novo para tentar outra vez.",  // 229 whyNoCommandsNotListed
        "Desconhecido pela acessibilidade",  // 230 whyNoCommandsNotListedShort
        "Falta o programa auxiliar de comandos do Quillet",  // 231 whyCommandCannotBePressedShort
    });
    // The element count comes from the list itself, so this compares the texts really written with
    // the number of keys. The indexes run from 0 to 231, which makes 232 entries. Dropping
    // "Excluir" at 5 would leave 231 and move "Adicionar" from 6 into its place, and the build
    // stops here instead of showing the wrong label. Only the count is compared: two swapped
    // lines, or one dropped and another doubled, still give 232, so order has to be checked
    // against the trailing key names. Equal texts such as 16, 41 and 62 are separate keys, not
    // doubled lines, and must all stay.
    static_assert(table.size() == keyCount, "every key needs exactly one Portuguese text");
    // The array has static storage, which is what makes returning a reference to it valid after
    // the function ends. Its type is deduced from the list rather than written as Table, so the
    // reference binds directly to it only while Table is that same std::array of const char* with
    // keyCount elements. If Table became a type that merely converts from this array, the return
    // would refer to a temporary that dies at once, so change the two together.
    return table;
}

}  // namespace quillet::L10nTables
