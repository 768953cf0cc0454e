#pragma once

// A program the code under test starts in place of one of Quillet's helper
// programs: a script that runs one disabled test of this test program, with
// a variable of the test's in its environment where one is given, and its
// output thrown away.
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace quillet::testing {

class StandInProgram {
public:
    // `test`: the disabled test, as "Suite.DISABLED_Name".
    explicit StandInProgram(const QString& test, const QString& variable = {}, const QString& value = {}) {
        path_ = folder_.filePath(QStringLiteral("stand-in"));
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly)) return;
        const QString environment = variable.isEmpty() ? QString() : variable + QStringLiteral("='") + value + '\'';
        file.write((QStringLiteral("#!/bin/sh\n") + environment + QStringLiteral(" exec '") + runs() +
                    QStringLiteral("' --gtest_filter=") + test +
                    QStringLiteral(" --gtest_also_run_disabled_tests >/dev/null\n"))
                       .toUtf8());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return path_; }
    // What it runs as: this test program.
    static QString runs() { return QCoreApplication::applicationFilePath(); }

private:
    QTemporaryDir folder_;
    QString path_;
};

}  // namespace quillet::testing
