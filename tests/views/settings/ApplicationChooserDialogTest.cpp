/*
 * Drives the application chooser through its widgets and checks what it lists, how a row is
 * confirmed and what it returns. Most tests build the dialog directly in a small fixture, show it
 * without blocking, pick or click rows and then read its result and choice. The last test goes
 * through the settings' file dialogs instead: there the call blocks until the chooser closes, so
 * the answer is queued on the event loop before the call. That path takes its entries from a fake
 * desktop.
 */
#include "views/settings/ApplicationChooserDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QTest>
#include <QTimer>

#include "platform/fake/FakeDesktop.h"
#include "services/icons/AppIconResolver.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/settings/QtSettingsFileDialogs.h"

namespace quillet {
namespace {

struct Chooser {
    // Shown with show() rather than exec(), so the constructor returns at once and the test itself
    // sends the clicks and keys.
    explicit Chooser(std::vector<AppDescriptor> choices) : dialog(std::move(choices), localizer, icons) {
        dialog.show();
    }
    void pick(int row) { dialog.list()->setCurrentIndex(dialog.list()->model()->index(row, 0)); }
    // visualRect() is in the viewport's coordinates, so a click at this point must go to the
    // list's viewport, not to the list or the dialog.
    QPoint centreOf(int row) const {
        return dialog.list()->visualRect(dialog.list()->model()->index(row, 0)).center();
    }

    // The order of the members matters: the dialog is built from the localizer and the icon
    // resolver, so both stand before it, and they outlive it on destruction. The same goes for
    // lookups, which the resolver's callback writes to.
    LocalizationStore localizer{AppLanguage::english};
    QStringList lookups;
    AppIconResolver icons{[this](const QString& id) {
        lookups << id;
        return std::optional<QIcon>();
    }};
    ApplicationChooserDialog dialog;
};

const std::vector<AppDescriptor> twoApplications = {{"org.example.Alpha", "Alpha"}, {"org.example.Beta", "Beta"}};

TEST(ApplicationChooserDialogTest, ListsTheChoicesAndSelectsOnlyOnceARowIsPicked) {
    Chooser c(twoApplications);
    EXPECT_EQ(c.dialog.windowTitle(), "Choose application");
    const QAbstractItemModel* model = c.dialog.list()->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(1, 0).data(Qt::DisplayRole), "Beta");
    EXPECT_EQ(model->index(1, 0).data(Qt::ToolTipRole), "org.example.Beta");
    // No icon of its own: the grey application tile.
    EXPECT_FALSE(model->index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(c.dialog.list()->accessibleName(), "Applications");

    EXPECT_FALSE(c.dialog.selectButton()->isEnabled());
    // A disabled button ignores click(), so the dialog has to stay open.
    c.dialog.selectButton()->click();
    EXPECT_TRUE(c.dialog.isVisible());

    c.pick(1);
    ASSERT_TRUE(c.dialog.selectButton()->isEnabled());
    c.dialog.selectButton()->click();
    EXPECT_EQ(c.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(c.dialog.chosen(), (AppDescriptor{"org.example.Beta", "Beta"}));
}

TEST(ApplicationChooserDialogTest, ADoubleClickOrReturnChoosesAndEscapeCancels) {
    {
        Chooser c(twoApplications);
        // As the pointer sends them: a click, the second press as a double
        // click, its release.
        QWidget* rows = c.dialog.list()->viewport();
        QTest::mouseClick(rows, Qt::LeftButton, {}, c.centreOf(0));
        QTest::mouseDClick(rows, Qt::LeftButton, {}, c.centreOf(0));
        QTest::mouseRelease(rows, Qt::LeftButton, {}, c.centreOf(0));
        EXPECT_EQ(c.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(c.dialog.chosen(), (AppDescriptor{"org.example.Alpha", "Alpha"}));
    }
    {
        Chooser c(twoApplications);
        c.pick(1);
        QTest::keyClick(c.dialog.list(), Qt::Key_Return);
        EXPECT_EQ(c.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(c.dialog.chosen(), (AppDescriptor{"org.example.Beta", "Beta"}));
    }
    {
        Chooser c(twoApplications);
        c.pick(1);
        QTest::keyClick(c.dialog.list(), Qt::Key_Escape);
        EXPECT_EQ(c.dialog.result(), QDialog::Rejected);
        // Row 1 was picked before Escape, yet a cancelled dialog must report no choice.
        EXPECT_EQ(c.dialog.chosen(), std::nullopt);
    }
}

TEST(ApplicationChooserDialogTest, WithNothingInstalledItSaysSo) {
    Chooser c({});
    // The dialog itself is shown, so a false isVisible() here means the list was hidden on its
    // own.
    EXPECT_FALSE(c.dialog.list()->isVisible());
    auto* nothing = c.dialog.findChild<DSLabel*>();
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->isVisible());
    EXPECT_EQ(nothing->text(), "Nothing found");
    EXPECT_FALSE(c.dialog.selectButton()->isEnabled());
}

// Answers the chooser that is about to open: picks the row titled `name`.
void answerChooser(const QString& name) {
    // The zero timer fires only once an event loop runs, which is the one the blocking chooser
    // starts. Call this before opening the chooser, since nothing after that call runs until the
    // dialog is closed.
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<ApplicationChooserDialog*>(QApplication::activeModalWidget());
        // Until a chooser is the active modal widget, it queues itself again for the next turn of
        // the loop.
        if (!dialog) return answerChooser(name);
        const QAbstractItemModel* model = dialog->list()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == name) dialog->list()->setCurrentIndex(model->index(row, 0));
        // The button is enabled only if a row matched the name. Without a match the dialog is
        // rejected, as the blocked caller would otherwise never return.
        if (dialog->selectButton()->isEnabled()) {
            dialog->selectButton()->click();
        } else {
            dialog->reject();
        }
    });
}

TEST(ApplicationChooserDialogTest, TheSettingsAskForAnInstalledApplicationByItsEntry) {
    FakeDesktop desktop;
    const auto installed = [](const QString& id, const QString& name, bool noDisplay) {
        InstalledApplication application;
        application.id = id;
        application.path = "/usr/share/applications/" + id + ".desktop";
        application.entry.type = "Application";
        application.entry.name = name;
        application.entry.noDisplay = noDisplay;
        return application;
    };
    desktop.workspace->installedEntries = {installed("org.example.Editor", "Editor", false),
                                           installed("org.example.Helper", "Helper", true)};
    desktop.install();
    LocalizationStore localizer(AppLanguage::english);
    QtSettingsFileDialogs dialogs(localizer, nullptr);

    answerChooser("Editor");
    EXPECT_EQ(dialogs.chooseApplication(), "org.example.Editor");
    // An entry marked NoDisplay is never offered.
    answerChooser("Helper");
    // With Helper left out of the list no row matches, so answerChooser rejects the dialog and the
    // result is empty. Were it listed, it would be picked and its id returned.
    EXPECT_EQ(dialogs.chooseApplication(), std::nullopt);
}

}  // namespace
}  // namespace quillet
