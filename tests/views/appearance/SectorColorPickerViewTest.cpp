/*
 * Drives a real SectorColorPickerView through clicks, hover events and its colour dialog, then
 * checks which swatch looks chosen and which string gets stored. The fixture plays the owner of
 * the colour: the picker reads and writes the fixture's string through a binding that counts
 * writes. Tests start with build(), which sets the string before the picker exists and jumps the
 * animations to their end. After a later change, a test calls finish() or waits before it compares
 * a final look.
 */
#include "views/appearance/SectorColorPickerView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QEvent>

#include "services/l10n/LocalizationStore.h"
#include "support/Artifacts.h"
#include "support/Eventually.h"
#include "views/appearance/SectorColorSwatch.h"

namespace quillet {
namespace {

struct SectorColorPickerFixture : ::testing::Test {
    void build(const QString& initial) {
        // Set directly rather than through the binding, so the picker finds the colour when it is
        // constructed and no write is counted. The count is not reset here and runs on across
        // several builds in one test.
        hex = initial;
        picker = std::make_unique<SectorColorPickerView>(
            Binding<QString>{[this] { return hex; },
                             [this](const QString& value) {
                                 hex = value;
                                 ++writes;
                             }},
            localizer);
        picker->show();
        finish();
    }
    void finish() {
        // The look eases towards its target, so exact comparisons of scale and border need the end
        // values at once.
        for (SectorColorSwatch* swatch : picker->swatches()) swatch->finishAnimations();
    }
    // Which swatches show as chosen, by position (8 is the custom one).
    std::vector<std::size_t> chosen() const {
        std::vector<std::size_t> positions;
        for (std::size_t i = 0; i < picker->swatches().size(); ++i)
            if (picker->swatches()[i]->isSelected()) positions.push_back(i);
        return positions;
    }
    QColorDialog* openDialog() {
        // A dialog answered before is gone once its deletion has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        picker->customSwatch()->click();
        // The click has to return while the dialog is still open, or this lookup finds nothing.
        // The picker has no parent, so window() is the picker itself.
        auto* dialog = picker->window()->findChild<QColorDialog*>();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
        // return a pointer. Callers assert on the result.
        EXPECT_TRUE(dialog) << "no colour dialog opened";
        if (dialog) {
            EXPECT_FALSE(dialog->testOption(QColorDialog::ShowAlphaChannel));
        }
        return dialog;
    }

    LocalizationStore localizer{AppLanguage::english};
    std::unique_ptr<SectorColorPickerView> picker;
    QString hex;
    int writes = 0;
};

TEST_F(SectorColorPickerFixture, ThePaletteStringSelectsItsSwatchAndAnyOtherTheCustomOne) {
    struct Case {
        const char* selected;
        std::size_t swatch;
        QColor customStart;
    };
    // Text that is no colour chooses the custom swatch with #007AFF as its colour. Palette swatch
    // 0 has that same colour, yet it must stay unchosen, since the stored string decides.
    const Case cases[] = {
        {"#FF2D55", 4, QColor(0xFF, 0x2D, 0x55)},
        {"#ff2d55", 8, QColor(0xFF, 0x2D, 0x55)},  // lower case is a custom colour, and the dialog starts there
        {"", 8, QColor(0x00, 0x7A, 0xFF)},
        {"not a colour", 8, QColor(0x00, 0x7A, 0xFF)},
    };
    for (const Case& c : cases) {
        build(QString::fromUtf8(c.selected));
        EXPECT_EQ(chosen(), std::vector<std::size_t>{c.swatch}) << c.selected;
        EXPECT_EQ(picker->customColor().rgb(), c.customStart.rgb()) << c.selected;
        SectorColorSwatch* selected = picker->swatches()[c.swatch];
        EXPECT_DOUBLE_EQ(selected->tileScale(), 1.1);
        EXPECT_DOUBLE_EQ(selected->borderWidth(), 2.0);
        EXPECT_DOUBLE_EQ(selected->borderOpacity(), 0.9);
        EXPECT_TRUE(selected->isChecked()) << "the chosen swatch is not reported as selected";
        // Swatch 0 serves as the unchosen one to compare with; swatch 1 takes over if a case
        // chooses 0.
        EXPECT_DOUBLE_EQ(picker->swatches()[c.swatch == 0 ? 1 : 0]->tileScale(), 1.0);
        EXPECT_EQ(writes, 0) << "showing the picker wrote the colour";
    }
}

TEST_F(SectorColorPickerFixture, NineSwatchesInRowsOfSixTwentyEightPointsApartBySix) {
    build("#007AFF");
    picker->adjustSize();
    ASSERT_EQ(picker->swatches().size(), 9u);
    const QPoint first = picker->swatches()[0]->geometry().center();
    for (std::size_t i = 0; i < 9; ++i) {
        const QPoint centre = picker->swatches()[i]->geometry().center();
        // Centres lie 34 apart, which is 28 plus 6. Swatch 8 is in column 2 of row 1, so it sits
        // at (68, 34) from the first.
        EXPECT_EQ(centre - first, QPoint(int(i % 6) * 34, int(i / 6) * 34)) << i;
    }
    EXPECT_EQ(picker->swatches()[4]->accessibleName(), "Sector color #FF2D55");
    EXPECT_EQ(picker->customSwatch()->accessibleName(), "Sector color");
    // The picker is not rebuilt, so the names have to follow the language while it is showing.
    localizer.setLanguage(AppLanguage::german);
    EXPECT_EQ(picker->swatches()[0]->accessibleName(),
              LocalizationStore::text(L10nKey::sectorColor, AppLanguage::german) + " #007AFF");
    EXPECT_TRUE(picker->grab().save(testing::artifactPath("sector-color-picker.png")));
}

TEST_F(SectorColorPickerFixture, ClickingAPaletteSwatchStoresItsStringAndEasesIntoTheChosenLook) {
    build("#123456");
    const QColor customBefore = picker->customColor();
    picker->swatches()[6]->click();
    EXPECT_EQ(hex, "#AF52DE");
    EXPECT_EQ(chosen(), std::vector<std::size_t>{6});
    // Read straight after the click, before the event loop has run the animation to its end.
    EXPECT_LT(picker->swatches()[6]->tileScale(), 1.1) << "the chosen look came without its transition";
    EXPECT_TRUE(testing::eventually([&] { return picker->swatches()[6]->tileScale() == 1.1; }));
    EXPECT_EQ(picker->customColor(), customBefore);
}

TEST_F(SectorColorPickerFixture, AColourPickedInTheDialogIsStoredAndAPaletteColourSelectsItsSwatch) {
    build("#123456");
    QColorDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->currentColor().rgb(), QColor(0x12, 0x34, 0x56).rgb());
    dialog->setCurrentColor(QColor(0xff, 0x2d, 0x55));
    dialog->accept();
    // The dialog's colour is stored in upper case, which is what lets it match the palette string
    // and choose swatch 4.
    EXPECT_EQ(hex, "#FF2D55");
    EXPECT_EQ(chosen(), std::vector<std::size_t>{4});

    dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->currentColor().rgb(), QColor(0xFF, 0x2D, 0x55).rgb()) << "the dialog forgot the last pick";
    dialog->setCurrentColor(QColor(0x12, 0xab, 0xef));
    dialog->accept();
    EXPECT_EQ(hex, "#12ABEF");
    EXPECT_EQ(chosen(), std::vector<std::size_t>{8});

    // Taken before the dialog opens, so a write on opening, on changing its colour or on
    // cancelling would show up.
    const int writesBefore = writes;
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->setCurrentColor(Qt::green);
    dialog->reject();
    EXPECT_EQ(writes, writesBefore) << "a cancelled dialog wrote a colour";
}

TEST_F(SectorColorPickerFixture, TheSwatchUnderThePointerGrowsALittleUnlessItIsTheChosenOne) {
    build("#007AFF");
    SectorColorSwatch* resting = picker->swatches()[3];
    SectorColorSwatch* selected = picker->swatches()[0];
    // The events are sent by hand, so the result does not depend on where the real pointer is.
    for (SectorColorSwatch* swatch : {resting, selected}) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(swatch, &enter);
    }
    finish();
    EXPECT_DOUBLE_EQ(resting->tileScale(), 1.05);
    EXPECT_DOUBLE_EQ(resting->borderOpacity(), 0.4);
    EXPECT_DOUBLE_EQ(selected->tileScale(), 1.1);
    EXPECT_DOUBLE_EQ(selected->borderOpacity(), 0.9);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(resting, &leave);
    finish();
    EXPECT_DOUBLE_EQ(resting->tileScale(), 1.0);
    EXPECT_DOUBLE_EQ(resting->borderOpacity(), 0.15);
}

}  // namespace
}  // namespace quillet
