// A new user sets Quillet up in the settings window of the real program, with
// nothing but the pointer and the keyboard: a menu of their own with a hotkey,
// a snippet and a key combination in it, a larger ring. The pie opens from the
// new hotkey at once, the configuration on disk holds exactly what was set,
// and an exported copy brings a deleted menu back.
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "models/json/Json.h"
#include "services/appearance/MenuPreviewCanvasValues.h"
#include "services/catalogs/SymbolCatalog.h"
#include "support/Artifacts.h"
#include "support/Eventually.h"
#include "support/OwnMenus.h"
#include "views/pie/PieSectorGeometry.h"

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::menusOf;
using endtoend::QuilletProcess;
using endtoend::withoutLastModified;
using endtoend::clickAt;
using endtoend::xdotool;
using testing::eventually;
using testing::otherProcessGuardMs;

const QString workSnippet = QStringLiteral("hello from Work");
const QString chosenEmoji = QStringLiteral("\U0001F600");
// Virtual key codes: W and T; modifier masks of a hotkey and event flags of
// a key combination.
constexpr int keyW = 13, keyT = 17;
constexpr int hotkeyControlOption = 0x1000 | 0x0800;
constexpr int flagsControlShift = 0x40000 | 0x20000;

// The action-type picker's options, in the order its menu lists them.
enum class ActionOption { unassigned, application, url, keyCombination, systemAction, snippet };

std::optional<QJsonObject> menuWithId(const QJsonObject& config, const QString& id) {
    for (const QJsonValue& menu : menusOf(config))
        if (menu.toObject().value("id").toString() == id) return menu.toObject();
    return std::nullopt;
}

// The names of the members that differ between two objects.
QStringList differingKeys(const QJsonObject& a, const QJsonObject& b) {
    QStringList keys = a.keys() + b.keys();
    keys.removeDuplicates();
    keys.removeIf([&](const QString& key) { return a.value(key) == b.value(key); });
    keys.sort();
    return keys;
}

struct SettingsEndToEnd : ::testing::Test {
    void SetUp() override {
        for (const char* tool : {"xdotool", "xterm"})
            if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is missing";
        if (!quillet.startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
        if (!quillet.startTrayHost()) GTEST_SKIP() << "no tray host (trayer)";
        if (!quillet.startCompositor()) GTEST_SKIP() << "no compositor (xcompmgr)";
        screen = std::make_unique<AtspiScreen>(quillet.environment());
        if (!screen->isConnected()) GTEST_SKIP() << "the accessibility library does not start";
        // Past the permissions introduction: that window is another issue's.
        ASSERT_TRUE(quillet.markIntroductionSeen());
    }
    void TearDown() override {
        xdotool({"keyup", "w", "alt", "ctrl"});
        if (terminal.state() != QProcess::NotRunning) {
            terminal.kill();
            terminal.waitForFinished(5000);
        }
    }

    qint64 pid() { return quillet.process().processId(); }

    // The control once it shows; a failure with everything that does show
    // when it never does.
    AtspiScreen::Control control(const AtspiScreen::Match& match, const QString& what) {
        const auto found = screen->waitFor(pid(), match);
        if (!found) ADD_FAILURE() << "no control " << what.toStdString() << " among\n" << screen->dump(pid()).toStdString();
        return found.value_or(AtspiScreen::Control{});
    }
    AtspiScreen::Control control(const QString& name, const QString& role = {}) {
        return control(endtoend::named(name, role), name);
    }
    bool shows(const QString& name, const QString& role = {}) {
        return !screen->find(pid(), endtoend::named(name, role)).empty();
    }

    void click(const QString& name, const QString& role = {}) {
        const auto found = control(name, role);
        ASSERT_FALSE(found.extents.isEmpty());
        clickAt(found.centre());
    }
    void type(const QString& text) { xdotool({"type", "--delay", "20", text}); }
    void key(const QString& keys) { xdotool({"key", keys}); }

    QString configPath() const { return quillet.dataHome() + "/Quillet/config.json"; }
    QJsonObject workMenuOnce(const std::function<bool(const QJsonObject&)>& condition, const char* what) {
        const QJsonObject saved = quillet.savedConfigOnce(
            [&](const QJsonObject& c) {
                const auto menu = menuWithId(c, workId);
                return menu && condition(*menu);
            },
            what);
        return menuWithId(saved, workId).value_or(QJsonObject{});
    }

    void openSettings() {
        ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
        ASSERT_FALSE(control("New menu", "push button").extents.isEmpty());
    }

    // Starts Quillet with two menus of the user's own, Alpha and Beta, and
    // shows its settings with Beta selected; `window` is theirs.
    void showSettingsWithBetaSelected(QString& window) {
        PieConfiguration configuration = PieConfiguration::defaultConfig();
        testing::addOwnMenus(configuration, {"Alpha", "Beta"});
        ASSERT_TRUE(quillet.writeConfig(configuration));
        ASSERT_TRUE(quillet.start());
        ASSERT_NO_FATAL_FAILURE(openSettings());
        ASSERT_NO_FATAL_FAILURE(click("Beta", "list item"));
        ASSERT_TRUE(eventually([&] { return control("Beta", "list item").selected; })) << "Beta is not selected";
        const QStringList shown = endtoend::visibleQuilletWindows("Settings");
        ASSERT_EQ(shown.size(), 1);
        window = shown.front();
    }

    // In the selected item's editor: opens the action-type picker and chooses
    // by keyboard, as its menu opens with nothing highlighted under a pointer
    // that has not moved.
    void chooseActionType(ActionOption option) {
        const QStringList before = endtoend::visibleQuilletWindows();
        click("Action type", "combo box");
        // Keys pressed before the menu shows would go to the window.
        ASSERT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows().size() > before.size(); }))
            << "the action-type menu does not open";
        for (int i = 0; i <= int(option); ++i) key("Down");
        key("Return");
    }

    // The Work menu as the program reads it from config.json.
    std::optional<Orbik> savedWorkMenu() const {
        QFile file(configPath());
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const PieConfiguration saved = PieConfiguration::fromJson(json::parse(file.readAll()));
        for (const Orbik& menu : saved.menus)
            if (menu.id.toString(QUuid::WithoutBraces).compare(workId, Qt::CaseInsensitive) == 0) return menu;
        return std::nullopt;
    }

    // Adds an item with a click in the hub of the wheel preview, and selects
    // it with a click on its sector; keeps it in `addedItem`.
    void addItemAndSelectIt() {
        const auto wheel = control("Preview");
        ASSERT_FALSE(wheel.extents.isEmpty());
        const auto before = savedWorkMenu();
        ASSERT_TRUE(before);
        clickAt(wheel.centre());
        std::optional<Orbik> after;
        ASSERT_TRUE(eventually([&] { return (after = savedWorkMenu()) && after->items.size() > before->items.size(); },
                               otherProcessGuardMs))
            << "no item added";
        const auto items = OrbikItem::sortedBySector(after->items);
        const auto added = std::find_if(items.begin(), items.end(), [&](const OrbikItem& item) {
            return std::none_of(before->items.begin(), before->items.end(),
                                [&](const OrbikItem& old) { return old.id == item.id; });
        });
        ASSERT_NE(added, items.end());
        addedItem = *added;
        const auto values = MenuPreviewCanvasValues::of(*after, wheel.extents.size());
        const double angle =
            PieSectorGeometry::midAngle(int(added - items.begin()), int(items.size()), after->rotationDegrees);
        const double distance = (values.innerRadius + values.outerRadius) / 2;
        clickAt(wheel.extents.topLeft() + (values.center + QPointF(distance * std::cos(angle), distance * std::sin(angle))).toPoint());
        ASSERT_FALSE(control("Action type").extents.isEmpty());
    }

    // A terminal in front, under the point where the pie opens.
    void startTerminalUnderThePie() {
        const QString window = endtoend::startTerminal(terminal, "100x36+300+150", "pie-over-terminal");
        ASSERT_FALSE(window.isEmpty()) << "the terminal does not come on the screen";
        ASSERT_TRUE(eventually([&] {
            xdotool({"windowactivate", "--sync", window});
            return endtoend::run("xdotool", {"getactivewindow"}) == window;
        }));
        ASSERT_TRUE(endtoend::windowGeometry(window).contains(QuilletProcess::pieCentre()));
    }

    static QImage grabScreen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

    // How far from `centre` the pie reaches, in the median of a few
    // directions: the farthest point that differs from the desktop under it.
    static double drawnRadius(const QImage& desktop, const QImage& withPie, QPoint centre) {
        std::vector<double> reach;
        for (int ray = 0; ray < 16; ++ray) {
            const double angle = (ray + 0.5) * 2 * M_PI / 16;
            double farthest = 0;
            for (int r = 40; r < 300; ++r) {
                const QPoint p = centre + QPointF(r * std::cos(angle), r * std::sin(angle)).toPoint();
                if (!desktop.rect().contains(p)) break;
                const QColor a = desktop.pixelColor(p), b = withPie.pixelColor(p);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24)
                    farthest = r;
            }
            reach.push_back(farthest);
        }
        std::nth_element(reach.begin(), reach.begin() + 8, reach.end());
        return reach[8];
    }

    // Pixels of the grinning face's yellow around `point`: the pie itself is
    // dark, and no sector's colour is that yellow and that bright.
    static int emojiYellow(const QImage& image, QPoint point) {
        int count = 0;
        for (int y = -14; y <= 14; ++y)
            for (int x = -14; x <= 14; ++x) {
                const QColor c = image.pixelColor(point + QPoint(x, y));
                if (c.red() > 220 && c.green() > 160 && c.blue() < 110 && c.red() - c.blue() > 130) ++count;
            }
        return count;
    }

    // Exports to or imports from `path` through the preferences' button, the
    // file dialog and the sheet that says how it went.
    void runBackup(const QString& button, const QString& path) {
        ASSERT_NO_FATAL_FAILURE(click("Preferences", "push button"));
        ASSERT_NO_FATAL_FAILURE(click(button, "push button"));
        // The file name field has the focus when the dialog opens.
        ASSERT_TRUE(control([](const AtspiScreen::Control& c) { return c.role == "text" && c.focused; },
                            "the file name field")
                        .focused);
        key("ctrl+a");
        type(path);
        key("Return");
        ASSERT_NO_FATAL_FAILURE(click("OK", "push button"));
        ASSERT_TRUE(eventually([&] { return !shows("OK", "push button"); })) << "the result sheet stays";
        // The keyboard is back where the user started, not at the top of the window.
        EXPECT_TRUE(eventually([&] { return screen->focused(pid()).contains("push button:" + button); }))
            << "after " << button.toStdString() << " the keyboard is on "
            << screen->focused(pid()).join(", ").toStdString();
    }

    QuilletProcess quillet;
    std::unique_ptr<AtspiScreen> screen;
    QProcess terminal;
    QString workId;
    OrbikItem addedItem;
};

TEST_F(SettingsEndToEnd, ANewUserSetsUpAMenuThatOpensAtOnceIsSavedExactlyAndComesBackFromAnExport) {
    ASSERT_TRUE(quillet.start());
    const QJsonObject before = quillet.savedConfigOnce([](const QJsonObject& c) { return !menusOf(c).isEmpty(); }, "menus");

    // 1. A new menu, renamed in place, with a recorded hotkey.
    ASSERT_NO_FATAL_FAILURE(openSettings());
    ASSERT_NO_FATAL_FAILURE(click("New menu", "push button"));
    const QJsonObject added =
        quillet.savedConfigOnce([&](const QJsonObject& c) { return menusOf(c).size() == menusOf(before).size() + 1; }, "a new menu");
    QJsonObject fresh;
    for (const QJsonValue& menu : menusOf(added))
        if (!menuWithId(before, menu.toObject().value("id").toString())) fresh = menu.toObject();
    workId = fresh.value("id").toString();
    ASSERT_FALSE(workId.isEmpty());
    const auto row = control(fresh.value("name").toString(), "list item");
    // On the title: a double click there starts the rename.
    clickAt(row.centre(), 2);
    ASSERT_TRUE(control("Title", "text").focused || eventually([&] { return control("Title", "text").focused; }));
    key("ctrl+a");
    type("Work");
    key("Return");
    ASSERT_FALSE(control("Work", "list item").extents.isEmpty());
    const auto hotkey = control("Hotkey", "push button");
    // Left of the clear and presets buttons inside the field.
    clickAt(hotkey.extents.topLeft() + QPoint(hotkey.extents.height(), hotkey.extents.height() / 2));
    ASSERT_TRUE(eventually([&] { return control("Hotkey", "push button").description != hotkey.description; }))
        << "the hotkey field never started recording";
    key("ctrl+alt+w");
    workMenuOnce(
        [](const QJsonObject& m) {
            const QJsonObject h = m.value("hotkey").toObject();
            return m.value("name") == "Work" && h.value("keyCode").toInt() == keyW &&
                   h.value("carbonModifiers").toInt() == hotkeyControlOption;
        },
        "Work on Ctrl+Alt+W");

    // 2. A snippet with an emoji and a key combination.
    ASSERT_NO_FATAL_FAILURE(addItemAndSelectIt());
    ASSERT_NO_FATAL_FAILURE(chooseActionType(ActionOption::snippet));
    click("Snippet text", "text");
    type(workSnippet);
    ASSERT_NO_FATAL_FAILURE(click("Change icon", "push button"));
    ASSERT_NO_FATAL_FAILURE(click("Emoji", "page tab"));
    ASSERT_NO_FATAL_FAILURE(click(chosenEmoji));
    key("Escape");
    ASSERT_TRUE(eventually([&] { return !shows("Emoji", "page tab"); })) << "the icon picker stays open";
    // Ends the snippet's editing too.
    ASSERT_NO_FATAL_FAILURE(click("Close", "push button"));
    workMenuOnce(
        [](const QJsonObject& m) {
            for (const QJsonValue& item : m.value("items").toArray())
                if (item.toObject().value("action").toObject().value("snippet").toObject().value("text") == workSnippet)
                    return item.toObject().value("icon").toString().contains(chosenEmoji);
            return false;
        },
        "the snippet with its emoji");

    ASSERT_NO_FATAL_FAILURE(addItemAndSelectIt());
    ASSERT_NO_FATAL_FAILURE(chooseActionType(ActionOption::keyCombination));
    const auto recorder = control("Key combination", "push button");
    clickAt(recorder.extents.topLeft() + QPoint(recorder.extents.height(), recorder.extents.height() / 2));
    ASSERT_TRUE(eventually([&] { return control("Key combination", "push button").description != recorder.description; }))
        << "the key combination field never started recording";
    key("ctrl+shift+t");
    ASSERT_NO_FATAL_FAILURE(click("Close", "push button"));
    workMenuOnce(
        [](const QJsonObject& m) {
            const QJsonArray items = m.value("items").toArray();
            return items.size() == 5 &&
                   items.at(4).toObject().value("action").toObject().value("keystroke").toObject().value("keyCode") == keyT;
        },
        "the key combination");

    // 3. The diameter, typed.
    ASSERT_NO_FATAL_FAILURE(click("Parameters", "push button"));
    const auto diameter = control([](const AtspiScreen::Control& c) { return c.name == "Diameter" && c.role == "text"; },
                                  "the diameter field");
    clickAt(diameter.centre());
    key("ctrl+a");
    type("360");
    key("Return");
    const QJsonObject set = workMenuOnce([](const QJsonObject& m) { return m.value("menuRadius").toDouble() == 180; },
                                         "a radius of 180");

    // 4. Straight from the closed window to the pie, over a terminal.
    key("alt+F4");
    ASSERT_TRUE(eventually([&] { return !shows("New menu", "push button"); }, otherProcessGuardMs))
        << "the settings window stays open";
    ASSERT_NO_FATAL_FAILURE(startTerminalUnderThePie());
    const QImage desktop = grabScreen();
    const auto items = set.value("items").toArray();
    const int snippetSector = items.at(3).toObject().value("sectorIndex").toInt();
    const double rotation = set.value("rotationDegrees").toDouble();
    const double iconRadius = set.value("innerRadius").toDouble() +
                              (180 - set.value("innerRadius").toDouble()) * set.value("iconDistance").toDouble();
    const auto towards = [&](int sector, double distance) {
        const double angle = PieSectorGeometry::midAngle(sector, int(items.size()), rotation);
        return QPointF(distance * std::cos(angle), distance * std::sin(angle)).toPoint();
    };
    double ringRadius = 0;
    const double ringTolerance = 8;
    QImage pie;
    const auto measure = [&] {
        // The opening animation grows the ring towards its size.
        eventually(
            [&] {
                pie = grabScreen();
                ringRadius = drawnRadius(desktop, pie, QuilletProcess::pieCentre());
                return std::abs(ringRadius - 180) <= ringTolerance;
            });
        pie.copy(QRect(QuilletProcess::pieCentre() - QPoint(220, 220), QSize(440, 440)))
            .save(testing::artifactPath("settings-e2e-work-pie.png"));
    };
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(quillet.chooseInPie(
        "ctrl+alt+w", towards(snippetSector, iconRadius),
        [] { return QGuiApplication::clipboard()->text() == workSnippet; }, measure))
        << "clipboard: " << QGuiApplication::clipboard()->text().toStdString();
    // 360 across, give or take the ring's rim; the old size was 300.
    EXPECT_NEAR(ringRadius, 180, ringTolerance);
    EXPECT_GT(emojiYellow(pie, QuilletProcess::pieCentre() + towards(snippetSector, iconRadius)), 20)
        << "no emoji in the snippet's sector";
    for (int sector = 0; sector < int(items.size()); ++sector) {
        if (sector == snippetSector) continue;
        EXPECT_EQ(emojiYellow(pie, QuilletProcess::pieCentre() + towards(sector, iconRadius)), 0) << sector;
    }

    // 5. What a restart reads back.
    ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::quit));
    ASSERT_TRUE(quillet.process().waitForFinished(otherProcessGuardMs));
    ASSERT_TRUE(quillet.start());
    const QJsonObject restarted = quillet.savedConfig();
    const auto work = menuWithId(restarted, workId);
    ASSERT_TRUE(work);
    QJsonObject others = withoutLastModified(restarted);
    QJsonArray otherMenus;
    for (const QJsonValue& menu : menusOf(others))
        if (menu.toObject().value("id") != workId) otherMenus.append(menu);
    others.insert("menus", otherMenus);
    EXPECT_EQ(differingKeys(others, withoutLastModified(before)), QStringList{});
    EXPECT_EQ(otherMenus, menusOf(before));
    EXPECT_EQ(differingKeys(fresh, *work), (QStringList{"hotkey", "items", "menuRadius", "name"}));
    EXPECT_EQ(work->value("name"), "Work");
    const QJsonArray workItems = work->value("items").toArray();
    ASSERT_EQ(workItems.size(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(workItems.at(i), fresh.value("items").toArray().at(i)) << i;
    const QJsonObject snippet = workItems.at(3).toObject(), keystroke = workItems.at(4).toObject();
    EXPECT_EQ(snippet.value("action").toObject().value("snippet").toObject().value("text"), workSnippet);
    EXPECT_EQ(snippet.value("icon").toString(), chosenEmoji);
    const QJsonObject keys = keystroke.value("action").toObject().value("keystroke").toObject();
    EXPECT_EQ(keys.value("keyCode").toInt(), keyT);
    EXPECT_EQ(keys.value("modifiers").toInt(), flagsControlShift);

    // 6. Export, delete, import.
    QTemporaryDir backups;
    const QString exported = backups.filePath("work-backup.json");
    ASSERT_NO_FATAL_FAILURE(openSettings());
    ASSERT_NO_FATAL_FAILURE(runBackup("Export settings…", exported));
    EXPECT_TRUE(menuWithId(QJsonDocument::fromJson([&] {
                               QFile file(exported);
                               return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                           }()).object(),
                           workId));
    ASSERT_NO_FATAL_FAILURE(click("Work", "list item"));
    ASSERT_NO_FATAL_FAILURE(click("Delete", "push button"));
    quillet.savedConfigOnce([&](const QJsonObject& c) { return !menuWithId(c, workId); }, "Work deleted");
    ASSERT_NO_FATAL_FAILURE(runBackup("Import settings…", exported));
    const QJsonObject imported = quillet.savedConfigOnce([&](const QJsonObject& c) { return menuWithId(c, workId).has_value(); },
                                            "Work back");
    EXPECT_EQ(menuWithId(imported, workId), work);
    EXPECT_FALSE(control("Work", "list item").extents.isEmpty());
}

// What a screen reader hears of the settings is what they show: the place
// and the panel that are open, symbols by their words, the appearance
// sliders in the units of the numbers beside them, a colour as a colour,
// and never a glyph of the icon font for a name.
TEST_F(SettingsEndToEnd, AScreenReaderHearsWhatTheSettingsShow) {
    ASSERT_TRUE(quillet.start());
    const QJsonObject saved =
        quillet.savedConfigOnce([](const QJsonObject& c) { return !menusOf(c).isEmpty(); }, "menus");
    QJsonObject main;
    for (const QJsonValue& menu : menusOf(saved))
        if (menu.toObject().value("name") == "Main") main = menu.toObject();
    workId = main.value("id").toString();
    ASSERT_FALSE(workId.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openSettings());

    // The preferences read as selected while they are shown, as a menu's row does.
    ASSERT_NO_FATAL_FAILURE(click("Preferences", "push button"));
    EXPECT_TRUE(eventually([&] { return control("Preferences", "push button").selected; }));
    const auto glyphNamed = screen->find(pid(), [](const AtspiScreen::Control& c) {
        return std::any_of(c.name.begin(), c.name.end(),
                           [](QChar ch) { return ch.category() == QChar::Other_PrivateUse; });
    });
    EXPECT_TRUE(glyphNamed.empty()) << glyphNamed.front().role.toStdString() << " named with a glyph among\n"
                                    << screen->dump(pid()).toStdString();
    ASSERT_NO_FATAL_FAILURE(click("Main", "list item"));
    EXPECT_TRUE(eventually([&] { return !control("Preferences", "push button").selected; }));

    // "Parameters" opens and closes the appearance panel: a toggle, pressed
    // and expanded while the panel shows.
    const auto parameters = control("Parameters", "push button");
    EXPECT_FALSE(parameters.pressed || parameters.expanded || parameters.checked);
    clickAt(parameters.centre());
    EXPECT_TRUE(eventually([&] {
        const auto open = control("Parameters", "push button");
        return open.checked && open.pressed && open.expanded;
    })) << "the open panel's toggle reads as closed";

    // Every slider reads the number its field shows, in the field's units.
    const auto sliders = screen->find(pid(), [](const AtspiScreen::Control& c) { return c.role == "slider"; });
    EXPECT_EQ(sliders.size(), 14u);
    for (const AtspiScreen::Control& slider : sliders) {
        const auto fields = screen->find(pid(), endtoend::named(slider.name, "text"));
        ASSERT_EQ(fields.size(), 1u) << slider.name.toStdString();
        const QString shown = fields.front().text;
        EXPECT_DOUBLE_EQ(slider.value, QString(shown).replace(',', '.').toDouble())
            << slider.name.toStdString() << " reads " << slider.value << " beside " << shown.toStdString();
        EXPECT_TRUE(slider.minimum <= slider.value && slider.value <= slider.maximum && slider.step > 0)
            << slider.name.toStdString() << ": " << slider.minimum << " to " << slider.maximum << " by "
            << slider.step;
    }
    // The ring's size as a diameter, 160 to 500 in steps of 20, as typed.
    const auto diameter = control(endtoend::named("Diameter", "slider"), "the diameter slider");
    EXPECT_EQ(diameter.value, main.value("menuRadius").toDouble() * 2);
    EXPECT_EQ(diameter.minimum, 160);
    EXPECT_EQ(diameter.maximum, 500);
    EXPECT_EQ(diameter.step, 20);

    // The quick-select keys' colour well, read as the colour it shows.
    EXPECT_EQ(control("Color", "push button").text, QColor(main.value("shortcutDigitColorHex").toString()).name());
    clickAt(control("Parameters", "push button").centre());
    EXPECT_TRUE(eventually([&] { return !control("Parameters", "push button").expanded; }))
        << "the closed panel's toggle reads as open";

    // An item's icon colour, read as the colour it shows; symbols by their
    // words, in the icon picker's grid and in its header.
    ASSERT_NO_FATAL_FAILURE(addItemAndSelectIt());
    EXPECT_EQ(control("Icon color", "push button").text, QColor(addedItem.color).name());
    ASSERT_NO_FATAL_FAILURE(click("Change icon", "push button"));
    ASSERT_NO_FATAL_FAILURE(click("Symbols", "page tab"));
    ASSERT_NO_FATAL_FAILURE(click("ant fill", "check box"));
    EXPECT_FALSE(control("ant fill", "label").extents.isEmpty());
    QStringList identifiers;
    for (const SymbolCategory& category : SymbolCatalog::categories())
        for (const QString& symbol : category.symbols)
            if (symbol.contains('.')) identifiers << symbol;
    const auto raw = screen->find(pid(), [&](const AtspiScreen::Control& c) { return identifiers.contains(c.name); });
    EXPECT_TRUE(raw.empty()) << raw.size() << " symbols heard as identifiers, such as "
                             << raw.front().name.toStdString();
}

// With more menus than the list shows, "New menu" adds one below them all:
// the list scrolls to it, it reads as selected, and a screen reader is told
// it became selected.
TEST_F(SettingsEndToEnd, ANewMenuBelowManyComesIntoViewAndIsHeardSelected) {
    PieConfiguration configuration = PieConfiguration::defaultConfig();
    QStringList names;
    for (int i = 1; i <= 40; ++i) names << QStringLiteral("Own %1").arg(i);
    testing::addOwnMenus(configuration, names);
    ASSERT_TRUE(quillet.writeConfig(configuration));
    screen->listenForSelections();
    ASSERT_TRUE(quillet.start());
    ASSERT_NO_FATAL_FAILURE(openSettings());
    const QStringList shown = endtoend::visibleQuilletWindows("Settings");
    ASSERT_EQ(shown.size(), 1);
    const QRect window = endtoend::windowGeometry(shown.front());

    ASSERT_NO_FATAL_FAILURE(click("New menu", "push button"));
    const QString added = QStringLiteral("Menu %1").arg(configuration.menus.size() + 1);
    EXPECT_TRUE(eventually([&] { return screen->heardSelected(pid()).contains(added); }, otherProcessGuardMs))
        << "heard selected: " << screen->heardSelected(pid()).join(", ").toStdString();
    const auto row = control(added, "list item");
    EXPECT_TRUE(row.selected);
    // Between the window's top and the bar under the list.
    const int listEnd = control("New menu", "push button").extents.top();
    EXPECT_TRUE(row.extents.top() >= window.top() && row.extents.bottom() < listEnd)
        << "the row stands at " << row.extents.top() << " to " << row.extents.bottom() << ", the list from "
        << window.top() << " to " << listEnd;
}

// With the list scrolled to its end, a click on an application's command set
// and then on the last menu leave the list where it is: the next click where
// the application stood selects it again. The keyboard is on the row last
// clicked, as a screen reader hears, so F2 renames that menu.
TEST_F(SettingsEndToEnd, ClicksOnTheListsRowsLeaveItStillAndGiveThemTheKeyboard) {
    PieConfiguration configuration = PieConfiguration::defaultConfig();
    QStringList names;
    for (int i = 1; i <= 29; ++i) names << QStringLiteral("Own %1").arg(i);
    testing::addOwnMenus(configuration, names);
    // Not installed: its row is named by its identifier.
    AppSubMenu xterm;
    xterm.bundleIdentifier = QStringLiteral("org.example.XTerm");
    configuration.appSubMenus = {xterm};
    ASSERT_TRUE(quillet.writeConfig(configuration));
    ASSERT_TRUE(quillet.start());
    ASSERT_NO_FATAL_FAILURE(openSettings());

    const QRect list = control("Main", "list item").extents;
    // The list's scroll bar: the leftmost of the window, the sidebar's.
    const auto listBar = [&] {
        AtspiScreen::Control leftmost;
        for (const auto& bar : screen->find(pid(), [](const AtspiScreen::Control& c) { return c.role == "scroll bar"; }))
            if (leftmost.extents.isEmpty() || bar.extents.left() < leftmost.extents.left()) leftmost = bar;
        return leftmost;
    };
    endtoend::pointAt(list.center());
    xdotool({"click", "--repeat", "40", "5"});
    ASSERT_TRUE(eventually([&] {
        const auto bar = listBar();
        return bar.maximum > 0 && bar.value == bar.maximum;
    })) << "the wheel does not take the list to its end";
    const double end = listBar().value;
    const QRect xtermAt = control(xterm.bundleIdentifier, "list item").extents;
    const QRect lastAt = control("Own 29", "list item").extents;

    for (const QString& name : {xterm.bundleIdentifier, QStringLiteral("Own 29"), xterm.bundleIdentifier,
                                QStringLiteral("Own 29")}) {
        SCOPED_TRACE(name.toStdString());
        clickAt((name == xterm.bundleIdentifier ? xtermAt : lastAt).center());
        ASSERT_TRUE(eventually([&] { return control(name, "list item").selected; })) << "not selected";
        EXPECT_EQ(control(xterm.bundleIdentifier, "list item").extents, xtermAt);
        EXPECT_EQ(control("Own 29", "list item").extents, lastAt);
        EXPECT_EQ(listBar().value, end);
    }

    EXPECT_TRUE(eventually([&] { return screen->focused(pid()).contains("list item:Own 29"); }))
        << "focused: " << screen->focused(pid()).join(", ").toStdString();
    key("F2");
    EXPECT_TRUE(eventually([&] {
        const auto fields = screen->find(pid(), endtoend::named("Title", "text"));
        return !fields.empty() && fields.front().focused && fields.front().text == "Own 29";
    })) << "no rename field on Own 29";
    key("Escape");
}

// A screen reader or voice control switches the Active apps menu off with
// its switch's "Toggle" action, as a click does: the switch reads off and
// config.json has the menu off, so its hotkey no longer opens it.
TEST_F(SettingsEndToEnd, TheToggleActionOfAMenusSwitchTurnsTheMenuOff) {
    ASSERT_TRUE(quillet.start());
    ASSERT_NO_FATAL_FAILURE(openSettings());
    const auto activeAppsSwitch = endtoend::named("Enable menu Active apps", "check box");
    ASSERT_TRUE(control(activeAppsSwitch, "the Active apps switch").checked);

    ASSERT_TRUE(screen->act(pid(), activeAppsSwitch, "Toggle")) << screen->dump(pid()).toStdString();
    quillet.savedConfigOnce(
        [](const QJsonObject& c) {
            for (const QJsonValue& menu : menusOf(c))
                if (menu.toObject().value("kind") == "runningApps")
                    return menu.toObject().value("runningAppsMenuEnabled") == false;
            return false;
        },
        "the Active apps menu off");
    EXPECT_TRUE(eventually([&] { return !control(activeAppsSwitch, "the Active apps switch").checked; }))
        << "the switch still reads on";
}

// Closed, the window lets go of its X window (and the picture of it shared
// with the X server); opened again from the tray it is where it was, with
// the menu that was selected, and read and driven over the accessibility
// bus as before.
TEST_F(SettingsEndToEnd, AClosedWindowLetsGoOfItsXWindowAndComesBackAsItWas) {
    QString shown;
    ASSERT_NO_FATAL_FAILURE(showSettingsWithBetaSelected(shown));
    const QRect place = endtoend::windowGeometry(shown);

    key("ctrl+w");
    // Of a window that is only unmapped the name can still be read.
    EXPECT_TRUE(eventually([&] { return endtoend::run("xdotool", {"getwindowname", shown}).isEmpty(); },
                           otherProcessGuardMs))
        << "the closed window keeps its X window";

    ASSERT_NO_FATAL_FAILURE(openSettings());
    const QStringList reopened = endtoend::visibleQuilletWindows("Settings");
    ASSERT_EQ(reopened.size(), 1);
    EXPECT_TRUE(eventually([&] { return endtoend::windowGeometry(reopened.front()) == place; }))
        << "at " << endtoend::windowGeometry(reopened.front()).topLeft().x() << ","
        << endtoend::windowGeometry(reopened.front()).topLeft().y() << " instead of " << place.x() << "," << place.y();
    EXPECT_TRUE(control("Beta", "list item").selected);
    ASSERT_NO_FATAL_FAILURE(click("Alpha", "list item"));
    EXPECT_TRUE(eventually([&] { return control("Alpha", "list item").selected; })) << "Alpha is not selected";
}

// Another program may destroy the settings window itself (xdotool's
// windowclose, a window manager's kill): the next start by hand shows the
// settings again, as they were.
TEST_F(SettingsEndToEnd, AWindowAnotherProgramDestroyedComesBackAtTheNextStart) {
    QString shown;
    ASSERT_NO_FATAL_FAILURE(showSettingsWithBetaSelected(shown));

    endtoend::xdotool({"windowclose", shown});
    ASSERT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows("Settings").isEmpty(); }));
    ASSERT_TRUE(quillet.hasCaughtUp());
    ASSERT_TRUE(quillet.startAgain());
    EXPECT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows("Settings").size() == 1; }))
        << "a start by hand shows no settings";
    EXPECT_TRUE(eventually([&] { return control("Beta", "list item").selected; })) << "Beta is not selected";
    EXPECT_EQ(quillet.process().state(), QProcess::Running);
}

// Tab goes round the preferences, through the sidebar and back, both ways,
// and the preferences stay shown: the keyboard passing through the list
// chooses nothing.
TEST_F(SettingsEndToEnd, TabGoesRoundThePreferencesBothWaysAndLeavesThemShown) {
    ASSERT_TRUE(quillet.start());
    ASSERT_NO_FATAL_FAILURE(openSettings());
    ASSERT_NO_FATAL_FAILURE(click("Preferences", "push button"));
    ASSERT_TRUE(eventually([&] { return control("Preferences", "push button").selected; }));

    // Where the keyboard goes at each press, until it is back where it began.
    const auto walk = [&](const QString& keys) {
        QStringList stops{screen->focused(pid()).join(", ")};
        for (int press = 0; press < 80; ++press) {
            key(keys);
            const QString before = stops.back();
            QString at;
            if (!eventually([&] { return (at = screen->focused(pid()).join(", ")) != before && !at.isEmpty(); }))
                break;
            stops << at;
            if (stops.indexOf(at) < stops.size() - 1) break;
        }
        return stops;
    };
    key("Tab");
    ASSERT_TRUE(eventually([&] { return !screen->focused(pid()).isEmpty(); })) << "Tab focuses nothing";
    QStringList forward = walk("Tab");
    ASSERT_GE(forward.size(), 3) << forward.join(" | ").toStdString();
    EXPECT_EQ(forward.back(), forward.front()) << "Tab does not come round: " << forward.join(" | ").toStdString();
    forward.removeLast();
    EXPECT_TRUE(forward.contains("list item:Main")) << forward.join(" | ").toStdString();
    EXPECT_TRUE(forward.contains("push button:Export settings…")) << forward.join(" | ").toStdString();
    EXPECT_TRUE(control("Preferences", "push button").selected) << "Tab left the preferences";
    EXPECT_FALSE(control("Main", "list item").selected);

    // Shift+Tab takes the same round the other way.
    QStringList backward = walk("shift+Tab");
    backward.removeLast();
    QStringList expected;
    for (qsizetype i = forward.size() - 1; i >= 0; --i) expected << forward.at(i);
    expected.move(expected.size() - 1, 0);
    EXPECT_EQ(backward.join(" | ").toStdString(), expected.join(" | ").toStdString());
    EXPECT_TRUE(control("Preferences", "push button").selected) << "Shift+Tab left the preferences";
}

// Every row of the list reads as wide and high as the row, the hotkey of a
// menu of the user's own included; the open "Add app" menu is named by what
// it is for.
TEST_F(SettingsEndToEnd, TheListsRowsReadWholeAndTheAddAppMenuByItsName) {
    ASSERT_TRUE(quillet.start());
    ASSERT_NO_FATAL_FAILURE(openSettings());
    const QRect main = control("Main", "list item").extents;
    // As wide as the rows that open the preferences and add an application.
    for (const QString& wholeRow : {QStringLiteral("Add app"), QStringLiteral("Preferences")}) {
        const QRect row = control(wholeRow, "push button").extents;
        EXPECT_EQ(main.left(), row.left()) << wholeRow.toStdString();
        EXPECT_EQ(main.width(), row.width()) << wholeRow.toStdString();
    }
    for (const QString& builtIn : {QStringLiteral("Active apps"), QStringLiteral("App commands")}) {
        const QRect other = control(builtIn, "list item").extents;
        EXPECT_EQ(main.left(), other.left()) << builtIn.toStdString();
        EXPECT_EQ(main.size(), other.size()) << builtIn.toStdString() << ": " << main.width() << "x" << main.height()
                                             << " beside " << other.width() << "x" << other.height();
    }

    ASSERT_TRUE(screen->act(pid(), endtoend::named("Add app", "push button"), "Press"));
    EXPECT_TRUE(screen->waitFor(pid(), endtoend::named("Add app", "popup menu"))) << screen->dump(pid()).toStdString();
    key("Escape");
    EXPECT_TRUE(eventually([&] {
        return screen->find(pid(), [](const AtspiScreen::Control& c) { return c.role == "popup menu"; }).empty();
    })) << "the menu stays open";
}

// Two applications both called "QA Dup", each launched by an item of Main:
// the wheel's sectors are read with their IDs, as the items' editor names
// them, not as "QA Dup, 2 of 2".
TEST_F(SettingsEndToEnd, TheWheelReadsLaunchItemsOfNamesakesWithTheirIds) {
    ASSERT_TRUE(quillet.installOnlyEntries({"qa-dup-a", "qa-dup-b"}));
    ASSERT_TRUE(quillet.writeConfig(endtoend::mainMenuOfHalves({"QA Dup", MenuAction::launchApp("qa-dup-a")},
                                                               {"QA Dup", MenuAction::launchApp("qa-dup-b")})));
    ASSERT_TRUE(quillet.start());
    ASSERT_NO_FATAL_FAILURE(openSettings());
    ASSERT_NO_FATAL_FAILURE(click("Main", "list item"));
    for (const QString& sector : {QStringLiteral("QA Dup (qa-dup-a)"), QStringLiteral("QA Dup (qa-dup-b)")})
        EXPECT_FALSE(control(sector).extents.isEmpty());
    EXPECT_TRUE(screen->find(pid(), [](const AtspiScreen::Control& c) { return c.name.startsWith("QA Dup,"); }).empty());
}

// A double click on another menu while one is being renamed moves the rename
// there, and the first draft is dropped, as Escape would drop it.
TEST_F(SettingsEndToEnd, ASecondRenameDropsTheFirstDraft) {
    PieConfiguration configuration = PieConfiguration::defaultConfig();
    testing::addOwnMenus(configuration, {"Alpha", "Beta"});
    ASSERT_TRUE(quillet.writeConfig(configuration));
    ASSERT_TRUE(quillet.start());
    ASSERT_NO_FATAL_FAILURE(openSettings());

    const auto renaming = [&](const QString& menu) {
        const auto fields = screen->find(pid(), endtoend::named("Title", "text"));
        return !fields.empty() && fields.front().focused && !shows(menu, "list item");
    };
    clickAt(control("Alpha", "list item").centre(), 2);
    ASSERT_TRUE(eventually([&] { return renaming("Alpha"); })) << "no rename field on Alpha";
    key("ctrl+a");
    type("DraftOne");
    clickAt(control("Beta", "list item").centre(), 2);
    ASSERT_TRUE(eventually([&] { return renaming("Beta"); })) << "the rename did not move to Beta";
    key("ctrl+a");
    type("Renamed Two");
    key("Return");

    const QJsonObject saved = quillet.savedConfigOnce(
        [](const QJsonObject& c) {
            for (const QJsonValue& menu : menusOf(c))
                if (menu.toObject().value("name") == "Renamed Two") return true;
            return false;
        },
        "Beta renamed");
    QStringList names;
    for (const QJsonValue& menu : menusOf(saved)) names << menu.toObject().value("name").toString();
    EXPECT_TRUE(names.contains("Alpha")) << names.join(", ").toStdString();
    EXPECT_FALSE(names.contains("DraftOne")) << names.join(", ").toStdString();
}

}  // namespace
}  // namespace quillet
