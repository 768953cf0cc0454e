#include "views/editors/ApplicationChooser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

// The rows of the chooser `offer` opens, read before it is cancelled.
QStringList offeredRows(ApplicationChooser::Offer offer) {
    QStringList rows;
    QTimer::singleShot(0, [&rows] {
        auto* chooser = qobject_cast<ApplicationChooser*>(QApplication::activeModalWidget());
        if (!chooser) return;
        for (int row = 0; row < chooser->list()->count(); ++row) rows << chooser->list()->item(row)->text();
        chooser->reject();
    });
    EXPECT_EQ(ApplicationChooser::run(nullptr, offer), std::nullopt);
    return rows;
}

// Where a running program counts (the running-apps menu's exclusions), the
// running programs without a desktop entry are offered among the installed
// applications by name; elsewhere only what is installed.
TEST(ApplicationChooserTest, TheExclusionsAlsoOfferRunningProgramsWithoutAnEntry) {
    FakeDesktop desktop;
    desktop.install();
    auto& workspace = *desktop.workspace;
    workspace.menuApplications = {{"org.example.Editor", "Editor"}, {"debian-xterm", "XTerm"}};
    workspace.ownIdentifier = "wmclass:Quillet";
    workspace.launch("debian-xterm", 1, "XTerm");
    workspace.launch("wmclass:XFontSel", 2, "XFontSel");
    workspace.launch("wmclass:Xmessage", 3, "Xmessage");
    workspace.launch("wmclass:XFontSel", 4, "XFontSel");
    workspace.launch("wmclass:Quillet", 5, "Quillet");
    workspace.launch("wmclass:Panel", 6, "Panel").isRegular = false;

    EXPECT_EQ(offeredRows(ApplicationChooser::Offer::installed), (QStringList{"Editor", "XTerm"}));
    EXPECT_EQ(offeredRows(ApplicationChooser::Offer::installedAndRunning),
              (QStringList{"Editor", "XFontSel", "Xmessage", "XTerm"}));
}

}  // namespace
}  // namespace quillet
