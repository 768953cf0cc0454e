// A user who works without a pointer sets up a menu in the settings window of
// the real program: the keyboard alone, and a screen reader's view of the
// window (AT-SPI) to know where the keyboard is. The configuration on disk
// then holds exactly what was done, and nothing else.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/json/Json.h"
#include "services/catalogs/SymbolCatalog.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::clickAt;
using endtoend::menusOf;
using endtoend::QuilletProcess;
using endtoend::withoutLastModified;
using endtoend::xdotool;
using testing::eventually;
using testing::otherProcessGuardMs;

const QString typedSnippet = QStringLiteral("typed without a mouse");

struct KeyboardEndToEnd : ::testing::Test {
    void SetUp() override {
        QString missing;
        screen = endtoend::screenForSettings(quillet, missing);
        if (!screen) GTEST_SKIP() << missing.toStdString();
        ASSERT_TRUE(quillet.markIntroductionSeen());
    }

    qint64 pid() { return quillet.process().processId(); }

    // What the screen reader says has the keyboard: the focused control, and
    // the part of it where it has one (a sector of the wheel).
    QStringList focus() { return screen->focused(pid()); }
    bool focusIs(const QString& name, const QString& role) { return focus().contains(role + ":" + name); }
    // Presses `keys` once and waits for the focus to move. A key that moves
    // nothing fails the test there, with where the keyboard stayed: every
    // later step would wait in vain as well.
    void press(const QString& keys) {
        const QStringList before = focus();
        xdotool({"key", keys});
        ASSERT_TRUE(eventually([&] { return focus() != before; }))
            << keys.toStdString() << " moved nothing: the keyboard stays on " << before.join(", ").toStdString()
            << "\n" << screen->dump(pid()).toStdString();
    }
    // Presses `keys` until the screen reader hears `name` focused.
    void pressUntil(const QString& keys, const QString& name, const QString& role) {
        for (int presses = 0; presses < 60 && !focusIs(name, role); ++presses) ASSERT_NO_FATAL_FAILURE(press(keys));
        ASSERT_TRUE(focusIs(name, role)) << "the keyboard never reached " << role.toStdString() << " \""
                                         << name.toStdString() << "\"; it is on " << focus().join(", ").toStdString()
                                         << "\n" << screen->dump(pid()).toStdString();
    }

    // Shows the settings of the running program, as a launcher does.
    void openSettings() {
        ASSERT_TRUE(quillet.startAgain());
        ASSERT_TRUE(screen->waitFor(pid(), "New menu", "push button")) << screen->dump(pid()).toStdString();
    }

    QuilletProcess quillet;
    std::unique_ptr<AtspiScreen> screen;
};

// The App commands menu of a saved configuration.
QJsonObject appCommandsOf(const QJsonObject& config) {
    for (const QJsonValue& menu : menusOf(config))
        if (menu.toObject().value("kind") == "appCommands") return menu.toObject();
    return {};
}

TEST_F(KeyboardEndToEnd, AMenuMadeWithTheKeyboardAloneIsSavedExactly) {
    ASSERT_TRUE(quillet.start());
    const QJsonObject before = quillet.savedConfigOnce([](const QJsonObject& c) { return !menusOf(c).isEmpty(); }, "menus");

    // Started again from a launcher, the running program shows its settings.
    ASSERT_NO_FATAL_FAILURE(openSettings());

    // A new menu, from the bar under the list.
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "New menu", "push button"));
    xdotool({"key", "Return"});
    const QJsonObject added =
        quillet.savedConfigOnce([&](const QJsonObject& c) { return menusOf(c).size() == menusOf(before).size() + 1; }, "a new menu");
    const QJsonObject fresh = menusOf(added).last().toObject();
    const QString workId = fresh.value("id").toString();
    const auto work = [&](const QJsonObject& c) {
        for (const QJsonValue& menu : menusOf(c))
            if (menu.toObject().value("id").toString() == workId) return menu.toObject();
        return QJsonObject{};
    };

    // Back into the list, on the new menu, which F2 renames.
    ASSERT_NO_FATAL_FAILURE(pressUntil("shift+Tab", fresh.value("name").toString(), "list item"));
    ASSERT_NO_FATAL_FAILURE(press("F2"));
    ASSERT_TRUE(eventually([&] { return focusIs("Title", "text"); })) << focus().join(", ").toStdString();
    xdotool({"key", "ctrl+a"});
    xdotool({"type", "--delay", "20", "Work"});
    ASSERT_NO_FATAL_FAILURE(press("Return"));
    EXPECT_TRUE(focusIs("Work", "list item")) << focus().join(", ").toStdString();
    quillet.savedConfigOnce([&](const QJsonObject& c) { return work(c).value("name") == "Work"; }, "the menu named Work");

    // An item from the wheel's hub, then onto the ring to the new item.
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "Add item", "push button"));
    xdotool({"key", "Return"});
    quillet.savedConfigOnce([&](const QJsonObject& c) { return work(c).value("items").toArray().size() == 4; }, "a fourth item");
    ASSERT_NO_FATAL_FAILURE(press("Tab"));
    ASSERT_NO_FATAL_FAILURE(pressUntil("Right", "New item", "push button"));

    // Its editor, a snippet, and the snippet's text.
    xdotool({"key", "Return"});
    ASSERT_TRUE(screen->waitFor(pid(), "Action type", "combo box")) << screen->dump(pid()).toStdString();
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "Action type", "combo box"));
    // The list opens on the current choice, Unassigned; Snippet is the fifth
    // below it. A screen reader hears the menu's items as the keys move, but
    // no tree lists a menu: the choice is read back from the list after.
    const QStringList windows = endtoend::visibleQuilletWindows();
    xdotool({"key", "space"});
    ASSERT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows().size() > windows.size(); }))
        << "the action-type list does not open";
    for (int down = 0; down < 5; ++down) xdotool({"key", "Down"});
    xdotool({"key", "Return"});
    ASSERT_TRUE(eventually([&] {
        const auto found = screen->find(pid(), endtoend::named("Action type", "combo box"));
        return !found.empty() && found.front().text == "Snippet";
    })) << "the list does not read out Snippet";
    ASSERT_TRUE(screen->waitFor(pid(), "Snippet text")) << screen->dump(pid()).toStdString();
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "Snippet text", "text"));
    xdotool({"type", "--delay", "20", typedSnippet});

    // Ctrl+W closes the window, which saves what is pending.
    xdotool({"key", "ctrl+w"});
    ASSERT_TRUE(eventually([&] { return screen->find(pid(), endtoend::named("New menu", "push button")).empty(); },
                           otherProcessGuardMs))
        << "the window stays";
    const QJsonObject after = quillet.savedConfigOnce(
        [&](const QJsonObject& c) {
            for (const QJsonValue& item : work(c).value("items").toArray())
                if (item.toObject().value("action").toObject().value("snippet").toObject().value("text") == typedSnippet)
                    return true;
            return false;
        },
        "the snippet's text");

    // Exactly that: the menus there before are untouched, and the new one
    // holds its name and the one item made a snippet.
    QJsonObject rest = withoutLastModified(after), restBefore = withoutLastModified(before);
    rest.remove("menus");
    restBefore.remove("menus");
    EXPECT_EQ(rest, restBefore);
    ASSERT_EQ(menusOf(after).size(), menusOf(before).size() + 1);
    for (int i = 0; i < menusOf(before).size(); ++i) EXPECT_EQ(menusOf(after)[i], menusOf(before)[i]) << i;
    QJsonObject made = work(after);
    EXPECT_EQ(made.value("name"), "Work");
    QStringList titles, actions;
    for (const QJsonValue& item : made.value("items").toArray()) {
        titles << item.toObject().value("title").toString();
        actions << QString::fromUtf8(QJsonDocument(item.toObject().value("action").toObject()).toJson(QJsonDocument::Compact));
    }
    EXPECT_EQ(titles, (QStringList{"New item 1", "New item 2", "New item 3", "New item"}));
    const QString unassigned = QString::fromUtf8(
        QJsonDocument(menusOf(added).last().toObject().value("items").toArray()[0].toObject().value("action").toObject())
            .toJson(QJsonDocument::Compact));
    EXPECT_EQ(actions, (QStringList{unassigned, unassigned, unassigned,
                                    QStringLiteral("{\"snippet\":{\"text\":\"%1\"}}").arg(typedSnippet)}));
    // Everything but the name and the items is as the new menu was made.
    made.remove("name");
    made.remove("items");
    made.remove("rotationDegrees");
    QJsonObject madeBefore = fresh;
    madeBefore.remove("name");
    madeBefore.remove("items");
    madeBefore.remove("rotationDegrees");
    EXPECT_EQ(made, madeBefore);
}

// Three items added from the hub all have the title "New item": a screen
// reader tells them apart by their places in the ring. Deleting one, with
// the inspector's "Delete item" or with the Delete key, leaves the keyboard
// on the sector that took its place (the previous one for the last).
TEST_F(KeyboardEndToEnd, ItemsOfOneTitleReadApartAndADeletedOnesPlaceKeepsTheKeyboard) {
    ASSERT_TRUE(quillet.start());
    const QJsonObject before = quillet.savedConfigOnce([](const QJsonObject& c) { return !menusOf(c).isEmpty(); }, "menus");
    ASSERT_NO_FATAL_FAILURE(openSettings());
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "New menu", "push button"));
    xdotool({"key", "Return"});
    const QJsonObject added =
        quillet.savedConfigOnce([&](const QJsonObject& c) { return menusOf(c).size() == menusOf(before).size() + 1; }, "a new menu");
    const QString workId = menusOf(added).last().toObject().value("id").toString();
    const auto itemCount = [&](const QJsonObject& c) {
        for (const QJsonValue& menu : menusOf(c))
            if (menu.toObject().value("id").toString() == workId) return menu.toObject().value("items").toArray().size();
        return qsizetype(-1);
    };
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "Add item", "push button"));
    for (qsizetype count = 4; count <= 6; ++count) {
        xdotool({"key", "Return"});
        quillet.savedConfigOnce([&](const QJsonObject& c) { return itemCount(c) == count; }, "one more item");
    }

    // Round the ring from its first sector.
    ASSERT_NO_FATAL_FAILURE(press("Tab"));
    for (const QString& name : QStringList{"New item 1", "New item 2", "New item 3", "New item, 4 of 6",
                                           "New item, 5 of 6", "New item, 6 of 6"}) {
        EXPECT_TRUE(eventually([&] { return focusIs(name, "push button"); }))
            << "for " << name.toStdString() << " the keyboard is on " << focus().join(", ").toStdString();
        ASSERT_NO_FATAL_FAILURE(press("Right"));
    }

    // The fifth item's editor, and its "Delete item".
    ASSERT_NO_FATAL_FAILURE(pressUntil("Right", "New item, 5 of 6", "push button"));
    xdotool({"key", "Return"});
    ASSERT_TRUE(screen->waitFor(pid(), "Delete item", "push button")) << screen->dump(pid()).toStdString();
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "Delete item", "push button"));
    ASSERT_NO_FATAL_FAILURE(press("Return"));
    quillet.savedConfigOnce([&](const QJsonObject& c) { return itemCount(c) == 5; }, "the fifth item deleted");
    EXPECT_TRUE(eventually([&] { return focusIs("New item, 5 of 5", "push button"); }))
        << "the keyboard is on " << focus().join(", ").toStdString();

    // The Delete key on the last sector.
    ASSERT_NO_FATAL_FAILURE(press("Delete"));
    quillet.savedConfigOnce([&](const QJsonObject& c) { return itemCount(c) == 4; }, "the last item deleted");
    EXPECT_TRUE(eventually([&] { return focusIs("New item", "push button"); }))
        << "the keyboard is on " << focus().join(", ").toStdString();
}

TEST_F(KeyboardEndToEnd, TheAppCommandsAreReachedHeardAndReorderedWithTheKeyboard) {
    ASSERT_TRUE(quillet.start());
    const QJsonObject before =
        quillet.savedConfigOnce([](const QJsonObject& c) { return !appCommandsOf(c).isEmpty(); }, "the App commands menu");
    const QJsonArray entries = appCommandsOf(before).value("appCommandsDefaultEntries").toArray();
    ASSERT_GE(entries.size(), 2);
    ASSERT_EQ(entries[0].toObject().value("kind"), "tileTop");
    ASSERT_EQ(entries[1].toObject().value("kind"), "toggleFullScreen");
    ASSERT_NO_FATAL_FAILURE(openSettings());
    const auto row = screen->waitFor(pid(), "App commands", "list item");
    ASSERT_TRUE(row) << screen->dump(pid()).toStdString();
    clickAt(row->centre());

    // Tab reaches the wheel, whose sectors read as the pie names the commands.
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "Tile Top", "list item"));
    ASSERT_NO_FATAL_FAILURE(press("Right"));
    EXPECT_TRUE(focusIs("Toggle Full Screen", "list item")) << focus().join(", ").toStdString();
    ASSERT_NO_FATAL_FAILURE(press("Left"));

    // Alt and an arrow move the command one sector on, and the order is saved.
    xdotool({"key", "alt+Right"});
    QJsonArray reordered = entries;
    reordered[0] = entries[1];
    reordered[1] = entries[0];
    const QJsonObject after = quillet.savedConfigOnce(
        [&](const QJsonObject& c) { return appCommandsOf(c).value("appCommandsDefaultEntries") == reordered; },
        "the commands in their new order");
    QJsonObject expected = appCommandsOf(before);
    expected["appCommandsDefaultEntries"] = reordered;
    EXPECT_EQ(withoutLastModified(appCommandsOf(after)), withoutLastModified(expected));
    EXPECT_TRUE(eventually([&] { return focusIs("Tile Top", "list item"); })) << focus().join(", ").toStdString();
}

// The icon picker's grid of symbols is one Tab stop: from the search field
// Tab reaches the column of categories, then a tile, and then leaves the
// grid. Inside it the arrows, Home and End take the keyboard from tile to
// tile, each heard by its name, and Tab back in finds the tile left last.
TEST_F(KeyboardEndToEnd, TheIconPickersGridIsOneTabStopItsTilesHeardAsTheKeysMove) {
    ASSERT_TRUE(quillet.start());
    const QJsonObject before = quillet.savedConfigOnce([](const QJsonObject& c) { return !menusOf(c).isEmpty(); }, "menus");
    ASSERT_NO_FATAL_FAILURE(openSettings());
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "New menu", "push button"));
    xdotool({"key", "Return"});
    quillet.savedConfigOnce([&](const QJsonObject& c) { return menusOf(c).size() == menusOf(before).size() + 1; },
                            "a new menu");
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "Add item", "push button"));
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "New item 1", "push button"));
    xdotool({"key", "Return"});
    ASSERT_TRUE(screen->waitFor(pid(), "Change icon", "push button")) << screen->dump(pid()).toStdString();
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "Change icon", "push button"));
    xdotool({"key", "space"});
    ASSERT_TRUE(screen->waitFor(pid(), "Symbols", "page tab")) << screen->dump(pid()).toStdString();
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "Symbols", "page tab"));
    xdotool({"key", "space"});
    ASSERT_NO_FATAL_FAILURE(pressUntil("Tab", "Search symbols...", "text"));

    // The grid shows every category in turn, eight symbols to a row.
    QStringList symbols;
    for (const SymbolCategory& category : SymbolCatalog::categories())
        for (const QString& symbol : category.symbols) symbols << SymbolCatalog::readableName(symbol);
    ASSERT_GT(SymbolCatalog::categories().front().symbols.size(), 9u);

    ASSERT_NO_FATAL_FAILURE(press("Tab"));
    EXPECT_TRUE(focusIs("All", "check box")) << focus().join(", ").toStdString();
    ASSERT_NO_FATAL_FAILURE(press("Tab"));
    const QStringList reached = focus();
    ASSERT_TRUE(std::any_of(reached.begin(), reached.end(),
                            [&](const QString& f) { return f.startsWith("check box:") && symbols.contains(f.mid(10)); }))
        << "not on a tile: " << reached.join(", ").toStdString();
    xdotool({"key", "Home"});
    EXPECT_TRUE(eventually([&] { return focusIs(symbols[0], "check box"); })) << focus().join(", ").toStdString();
    const std::pair<const char*, QString> moves[] = {
        {"Right", symbols[1]}, {"Down", symbols[9]}, {"Left", symbols[8]}, {"End", symbols.back()}, {"Home", symbols[0]},
        {"Right", symbols[1]},
    };
    for (const auto& [key, heard] : moves) {
        ASSERT_NO_FATAL_FAILURE(press(key));
        EXPECT_TRUE(focusIs(heard, "check box")) << key << ": " << focus().join(", ").toStdString();
    }

    // One Tab out of the grid, to the tab bar; Shift+Tab back to the tile.
    ASSERT_NO_FATAL_FAILURE(press("Tab"));
    EXPECT_TRUE(focusIs("Symbols", "page tab")) << focus().join(", ").toStdString();
    ASSERT_NO_FATAL_FAILURE(press("shift+Tab"));
    EXPECT_TRUE(focusIs(symbols[1], "check box")) << focus().join(", ").toStdString();
}

}  // namespace
}  // namespace quillet

