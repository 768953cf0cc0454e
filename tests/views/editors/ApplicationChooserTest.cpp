#include "views/editors/ApplicationChooser.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "platform/fake/FakeDesktop.h"
#include "views/editors/ApplicationRowDelegate.h"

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

// Two entries that both show "Terminal" (one a user's own, one of another
// terminal) are told apart by their IDs, drawn after the name and read in
// the name a screen reader hears; a name of its own has none.
TEST(ApplicationChooserTest, ApplicationsOfOneNameShowTheirIds) {
    ApplicationChooser chooser({{"org.example.Editor", "Editor"},
                                {"org.gnome.Terminal", "Terminal"},
                                {"xfce4-terminal", "terminal"}});
    chooser.show();
    QListWidget& list = *chooser.list();
    ASSERT_EQ(list.count(), 3);
    const auto secondary = [&](int row) { return list.item(row)->data(ApplicationRowDelegate::secondaryTextRole); };
    EXPECT_FALSE(secondary(0).isValid());
    EXPECT_EQ(secondary(1).toString(), "org.gnome.Terminal");
    EXPECT_EQ(secondary(2).toString(), "xfce4-terminal");
    EXPECT_EQ(list.item(1)->text(), "Terminal");
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(&list);
    QStringList heard;
    for (int i = 0; i < rows->childCount(); ++i)
        if (QAccessibleInterface* row = rows->child(i); row && row->role() == QAccessible::ListItem)
            heard << row->text(QAccessible::Name) + u'|' + row->text(QAccessible::Description);
    EXPECT_EQ(heard, (QStringList{"Editor|", "Terminal (org.gnome.Terminal)|", "terminal (xfce4-terminal)|"}));

    // What the row draws after its name, past where the name ends.
    const QImage picture = list.viewport()->grab().toImage();
    const auto drawsAfterName = [&](int row) {
        const QRect rect = list.visualItemRect(list.item(row));
        const int nameEnd = list.iconSize().width() + QFontMetrics(list.font()).horizontalAdvance(list.item(row)->text()) +
                            QFontMetrics(list.font()).horizontalAdvance("  ");
        const QRgb background = picture.pixel(rect.right() - 1, rect.top() + 1);
        for (int x = rect.left() + nameEnd + 8; x < rect.right() - 1; ++x)
            for (int y = rect.top() + 1; y < rect.bottom(); ++y)
                if (picture.pixel(x, y) != background) return true;
        return false;
    };
    EXPECT_FALSE(drawsAfterName(0));
    EXPECT_TRUE(drawsAfterName(1));
    EXPECT_TRUE(drawsAfterName(2));
}

// A screen reader selects a row without making it current, and the list
// makes its first row current when it takes the focus: the row selected is
// the one Select and Return add, and the current row follows it.
TEST(ApplicationChooserTest, TheRowAScreenReaderSelectsIsTheOneAdded) {
    enum class Confirm { selectButton, returnKey };
    for (const Confirm confirm : {Confirm::selectButton, Confirm::returnKey}) {
        SCOPED_TRACE(confirm == Confirm::selectButton ? "Select" : "Return");
        ApplicationChooser chooser({{"thunar-bulk-rename", "Bulk Rename"},
                                    {"org.example.Editor", "Editor"},
                                    {"debian-xterm", "XTerm"}});
        chooser.show();
        QApplication::setActiveWindow(&chooser);
        chooser.list()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(chooser.list()->currentRow(), 0);

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chooser.list());
        const auto row = [&](const QString& name) -> QAccessibleInterface* {
            for (int i = 0; i < list->childCount(); ++i)
                if (QAccessibleInterface* child = list->child(i); child && child->text(QAccessible::Name) == name)
                    return child;
            return nullptr;
        };
        const auto toggle = [&](const QString& name) {
            QAccessibleInterface* cell = row(name);
            ASSERT_TRUE(cell && cell->actionInterface()) << name.toStdString();
            cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        };
        toggle("XTerm");
        EXPECT_TRUE(row("XTerm")->state().selected);
        EXPECT_FALSE(row("Bulk Rename")->state().selected);
        EXPECT_EQ(chooser.list()->currentRow(), 2);
        EXPECT_TRUE(chooser.selectButton()->isEnabled());

        if (confirm == Confirm::selectButton)
            chooser.selectButton()->click();
        else
            QTest::keyClick(chooser.list(), Qt::Key_Return);
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
        EXPECT_EQ(chooser.chosen(), "debian-xterm");
    }
}

}  // namespace
}  // namespace quillet
