#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace quillet::testing {

// Where a test keeps a picture for people to look at: $QUILLET_ARTIFACT_DIR,
// else build/tests/artifacts. The folder is made when missing.
inline QString artifactPath(const QString& name) {
    QString dir = qEnvironmentVariable("QUILLET_ARTIFACT_DIR");
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts");
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

}  // namespace quillet::testing
