// In a GNOME session the settings offer the applications GNOME's own menus
// list: not another desktop's, nor one whose program is not installed. Two
// that show one name are told apart by their IDs, in the chooser and once
// chosen. Read from the chooser the user opens, as a screen reader reads it,
// and worked as a screen reader works it.
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStringList>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::named;
using endtoend::QuilletProcess;
using endtoend::xdotool;
using testing::eventually;

// Where the user asks for the chooser.
enum class ChooserOpening {
    // The sidebar's "Add app" pull-down, its last entry.
    addAppPullDown,
    // The running-apps menu's exclusions.
    exclusions,
};

void PrintTo(ChooserOpening opening, std::ostream* out) {
    *out << (opening == ChooserOpening::addAppPullDown ? "addAppPullDown" : "exclusions");
}

class ApplicationChooserEndToEnd : public ::testing::TestWithParam<ChooserOpening> {
public:
    void SetUp() override {
        QString missing;
        screen = endtoend::screenForSettings(quillet, missing);
        if (!screen) GTEST_SKIP() << missing.toStdString();
        ASSERT_TRUE(quillet.markIntroductionSeen());
    }
    void TearDown() override {
        if (!chooserIsOpen()) return;
        xdotool({"key", "Escape"});
        EXPECT_TRUE(eventually([&] { return !chooserIsOpen(); }));
    }

    qint64 pid() { return quillet.process().processId(); }
    bool chooserIsOpen() { return quillet.process().state() == QProcess::Running && endtoend::onlyQuilletWindow("^Choose application$"); }

    bool writeEntry(const QString& id, const QString& name, const QString& keys) const {
        return QuilletProcess::write(quillet.dataHome() + "/applications/" + id + ".desktop",
                                     QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=true\n%2\n")
                                             .arg(name, keys)
                                             .toUtf8());
    }

    void click(const QString& name, const QString& role) {
        const auto control = screen->waitFor(pid(), name, role);
        ASSERT_TRUE(control) << "no " << name.toStdString() << " among\n" << screen->dump(pid()).toStdString();
        endtoend::clickAt(control->centre());
    }

    // The pair of entries both named "QA Dup", and no entry of the machine's.
    void installNamesakesAlone() {
        ASSERT_TRUE(quillet.installOnlyEntries({"qa-dup-a", "qa-dup-b"}));
    }

    // Opens the chooser as a screen reader does, by the accessible actions
    // of what a user would click.
    void openChooserOverAtspi() {
        ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
        if (GetParam() == ChooserOpening::exclusions) {
            ASSERT_NO_FATAL_FAILURE(click("Active apps", "list item"));
            ASSERT_TRUE(screen->waitFor(pid(), "Add app…", "push button"));
            ASSERT_TRUE(screen->act(pid(), named("Add app…", "push button"), "Press"));
        } else {
            ASSERT_TRUE(screen->waitFor(pid(), "Add app", "push button"));
            // Answered while the menu is open: a press that waited for the
            // menu to close would get no answer (the bus gives up on it) and
            // find the menu closed.
            ASSERT_TRUE(screen->act(pid(), named("Add app", "push button"), "Press"));
            const QString choose = QStringLiteral("Choose from Applications…");
            ASSERT_TRUE(screen->waitFor(pid(), choose, "menu item"))
                << "the open menu's entries are not read; the window reads\n" << screen->dump(pid()).toStdString();
            ASSERT_TRUE(screen->act(pid(), named(choose, "menu item"), "Press"));
        }
        ASSERT_TRUE(eventually([&] { return chooserIsOpen(); }, testing::otherProcessGuardMs))
            << "no chooser opens";
    }

    void openChooser() {
        ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
        if (GetParam() == ChooserOpening::exclusions) {
            ASSERT_NO_FATAL_FAILURE(click("Active apps", "list item"));
            ASSERT_NO_FATAL_FAILURE(click("Add app…", "push button"));
        } else {
            const QStringList before = endtoend::visibleQuilletWindows();
            ASSERT_NO_FATAL_FAILURE(click("Add app", ""));
            // Keys pressed before the menu shows would go to the window; Up
            // highlights its last entry, "Choose from Applications…".
            ASSERT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows().size() > before.size(); }))
                << "the Add app menu does not open";
            xdotool({"key", "Up"});
            xdotool({"key", "Return"});
        }
        ASSERT_TRUE(eventually([&] { return chooserIsOpen(); }, testing::otherProcessGuardMs))
            << "no chooser opens";
    }

    QuilletProcess quillet;
    std::unique_ptr<AtspiScreen> screen;
};

INSTANTIATE_TEST_SUITE_P(Openings, ApplicationChooserEndToEnd,
                         ::testing::Values(ChooserOpening::addAppPullDown, ChooserOpening::exclusions),
                         [](const auto& info) {
                             return info.param == ChooserOpening::addAppPullDown ? "AddAppPullDown" : "Exclusions";
                         });

TEST_P(ApplicationChooserEndToEnd, OffersWhatThisDesktopsMenusList) {
    ASSERT_TRUE(writeEntry("quillet-e2e-plain", "Plain probe", ""));
    ASSERT_TRUE(writeEntry("quillet-e2e-gnome", "GNOME probe", "OnlyShowIn=GNOME;"));
    ASSERT_TRUE(writeEntry("quillet-e2e-xfce", "Xfce probe", "OnlyShowIn=XFCE;"));
    ASSERT_TRUE(writeEntry("quillet-e2e-not-gnome", "Not GNOME probe", "NotShowIn=GNOME;"));
    ASSERT_TRUE(writeEntry("quillet-e2e-installed", "Installed probe", "TryExec=sh"));
    ASSERT_TRUE(writeEntry("quillet-e2e-missing", "Missing probe", "TryExec=quillet-e2e-no-such-program"));
    ASSERT_TRUE(writeEntry("quillet-e2e-terminal", "Terminal probe", ""));
    ASSERT_TRUE(writeEntry("org.example.Terminal", "Terminal probe", "NotShowIn=XFCE;"));
    // Only the entries written here: the machine's own would not all show at
    // once for the screen reader to read.
    ASSERT_TRUE(quillet.readOnlyItsOwnEntries());
    quillet.setEnvironment("XDG_CURRENT_DESKTOP", "GNOME");
    ASSERT_TRUE(quillet.start());
    ASSERT_NO_FATAL_FAILURE(openChooser());

    QStringList offered;
    const QStringList expected{"GNOME probe",
                               "Installed probe",
                               "Plain probe",
                               "Terminal probe (org.example.Terminal)",
                               "Terminal probe (quillet-e2e-terminal)"};
    EXPECT_TRUE(eventually([&] {
        offered.clear();
        for (const AtspiScreen::Control& row : screen->find(pid(), [](const AtspiScreen::Control& control) {
                 return control.role == "list item" && control.name.contains(" probe");
             }))
            offered << row.name;
        return offered == expected;
    })) << offered.join(", ").toStdString();
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// A screen reader hears both "QA Dup" rows by their names with their IDs,
// selects the second (qa-dup-b), not the row the list highlights first, and
// presses Select: that one is added, and wherever it is shown after, its ID
// tells it from the other "QA Dup".
TEST_P(ApplicationChooserEndToEnd, TheRowSelectedOverAtspiIsTheOneAddedAndShownByItsId) {
    ASSERT_NO_FATAL_FAILURE(installNamesakesAlone());
    ASSERT_TRUE(quillet.start());
    ASSERT_NO_FATAL_FAILURE(openChooserOverAtspi());

    // Each read with its ID in its name, as wherever a namesake is named.
    const QString shown = QStringLiteral("QA Dup (qa-dup-b)");
    ASSERT_TRUE(screen->waitFor(pid(), named("QA Dup (qa-dup-a)", "list item"))) << screen->dump(pid()).toStdString();
    ASSERT_TRUE(screen->act(pid(), named(shown, "list item"), "Toggle"));
    std::vector<AtspiScreen::Control> selected;
    EXPECT_TRUE(eventually([&] {
        selected = screen->find(pid(), [](const AtspiScreen::Control& c) {
            return c.role == "list item" && c.name.startsWith("QA Dup") && c.selected;
        });
        return selected.size() == 1 && selected.front().name == shown;
    })) << [&] {
        std::string seen;
        for (const auto& row : selected) seen += row.name.toStdString() + "; ";
        return seen;
    }();
    ASSERT_TRUE(screen->act(pid(), named("Select", "push button"), "Press"));
    ASSERT_TRUE(eventually([&] { return !chooserIsOpen(); }, testing::otherProcessGuardMs));

    if (GetParam() == ChooserOpening::exclusions) {
        const QJsonObject saved = quillet.savedConfigOnce(
            [](const QJsonObject& c) {
                for (const QJsonValue& menu : endtoend::menusOf(c))
                    if (!menu["runningAppsExcludedBundleIds"].toArray().isEmpty()) return true;
                return false;
            },
            "an exclusion");
        QJsonArray excluded;
        for (const QJsonValue& menu : endtoend::menusOf(saved))
            if (!menu["runningAppsExcludedBundleIds"].toArray().isEmpty()) excluded = menu["runningAppsExcludedBundleIds"].toArray();
        EXPECT_EQ(excluded, QJsonArray{"qa-dup-b"});
        EXPECT_TRUE(screen->waitFor(pid(), shown)) << screen->dump(pid()).toStdString();
        EXPECT_TRUE(screen->waitFor(pid(), "Remove " + shown, "push button"));
    } else {
        const QJsonObject saved = quillet.savedConfigOnce(
            [](const QJsonObject& c) { return !c["appSubMenus"].toArray().isEmpty(); }, "a command set");
        EXPECT_EQ(saved["appSubMenus"].toArray().at(0)["bundleIdentifier"], "qa-dup-b");
        EXPECT_TRUE(screen->waitFor(pid(), shown, "list item")) << screen->dump(pid()).toStdString();
        EXPECT_TRUE(screen->waitFor(pid(), "Commands: " + shown)) << screen->dump(pid()).toStdString();
    }
}

}  // namespace
}  // namespace quillet
