/*
 * Checks how DesktopEntryIndex finds desktop entries in a list of application folders, where an
 * earlier folder takes precedence over a later one. The fixture provides two temporary folders,
 * one for the user and one for the system, and writes real entries into them. Each test builds an
 * index over one or both and asks it by ID, by window class, by the program an Exec line starts,
 * or for the menu list. Entries are written before the index is built, except where a test checks
 * that later ones are noticed.
 */
#include "platform/x11/DesktopEntryIndex.h"

#include <chrono>
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillet {
namespace {

class DesktopEntryIndexTest : public ::testing::Test {
protected:
    // Creates the parent folders first, so an entry such as vendor/tool.desktop needs no setup.
    // The file is flushed and closed on return, so an index sees the whole text. A failed
    // ASSERT_TRUE leaves only this helper; the test itself runs on.
    void write(const QString& folder, const QString& relative, const QByteArray& text) {
        const QString path = folder + "/" + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Must stay above the two paths, which are initialised from them in declaration order. Neither
    // applications folder exists until a test writes into it.
    QTemporaryDir user, system;
    QString userApps = user.path() + "/applications";
    QString systemApps = system.path() + "/applications";
};

TEST_F(DesktopEntryIndexTest, FindsEntriesByIdWithTheUsersFolderFirst) {
    write(systemApps, "org.example.Editor.desktop", "[Desktop Entry]\nType=Application\nName=System\n");
    write(userApps, "org.example.Editor.desktop", "[Desktop Entry]\nType=Application\nName=User\n");
    write(systemApps, "vendor/tool.desktop", "[Desktop Entry]\nType=Application\nName=Tool\n");
    write(userApps, "gone.desktop", "[Desktop Entry]\nType=Application\nName=Gone\nHidden=true\n");
    write(systemApps, "gone.desktop", "[Desktop Entry]\nType=Application\nName=Still here\n");
    // An hour back, so that the files added below change the folders' times
    // even where those are coarser than the test is quick.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Done before the index is built: changing the times afterwards could itself look like a
    // change to the folders.
    for (const QString& folder : {userApps, systemApps, systemApps + "/vendor"})
        std::filesystem::last_write_time(folder.toStdString(), hourAgo);
    DesktopEntryIndex index({userApps, systemApps});

    ASSERT_TRUE(index.find("org.example.Editor"));
    EXPECT_EQ(index.find("org.example.Editor")->entry.name, "User");
    // The ID is the path below the applications folder without its suffix and with the slash
    // turned into a dash: vendor/tool.desktop becomes vendor-tool.
    ASSERT_TRUE(index.find("vendor-tool"));
    EXPECT_EQ(index.find("vendor-tool")->path, systemApps + "/vendor/tool.desktop");
    // A hidden entry removes the one it shadows.
    EXPECT_FALSE(index.find("gone"));
    // Joined to the system folder as a path, this would reach the existing vendor/tool.desktop, so
    // an ID must not be resolved that way.
    EXPECT_FALSE(index.find("../applications/vendor/tool"));
    EXPECT_FALSE(index.find("missing"));

    // A newly installed entry is seen without restarting: in a new folder,
    // and in a folder already there, whose time alone changes.
    write(userApps, "vendor/new.desktop", "[Desktop Entry]\nType=Application\nName=New\n");
    EXPECT_TRUE(index.find("vendor-new"));
    // The parent folder gains no entry and keeps its old time, so looking at the top folder alone
    // would miss this one.
    write(systemApps, "vendor/late.desktop", "[Desktop Entry]\nType=Application\nName=Late\n");
    EXPECT_TRUE(index.find("vendor-late"));
}

TEST_F(DesktopEntryIndexTest, WindowClassMatchesStartupClassBeforeFileName) {
    write(systemApps, "editor.desktop", "[Desktop Entry]\nType=Application\nName=By file name\n");
    write(systemApps, "org.example.Writer.desktop",
          "[Desktop Entry]\nType=Application\nName=By class\nStartupWMClass=Editor\n");
    write(systemApps, "kde/viewer.desktop", "[Desktop Entry]\nType=Application\nName=Viewer\n");
    DesktopEntryIndex index({systemApps});

    // Both entries match when case is ignored, editor by its file name and org.example.Writer by
    // its StartupWMClass; the latter wins.
    EXPECT_EQ(index.findByWindowClass("EDITOR")->id, "org.example.Writer");
    // No StartupWMClass matches, so the file name decides: viewer matches although the ID is
    // kde-viewer.
    EXPECT_EQ(index.findByWindowClass("Viewer")->id, "kde-viewer");
    EXPECT_FALSE(index.findByWindowClass("Unknown"));
    EXPECT_FALSE(index.findByWindowClass(""));
}

// As panels do, a class names the entry whose Exec starts the program of
// its name; of several, always the same one.
TEST_F(DesktopEntryIndexTest, WindowClassNamesTheEntryThatStartsItsProgram) {
    const auto entry = [](const QByteArray& exec, const QByteArray& keys = {}) {
        return "[Desktop Entry]\nType=Application\nName=N\nExec=" + exec + "\n" + keys;
    };
    // Three entries start mousepad, and the wanted one comes last by name. The first passes an
    // option and the second is NoDisplay, so taking the first match would fail. A field code such
    // as %U does not count as an option, and the folder in /usr/bin/mousepad is ignored.
    write(systemApps, "a-settings.desktop", entry("mousepad --preferences"));
    write(systemApps, "b-hidden.desktop", entry("mousepad %U", "NoDisplay=true\n"));
    write(systemApps, "org.xfce.mousepad.desktop", entry("/usr/bin/mousepad %U"));
    write(systemApps, "a-viewer.desktop", entry("viewer %F"));
    // Comes after a-viewer by name, so finding it shows that the folder order counts before the
    // name.
    write(userApps, "z-viewer.desktop", entry("viewer"));
    write(systemApps, "org.gnome.TextEditor.desktop", entry("gnome-text-editor %U"));
    // The only entry for its program, so it is found in spite of the option.
    write(systemApps, "slides.desktop", entry("presenter --slideshow"));
    write(systemApps, "wrapped.desktop", entry("env LANG=C tool"));
    // The quote is never closed, so this must not be taken for an entry that starts tool.
    write(systemApps, "broken.desktop", entry("\"tool"));
    DesktopEntryIndex index({userApps, systemApps});

    struct Case {
        const char* name;
        std::optional<QString> id;
    };
    const Case cases[] = {
        // The plain start the menus show, before those listed earlier.
        {"Mousepad", "org.xfce.mousepad"},
        {"gnome-text-editor", "org.gnome.TextEditor"},
        // The user's folder first.
        {"viewer", "z-viewer"},
        {"Presenter", "slides"},
        // A program started through another is not looked for.
        {"tool", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = index.findByExecProgram(c.name);
        EXPECT_EQ(found ? std::optional(found->id) : std::nullopt, c.id) << c.name;
    }
}

TEST_F(DesktopEntryIndexTest, AFolderLinkThatLoopsBackIsReadOnce) {
    write(userApps, "vendor/tool.desktop", "[Desktop Entry]\nType=Application\nName=Tool\n");
    // The link leads back to the folder being read: following it without remembering visited
    // folders would go through vendor/loop/vendor/loop and on.
    ASSERT_TRUE(QFile::link(userApps, userApps + "/vendor/loop"));
    DesktopEntryIndex index({userApps});
    ASSERT_TRUE(index.find("vendor-tool"));
    EXPECT_EQ(index.find("vendor-tool")->entry.name, "Tool");
}

TEST_F(DesktopEntryIndexTest, MenuApplicationsLeaveOutWhatMenusDoNotShow) {
    write(systemApps, "zed.desktop", "[Desktop Entry]\nType=Application\nName=zed\nName[de]=Zett\n");
    write(systemApps, "org.example.Alpha.desktop", "[Desktop Entry]\nType=Application\nName=Alpha\n");
    write(systemApps, "vendor/nameless.desktop", "[Desktop Entry]\nType=Application\n");
    write(systemApps, "helper.desktop", "[Desktop Entry]\nType=Application\nName=Helper\nNoDisplay=true\n");
    write(systemApps, "removed.desktop", "[Desktop Entry]\nType=Application\nName=Removed\nHidden=true\n");
    // Hides the visible system entry of the same ID as well, so neither is listed.
    write(userApps, "shadowed.desktop", "[Desktop Entry]\nType=Application\nName=Shadowed\nHidden=true\n");
    write(systemApps, "shadowed.desktop", "[Desktop Entry]\nType=Application\nName=Shadowed\n");
    write(systemApps, "site.desktop", "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.com\n");
    DesktopEntryIndex index({userApps, systemApps});

    // The comparison includes the order: zed is written first but listed last. Without a Name, the
    // entry is listed under its file name alone, nameless, while its ID keeps the vendor prefix.
    const std::vector<InstalledApplication> expected{
            {"org.example.Alpha", "Alpha"}, {"vendor-nameless", "nameless"}, {"zed", "zed"}};
    EXPECT_EQ(index.menuApplications("en_US", "GNOME"), expected);
    // There is no Name[de_DE], so de_DE falls back to Name[de] for zed; the others keep their
    // plain names.
    const std::vector<InstalledApplication> german{
            {"org.example.Alpha", "Alpha"}, {"vendor-nameless", "nameless"}, {"zed", "Zett"}};
    EXPECT_EQ(index.menuApplications("de_DE", "GNOME"), german);
}

// Another desktop's entries and those of programs not installed stay out of
// the list, but an ID a configuration holds still finds its entry: its name,
// icon and launch keep working.
TEST_F(DesktopEntryIndexTest, MenuApplicationsAreThisDesktopsWithTheirProgramsInstalled) {
    const QString tool = system.filePath("bin/tool"), notProgram = system.filePath("bin/readme");
    write(system.path(), "bin/tool", "#!/bin/sh\n");
    write(system.path(), "bin/readme", "text\n");
    // Only tool gets the execute bit, so readme exists but must still be turned down.
    ASSERT_TRUE(QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner));
    const auto entry = [](const QString& name, const QString& keys) {
        // Here true is the name of a program, not a boolean.
        return ("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\n" + keys + "\n").toUtf8();
    };
    write(systemApps, "plain.desktop", entry("Plain", ""));
    write(systemApps, "xfce-settings.desktop", entry("Xfce settings", "OnlyShowIn=XFCE;"));
    write(systemApps, "not-gnome.desktop", entry("Not GNOME", "NotShowIn=GNOME;"));
    write(systemApps, "gnome-only.desktop", entry("GNOME only", "OnlyShowIn=GNOME;"));
    write(systemApps, "on-path.desktop", entry("On PATH", "TryExec=sh"));
    write(systemApps, "by-path.desktop", entry("By path", "TryExec=" + tool));
    write(systemApps, "not-executable.desktop", entry("Not executable", "TryExec=" + notProgram));
    // A folder normally has execute bits too, so that bit alone does not make a program.
    write(systemApps, "folder.desktop", entry("Folder", "TryExec=" + system.path()));
    write(systemApps, "missing.desktop", entry("Missing", "TryExec=quillet-no-such-program"));
    DesktopEntryIndex index({systemApps});

    const std::vector<InstalledApplication> listed{
            {"by-path", "By path"}, {"gnome-only", "GNOME only"}, {"on-path", "On PATH"}, {"plain", "Plain"}};
    // The desktop is a colon-separated list, and its GNOME part is enough to admit
    // OnlyShowIn=GNOME and to exclude NotShowIn=GNOME.
    EXPECT_EQ(index.menuApplications("en_US", "ubuntu:GNOME"), listed);
    for (const char* id : {"xfce-settings", "not-gnome", "not-executable", "folder", "missing"})
        EXPECT_TRUE(index.find(id)) << id;
}

}  // namespace
}  // namespace quillet
