#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/ChildProcesses.h"
#include "support/Eventually.h"

// Layout checks run once for each sans-serif font a desktop commonly gives
// its programs: DejaVu Sans where only the base fonts are installed, Noto
// Sans on GNOME and KDE and wherever fonts-noto-core is. Each run is a
// process of its own, whose fontconfig puts that font first: Qt reads the
// fonts once, as it starts.
namespace quillet::testing {

inline const QString dejaVuSans = QStringLiteral("DejaVu Sans");
inline const QString notoSans = QStringLiteral("Noto Sans");

// Set for the process a run of the test with another default font goes in.
inline const char* const defaultSansVariable = "QUILLET_TEST_DEFAULT_SANS";

// Set, to a font as QFont::toString writes it, for a run whose desktop names
// that font as the application's, as KDE's theme does from kdeglobals.
inline const char* const namedDesktopFontVariable = "QUILLET_TEST_NAMED_DESKTOP_FONT";

// KDE's settings write a font so, as its theme gives it to Qt.
inline QString namedAsKde(const QString& family) { return family + QStringLiteral(",10,-1,5,50,0,0,0,0,0"); }

// Whether this process is the run of the test with `family` as the
// desktop's sans-serif font; expects the desktop's font to be it then.
inline bool takesDefaultSans(const QString& family) {
    if (qEnvironmentVariable(defaultSansVariable) != family) return false;
    EXPECT_EQ(QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family().toStdString(),
              family.toStdString());
    return true;
}

inline bool isInstalled(const QString& family) { return QFontDatabase::families().contains(family); }

// Runs the test under way again in a process of its own, with `arguments`
// after its filter, `family` as the desktop's sans-serif font and `variables`
// set; expects it to pass.
inline void rerunThisTest(const QString& family, const QStringList& arguments = {},
                          const QList<std::pair<QString, QString>>& variables = {}) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString config = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The machine's own configuration, or the one this process was given,
    // with `family` before every other sans-serif font.
    const QString base = environment.value(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral("/etc/fonts/fonts.conf"));
    file.write(QStringLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">%1</include>
  <match target="pattern">
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>%2</string></edit>
  </match>
</fontconfig>
)")
                   .arg(base.toHtmlEscaped(), family.toHtmlEscaped())
                   .toUtf8());
    file.close();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    environment.insert(QString::fromLatin1(defaultSansVariable), family);
    for (const auto& [name, value] : variables) environment.insert(name, value);
    QProcess child;
    endWithThisProcess(child);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                                        QString::fromUtf8(test->name()))} +
                    arguments);
    ASSERT_TRUE(eventually([&] { return child.state() == QProcess::NotRunning; }))
        << "the run with " << family.toStdString() << " never ends";
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        << output.toStdString();
}

}  // namespace quillet::testing
