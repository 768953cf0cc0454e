#pragma once

#include <clocale>
#include <ostream>
#include <string>

#include <QLocale>

namespace quillet::testing {

// Runs a test in a locale: Qt's default locale, and the C library's numbers
// where the system has that locale installed. Both are put back afterwards.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : saved_(QLocale()) {
        if (const char* numeric = std::setlocale(LC_NUMERIC, nullptr)) savedNumeric_ = numeric;
        QLocale::setDefault(locale);
        const std::string name = locale.name().toStdString();
        for (const std::string& candidate : {name + ".UTF-8", name + ".utf8", name})
            if (std::setlocale(LC_NUMERIC, candidate.c_str())) break;
    }
    ~LocaleScope() {
        QLocale::setDefault(saved_);
        std::setlocale(LC_NUMERIC, savedNumeric_.c_str());
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale saved_;
    std::string savedNumeric_ = "C";
};

}  // namespace quillet::testing

// Test names show a locale by its name.
inline void PrintTo(const QLocale& locale, std::ostream* os) { *os << locale.name().toStdString(); }
