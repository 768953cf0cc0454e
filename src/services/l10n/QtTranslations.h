#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "models/AppLanguage.h"

class QTranslator;

namespace quillet {

class LocalizationStore;

// Qt's own texts (the colour, file and message dialogs, their buttons) in the
// interface language: Qt's translation of the chosen language is installed
// in the application and gives way to the next language's when the choice
// changes. A language Qt has no translation of keeps Qt's English, and the
// log names the file that was looked for. The direction of a window stays
// its own (it follows the interface language where it is set): Qt's
// translation does not turn the whole application right to left. Main thread
// only.
class QtTranslations final : public QObject {
    Q_OBJECT
public:
    // Installs the translation of `localizer`'s language, and of every
    // language it changes to, from `folder`.
    explicit QtTranslations(LocalizationStore& localizer, QString folder = standardFolder(),
                            QObject* parent = nullptr);
    ~QtTranslations() override;

    // Where Qt keeps its translations.
    static QString standardFolder();
    // The translation file installed now; empty while Qt speaks English.
    QString installedFile() const;

private:
    class Catalog;
    void install(AppLanguage language);

    QString folder_;
    std::unique_ptr<Catalog> catalog_;
};

}  // namespace quillet
