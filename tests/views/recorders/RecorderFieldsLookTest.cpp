// Offscreen pictures of the three key fields, idle, recording (or editing)
// and assigned, in light and dark, kept as artefacts for review.
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "RecorderTestSupport.h"
#include "extensions/WithoutAnimation.h"
#include "services/l10n/LocalizationStore.h"
#include "support/Artifacts.h"
#include "views/design/DS.h"
#include "views/design/DesignTestSupport.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/recorders/HotkeyRecorderView.h"
#include "views/recorders/KeystrokeRecorderView.h"
#include "views/recorders/ShortcutDigitKeyField.h"

namespace quillet {
namespace {

using testing::darkPalette;
using testing::lightPalette;
using testing::near;

// One field's pictures. For the digit field, which is typed into rather than recorded, the middle
// one shows it being edited.
struct Shots {
    QImage idle, recording, assigned;
};

// The parameter picks the theme: false is light, true is dark. Each test therefore runs twice,
// with fresh fields each time.
class RecorderFieldsLookTest : public ::testing::TestWithParam<bool> {
protected:
    RecorderFieldsLookTest() {
        window.setPalette(GetParam() ? darkPalette() : lightPalette());
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(hotkeyField);
        layout->addWidget(keystrokeField);
        layout->addWidget(digitField);
        window.resize(320, 140);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    const char* theme() const { return GetParam() ? "dark" : "light"; }

    // The three states of every field, shot in order and kept side by side.
    Shots shootAll() {
        Shots hotkeyShots, keystrokeShots, digitShots;
        // Idle pictures come first, while nothing is assigned and no recording has run.
        hotkeyShots.idle = hotkeyField->grab().toImage();
        keystrokeShots.idle = keystrokeField->grab().toImage();
        digitShots.idle = digitField->grab().toImage();

        // Animations are off so that a picture taken right after start() shows the finished
        // recording look, not a step on the way. Each engine is stopped before the next starts.
        withoutAnimation([&] {
            hotkeyField->engine().start();
            hotkeyShots.recording = hotkeyField->grab().toImage();
            hotkeyField->engine().stop();
            keystrokeField->engine().start();
            keystrokeShots.recording = keystrokeField->grab().toImage();
            keystrokeField->engine().stop();
        });
        digitField->textField()->setFocus(Qt::MouseFocusReason);
        digitShots.recording = digitField->grab().toImage();
        // Otherwise the assigned picture would still show the field being edited.
        digitField->textField()->clearFocus();

        // Plain writes to the bound variables do not go through the fields, so each needs a
        // refresh before its picture.
        hotkey = {49, HotkeyMask::control | HotkeyMask::option};
        keyCode = 21;
        modifiers = 0x120000;
        digit = QStringLiteral("A");
        hotkeyField->refresh();
        keystrokeField->refresh();
        digitField->refresh();
        hotkeyShots.assigned = hotkeyField->grab().toImage();
        keystrokeShots.assigned = keystrokeField->grab().toImage();
        digitShots.assigned = digitField->grab().toImage();

        keep({hotkeyShots, keystrokeShots, digitShots});
        // The sheet keeps all three rows; the test measures only the hotkey field.
        return hotkeyShots;
    }

    void keep(const std::vector<Shots>& rows) {
        // Image sizes count device pixels, the layout below logical ones: 640 wide at a ratio of 2
        // is a cell of 320. The first row sets the cell for all, so rows must not be empty.
        const QSize cell = rows.front().idle.size() / rows.front().idle.devicePixelRatio();
        // Three rows of height h start at 8, h + 16 and 2h + 24, and the sheet is 3h + 32 high,
        // which leaves 8 below the last.
        QImage sheet(QSize(cell.width() * 3 + 16, int(cell.height() * rows.size()) + 8 * int(rows.size() + 1) - 8) +
                         QSize(8, 8),
                     QImage::Format_ARGB32_Premultiplied);
        sheet.fill(window.palette().color(QPalette::Window));
        QPainter painter(&sheet);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const QImage* shots[] = {&rows[row].idle, &rows[row].recording, &rows[row].assigned};
            for (int column = 0; column < 3; ++column)
                painter.drawImage(QPoint(8 + column * (cell.width() + 8), 8 + int(row) * (cell.height() + 8)),
                                  *shots[column]);
        }
        painter.end();
        // The theme in the name keeps the two runs from overwriting each other's sheet.
        EXPECT_TRUE(sheet.save(quillet::testing::artifactPath(QStringLiteral("recorder-fields-%1.png").arg(theme()))));
    }

    // The darkest (light theme) or brightest (dark theme) text pixel left of the controls.
    int strongestInk(const QImage& image) const {
        // Starts at the far end of the scale, so any pixel can replace it. In light, a background
        // of 240 and text of 60 give 60; in dark, 30 and 200 give 200.
        int strongest = GetParam() ? 0 : 255;
        for (int x = 30; x < 120; ++x) {
            for (int y = 8; y < 24; ++y) {
                const int value = qGray(image.pixel(x, y));
                strongest = GetParam() ? std::max(strongest, value) : std::min(strongest, value);
            }
        }
        return strongest;
    }

    HotkeyConfig hotkey;
    std::int64_t keyCode = 0;
    std::int64_t modifiers = 0;
    QString digit;
    LocalizationStore localizer{AppLanguage::english};
    QWidget window;
    HotkeyRecorderView* hotkeyField = new HotkeyRecorderView(Binding<HotkeyConfig>::to(hotkey), true, localizer);
    KeystrokeRecorderView* keystrokeField = new KeystrokeRecorderView(
        Binding<std::int64_t>::to(keyCode), Binding<std::int64_t>::to(modifiers), localizer);
    ShortcutDigitKeyField* digitField =
        new ShortcutDigitKeyField(QStringLiteral("Auto"), Binding<QString>::to(digit), localizer);
};

TEST_P(RecorderFieldsLookTest, RecordingShowsTheAccentOutlineAndAnAssignedValueTheStrongerText) {
    const Shots shots = shootAll();
    const QPalette& palette = window.palette();
    const QColor accent = DS::Colors::blueAccent(palette);
    // The middle column stays away from the corners and from the text on the left.
    const int middle = shots.idle.width() / 2;

    EXPECT_TRUE(near(shots.recording.pixelColor(middle, 0), accent, 40))
        << shots.recording.pixelColor(middle, 0).name().toStdString();
    EXPECT_FALSE(near(shots.idle.pixelColor(middle, 0), accent, 40));
    EXPECT_TRUE(near(shots.idle.pixelColor(middle, 16), DS::Colors::field(palette), 12))
        << "the field colour of the theme, nearly opaque";

    // Unassigned text is secondary, an assigned trigger primary.
    if (GetParam()) EXPECT_GT(strongestInk(shots.assigned), strongestInk(shots.idle) + 30);
    else EXPECT_LT(strongestInk(shots.assigned) + 30, strongestInk(shots.idle));
}

// Gives test names ending in /Light and /Dark instead of the default /0 and /1.
INSTANTIATE_TEST_SUITE_P(Themes, RecorderFieldsLookTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace quillet
