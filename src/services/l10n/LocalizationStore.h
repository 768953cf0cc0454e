#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "models/AppLanguage.h"
#include "services/l10n/L10nKey.h"

namespace quillet {

class ConfigManager;

// The interface language and the lookup of every interface text in it. Views
// read their texts here and re-read them on languageChanged, so the whole
// interface follows a language change at once. Main thread only.
class LocalizationStore final : public QObject {
    Q_OBJECT

public:
    // Start-up hands in the stored configuration's language.
    explicit LocalizationStore(AppLanguage initialLanguage, QObject* parent = nullptr);

    // The process-wide store, in the stored configuration's language.
    static LocalizationStore& shared();

    // Takes the language of every configuration the store saves from now on.
    // setLanguage ignores repeats, so only a real change is announced.
    void follow(ConfigManager& configStore);

    AppLanguage language() const { return language_; }
    void setLanguage(AppLanguage language);

    QString text(L10nKey key) const;
    static QString text(L10nKey key, AppLanguage language);
    // A text with its placeholder ("%@" for a text, "%lld" or "%d" for a
    // number) filled in: the first placeholder becomes `argument`.
    static QString format(const QString& pattern, const QString& argument);
    // The placeholders filled in order, one argument each, in one pass: a
    // placeholder written inside an argument is left as it is.
    static QString format(const QString& pattern, const QStringList& arguments);

signals:
    void languageChanged(AppLanguage language);

private:
    AppLanguage language_;
};

}  // namespace quillet
