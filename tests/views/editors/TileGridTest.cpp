#include "views/editors/TileGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "views/editors/PickerButtons.h"

namespace quillet {
namespace {

// Runs of 11 and 3 tiles, eight to a row: A0…A7 / A8…A10 / B0…B2, between
// two fields.
struct GridHarness {
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    TileGrid* grid = new TileGrid(&window);
    QLineEdit* after = new QLineEdit(&window);

    explicit GridHarness(const QString& selected = {}) {
        std::vector<TileGrid::Section> sections;
        for (const auto& [run, count] : {std::pair{"A", 11}, std::pair{"B", 3}}) {
            TileGrid::Section section{QString::fromLatin1(run), {}};
            for (int i = 0; i < count; ++i) {
                const QString name = QStringLiteral("%1%2").arg(QLatin1String(run)).arg(i);
                section.tiles.push_back(new SymbolTileButton(name, name, name == selected, nullptr));
            }
            sections.push_back(std::move(section));
        }
        grid->setSections(std::move(sections));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QWidget* tile(const char* name) const {
        for (const auto& section : grid->sections())
            for (PickerButton* t : section.tiles)
                if (t->content() == QLatin1String(name)) return t;
        return nullptr;
    }
    static void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
};

// Left and Right go one tile along the reading order, from one row and run
// to the next; Up and Down to the row above or below in the same column,
// across the runs (a shorter row is reached at its end); Home and End to the
// first and last tile. At an edge the focus stays in the grid.
TEST(TileGridTest, ArrowsHomeAndEndMoveTheFocusWithinTheGrid) {
    GridHarness h;
    const struct {
        const char* from;
        Qt::Key key;
        const char* to;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    } moves[] = {
        {"A0", Qt::Key_Down, "A8"},     {"A5", Qt::Key_Down, "A10"},  {"A9", Qt::Key_Down, "B1"},
        {"A10", Qt::Key_Down, "B2"},    {"B2", Qt::Key_Down, "B2"},   {"B1", Qt::Key_Up, "A9"},
        {"A8", Qt::Key_Up, "A0"},       {"A3", Qt::Key_Up, "A3"},     {"A3", Qt::Key_Right, "A4"},
        {"A7", Qt::Key_Right, "A8"},    {"A10", Qt::Key_Right, "B0"}, {"B2", Qt::Key_Right, "B2"},
        {"B0", Qt::Key_Left, "A10"},    {"A8", Qt::Key_Left, "A7"},   {"A0", Qt::Key_Left, "A0"},
        {"A9", Qt::Key_Home, "A0"},     {"A2", Qt::Key_End, "B2"},
        {"A3", Qt::Key_Left, "A4", Qt::RightToLeft}, {"A8", Qt::Key_Right, "A7", Qt::RightToLeft},
    };
    for (const auto& move : moves) {
        h.window.setLayoutDirection(move.direction);
        h.tile(move.from)->setFocus(Qt::TabFocusReason);
        h.key(move.key);
        EXPECT_EQ(QApplication::focusWidget(), h.tile(move.to)) << move.from << " " << move.key;
    }
}

// The grid is one Tab stop: Tab enters it at the selected tile (the first
// when none is), or at the tile the keyboard or the pointer was last on, and
// the next Tab leaves it.
TEST(TileGridTest, TheGridIsOneTabStopThatKeepsItsPlace) {
    const struct {
        const char* selected;
        const char* entered;
    } starts[] = {{"A9", "A9"}, {"", "A0"}};
    for (const auto& start : starts) {
        GridHarness h(QString::fromLatin1(start.selected));
        h.before->setFocus(Qt::TabFocusReason);
        h.key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.tile(start.entered)) << start.selected;
        h.key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), h.after) << start.selected;
        h.key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), h.tile(start.entered)) << start.selected;
        h.key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), h.before) << start.selected;
    }

    GridHarness h("A9");
    // A tile chosen from elsewhere is where Tab enters, until the user has
    // been in the grid.
    h.grid->markSelected(QStringLiteral("B1"));
    h.before->setFocus(Qt::TabFocusReason);
    h.key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.tile("B1"));
    h.key(Qt::Key_Up);
    h.grid->markSelected(QStringLiteral("A2"));
    h.key(Qt::Key_Tab);
    h.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), h.tile("A9"));

    // A tile pressed with the pointer keeps the place as well.
    QTest::mouseClick(h.tile("A4"), Qt::LeftButton, {}, h.tile("A4")->rect().center());
    h.before->setFocus(Qt::TabFocusReason);
    h.key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.tile("A4"));
}

}  // namespace
}  // namespace quillet
