#include "services/appearance/SteppedNumber.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include <QByteArray>
#include <QChar>

namespace quillet::SteppedNumber {

namespace {

bool isBlank(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

QStringView trimmedOfBlanks(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front())) text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
    return text;
}

// The C locale, whatever the process runs in: a German desktop would
// otherwise make strtod stop at the decimal point.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

}  // namespace

std::optional<double> parse(QStringView text) {
    const QStringView trimmed = trimmedOfBlanks(text);
    if (trimmed.isEmpty()) return std::nullopt;
    QByteArray ascii;
    ascii.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        if (c.unicode() == 0 || c.unicode() > 0x7E) return std::nullopt;
        ascii.append(c == u',' ? '.' : char(c.unicode()));
    }
    // strtod would skip what is left of white space; the whole text must be the number.
    if (QChar::isSpace(uchar(ascii.front()))) return std::nullopt;
    char* end = nullptr;
    const double value = strtod_l(ascii.constData(), &end, cLocale());
    if (end != ascii.constData() + ascii.size()) return std::nullopt;
    if (std::isnan(value)) return std::nullopt;
    return value;
}

double snapped(double value, double step) {
    if (!(step > 0)) return value;
    const double result = std::round(value / step) * step;
    return result == 0 ? 0.0 : result;
}

double stepped(double value, const ValueRange& range, double step) { return range.clamped(snapped(value, step)); }

}  // namespace quillet::SteppedNumber
