/*
 * Keeps at most one Qt translation installed in the application and swaps it when
 * LocalizationStore announces another language. The constructor and the languageChanged signal
 * both go through install, which removes the old catalog before it tries the new one.
 */
#include "services/l10n/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "logging/PieLog.h"
#include "services/l10n/LocalizationStore.h"

namespace quillet {

// Qt's translation less the one text that would turn every window of the
// application right to left.
class QtTranslations::Catalog final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        // A null string counts as "not translated", so Qt falls back to the source text, which
        // does not ask for right to left.
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0) return {};
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

QtTranslations::QtTranslations(LocalizationStore& localizer, QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    // The signal reports changes only, so the current language has to be installed here.
    install(localizer.language());
    connect(&localizer, &LocalizationStore::languageChanged, this, &QtTranslations::install);
}

QtTranslations::~QtTranslations() {
    // Qt holds just a plain pointer, so the catalog is withdrawn while it still exists.
    if (catalog_) QCoreApplication::removeTranslator(catalog_.get());
}

QString QtTranslations::standardFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QString QtTranslations::installedFile() const { return catalog_ ? catalog_->filePath() : QString(); }

void QtTranslations::install(AppLanguage language) {
    // Done before the load, so a failure below leaves English, not the previous language.
    if (catalog_) {
        QCoreApplication::removeTranslator(catalog_.get());
        catalog_.reset();
    }
    // Qt's texts are written in English.
    if (language == AppLanguage::english) return;
    auto catalog = std::make_unique<Catalog>();
    // The language's usual country first ("pt" is read from qtbase_pt_BR),
    // then the language alone.
    const QString name = QStringLiteral("qtbase");
    if (!catalog->load(QLocale(toRaw(language)), name, QStringLiteral("_"), folder_)) {
        qCWarning(PieLog::ui()).noquote()
            << QStringLiteral("no Qt translation %1_%2.qm in %3 (Debian's %4 carries them): Qt's own dialogs "
                           "and buttons stay in English")
                   .arg(name, toRaw(language), folder_, QStringLiteral("qt6-translations-l10n"));
        return;
    }
    QCoreApplication::installTranslator(catalog.get());
    // Moving the pointer leaves the catalog at the address Qt was given.
    catalog_ = std::move(catalog);
}

}  // namespace quillet
