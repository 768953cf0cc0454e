/*
 * Runs the application dialog against a fake desktop with two installed applications and checks
 * that the entry picked in the modal chooser comes back by its identifier, and that a cancelled
 * chooser gives no value.
 */
#include "views/settings/QtSettingsFileDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "platform/fake/FakeDesktop.h"
#include "services/l10n/LocalizationStore.h"
#include "views/editors/ApplicationChooser.h"

namespace quillet {
namespace {

// Answers the chooser about to open: picks the row titled `name`, or cancels
// when there is none.
void answerChooser(const QString& name) {
    // Queued before the dialog opens, because chooseApplication() does not return until the
    // chooser is answered; the callback therefore runs inside the dialog's own event loop.
    QTimer::singleShot(0, [name] {
        auto* chooser = qobject_cast<ApplicationChooser*>(QApplication::activeModalWidget());
        // The chooser may not be the active modal window yet, so the answer queues itself again
        // for a later turn.
        if (!chooser) return answerChooser(name);
        const auto rows = chooser->list()->findItems(name, Qt::MatchExactly);
        if (rows.isEmpty()) return chooser->reject();
        chooser->list()->setCurrentItem(rows.first());
        chooser->selectButton()->click();
    });
}

TEST(QtSettingsFileDialogsTest, AnApplicationIsChosenFromTheInstalledOnesByItsEntry) {
    FakeDesktop desktop;
    desktop.workspace->menuApplications = {{"org.example.Editor", "Editor"}, {"org.example.Viewer", "Viewer"}};
    desktop.install();
    LocalizationStore localizer(AppLanguage::english);
    QtSettingsFileDialogs dialogs(localizer, nullptr);

    answerChooser("Viewer");
    EXPECT_EQ(dialogs.chooseApplication(), "org.example.Viewer");
    answerChooser("Not installed");
    EXPECT_EQ(dialogs.chooseApplication(), std::nullopt);
}

}  // namespace
}  // namespace quillet
