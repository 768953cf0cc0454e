// The desktop's applications for a role, read from a desktop tree of fixture
// entries. The MIME defaults follow the XDG variables these tests set, which
// is why they have a program of their own.
#include "platform/x11/DesktopDefaultApplications.h"

#include <optional>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Missing parent folders are made first, since opening a QFile for writing does not make them. The
// result of mkpath is not looked at: a folder that could not be made shows as a failed open, and
// so as false. A file already at the path is overwritten.
bool write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The extra keys land in the [Desktop Entry] group, so they must come before any other group
// header in the text, and each needs its own newline.
QByteArray entry(const QByteArray& more) {
    return "[Desktop Entry]\nType=Application\nName=Fixture\n" + more;
}

// A desktop whose entries and terminal link each test writes.
class Desktop {
public:
    QString apps() const { return root_.filePath("applications"); }
    QString bin() const { return root_.filePath("bin"); }
    QString link() const { return root_.filePath("alternatives/x-terminal-emulator"); }

    // The id is the file's name without ".desktop", and is what find() answers with. A failed
    // ASSERT here leaves only this helper: the test that called it runs on.
    void install(const QString& id, const QByteArray& more = "Exec=true\n") { ASSERT_TRUE(write(apps() + "/" + id + ".desktop", entry(more))); }
    // A program, and the alternatives link pointing at it.
    QString program(const QString& name) {
        const QString path = bin() + "/" + name;
        // EXPECT rather than ASSERT, as gtest's fatal assertions cannot be used in a function that
        // returns a value. The file gets no execute permission; it only has to exist for the link
        // to point at.
        EXPECT_TRUE(write(path, "#!/bin/sh\n"));
        return path;
    }
    void pointTerminalAt(const QString& path) {
        // QFile::link neither makes the folder nor replaces an existing file, so this can be
        // called only once for each Desktop.
        QDir().mkpath(QFileInfo(link()).absolutePath());
        ASSERT_TRUE(QFile::link(path, link()));
    }

    // The index is built afresh at each call, so install everything before calling. The link's
    // path is handed over whether or not pointTerminalAt() has made it.
    std::optional<QString> find(ApplicationRole role, const QString& currentDesktop = {}) const {
        const DesktopEntryIndex index({apps()});
        return DesktopDefaultApplications(index, link(), currentDesktop, nullptr).find(role);
    }

private:
    // Removed with its contents when the Desktop goes, so each Desktop starts with no entries and
    // no link.
    QTemporaryDir root_;
};

// Ends in a newline so that an Exec line can be appended directly.
const QByteArray terminal = "Categories=System;TerminalEmulator;\n";

TEST(DesktopDefaultApplicationsTest, TheTerminalIsTheOneTheAlternativesLinkPointsAt) {
    {
        SCOPED_TRACE("an entry runs the program the link points at, by its path");
        Desktop desktop;
        const QString fancy = desktop.program("fancy-term");
        // A decoy: its id sorts before org.example.Fancy, so an answer that ignored the link and
        // took the first terminal would be a-term.
        desktop.install("a-term", terminal + "Exec=a-term\n");
        desktop.install("org.example.Fancy", terminal + "Exec=" + fancy.toUtf8() + " --new\n");
        desktop.pointTerminalAt(fancy);
        EXPECT_EQ(desktop.find(ApplicationRole::terminal), "org.example.Fancy");
    }
    {
        SCOPED_TRACE("the link points at a wrapper beside the program the entry names");
        Desktop desktop;
        desktop.install("a-term", terminal + "Exec=a-term\n");
        desktop.install("org.example.Fancy", terminal + "Exec=fancy-term\n");
        // Only fancy-term.wrapper exists in the bin folder, and the entry says plain "fancy-term",
        // so the match has to come from the names rather than from equal paths.
        desktop.pointTerminalAt(desktop.program("fancy-term.wrapper"));
        EXPECT_EQ(desktop.find(ApplicationRole::terminal), "org.example.Fancy");
    }
    {
        SCOPED_TRACE("an entry that only starts the program is no terminal");
        Desktop desktop;
        const QString fancy = desktop.program("fancy-term");
        // This Exec starts with the very path the link points at, but the entry lacks the
        // TerminalEmulator category. With it ruled out no entry matches the link, and z-term is
        // found as the first terminal.
        desktop.install("htop", "Categories=System;Monitor;\nExec=" + fancy.toUtf8() + " -e htop\n");
        desktop.install("z-term", terminal + "Exec=z-term\n");
        desktop.pointTerminalAt(fancy);
        EXPECT_EQ(desktop.find(ApplicationRole::terminal), "z-term");
    }
}

TEST(DesktopDefaultApplicationsTest, WithoutAMatchingLinkTheFirstTerminalEntryServes) {
    Desktop desktop;
    // Each of the first two entries fails one condition: a-helper is a terminal but hidden by
    // NoDisplay, b-editor is shown but no terminal. That leaves debian-uxterm ahead of
    // debian-xterm.
    desktop.install("a-helper", terminal + "Exec=a-helper\nNoDisplay=true\n");
    desktop.install("b-editor", "Categories=Utility;TextEditor;\nExec=b-editor\n");
    desktop.install("debian-uxterm", terminal + "Exec=uxterm\n");
    desktop.install("debian-xterm", terminal + "Exec=xterm\n");
    // A wrapper script of xterm that no entry names, as Debian's lxterm.
    desktop.pointTerminalAt(desktop.program("lxterm"));
    EXPECT_EQ(desktop.find(ApplicationRole::terminal), "debian-uxterm");

    Desktop noLink;
    noLink.install("org.example.Term", terminal + "Exec=term\n");
    EXPECT_EQ(noLink.find(ApplicationRole::terminal), "org.example.Term");

    // The link alone is not enough: without a terminal entry the answer is empty, not the
    // program's name or the editor.
    Desktop none;
    none.install("b-editor", "Categories=Utility;TextEditor;\nExec=b-editor\n");
    none.pointTerminalAt(none.program("xterm"));
    EXPECT_EQ(none.find(ApplicationRole::terminal), std::nullopt);
}

TEST(DesktopDefaultApplicationsTest, SettingsAreTheRunningDesktopsOwnElseAnyKnownOne) {
    struct Case {
        const char* currentDesktop;
        QStringList installed;
        std::optional<QString> expected;
    };
    // "ubuntu:GNOME" is a colon-separated list whose second name decides, and "x-cinnamon" is
    // matched in lower case. Under KDE, with none of its own installed, matecc wins over
    // lxqt-config, and with no desktop named systemsettings does, though listed second: the
    // fallback follows neither the alphabet nor the order of installing. An unknown id is not
    // taken for its name's sake.
    const Case cases[] = {
        {"ubuntu:GNOME", {"xfce-settings-manager", "org.gnome.Settings"}, "org.gnome.Settings"},
        {"XFCE", {"xfce-settings-manager", "org.gnome.Settings"}, "xfce-settings-manager"},
        {"x-cinnamon", {"org.gnome.Settings", "cinnamon-settings"}, "cinnamon-settings"},
        {"GNOME", {"gnome-control-center"}, "gnome-control-center"},
        {"KDE", {"matecc", "lxqt-config"}, "matecc"},
        {"", {"lxqt-config", "systemsettings"}, "systemsettings"},
        {"GNOME", {"org.example.Settings"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentDesktop);
        Desktop desktop;
        for (const QString& id : c.installed) desktop.install(id);
        EXPECT_EQ(desktop.find(ApplicationRole::settings, c.currentDesktop), c.expected);
    }
}

// The mimeapps.list choices of this session, read from a desktop tree where
// the user, the desktop and the system each name defaults.
class MimeDefaults : public ::testing::Test {
protected:
    // Runs once for the suite. The environment is changed last, so a list that cannot be written
    // ends the setup with the variables untouched.
    static void SetUpTestSuite() {
        tree = new QTemporaryDir;
        const QString root = tree->path();
        const QString userApps = root + "/data/applications";
        const QString systemApps = root + "/system/applications";
        const auto install = [](const QString& folder, const char* id, const QByteArray& mimeTypes) {
            ASSERT_TRUE(write(folder + "/" + id + ".desktop", entry("Exec=true\nMimeType=" + mimeTypes + "\n")));
        };
        install(systemApps, "browser-a", "x-scheme-handler/https;x-scheme-handler/http;");
        install(userApps, "browser-b", "x-scheme-handler/https;");
        install(systemApps, "files-a", "inode/directory;");
        install(systemApps, "files-b", "inode/directory;");
        install(systemApps, "editor", "text/plain;");
        install(systemApps, "viewer", "image/png;");
        // Both defaults here are ones the lists below override; were those ignored, browser-a and
        // files-a would be found.
        ASSERT_TRUE(write(systemApps + "/mimeapps.list",
                          "[Default Applications]\nx-scheme-handler/https=browser-a.desktop\n"
                          "inode/directory=files-a.desktop\n"));
        // No entry is installed for uninstalled.desktop, so the choice for text/plain has to pass
        // on to editor.
        ASSERT_TRUE(write(root + "/config/mimeapps.list",
                          "[Default Applications]\nx-scheme-handler/https=browser-b.desktop\n"
                          "text/plain=uninstalled.desktop;editor.desktop\n"));
        // The running desktop's own list comes before the plain one.
        ASSERT_TRUE(write(root + "/config/quillettest-mimeapps.list",
                          "[Default Applications]\ninode/directory=files-b.desktop\n"));
        // All four are set so that the machine's own lists and entries stay out. The system-config
        // folder is never made, so it adds nothing.
        const std::pair<const char*, QString> folders[] = {{"XDG_DATA_HOME", root + "/data"},
                                                           {"XDG_DATA_DIRS", root + "/system"},
                                                           {"XDG_CONFIG_HOME", root + "/config"},
                                                           {"XDG_CONFIG_DIRS", root + "/system-config"}};
        for (const auto& [variable, folder] : folders) {
            // The old value is kept before it is overwritten. A variable that was unset is kept as
            // nullopt, so that teardown unsets it again instead of leaving it empty.
            if (qEnvironmentVariableIsSet(variable)) previousFolders.emplace_back(variable, qgetenv(variable));
            else previousFolders.emplace_back(variable, std::nullopt);
            qputenv(variable, folder.toUtf8());
        }
    }
    // The tests after these ones in the program find the folders they had.
    static void TearDownTestSuite() {
        for (const auto& [variable, value] : previousFolders) {
            if (value) qputenv(variable, *value);
            else qunsetenv(variable);
        }
        previousFolders.clear();
        delete tree;
    }

    static std::optional<QString> find(ApplicationRole role) {
        // The same two folders the XDG variables name, the user's before the system's. The desktop
        // is given as "QuilletTest", while its list's file name has it in lower case.
        const DesktopEntryIndex index({tree->path() + "/data/applications", tree->path() + "/system/applications"});
        return DesktopDefaultApplications(index, {}, QStringLiteral("QuilletTest")).find(role);
    }

    // A pointer, so that the tree is made and removed with the suite rather than with the
    // program's static objects. The tests share it and only read it.
    static inline QTemporaryDir* tree = nullptr;
    static inline std::vector<std::pair<const char*, std::optional<QByteArray>>> previousFolders;
};

// For the browser the user's list beats the system's, and for files the desktop's own list beats
// both plain ones. Nothing in the tree handles a music type, so that role stays empty.
TEST_F(MimeDefaults, FollowTheMimeAppsListsInTheirOrder) {
    EXPECT_EQ(find(ApplicationRole::webBrowser), "browser-b");
    EXPECT_EQ(find(ApplicationRole::fileManager), "files-b");
    EXPECT_EQ(find(ApplicationRole::notes), "editor");
    EXPECT_EQ(find(ApplicationRole::music), std::nullopt);
}

}  // namespace
}  // namespace quillet
