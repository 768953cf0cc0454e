/*
 * Gives the icon picker's tests a picker they can drive and ways to look at what it shows.
 * `PickerHarness` owns the icon string and hands the picker a binding to it, so a choice made in
 * the picker lands in `icon` and is counted in `writes`. The free functions find tiles by their
 * content, press buttons with real mouse events and measure pixels in grabbed images. `open` comes
 * first, since the other steps work on the picker it creates.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QString>
#include <QTest>

#include "../design/DesignTestSupport.h"
#include "support/Artifacts.h"
#include "services/l10n/LocalizationStore.h"
#include "views/editors/IconPickerView.h"
#include "views/editors/PickerButtons.h"
#include "views/editors/IconPickerEmojiTab.h"
#include "views/editors/TileGrid.h"

namespace quillet::testing {

// The smallest rectangle holding every pixel that passes `test`.
inline QRect boundsOf(const QImage& image, const std::function<bool(const QColor&)>& test) {
    // A null rectangle adds nothing to a union, so the first passing pixel sets the bounds; if
    // none passes, the result stays null.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Strongly coloured: an emoji's pixels, not greys of text or fills.
inline bool isColourful(const QColor& c) {
    // The spread between the strongest and weakest channel: a grey of 128, 128, 128 gives 0 and
    // fails, while 255, 200, 0 gives 255 and passes.
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
}

// Presses a button where it answers the pointer.
inline void press(QAbstractButton* button) {
    QPoint at = button->rect().center();
    // The frame of a `PickerButton` need not be centred in its widget, so the click aims at the
    // frame.
    if (auto* picker = qobject_cast<PickerButton*>(button)) at = picker->frame().center().toPoint();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// A picker on an icon string the test owns, with choosers that answer what
// the test sets and count how often they ran.
struct PickerHarness {
    QString icon;
    int writes = 0;
    // Unset choices stand for a cancelled chooser; a test sets them before pressing the button
    // that runs it.
    std::optional<QString> applicationChoice;
    std::optional<QString> fileChoice;
    int applicationRuns = 0;
    int fileRuns = 0;
    LocalizationStore localizer{AppLanguage::english};
    std::unique_ptr<IconPickerView> picker;

    IconPickerView& open(const QString& start, std::optional<QString> launchAppId = std::nullopt) {
        // Set directly, not through the binding, so the starting icon does not count as a write.
        icon = start;
        IconPickerPanels panels{[this](QWidget*) {
                                    ++applicationRuns;
                                    return applicationChoice;
                                },
                                [this](QWidget*) {
                                    ++fileRuns;
                                    return fileChoice;
                                }};
        picker = std::make_unique<IconPickerView>(Binding<QString>{[this] { return icon; },
                                                                   [this](const QString& value) {
                                                                       icon = value;
                                                                       // Counts writes of an unchanged value too, which
                                                                       // lets tests tell a repeated choice from no choice.
                                                                       ++writes;
                                                                   }},
                                                  std::move(launchAppId), localizer, std::move(panels));
        picker->setPalette(lightPalette());
        picker->show();
        QApplication::setActiveWindow(picker.get());
        return *picker;
    }

    void showTab(IconPickerView::Tab tab) { press(picker->tabButton(tab)); }
};

// The tiles a grid shows, by what they show, in order.
inline QStringList tileContents(const TileGrid& grid) {
    QStringList contents;
    for (const auto& section : grid.sections())
        for (const PickerButton* tile : section.tiles) contents << tile->content();
    return contents;
}

// The first tile with this content in section order, or null when the grid does not show it.
// `press` dereferences its argument, so the tile's category must be the one on show.
inline PickerButton* tileShowing(const TileGrid& grid, const QString& content) {
    for (const auto& section : grid.sections())
        for (PickerButton* tile : section.tiles)
            if (tile->content() == content) return tile;
    return nullptr;
}

}  // namespace quillet::testing
