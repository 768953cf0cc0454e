#pragma once

#include <QString>
#include <QUuid>

namespace quillet {

// The result of an export or import, shown in the settings window's result
// sheet until the user dismisses it. Every result is a new alert.
struct BackupAlert {
    enum class Kind { success, failure };

    QUuid id = QUuid::createUuid();
    Kind kind = Kind::success;
    QString title;
    QString message;

    bool operator==(const BackupAlert&) const = default;
};

}  // namespace quillet
