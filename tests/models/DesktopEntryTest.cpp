/*
 * Pins the reading of .desktop files and the rules for their ids. DesktopEntry::parse turns text
 * into an entry, from which localizedName and isListedInMenus pick a name and decide on listing,
 * and execArguments splits an Exec value. DesktopEntryId accepts, or derives from a window's text
 * or a file path, only ids made of permitted characters. Most tests are tables of cases whose
 * input is printed on failure; larger files come from the test data folder.
 */
#include "models/DesktopEntry.h"
#include "models/DesktopEntryId.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The folder comes from the environment variable QUILLET_TEST_DATA. A file that does not open is
// recorded as a failure but does not stop the test by itself; the caller gets an empty array.
QByteArray fixture(const char* name) {
    QFile file(qEnvironmentVariable("QUILLET_TEST_DATA") + "/desktop-entries/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(DesktopEntryTest, ReadsOnlyTheDesktopEntryGroup) {
    const auto entry = DesktopEntry::parse(fixture("localized-editor.desktop"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, "Application");
    EXPECT_EQ(entry->name, "Text Editor");  // the first of two Name keys wins
    EXPECT_EQ(entry->exec, "editor --new-window %U");  // not the action's Exec
    EXPECT_EQ(entry->icon, "accessories-text-editor");
    EXPECT_EQ(entry->startupWMClass, "Editor-Main");
    EXPECT_EQ(entry->categories, (QStringList{"Utility", "TextEditor"}));
    EXPECT_EQ(entry->mimeTypes, (QStringList{"text/plain", "text/x-csrc"}));
    EXPECT_FALSE(entry->noDisplay);
    EXPECT_FALSE(entry->hidden);

    const auto plain = DesktopEntry::parse(fixture("plain-name.desktop"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, "Plain Name");
    EXPECT_TRUE(plain->hidden);
    EXPECT_TRUE(plain->noDisplay);

    // A group with no keys is still an entry, one with default values. Text without the group
    // gives nullopt, so callers can tell the two apart.
    EXPECT_EQ(DesktopEntry::parse("# empty\n[Desktop Entry]\n"), DesktopEntry{});
    EXPECT_EQ(DesktopEntry::parse(fixture("no-group.desktop")), std::nullopt);
    EXPECT_EQ(DesktopEntry::parse(""), std::nullopt);
}

TEST(DesktopEntryTest, LocalizedNameTakesTheMostSpecificMatch) {
    const auto entry = DesktopEntry::parse(fixture("localized-editor.desktop"));
    ASSERT_TRUE(entry);
    // The encoding after the dot plays no part in the match. de_AT has no name of its own and
    // takes that of de, while sr_RS does not take the name meant for @latin and ends at the plain
    // Name, as does French.
    const std::pair<const char*, const char*> cases[] = {
        {"de_CH.UTF-8", "Texteditor (Schweiz)"},
        {"de_AT", "Texteditor"},
        {"de", "Texteditor"},
        {"sr_RS@latin", "Uređivač teksta"},
        {"sr_RS", "Text Editor"},
        {"fr_FR.UTF-8", "Text Editor"},
        {"C", "Text Editor"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(entry->localizedName(locale), QString::fromUtf8(name)) << locale;
}

// What the desktop's menus list, and so what a chooser of applications
// offers: the desktop-specific keys of the Desktop Entry Specification.
TEST(DesktopEntryTest, MenusListOnlyApplicationsOfThisDesktopWhoseProgramIsThere) {
    struct Case {
        const char* keys;
        const char* currentDesktop;
        bool listed;
    };
    // An empty keys leaves just the base entry below, which is listed everywhere. The conditions
    // add up: a missing TryExec program hides the entry even where OnlyShowIn matches. In the
    // ubuntu:GNOME cases the desktops are tried from the left, so OnlyShowIn=ubuntu settles the
    // matter before NotShowIn=GNOME is reached.
    const Case cases[] = {
        {"", "GNOME", true},
        {"", "", true},
        {"OnlyShowIn=XFCE;", "GNOME", false},
        {"OnlyShowIn=XFCE;GNOME;", "GNOME", true},
        {"OnlyShowIn=GNOME", "GNOME", true},
        {"NotShowIn=GNOME;", "GNOME", false},
        {"NotShowIn=KDE;MATE;", "GNOME", true},
        // XDG_CURRENT_DESKTOP lists desktops, the most specific first.
        {"OnlyShowIn=GNOME;", "ubuntu:GNOME", true},
        {"NotShowIn=GNOME;", "ubuntu:GNOME", false},
        {"OnlyShowIn=MATE;XFCE;", "X-Cinnamon", false},
        // The first desktop either key names decides.
        {"OnlyShowIn=ubuntu;\nNotShowIn=GNOME;", "ubuntu:GNOME", true},
        {"NotShowIn=ubuntu;\nOnlyShowIn=GNOME;", "ubuntu:GNOME", false},
        // Desktop names are compared with their case.
        {"OnlyShowIn=gnome;", "GNOME", false},
        {"NotShowIn=gnome;", "GNOME", true},
        // A session that names no desktop shows what no desktop is named for.
        {"OnlyShowIn=GNOME;", "", false},
        {"NotShowIn=GNOME;", "", true},
        {"TryExec=present-program", "GNOME", true},
        {"TryExec=/opt/present/bin/tool", "GNOME", true},
        {"TryExec=missing-program", "GNOME", false},
        {"TryExec=missing-program\nOnlyShowIn=GNOME;", "GNOME", false},
        {"NoDisplay=true", "GNOME", false},
        {"NoDisplay=false", "GNOME", true},
        {"Hidden=true", "GNOME", false},
        {"Type=Link", "GNOME", false},
    };
    // This takes the place of a real search for programs, so the results do not depend on the
    // machine. It knows one bare name and one absolute path, the two forms TryExec may have.
    const auto isInstalled = [](const QString& program) {
        return program == "present-program" || program == "/opt/present/bin/tool";
    };
    for (const Case& c : cases) {
        // A key given twice keeps its first value: the case's Type comes first.
        const QByteArray text = "[Desktop Entry]\n" + QByteArray(c.keys) +
                                "\nType=Application\nName=App\nExec=app\n";
        // A real line break inside keys gives two separate keys, which is how one case can set
        // both OnlyShowIn and NotShowIn.
        const auto entry = DesktopEntry::parse(text);
        ASSERT_TRUE(entry) << c.keys;
        EXPECT_EQ(entry->isListedInMenus(c.currentDesktop, isInstalled), c.listed)
                << c.keys << " in \"" << c.currentDesktop << "\"";
    }
}

TEST(DesktopEntryTest, ExecBecomesAnArgumentListWithoutFieldCodes) {
    struct Case {
        const char* exec;
        QStringList arguments;
    };
    // An argument that is nothing but a field code disappears, but "--flag=%f" keeps its text as
    // "--flag=", and %% becomes a single percent sign. Inside quotes the backslash escapes are
    // undone, yet $HOME stays as written because no shell expands it. A quoted empty string
    // remains an argument, unlike a quoted "%F". An unclosed quote makes the whole result empty,
    // the same as an empty Exec.
    const Case cases[] = {
        {"editor --new-window %U", {"editor", "--new-window"}},
        {"\"/opt/My Apps/plain\" --flag=%f", {"/opt/My Apps/plain", "--flag="}},
        {"app %i %c %k --ratio=50%%", {"app", "--ratio=50%"}},
        {"sh -c \"echo \\\"$HOME\\\" \\$x\"", {"sh", "-c", "echo \"$HOME\" $x"}},
        {"  spaced   out  ", {"spaced", "out"}},
        {"app \"\"", {"app", ""}},
        {"app \"%F\"", {"app"}},
        {"broken \"quote", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopEntry::execArguments(c.exec), c.arguments) << c.exec;
}

TEST(DesktopEntryIdTest, OnlySafeCharactersMakeAnId) {
    for (const char* id : {"org.gnome.Terminal", "firefox-esr", "kde4-dolphin", "a_b"}) EXPECT_TRUE(DesktopEntryId::isValid(id)) << id;
    // Slashes, spaces, semicolons and tildes are refused, and so is the empty string.
    for (const char* id : {"", "../etc/passwd", "a/b", "a b", "com.apple.Safari;rm", "~user"})
        EXPECT_FALSE(DesktopEntryId::isValid(id)) << id;
}

// What another client wrote on its window names an entry only when it could
// be an entry's ID.
TEST(DesktopEntryIdTest, AnApplicationIdFromAWindowIsTakenOnlyAsAnId) {
    struct Case {
        QString given;
        std::optional<QString> id;
    };
    // One .desktop ending is removed before the check, so ".desktop" alone leaves nothing to use.
    // A full path is refused, not cut down to its file name. Dots may separate parts but may not
    // lead or stand in pairs, and even a trailing line break is refused. The length limit is
    // tested on both sides: 255 characters pass and 256 do not.
    const Case cases[] = {
        {"org.xfce.mousepad", "org.xfce.mousepad"},
        {"org.kde.konsole.desktop", "org.kde.konsole"},
        {"gnome-text-editor", "gnome-text-editor"},
        {"", std::nullopt},
        {".desktop", std::nullopt},
        {"/usr/share/applications/org.kde.konsole.desktop", std::nullopt},
        {"../../.config/autostart/evil", std::nullopt},
        {"org..evil", std::nullopt},
        {".hidden", std::nullopt},
        {"app;rm -rf", std::nullopt},
        {"org.example.App\n", std::nullopt},
        {QString(255, u'a'), QString(255, u'a')},
        {QString(256, u'a'), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopEntryId::fromApplicationId(c.given), c.id) << c.given.toStdString();
}

TEST(DesktopEntryIdTest, IdFromPathRelativeToItsApplicationsFolder) {
    // The folders an id is taken relative to; the cases use paths below both, and one below
    // neither.
    const QStringList folders{"/home/u/.local/share/applications", "/usr/share/applications"};
    struct Case {
        const char* path;
        std::optional<QString> id;
    };
    // Subfolders become part of the id with dashes for slashes, so kde4/dolphin.desktop gives
    // kde4-dolphin. Outside the folders just the file name counts, and ".." is resolved before the
    // path is compared. A file without the .desktop ending has no id, nor has one whose name holds
    // a space.
    const Case cases[] = {
        {"/usr/share/applications/org.gnome.Terminal.desktop", "org.gnome.Terminal"},
        {"/usr/share/applications/kde4/dolphin.desktop", "kde4-dolphin"},
        {"/home/u/.local/share/applications/wine/Programs/Notepad.desktop", "wine-Programs-Notepad"},
        {"/tmp/elsewhere/tool.desktop", "tool"},
        {"/usr/share/applications/../applications/x.desktop", "x"},
        {"/usr/share/applications/readme.txt", std::nullopt},
        {"/usr/share/applications/with space.desktop", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopEntryId::fromPath(c.path, folders), c.id) << c.path;
}

}  // namespace
}  // namespace quillet
