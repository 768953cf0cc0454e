#include "services/appearance/SteppedValueConverter.h"

#include <charconv>
#include <cmath>

#include <QLocale>

namespace quillet {

namespace {

// A whole number written out in full, however large, without a sign on zero.
QString integerText(double whole) {
    if (whole == 0) whole = 0.0;
    return QString::number(whole, 'f', 0);
}

// The decimal point a number is shown with: the user's comma where the
// locale writes one, else a point; both read back as the decimal point.
QChar shownDecimalPoint() { return QLocale().decimalPoint() == QStringLiteral(",") ? u',' : u'.'; }

}  // namespace

SteppedValueConverter SteppedValueConverter::percent() {
    return {[](double value) { return integerText(std::round(value * 100)); }, [](double typed) { return typed / 100; }};
}

SteppedValueConverter SteppedValueConverter::diameter() {
    return {[](double radius) { return integerText(std::trunc(2 * radius)); }, [](double typed) { return typed * 0.5; }};
}

SteppedValueConverter SteppedValueConverter::wholeNumber() {
    return {[](double value) { return integerText(std::trunc(value)); }, [](double typed) { return typed; }};
}

SteppedValueConverter SteppedValueConverter::oneDecimal() {
    return {[](double value) {
                // Rounded the way printf's "%.1f" rounds, and without the
                // locale of the C library, which the desktop may have set.
                char buffer[400];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
                QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
                if (text.startsWith(u'-') && text.mid(1) == QStringLiteral("0.0")) text.remove(0, 1);
                return text.replace(u'.', shownDecimalPoint());
            },
            [](double typed) { return typed; }};
}

}  // namespace quillet
