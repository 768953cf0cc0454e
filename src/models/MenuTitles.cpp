#include "models/MenuTitles.h"

#include <array>
#include <cstddef>

namespace quillet::MenuTitles {
namespace {

constexpr std::size_t languageCount = RawValues<AppLanguage>::table.size();

// Indexed by the ordinal of AppLanguage.
using PerLanguage = std::array<const char*, languageCount>;

enum NamePlacement { nameAfter, nameBefore };

struct NamedTitle {
    const char* text;
    NamePlacement placement;
};

const std::array<NamedTitle, languageCount> aboutTitles{{
    {"О программе", nameAfter},  // ru
    {"About", nameAfter},  // en
    {"关于", nameAfter},  // zh
    {"के बारे में", nameBefore},  // hi
    {"Acerca de", nameAfter},  // es
    {"حول", nameAfter},  // ar
    {"À propos de", nameAfter},  // fr
    {"সম্পর্কে", nameBefore},  // bn
    {"Sobre o", nameAfter},  // pt
    {"کے بارے میں", nameBefore},  // ur
    {"Tentang", nameAfter},  // id
    {"Über", nameAfter},  // de
    {"について", nameBefore},  // ja
}};

const PerLanguage servicesTitles{{
    "Службы",  // ru
    "Services",  // en
    "服务",  // zh
    "सेवाएँ",  // hi
    "Servicios",  // es
    "الخدمات",  // ar
    "Services",  // fr
    "পরিষেবা",  // bn
    "Serviços",  // pt
    "خدمات",  // ur
    "Layanan",  // id
    "Dienste",  // de
    "サービス",  // ja
}};

const std::array<NamedTitle, languageCount> hideTitles{{
    {"Скрыть", nameAfter},  // ru
    {"Hide", nameAfter},  // en
    {"隐藏", nameAfter},  // zh
    {"छिपाएँ", nameBefore},  // hi
    {"Ocultar", nameAfter},  // es
    {"إخفاء", nameAfter},  // ar
    {"Masquer", nameAfter},  // fr
    {"লুকান", nameBefore},  // bn
    {"Ocultar", nameAfter},  // pt
    {"چھپائیں", nameBefore},  // ur
    {"Sembunyikan", nameAfter},  // id
    {"ausblenden", nameBefore},  // de
    {"を隠す", nameBefore},  // ja
}};

const PerLanguage hideOthersTitles{{
    "Скрыть остальные",  // ru
    "Hide Others",  // en
    "隐藏其他",  // zh
    "अन्य छिपाएँ",  // hi
    "Ocultar otras",  // es
    "إخفاء الأخرى",  // ar
    "Masquer les autres",  // fr
    "অন্যান্য লুকান",  // bn
    "Ocultar outros",  // pt
    "دوسرے چھپائیں",  // ur
    "Sembunyikan Lainnya",  // id
    "Andere ausblenden",  // de
    "ほかを隠す",  // ja
}};

const PerLanguage showAllTitles{{
    "Показать все",  // ru
    "Show All",  // en
    "全部显示",  // zh
    "सब दिखाएँ",  // hi
    "Mostrar todo",  // es
    "إظهار الكل",  // ar
    "Tout afficher",  // fr
    "সব দেখান",  // bn
    "Mostrar tudo",  // pt
    "سب دکھائیں",  // ur
    "Tampilkan Semua",  // id
    "Alle einblenden",  // de
    "すべてを表示",  // ja
}};

const std::array<NamedTitle, languageCount> quitTitles{{
    {"Завершить", nameAfter},  // ru
    {"Quit", nameAfter},  // en
    {"退出", nameAfter},  // zh
    {"बंद करें", nameBefore},  // hi
    {"Salir de", nameAfter},  // es
    {"إنهاء", nameAfter},  // ar
    {"Quitter", nameAfter},  // fr
    {"বন্ধ করুন", nameBefore},  // bn
    {"Encerrar", nameAfter},  // pt
    {"بند کریں", nameBefore},  // ur
    {"Keluar", nameAfter},  // id
    {"beenden", nameBefore},  // de
    {"を終了", nameBefore},  // ja
}};

const PerLanguage editTitles{{
    "Правка",  // ru
    "Edit",  // en
    "编辑",  // zh
    "संपादन",  // hi
    "Edición",  // es
    "تحرير",  // ar
    "Édition",  // fr
    "সম্পাদনা",  // bn
    "Editar",  // pt
    "ترمیم",  // ur
    "Edit",  // id
    "Bearbeiten",  // de
    "編集",  // ja
}};

const PerLanguage undoTitles{{
    "Отменить",  // ru
    "Undo",  // en
    "撤销",  // zh
    "पूर्ववत् करें",  // hi
    "Deshacer",  // es
    "تراجع",  // ar
    "Annuler",  // fr
    "পূর্বাবস্থা",  // bn
    "Desfazer",  // pt
    "کالعدم کریں",  // ur
    "Urungkan",  // id
    "Widerrufen",  // de
    "取り消す",  // ja
}};

const PerLanguage redoTitles{{
    "Повторить",  // ru
    "Redo",  // en
    "重做",  // zh
    "फिर से करें",  // hi
    "Rehacer",  // es
    "إعادة",  // ar
    "Rétablir",  // fr
    "পুনরাবৃত্তি",  // bn
    "Refazer",  // pt
    "دہرائیں",  // ur
    "Ulang",  // id
    "Wiederholen",  // de
    "やり直す",  // ja
}};

const PerLanguage cutTitles{{
    "Вырезать",  // ru
    "Cut",  // en
    "剪切",  // zh
    "काटें",  // hi
    "Cortar",  // es
    "قص",  // ar
    "Couper",  // fr
    "কাটুন",  // bn
    "Cortar",  // pt
    "کاٹیں",  // ur
    "Potong",  // id
    "Ausschneiden",  // de
    "カット",  // ja
}};

const PerLanguage copyTitles{{
    "Скопировать",  // ru
    "Copy",  // en
    "拷贝",  // zh
    "कॉपी",  // hi
    "Copiar",  // es
    "نسخ",  // ar
    "Copier",  // fr
    "কপি",  // bn
    "Copiar",  // pt
    "کاپی",  // ur
    "Salin",  // id
    "Kopieren",  // de
    "コピー",  // ja
}};

const PerLanguage pasteTitles{{
    "Вставить",  // ru
    "Paste",  // en
    "粘贴",  // zh
    "पेस्ट",  // hi
    "Pegar",  // es
    "لصق",  // ar
    "Coller",  // fr
    "পেস্ট",  // bn
    "Colar",  // pt
    "پیسٹ",  // ur
    "Tempel",  // id
    "Einsetzen",  // de
    "ペースト",  // ja
}};

const PerLanguage deleteTitles{{
    "Удалить",  // ru
    "Delete",  // en
    "删除",  // zh
    "हटाएँ",  // hi
    "Eliminar",  // es
    "حذف",  // ar
    "Supprimer",  // fr
    "মুছুন",  // bn
    "Apagar",  // pt
    "حذف کریں",  // ur
    "Hapus",  // id
    "Löschen",  // de
    "削除",  // ja
}};

const PerLanguage selectAllTitles{{
    "Выбрать все",  // ru
    "Select All",  // en
    "全选",  // zh
    "सभी चुनें",  // hi
    "Seleccionar todo",  // es
    "تحديد الكل",  // ar
    "Tout sélectionner",  // fr
    "সব নির্বাচন",  // bn
    "Selecionar tudo",  // pt
    "سب منتخب کریں",  // ur
    "Pilih Semua",  // id
    "Alle auswählen",  // de
    "すべてを選択",  // ja
}};

const PerLanguage windowTitles{{
    "Окно",  // ru
    "Window",  // en
    "窗口",  // zh
    "विंडो",  // hi
    "Ventana",  // es
    "نافذة",  // ar
    "Fenêtre",  // fr
    "উইন্ডো",  // bn
    "Janela",  // pt
    "ونڈو",  // ur
    "Jendela",  // id
    "Fenster",  // de
    "ウインドウ",  // ja
}};

// The word the desktop's own window menus use for a window put away to the
// panel or the desktop's task list.
const PerLanguage minimizeTitles{{
    "Свернуть",  // ru
    "Minimize",  // en
    "最小化",  // zh
    "लघु करें",  // hi
    "Minimizar",  // es
    "تصغير",  // ar
    "Réduire",  // fr
    "ছোট করুন",  // bn
    "Minimizar",  // pt
    "چھوٹا کریں",  // ur
    "Perkecil",  // id
    "Minimieren",  // de
    "最小化",  // ja
}};

const PerLanguage zoomTitles{{
    "Изменить масштаб",  // ru
    "Zoom",  // en
    "缩放",  // zh
    "ज़ूम",  // hi
    "Zoom",  // es
    "تكبير",  // ar
    "Réduire/agrandir",  // fr
    "জুম",  // bn
    "Zoom",  // pt
    "زوم",  // ur
    "Zoom",  // id
    "Zoomen",  // de
    "拡大/縮小",  // ja
}};

const PerLanguage bringAllToFrontTitles{{
    "Переместить все на передний план",  // ru
    "Bring All to Front",  // en
    "全部前置",  // zh
    "सब आगे लाएँ",  // hi
    "Traer todo al frente",  // es
    "إحضار الكل للأمام",  // ar
    "Tout ramener au premier plan",  // fr
    "সব সামনে আনুন",  // bn
    "Trazer tudo para a frente",  // pt
    "سب آگے لائیں",  // ur
    "Bawa Semua ke Depan",  // id
    "Alle nach vorne",  // de
    "すべてを手前に移動",  // ja
}};
std::size_t index(AppLanguage language) {
    return static_cast<std::size_t>(language);
}

QString pick(const PerLanguage& titles, AppLanguage language) {
    return QString::fromUtf8(titles[index(language)]);
}

// The name goes in as given, even when empty: the joining space always stays.
QString withName(const std::array<NamedTitle, languageCount>& titles, const QString& appName,
                 AppLanguage language) {
    const NamedTitle& title = titles[index(language)];
    const QString text = QString::fromUtf8(title.text);
    return title.placement == nameAfter ? text + u' ' + appName : appName + u' ' + text;
}

}  // namespace

QString about(const QString& appName, AppLanguage language) { return withName(aboutTitles, appName, language); }
QString services(AppLanguage language) { return pick(servicesTitles, language); }
QString hide(const QString& appName, AppLanguage language) { return withName(hideTitles, appName, language); }
QString hideOthers(AppLanguage language) { return pick(hideOthersTitles, language); }
QString showAll(AppLanguage language) { return pick(showAllTitles, language); }
QString quit(const QString& appName, AppLanguage language) { return withName(quitTitles, appName, language); }
QString edit(AppLanguage language) { return pick(editTitles, language); }
QString undo(AppLanguage language) { return pick(undoTitles, language); }
QString redo(AppLanguage language) { return pick(redoTitles, language); }
QString cut(AppLanguage language) { return pick(cutTitles, language); }
QString copy(AppLanguage language) { return pick(copyTitles, language); }
QString paste(AppLanguage language) { return pick(pasteTitles, language); }
QString delete_(AppLanguage language) { return pick(deleteTitles, language); }
QString selectAll(AppLanguage language) { return pick(selectAllTitles, language); }
QString window(AppLanguage language) { return pick(windowTitles, language); }
QString minimize(AppLanguage language) { return pick(minimizeTitles, language); }
QString zoom(AppLanguage language) { return pick(zoomTitles, language); }
QString bringAllToFront(AppLanguage language) { return pick(bringAllToFrontTitles, language); }

}  // namespace quillet::MenuTitles
