/*
 * Checks a sheet that offers target menus as tick boxes and confirms the choice through callbacks.
 * The fixture binds the sheet to its own `selected` set and gives it two callbacks that append to
 * `calls`, so a test acts on rows, buttons or keys and then reads those two members. Ticks reach
 * `selected` at once, while `calls` stays untouched until the sheet is confirmed or cancelled. A
 * test must call `open` before it uses `sheet`.
 */
#include "views/editors/ApplySharedMenuSettingsSheet.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include "services/l10n/LocalizationStore.h"
#include "support/Artifacts.h"
#include "support/DrawnTexts.h"
#include "views/design/DSFieldButton.h"

namespace quillet {
namespace {

using Target = ApplySharedMenuSettingsSheet::Target;

struct ApplySharedMenuSettingsSheetTest : ::testing::Test {
    ApplySharedMenuSettingsSheet& open(std::vector<Target> targetList) {
        targets = std::move(targetList);
        // A second `open` replaces the sheet but leaves `selected` and `calls` as they were, so
        // ticks from an earlier sheet carry over into the next one.
        sheet = std::make_unique<ApplySharedMenuSettingsSheet>(
            targets, Binding<QSet<QUuid>>::to(selected), [this] { calls << "confirm"; },
            [this] { calls << "dismiss"; }, localizer);
        sheet->show();
        return *sheet;
    }

    static std::vector<Target> named(std::initializer_list<const char*> names) {
        std::vector<Target> result;
        // Each target gets a fresh random ID, so expectations go through `targets[i].id` rather
        // than through a fixed value.
        for (const char* name : names) result.push_back({QUuid::createUuid(), QString::fromUtf8(name)});
        return result;
    }

    LocalizationStore localizer{AppLanguage::english};
    std::vector<Target> targets;
    QSet<QUuid> selected;
    QStringList calls;
    // Declared last so that it is destroyed first: its binding and callbacks reach the members
    // above.
    std::unique_ptr<ApplySharedMenuSettingsSheet> sheet;
};

TEST_F(ApplySharedMenuSettingsSheetTest, ApplyWaitsForATickAndReturnDoesNothingMeanwhile) {
    open(named({"Main", "Work"}));
    EXPECT_FALSE(sheet->applyButton()->isEnabled());
    QTest::keyClick(sheet.get(), Qt::Key_Return);
    EXPECT_TRUE(calls.isEmpty());
    sheet->targetRows()[1]->setChecked(true);
    EXPECT_TRUE(sheet->applyButton()->isEnabled());
    sheet->targetRows()[1]->setChecked(false);
    EXPECT_FALSE(sheet->applyButton()->isEnabled());
    EXPECT_TRUE(selected.isEmpty());
}

TEST_F(ApplySharedMenuSettingsSheetTest, ApplyConfirmsOnceWithExactlyTheTickedMenusThenCloses) {
    open(named({"Main", "Work", "Code"}));
    sheet->targetRows()[0]->setChecked(true);
    sheet->targetRows()[2]->setChecked(true);
    // Rows stand in the order of the targets: ticking rows 0 and 2 selects Main and Code and
    // leaves Work out.
    EXPECT_EQ(selected, (QSet<QUuid>{targets[0].id, targets[2].id}));
    QTest::keyClick(sheet.get(), Qt::Key_Return);
    EXPECT_EQ(calls, (QStringList{"confirm", "dismiss"}));
    EXPECT_FALSE(sheet->isVisible());
    // The fixture still owns the closed sheet, so its button can be clicked after the sheet is
    // hidden.
    sheet->applyButton()->click();
    EXPECT_EQ(calls.size(), 2) << "a closed sheet confirms nothing more";
}

TEST_F(ApplySharedMenuSettingsSheetTest, EscapeCancelsAndKeepsTheTicks) {
    open(named({"Main", "Work"}));
    sheet->targetRows()[0]->setChecked(true);
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_EQ(calls, (QStringList{"dismiss"}));
    // The tick was written to the set before Escape, and cancelling does not take it back.
    EXPECT_EQ(selected, (QSet<QUuid>{targets[0].id}));
}

TEST_F(ApplySharedMenuSettingsSheetTest, RowsFollowTheTargetsWithADividerBetweenEachTwo) {
    struct Case {
        std::vector<Target> targets;
        int dividers;
    };
    // Dividers stand only between rows: three targets need two, and one target or none needs none.
    const Case cases[] = {{named({}), 0}, {named({"Main"}), 0}, {named({"Main", "Work", "Code"}), 2}};
    for (const auto& c : cases) {
        open(c.targets);
        EXPECT_EQ(sheet->targetRows().size(), c.targets.size());
        EXPECT_EQ(sheet->dividerCount(), c.dividers);
        // Nothing is ticked in this loop, so `selected` stays empty and Apply is disabled for each
        // list, the empty one included.
        EXPECT_FALSE(sheet->applyButton()->isEnabled());
    }
    // A set handed in already ticks its rows and allows Apply.
    selected = {targets[1].id};
    // `targets` still holds Main, Work and Code from the last case. It is passed by value, so the
    // IDs survive the reopening and the one in `selected` matches row 1.
    open(targets);
    EXPECT_TRUE(sheet->targetRows()[1]->isChecked());
    EXPECT_TRUE(sheet->applyButton()->isEnabled());
}

TEST_F(ApplySharedMenuSettingsSheetTest, ALongNameStaysOnOneLine) {
    const QString longName = QString("A menu with a very long name ").repeated(6).trimmed();
    open({{QUuid::createUuid(), longName}, {QUuid::createUuid(), "Work"}});
    sheet->resize(400, 400);
    QApplication::processEvents();
    QCheckBox* row = sheet->targetRows()[0];
    // The name has 173 characters, so a row that asked for its full width would push the sheet
    // well past the 400 it was resized to.
    EXPECT_LE(sheet->width(), 440);
    EXPECT_EQ(row->height(), sheet->targetRows()[1]->height());
    // What the row paints: the start of the name, cut with an ellipsis,
    // inside the row, where nothing of it is clipped away.
    const auto painted = testing::drawnTexts(*row);
    ASSERT_EQ(painted.size(), 1u);
    const testing::DrawnText& shown = painted.front();
    EXPECT_TRUE(shown.text.endsWith(QChar(0x2026))) << shown.text.toStdString();
    // Without its last character, the ellipsis, the painted text must be a plain prefix of the
    // name.
    EXPECT_TRUE(longName.startsWith(shown.text.chopped(1))) << shown.text.toStdString();
    EXPECT_TRUE(QRectF(row->rect()).contains(shown.rect))
        << "drawn to x " << shown.rect.right() << " in a row " << row->width() << " wide";
    // The cut is for the eye only; a screen reader still gets the full name.
    EXPECT_EQ(row->accessibleName(), longName);
    EXPECT_GE(sheet->height(), 400);
    EXPECT_TRUE(sheet->grab().save(testing::artifactPath("style-copy-sheet.png")));
}

}  // namespace
}  // namespace quillet
