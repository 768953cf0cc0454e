/*
 * The display settings are read through GIO from schemas compiled during the test and a store in
 * memory. The fixture builds both before each test and releases them after it; its set method
 * writes through a second GSettings object on the same store, then turns the main context so that
 * the object under test hears of the change before the test looks.
 */
#include "platform/x11/gsettings/GSettingsDisplaySettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#undef signals
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

namespace quillet {
namespace {

// The two defaults differ, and the store starts empty, so the first reads show these values until
// a test sets a key.
const char* const schemas = R"(<schemalist>
  <schema id="org.gnome.desktop.interface" path="/org/gnome/desktop/interface/">
    <key name="enable-animations" type="b"><default>true</default></key>
  </schema>
  <schema id="org.gnome.desktop.a11y.interface" path="/org/gnome/desktop/a11y/interface/">
    <key name="high-contrast" type="b"><default>false</default></key>
  </schema>
</schemalist>)";

// GNOME's two schemas, compiled into a folder of the test's own, and a
// settings store in memory: nothing of the machine's desktop is read.
struct GnomeSettingsFixture : ::testing::Test {
    void SetUp() override {
        // GoogleTest still calls TearDown after a skip or a failed assertion here, which is why
        // the pointers start as null and are checked before they are released.
        if (QStandardPaths::findExecutable("glib-compile-schemas").isEmpty())
            GTEST_SKIP() << "glib-compile-schemas is missing";
        QFile file(folder.filePath("gnome.gschema.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(schemas);
        // Closing writes out what is buffered; the compiler is another process and reads the file
        // from disk.
        file.close();
        ASSERT_EQ(QProcess::execute("glib-compile-schemas", {folder.path()}), 0);
        // Reads the compiled file that glib-compile-schemas left in the folder. With no parent
        // source, a schema missing here is not looked for among the system's.
        source = g_settings_schema_source_new_from_directory(folder.path().toUtf8().constData(), nullptr, FALSE, nullptr);
        ASSERT_TRUE(source);
        backend = g_memory_settings_backend_new();
    }
    void TearDown() override {
        if (source) g_settings_schema_source_unref(source);
        if (backend) g_object_unref(backend);
    }

    // Sets a key as the desktop's settings panel would, and lets the news
    // of it arrive.
    void set(const char* schemaId, const char* key, bool value) {
        // The lookup returns a reference of its own, released below. The null path passed next
        // makes GSettings use the path written in the schema.
        GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, FALSE);
        GSettings* writer = g_settings_new_full(schema, backend, nullptr);
        g_settings_set_boolean(writer, key, value);
        g_settings_sync();
        // FALSE keeps an iteration from blocking, and it returns false once nothing was ready,
        // which ends the loop. The limit of 100 stops a source that is always ready from hanging
        // the test.
        for (int turn = 0; turn < 100 && g_main_context_iteration(nullptr, FALSE); ++turn) {
        }
        g_object_unref(writer);
        g_settings_schema_unref(schema);
    }

    QTemporaryDir folder;
    GSettingsSchemaSource* source = nullptr;
    GSettingsBackend* backend = nullptr;
};

TEST_F(GnomeSettingsFixture, ReadsAnimationsAndContrastAndHearsThemChange) {
    int changes = 0;
    GSettingsDisplaySettings settings(source, backend);
    settings.follow([&] { ++changes; });
    EXPECT_EQ(settings.enableAnimations(), true);
    EXPECT_EQ(settings.highContrast(), false);

    set("org.gnome.desktop.interface", "enable-animations", false);
    EXPECT_EQ(settings.enableAnimations(), false);
    EXPECT_EQ(changes, 1);
    set("org.gnome.desktop.a11y.interface", "high-contrast", true);
    EXPECT_EQ(settings.highContrast(), true);
    EXPECT_EQ(changes, 2);
}

TEST_F(GnomeSettingsFixture, WithoutTheSchemasThereIsNothingToReadAndNothingBreaks) {
    // A desktop with schemas, none of them GNOME's.
    QTemporaryDir other;
    // The foreign schema has a key of the same name with the default false, so a lookup by key
    // alone would give false where nullopt is expected.
    QFile file(other.filePath("other.gschema.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<schemalist><schema id="org.example.other" path="/org/example/other/">
      <key name="enable-animations" type="b"><default>false</default></key></schema></schemalist>)");
    file.close();
    ASSERT_EQ(QProcess::execute("glib-compile-schemas", {other.path()}), 0);
    GSettingsSchemaSource* none =
        g_settings_schema_source_new_from_directory(other.path().toUtf8().constData(), nullptr, FALSE, nullptr);
    ASSERT_TRUE(none);
    GSettingsDisplaySettings settings(none, backend);
    EXPECT_EQ(settings.enableAnimations(), std::nullopt);
    EXPECT_EQ(settings.highContrast(), std::nullopt);
    g_settings_schema_source_unref(none);
}

}  // namespace
}  // namespace quillet
