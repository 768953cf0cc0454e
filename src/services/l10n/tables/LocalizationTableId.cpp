/*
 * Supplies the Indonesian interface texts as one constant array, where a text's position is its
 * only link to its key. The compiler deduces the array's length from the list, compares it with
 * keyCount, and the function then hands out a reference to that single array. Nothing is loaded,
 * allocated or changed at run time, so no set-up call has to come first. Some entries are whole
 * labels, while others are patterns with placeholders still to be filled in. Position carries the
 * meaning, so texts are added, removed or moved in step with the key order.
 */
#include "services/l10n/LocalizationTables.h"

namespace quillet::L10nTables {

// The number after each entry is its zero-based index, with the key's name beside it; both are
// plain comments that the compiler ignores, so they need updating by hand when an entry is
// inserted. Equal texts at different indices are separate entries: 5 and 168 both read "Hapus" but
// can be reworded independently. Placeholders belong to the text: 113 holds %d, 170 holds %lld,
// and 197 holds %@ followed by two %lld, so a reworded pattern should keep the same kinds in the
// same order. A literal % in ordinary text needs no thought here, but does in a pattern.
const Table& id() {
    // Built from a list whose length the compiler checks: a dropped or doubled
    // line would otherwise shift every later text onto the wrong key. Texts
    // the interface shows in English in this language too are kept verbatim.
    static constexpr auto table = std::to_array<const char*>({
        "Konfigurasi menu",  // 0 menuConfigurations
        "menu",  // 1 menusLowercase
        "Bahasa",  // 2 language
        "Rusia",  // 3 languageRussian
        "Inggris",  // 4 languageEnglish
        "Hapus",  // 5 delete_
        "Tambah",  // 6 add
        "Pilih atau buat menu",  // 7 selectOrCreateMenu
        "Pilih",  // 8 select
        "Tanpa pintasan",  // 9 noHotkey
        "Menu",  // 10 menu
        "Quillet — Pengaturan",  // 11 settingsWindowTitle
        "Pengaturan",  // 12 settings
        "Keluar",  // 13 quit
        "Pengaturan menu",  // 14 menuSettings
        "Judul",  // 15 title
        "Aplikasi",  // 16 application
        "Pintasan",  // 17 hotkey
        "Pilih aplikasi",  // 18 chooseApplication
        "Pratinjau dan penyesuaian",  // 19 previewAndFineTuning
        "Item baru",  // 20 newItem
        "Klik sektor untuk mengedit",  // 21 clickSectorToEdit
        "Ubah urutan: seret atau Alt + ←/→",  // 22 dragToReorder
        "Putar cincin: Ctrl + seret padanya, atau tekan lalu tahan Alt — menempel ke tengah sektor",  // 23 optionDragRotateHint
        "Tambahkan item pertama Anda dengan tombol '+' di tengah",  // 24 addFirstItemHint
        "Parameter",  // 25 parameters
        "Diameter",  // 26 diameter
        "Jarak",  // 27 distance
        "Ikon",  // 28 icon
        "Rotasi",  // 29 rotation
        "Radius dalam",  // 30 innerRadius
        "Skala",  // 31 scale
        "Show paw",  // 32 showPaw
        "Paw size",  // 33 pawSize
        "Toward center",  // 34 towardCenter
        "Cat size",  // 35 catSize
        "Pengaturan item terpilih",  // 36 selectedItemSettings
        "Tutup",  // 37 close
        "Judul item",  // 38 itemTitle
        "Jenis tindakan",  // 39 actionType
        "Kombinasi tombol",  // 40 keyCombination
        "Aplikasi",  // 41 applicationFieldLabel
        "URL",  // 42 url
        "Kombinasi tombol",  // 43 keyCombinationFieldLabel
        "System action",  // 44 systemAction
        "Cuplikan",  // 45 snippet
        "Teks cuplikan",  // 46 snippetText
        "Masukkan teks...",  // 47 enterTextPlaceholder
        "Teks disalin ke papan klip. Tempelkan secara manual dengan Ctrl+V.",  // 48 snippetClipboardNote
        "Action",  // 49 actionFieldLabel
        "Hapus item",  // 50 deleteItem
        "Salin item",  // 51 copyItem
        "Tempel item",  // 52 pasteItem
        "Ganti ikon",  // 53 changeIcon
        "Pilih aplikasi lain...",  // 54 chooseAnotherApplication
        "Ikon aplikasi terpilih",  // 55 selectedApplicationIcon
        "Pilih file ikon...",  // 56 chooseIconFile
        "Cari simbol...",  // 57 searchSymbolsPlaceholder
        "Ketik atau tempel emoji",  // 58 pasteEmojiPlaceholder
        "Teks sebagai pengganti ikon",  // 59 textInsteadOfIcon
        "Masukkan teks...",  // 60 enterIconTextPlaceholder
        "Pratinjau",  // 61 previewLabel
        "Aplikasi",  // 62 applicationTab
        "Dari file",  // 63 fromFileTab
        "Simbol",  // 64 symbolsTab
        "Emoji",  // 65 emojiTab
        "Teks",  // 66 textTab
        "Umum",  // 67 categoryGeneral
        "Aplikasi",  // 68 categoryApplications
        "Media",  // 69 categoryMedia
        "Alat",  // 70 categoryTools
        "Sistem",  // 71 categorySystem
        "Panah",  // 72 categoryArrows
        "Bentuk",  // 73 categoryShapes
        "Warna ikon",  // 74 iconColor
        "Warna sektor",  // 75 sectorColor
        "Tombol cepat",  // 76 quickKey
        "Huruf A–Z atau angka 0–9. Kosong — otomatis sesuai posisi.",  // 77 quickKeyHelp
        "Tekan kombinasi tombol...",  // 78 pressKeyCombinationPrompt
        "Pilih F1–F12",  // 79 pickFunctionKey
        "Super+Tab: gunakan bagian atas menu (desktop mungkin menangkap Super+Tab sebelum perekaman melihatnya); di bawahnya — Tab dan F1–F12",  // 80 commandTabRecordingNote
        "Atur ulang",  // 81 reset
        "Belum ditetapkan",  // 82 unassigned
        "Accessibility",  // 83 accessibility
        "Hanya untuk perintah menu aplikasi lain di menu “Perintah aplikasi”; perintah jendelanya berfungsi tanpanya. “Allow” menyalakan dukungan aksesibilitas desktop, yang dipakai Quillet untuk membaca menu tersebut; aplikasi yang sudah terbuka mungkin perlu dimulai ulang.",  // 84 accessibilityHint
        "Input Monitoring",  // 85 inputMonitoring
        "Hanya untuk ketukan trackpad: Quillet harus diizinkan membaca touchpad. Tambahkan pengguna Anda ke grup “input” dengan perintah di bawah ini di terminal, lalu keluar dan masuk kembali.",  // 86 inputMonitoringHint
        "Allow",  // 87 allowButton
        "Continue",  // 88 continueButton
        "On",  // 89 permissionOn
        "Required",  // 90 permissionRequired
        "Welcome to Quillet",  // 91 welcomeTitle
        "Pintasan keyboard langsung berfungsi. Dua fitur memerlukan izin desktop: menu “Perintah aplikasi” membaca perintah menu aplikasi lain melalui dukungan aksesibilitas (perintah jendelanya berfungsi tanpanya), dan ketukan trackpad membaca touchpad. Quillet hanya meminta apa yang dipakai menu Anda.",  // 92 onboardingIntro
        "Skip",  // 93 skipButton
        "Ikon Quillet tidak tampil di panel",  // 94 trayIconHiddenTitle
        "Desktop ini tidak menampilkan area notifikasi, jadi ikon Quillet tidak punya tempat untuk muncul. Quillet tetap berjalan dan pintasannya berfungsi; untuk membuka pengaturan, buka Quillet lagi dari menu aplikasi. Untuk melihat ikonnya, tambahkan area notifikasi ke panel Anda; di GNOME, ekstensi untuk ikon baki menyediakannya.",  // 95 trayIconNotAllowed
        "Buka Pengaturan Panel",  // 96 openPanelSettings
        "Hotkeys",  // 97 hotkeysSection
        "Pintasan global dipesan pada tampilan X. Kombinasi yang sudah dipakai program lain tidak dapat didaftarkan, dan X11 tidak melihat tombol Fn — pilih pintasan lain.",  // 98 hotkeysGrabNote
        "Text is copied to the clipboard. Paste it manually with Ctrl+V.",  // 99 snippetClipboardHint
        "Izin",  // 100 permissionsWindowTitle
        "Preferensi",  // 101 preferencesTitle
        "Izin",  // 102 permissionsSection
        "General",  // 103 sectionGeneral
        "Menu & backup",  // 104 sectionMenuAndBackup
        "Open at login",  // 105 openAtLogin
        "Automatically open Quillet when you log in.",  // 106 openAtLoginHint
        "Open Login Items…",  // 107 openLoginItems
        "Haptic feedback",  // 108 hapticFeedback
        "Trackpad haptics when hovering pie sectors in the menu and in the editor.",  // 109 hapticFeedbackHint
        "Gerakan trackpad",  // 110 trackpadGesture
        "Ketukan ringan dengan beberapa jari membuka menu; arahkan ke sebuah sektor lalu klik untuk memilihnya. Gerakan touchpad bawaan desktop tetap berfungsi.",  // 111 trackpadGestureHelp
        "Mati",  // 112 trackpadGestureOff
        "Ketukan %d jari",  // 113 fingerTapFormat
        "Buka dengan",  // 114 sectionOpenWith
        "Menu configuration",  // 115 menuConfiguration
        "Semua menu dan pengaturan dalam satu file JSON.",  // 116 menuConfigurationHint
        "Bentuk",  // 117 sectionShape
        "Cakar dan tengah",  // 118 sectionPawAndCenter
        "Tombol pilih cepat",  // 119 sectionQuickSelectKeys
        "Kaca",  // 120 sectionGlass
        "Ukuran",  // 121 digitSize
        "Jarak kiri",  // 122 digitLeftInset
        "Jarak kanan",  // 123 digitRightInset
        "Opasitas",  // 124 digitOpacity
        "Warna",  // 125 digitColor
        "Rona",  // 126 glassTint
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
        "Perintah: %@",  // 157 commandsForAppFormat
        "Di menu",  // 158 inTheMenu
        "Kosong — tambahkan perintah dari daftar.",  // 159 commandsEmptyHint
        "Jendela dan aplikasi",  // 160 windowAndAppGroup
        "Menu aplikasi",  // 161 appMenusGroup
        "Cari menu",  // 162 searchMenusPlaceholder
        "Aplikasi tidak sedang berjalan. Buka aplikasi untuk memilih perintah dari menunya.",  // 163 appNotRunningHint
        "Buka Aplikasi",  // 164 openApp
        "Untuk membaca menu aplikasi, Quillet memerlukan dukungan aksesibilitas desktop: aktifkan di Preferensi → Izin.",  // 165 accessibilityNeededForMenus
        "Membaca menu…",  // 166 readingMenus
        "Muat ulang menu",  // 167 reloadMenus
        "Hapus",  // 168 removeCommand
        "Pilih dari Aplikasi…",  // 169 chooseFromApplications
        "Perintah: %lld",  // 170 commandsCountFormat
        "Saat ini tidak ada di menu aplikasi",  // 171 notInAppMenusHint
        "Tidak ada yang ditemukan",  // 172 nothingFound
        "Perintah aplikasi",  // 173 sectionAppCommands
        "Perintah aplikasi",  // 174 appCommandsMenuName
        "Perintah untuk aplikasi yang sedang Anda gunakan.",  // 175 appCommandsDescription
        "Perintah default",  // 176 defaultCommands
        "Ukuran ikon aplikasi",  // 177 appIconSize
        "Menu",  // 178 sectionMenus
        "Bawaan",  // 179 sectionBuiltIn
        "Aplikasi",  // 180 sectionApps
        "Menu baru",  // 181 newMenu
        "Tambah aplikasi",  // 182 addApp
        "Kembalikan ke otomatis",  // 183 revertToAutomatic
        "Hapus set ini: aplikasi kembali memakai perintah yang dipilih otomatis.",  // 184 revertToAutomaticHelp
        "Perintah khusus untuk aplikasi: tambahkan aplikasinya di bagian Aplikasi.",  // 185 appCommandsFootnote
        "Hotkey prasetel",  // 186 hotkeyPresets
        "Tombol Fn tidak dapat digunakan di sini, jadi pintasan ini tidak berfungsi. Rekam atau pilih pintasan lain.",  // 187 fnTriggerCannotWork
        "Konfigurasi tidak terbaca",  // 188 configNotReadTitle
        "Quillet tidak dapat membaca berkas konfigurasinya dan dimulai dengan menu bawaan. Berkas tersebut telah disalin tanpa perubahan ke %@.",  // 189 configNotReadCopiedMessageFormat
        "Quillet tidak dapat membaca berkas konfigurasinya dan dimulai dengan menu bawaan. Berkas tersebut dibiarkan apa adanya; perubahan di sini tidak dapat disimpan sampai Quillet dapat membacanya atau berkas itu dipindahkan.",  // 190 configNotReadKeptMessage
        "Pengaturan tidak tersimpan",  // 191 saveFailedTitle
        "Pengaturan tidak dapat disimpan. Perubahan Anda tetap ada, dan Quillet akan mencoba menyimpannya lagi pada perubahan Anda berikutnya. %@",  // 192 saveFailedMessageFormat
        "Pengaturan yang diimpor tidak dapat disimpan, jadi tidak ada yang diubah. %@",  // 193 importNotSavedMessageFormat
        "Tampilkan semua jendela",  // 194 showAllWindows
        "Semua",  // 195 allCategories
        "Tambah item",  // 196 addItem
        "%@, %lld dari %lld",  // 197 sectorPlaceFormat
        "Aktifkan menu %@",  // 198 enableMenuFormat
        "Tambah %@",  // 199 addCommandFormat
        "Atur ulang %@",  // 200 resetFormat
        "Izinkan %@",  // 201 allowFormat
        "aplikasi",  // 202 theApp
        "Peramban web",  // 203 roleWebBrowser
        "Terminal",  // 204 roleTerminal
        "Pengelola berkas",  // 205 roleFileManager
        "Pengaturan sistem",  // 206 roleSettings
        "Pemutar musik",  // 207 roleMusic
        "Penyunting teks",  // 208 roleNotes
        "%@ — tidak ada aplikasi yang terpasang",  // 209 noApplicationForRoleFormat
        "Program lain menggunakan kombinasi ini, jadi pintasan ini tidak berfungsi. Rekam atau pilih pintasan lain.",  // 210 triggerHeldElsewhere
        "Dipakai program lain",  // 211 triggerHeldElsewhereShort
        "Coba lagi",  // 212 tryAgain
        "Keluar tanpa menyimpan",  // 213 quitWithoutSaving
        "Perubahan terakhir Anda tidak dapat disimpan, jadi Quillet masih berjalan. Coba lagi setelah penyebabnya diatasi (misalnya setelah mengosongkan ruang disk), atau keluar tanpa menyimpannya. %@",  // 214 quitNotSavedMessageFormat
        "Sakelar aksesibilitas tidak dapat dinyalakan: sesi ini tidak memiliki bus sesi (D-Bus).",  // 215 accessibilitySwitchNoSessionBus
        "Sakelar aksesibilitas tidak dapat dinyalakan: layanan aksesibilitas desktop tidak ada atau menolak permintaan.",  // 216 accessibilitySwitchNotTaken
        "Program lain memakai tombol Super saja (untuk ikhtisar atau menu mulai), sehingga semua kombinasi dengan Super diambilnya, jadi pintasan ini tidak berfungsi. Rekam atau pilih pintasan tanpa Super.",  // 217 triggerHeldBySuperKeyAlone
        "Aplikasi tidak menjawab tepat waktu: mungkin sedang dihentikan atau sibuk. Muat ulang menu untuk mencoba lagi.",  // 218 whyNoCommandsNoAnswer
        "Aplikasi tidak menampilkan bilah menu, jadi tidak ada perintah menu untuk dipilih.",  // 219 whyNoCommandsNoMenuBar
        "Aplikasi baru mengisi menunya saat dibuka, jadi menunya kosong untuk saat ini. Buka setiap menu sekali di aplikasi, lalu muat ulang menu.",  // 220 whyNoCommandsMenusFilledWhenOpened
        "Dukungan aksesibilitas nonaktif",  // 221 whyNoCommandsNoAccessShort
        "Aplikasi tidak menjawab",  // 222 whyNoCommandsNoAnswerShort
        "Aplikasi tidak punya bilah menu",  // 223 whyNoCommandsNoMenuBarShort
        "Menu kosong sampai dibuka di aplikasi",  // 224 whyNoCommandsMenusFilledWhenOpenedShort
        "%@ (%@)",  // 225 applicationNameWithIdFormat
        "Hapus %@",  // 226 removeExclusionFormat
        "Menunya baru terisi saat dibuka di aplikasi",  // 227 commandInMenuFilledWhenOpened
        "Saat ini nonaktif di aplikasi",  // 228 whyCommandDisabledShort
        "Aplikasi tidak memperkenalkan diri ke dukungan aksesibilitas desktop, jadi menunya tidak dapat dibaca. Sebagian aplikasi tidak pernah melakukannya; yang lain kadang gagal saat dimulai: tutup aplikasi lalu buka lagi untuk mencoba kembali.",  // 229 whyNoCommandsNotListed
        "Tak dikenal dukungan aksesibilitas",  // 230 whyNoCommandsNotListedShort
        "Program pembantu perintah Quillet tidak ada",  // 231 whyCommandCannotBePressedShort
    });
    // Checks the count and nothing else. The last index is 231, so the list holds 232 texts and
    // keyCount has to be 232 as well. Forgetting a comma is caught too: C++ joins adjacent string
    // literals, so two entries become one and the size falls to 231. Swapping two lines, or
    // dropping one and doubling another, keeps the size at 232 and compiles, leaving texts under
    // the wrong keys. After moving entries, compare the order with the keys by eye. The test can
    // run at compile time because the array is constexpr.
    static_assert(table.size() == keyCount, "every key needs exactly one Indonesian text");
    // The array is static, so it outlives the call and each call refers to the same storage; as an
    // ordinary local it would be gone on return and leave the caller a dangling reference. Being
    // constexpr, it is initialised at compile time, so the first call does no building work and
    // concurrent calls have nothing to race on. The elements are pointers to string literals,
    // which also last for the whole run and must not be freed or written through.
    return table;
}

}  // namespace quillet::L10nTables
