#pragma once

#include <optional>

#include <QByteArray>
#include <QVariant>

// Property lists in their XML form, as the system's own data files are
// written. A dictionary becomes a QVariantMap, an array a QVariantList, and
// the scalars QString, qint64, double, bool, QByteArray (data) and QDateTime.
namespace quillet::PropertyList {

// None for text that is not a well-formed XML property list with one root
// value (the binary form included).
std::optional<QVariant> parse(const QByteArray& xml);

}  // namespace quillet::PropertyList
