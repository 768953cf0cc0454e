// Libraries that modules load only when they are first needed: were the
// program to link one itself, it would sit in every session's memory again.
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(ProgramLinksTest, TheProgramLeavesItsModulesLibrariesToThem) {
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty()) GTEST_SKIP() << "no readelf";
    QProcess process;
    process.start(readelf, {QStringLiteral("-d"), QStringLiteral(QUILLET_PROGRAM_FILE)});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray dynamic = process.readAllStandardOutput();
    ASSERT_TRUE(dynamic.contains("[libQt6Core.so")) << dynamic.toStdString();
    const char* const leftToModules[] = {
        "[libQt6Network.so",  // quillet-web
        "[libatspi.so",       // quillet-atspi
        "[libgobject-2.0.so", // quillet-atspi
        "[libgio-2.0.so",     // quillet-gsettings
    };
    for (const char* library : leftToModules) EXPECT_FALSE(dynamic.contains(library)) << library;
}

}  // namespace
}  // namespace quillet
