/*
 * Checks which application is chosen to open plain text from mimeapps.list files and desktop
 * entries. Each case describes a small desktop tree as pairs of path and text; the helper writes
 * it into a temporary folder, builds the application index and the ordered list paths over it, and
 * asks for the handler. The folder a file lies in decides its rank, not its position in the case.
 * A separate test fixes the order of the list paths themselves.
 */
#include "platform/x11/MimeAppsDefaults.h"

#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillet {
namespace {

// A file of a desktop tree: the user's config folder "home", the
// administrator's "etc", the user's applications "data" and the system's
// "usr", each in the order the rules read them.
using File = std::pair<QString, QByteArray>;

// An empty `mimeTypes` leaves an installed entry that claims no type, so only a list can make it
// the answer. That keeps the cases for defaults from passing through the entry's own types.
File entry(const QString& path, const QByteArray& mimeTypes) {
    return {path, "[Desktop Entry]\nType=Application\nName=Fixture\nExec=true\nMimeType=" + mimeTypes + "\n"};
}

File list(const QString& path, const QByteArray& groups) { return {path, groups}; }

// Returns the chosen ID without its .desktop suffix, or nullopt when nothing handles the type. The
// tree is deleted when the call returns.
std::optional<QString> find(const std::vector<File>& files, const QString& currentDesktop) {
    QTemporaryDir root;
    for (const auto& [path, text] : files) {
        const QString full = root.filePath(path);
        // QFile creates the file but not its folders.
        QDir().mkpath(QFileInfo(full).absolutePath());
        // Declared inside the loop so that its destructor closes and flushes each file before the
        // index or the lists are read.
        QFile file(full);
        // A failed write yields a string that no case expects, so it fails the comparison even
        // where the expected answer is none.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return QStringLiteral("unwritable");
    }
    // The user's folder stands before the system's, so data/z-user.desktop wins over
    // usr/a-system.desktop although its name sorts later.
    const QStringList applications{root.filePath("data"), root.filePath("usr")};
    const DesktopEntryIndex index(applications);
    // Config folders go in first, which makes the reading order home, etc, data, usr.
    const QStringList lists =
        MimeAppsDefaults::listPaths({root.filePath("home"), root.filePath("etc")}, applications, currentDesktop);
    return MimeAppsDefaults::find(QStringLiteral("text/plain"), lists, index);
}

// The desktop names are split at the colon, lowercased and kept in order, and the plain list
// closes each folder: three names in three folders make nine paths.
TEST(MimeAppsDefaultsTest, TheListsAreReadDesktopFirstInEachFolderAndConfigBeforeData) {
    EXPECT_EQ(MimeAppsDefaults::listPaths({"/home/u/.config", "/etc/xdg"}, {"/usr/share/applications"}, "ubuntu:GNOME"),
              (QStringList{"/home/u/.config/ubuntu-mimeapps.list", "/home/u/.config/gnome-mimeapps.list",
                           "/home/u/.config/mimeapps.list", "/etc/xdg/ubuntu-mimeapps.list",
                           "/etc/xdg/gnome-mimeapps.list", "/etc/xdg/mimeapps.list",
                           "/usr/share/applications/ubuntu-mimeapps.list",
                           "/usr/share/applications/gnome-mimeapps.list", "/usr/share/applications/mimeapps.list"}));
    // An empty desktop name adds no list of its own, so one folder gives one path.
    EXPECT_EQ(MimeAppsDefaults::listPaths({"/c"}, {}, ""), QStringList{"/c/mimeapps.list"});
}

TEST(MimeAppsDefaultsTest, DefaultsAssociationsAndEntriesChooseInTheirOrder) {
    // Ends at the equals sign; each case appends its IDs and the line break.
    const QByteArray defaultOf = "[Default Applications]\ntext/plain=";
    // Where b-added is removed, it would otherwise win, because an added association goes before
    // a-lister's own type; a-lister as the answer can only follow from the removal. Between lists
    // the earlier one decides, so an addition in home outlasts a removal in usr, and a removal in
    // home outlasts an addition in usr.
    const struct Case {
        const char* what;
        std::vector<File> files;
        const char* currentDesktop;
        std::optional<QString> expected;
    } cases[] = {
        {"the user's default wins over the system's",
         {entry("usr/sys.desktop", ""), entry("usr/user.desktop", ""), list("usr/mimeapps.list", defaultOf + "sys.desktop\n"),
          list("home/mimeapps.list", defaultOf + "user.desktop\n")},
         "",
         "user"},
        {"the administrator's default wins over the system's",
         {entry("usr/sys.desktop", ""), entry("usr/admin.desktop", ""),
          list("usr/mimeapps.list", defaultOf + "sys.desktop\n"), list("etc/mimeapps.list", defaultOf + "admin.desktop\n")},
         "",
         "admin"},
        {"the running desktop's own list comes before the plain one",
         {entry("usr/plain.desktop", ""), entry("usr/gnome.desktop", ""),
          list("home/mimeapps.list", defaultOf + "plain.desktop\n"),
          list("home/gnome-mimeapps.list", defaultOf + "gnome.desktop\n")},
         "ubuntu:GNOME",
         "gnome"},
        {"another desktop's list is not read",
         {entry("usr/plain.desktop", ""), entry("usr/gnome.desktop", ""),
          list("home/mimeapps.list", defaultOf + "plain.desktop\n"),
          list("home/gnome-mimeapps.list", defaultOf + "gnome.desktop\n")},
         "XFCE",
         "plain"},
        {"a default that is not installed is skipped within a list",
         {entry("usr/editor.desktop", ""), list("home/mimeapps.list", defaultOf + "gone.desktop;editor.desktop;\n")},
         "",
         "editor"},
        {"a default that is not installed is skipped for the next list",
         {entry("usr/sys.desktop", ""), list("home/mimeapps.list", defaultOf + "gone.desktop\n"),
          list("usr/mimeapps.list", defaultOf + "sys.desktop\n")},
         "",
         "sys"},
        {"a default of another type does not count",
         {entry("usr/editor.desktop", "text/plain;"), entry("usr/viewer.desktop", "image/png;"),
          list("home/mimeapps.list", "[Default Applications]\nimage/png=viewer.desktop\n")},
         "",
         "editor"},
        {"an added association comes before the entries' own types",
         {entry("usr/a-lister.desktop", "text/plain;"), entry("usr/b-added.desktop", ""),
          list("usr/mimeapps.list", "[Added Associations]\ntext/plain=gone.desktop;b-added.desktop\n")},
         "",
         "b-added"},
        {"a removed association takes an entry's own type away",
         {entry("usr/a-removed.desktop", "text/plain;"), entry("usr/b-kept.desktop", "image/png;text/plain;"),
          list("home/mimeapps.list", "[Removed Associations]\ntext/plain=a-removed.desktop\n")},
         "",
         "b-kept"},
        {"a removed association beats an added one in the same list",
         {entry("usr/a-lister.desktop", "text/plain;"), entry("usr/b-added.desktop", ""),
          list("home/mimeapps.list",
               "[Added Associations]\ntext/plain=b-added.desktop\n[Removed Associations]\ntext/plain=b-added.desktop\n")},
         "",
         "a-lister"},
        {"the user adds back what the system removed",
         {entry("usr/a-lister.desktop", "text/plain;"), entry("usr/b-added.desktop", ""),
          list("home/mimeapps.list", "[Added Associations]\ntext/plain=b-added.desktop\n"),
          list("usr/mimeapps.list", "[Removed Associations]\ntext/plain=b-added.desktop\n")},
         "",
         "b-added"},
        {"the user's removal holds against the system's addition",
         {entry("usr/a-lister.desktop", "text/plain;"), entry("usr/b-added.desktop", ""),
          list("home/mimeapps.list", "[Removed Associations]\ntext/plain=b-added.desktop\n"),
          list("usr/mimeapps.list", "[Added Associations]\ntext/plain=b-added.desktop\n")},
         "",
         "a-lister"},
        {"without lists the first installed handler in the index's order serves",
         {entry("usr/a-system.desktop", "text/plain;"), entry("data/z-user.desktop", "text/plain;"),
          entry("data/image.desktop", "image/png;")},
         "",
         "z-user"},
        {"without lists or handlers there is none",
         {entry("usr/viewer.desktop", "image/png;"), list("home/mimeapps.list", "[Default Applications]\n")},
         "",
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the failing case, since the whole table shares the one comparison below.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(find(c.files, QString::fromLatin1(c.currentDesktop)), c.expected);
    }
}

}  // namespace
}  // namespace quillet
