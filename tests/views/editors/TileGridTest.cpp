#include "views/editors/TileGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "views/editors/PickerButtons.h"

namespace quillet {
namespace {

// Up and Down go to the row above or below in the same column, from one run
// of tiles to the next; a shorter row is reached at its end, and the first
// and last rows keep the focus.
TEST(TileGridTest, UpAndDownMoveAWholeRowAcrossTheRuns) {
    // Runs of 11 and 3 tiles, eight to a row: A0…A7 / A8…A10 / B0…B2.
    TileGrid grid;
    std::vector<TileGrid::Section> sections;
    for (const auto& [run, count] : {std::pair{"A", 11}, std::pair{"B", 3}}) {
        TileGrid::Section section{QString::fromLatin1(run), {}};
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("%1%2").arg(QLatin1String(run)).arg(i);
            section.tiles.push_back(new SymbolTileButton(name, name, false, nullptr));
        }
        sections.push_back(std::move(section));
    }
    grid.setSections(std::move(sections));
    grid.show();
    QApplication::setActiveWindow(&grid);
    const auto tile = [&](const char* name) -> QWidget* {
        for (const auto& section : grid.sections())
            for (PickerButton* t : section.tiles)
                if (t->content() == QLatin1String(name)) return t;
        return nullptr;
    };

    const struct {
        const char* from;
        Qt::Key key;
        const char* to;
    } moves[] = {
        {"A0", Qt::Key_Down, "A8"}, {"A5", Qt::Key_Down, "A10"}, {"A9", Qt::Key_Down, "B1"},
        {"A10", Qt::Key_Down, "B2"}, {"B2", Qt::Key_Down, "B2"},  {"B1", Qt::Key_Up, "A9"},
        {"A8", Qt::Key_Up, "A0"},    {"A3", Qt::Key_Up, "A3"},
    };
    for (const auto& move : moves) {
        tile(move.from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tile(move.from), move.key);
        EXPECT_EQ(QApplication::focusWidget(), tile(move.to)) << move.from << " " << move.key;
    }
}

}  // namespace
}  // namespace quillet
