// Quits the real program from each state a user can quit it in, through the
// tray menu, through Ctrl+Q and with a signal: the process has to end by
// itself, with status 0 (once the user has answered, when it asks), and
// leave config.json as the last save wrote it. The full disk of these tests
// is a limit on the size of the program's files: it lives through that as
// through a full disk, rather than ending on the signal a write past the
// limit sends by default.
#include <sys/resource.h>

#include <csignal>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionSlider>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "models/json/Json.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::QuilletProcess;
using endtoend::visibleQuilletWindows;
using endtoend::xdotool;

enum class Route { trayMenu, ctrlQ, signal };

class QuitEndToEnd;

// A state to quit from. Another state is one more row of states().
struct State {
    const char* name;
    // Before the program starts: its files and user defaults.
    std::function<void(QuitEndToEnd&)> prepare;
    // Once it runs: what the user does to get there.
    std::function<void(QuitEndToEnd&)> enter;
    // The ways to quit a user has in this state.
    std::vector<Route> routes;
    // What the user does once quitting asks something, if it does.
    std::function<void(QuitEndToEnd&)> answer;
    // config.json after quitting, given what it held before; without a
    // check it must be unchanged.
    std::function<void(QuitEndToEnd&, const QByteArray& before, const QByteArray& after)> checkConfig;
};

const std::vector<State>& states();

// One way to quit from one state.
struct QuitCase {
    std::size_t state = 0;
    Route route = Route::trayMenu;

    std::string name() const {
        const char* how = route == Route::trayMenu ? "ThroughTheTrayMenu" : route == Route::ctrlQ ? "WithCtrlQ" : "WithASignal";
        return std::string(states()[state].name) + how;
    }
};

void PrintTo(const QuitCase& quitCase, std::ostream* out) { *out << quitCase.name(); }

class QuitEndToEnd : public ::testing::TestWithParam<QuitCase> {
public:
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        if (!quillet.startTrayHost()) GTEST_SKIP() << "no tray host (trayer)";
    }
    void TearDown() override {
        xdotool({"keyup", "space", "w", "alt", "ctrl"});
        xdotool({"mouseup", "1"});
    }

    QByteArray config() const {
        QFile file(quillet.dataHome() + "/Quillet/config.json");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Someone past the permissions introduction, whose triggers need no
    // grant, so that it does not come back.
    void withoutIntroduction() {
        ASSERT_TRUE(quillet.markIntroductionSeen());
        PieConfiguration configuration = PieConfiguration::defaultConfig();
        for (Orbik& menu : configuration.menus) menu.runningAppsMenuEnabled = false;
        ASSERT_TRUE(quillet.writeConfig(configuration));
    }

    void waitForWindow(const QString& titlePattern) {
        ASSERT_TRUE(testing::eventually([&] { return !visibleQuilletWindows(titlePattern).isEmpty(); }))
            << "no window " << titlePattern.toStdString();
    }

    qint64 pid() { return quillet.process().processId(); }

    // Presses `keys` in the program's window that has the keyboard, or
    // else brings the program's window to the front and presses them where
    // the keyboard then is: in the window, or in a message that stands over
    // it and takes the keyboard in its place.
    void pressInTheWindow(const QString& keys) {
        const auto windows = visibleQuilletWindows();
        const QString icon = QuilletProcess::trayIconWindow();
        // A message with the keyboard blocks the window under it, which
        // would let keys sent there go: they are typed where the user is.
        if (const QString active = endtoend::run("xdotool", {"getactivewindow"});
            active != icon && windows.contains(active)) {
            xdotool({"key", keys});
            return;
        }
        // The largest one: not the tray icon.
        const auto window = std::max_element(windows.begin(), windows.end(), [](const QString& a, const QString& b) {
            const QRect ga = endtoend::windowGeometry(a), gb = endtoend::windowGeometry(b);
            return ga.width() * ga.height() < gb.width() * gb.height();
        });
        ASSERT_NE(window, windows.end());
        ASSERT_TRUE(testing::eventually([&] {
            xdotool({"windowactivate", *window});
            const QString active = endtoend::run("xdotool", {"getactivewindow"});
            return active != icon && visibleQuilletWindows().contains(active);
        }));
        xdotool({"key", keys});
    }
    void pressCtrlQ() { pressInTheWindow("ctrl+q"); }

    // Ctrl+W: the settings window closes, which tries its save again.
    void closeTheWindow() {
        ASSERT_NO_FATAL_FAILURE(pressInTheWindow("ctrl+w"));
        ASSERT_TRUE(testing::eventually([] { return visibleQuilletWindows("Settings$").isEmpty(); }))
            << "the settings window stays";
    }

    void withAccessibility() {
        if (!quillet.startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
        screen = std::make_unique<endtoend::AtspiScreen>(quillet.environment());
        if (!screen->isConnected()) GTEST_SKIP() << "the accessibility library does not start";
    }

    // Drags the Main menu's diameter slider and keeps the button down: the
    // window holds the save for as long as the drag lasts.
    void dragDiameterAndHold() {
        ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
        const qint64 pid = quillet.process().processId();
        const auto parameters = screen->waitFor(pid, "Parameters", "push button");
        ASSERT_TRUE(parameters) << screen->dump(pid).toStdString();
        endtoend::clickAt(parameters->centre());
        const auto slider = screen->waitFor(pid, "Diameter", "slider");
        ASSERT_TRUE(slider) << screen->dump(pid).toStdString();
        // Where the program's style draws the handle: the test runs with the
        // same style.
        QStyleOptionSlider option;
        option.orientation = Qt::Horizontal;
        option.minimum = int(slider->minimum);
        option.maximum = int(slider->maximum);
        option.sliderPosition = option.sliderValue = int(slider->value);
        option.rect = QRect(QPoint(), slider->extents.size());
        const QPoint handle = slider->extents.topLeft() +
                              QApplication::style()
                                  ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, nullptr)
                                  .center();
        endtoend::pointAt(handle);
        xdotool({"mousedown", "1"});
        xdotool({"mousemove_relative", "--sync", "--", "60", "0"});
        ASSERT_TRUE(testing::eventually([&] {
            const auto now = screen->waitFor(pid, "Diameter", "slider");
            if (now) draggedTo = now->value;
            return now && now->value != slider->value;
        })) << "the slider did not follow the drag";
        draggedFrom = slider->value;
    }

    // From now on the program's writes stop at half the size of
    // config.json, as on a full disk; after makeRoom() they go on again.
    void fillTheDisk() {
        const rlimit full{rlim_t(config().size()) / 2, RLIM_INFINITY};
        ASSERT_EQ(::prlimit(pid_t(quillet.process().processId()), RLIMIT_FSIZE, &full, nullptr), 0);
    }
    void makeRoom() {
        const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        ASSERT_EQ(::prlimit(pid_t(quillet.process().processId()), RLIMIT_FSIZE, &room, nullptr), 0);
    }

    // The default configuration's three menus, then the one "New menu" adds.
    static constexpr const char* newMenu = "Menu 4";

    // "New menu" on a disk that is full from then on.
    void addMenuOnAFullDisk() {
        ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
        const auto button = screen->waitFor(pid(), "New menu", "push button");
        ASSERT_TRUE(button) << screen->dump(pid()).toStdString();
        ASSERT_NO_FATAL_FAILURE(fillTheDisk());
        endtoend::clickAt(button->centre());
        ASSERT_NO_FATAL_FAILURE(expectTheNewMenuInTheWindow());
    }
    void expectTheNewMenuInTheWindow() {
        ASSERT_TRUE(screen->waitFor(pid(), newMenu, "list item"))
            << "the window lost the new menu\n" << screen->dump(pid()).toStdString();
    }
    // The window tells, in a sheet the user puts away with OK, that its save
    // failed and that the edits are kept.
    void expectTheFailure() {
        const auto sheet = screen->waitFor(pid(), [](const endtoend::AtspiScreen::Control& control) {
            return control.role == "dialog" && control.name == "Settings not saved";
        });
        ASSERT_TRUE(sheet) << screen->dump(pid()).toStdString();
        EXPECT_TRUE(sheet->description.contains("Your changes are kept")) << sheet->description.toStdString();
        ASSERT_TRUE(screen->waitFor(pid(), "OK", "push button")) << screen->dump(pid()).toStdString();
    }

    // Ctrl+Alt+W, recorded in the selected menu's hotkey field.
    void recordCtrlAltW() {
        const auto field = screen->waitFor(pid(), "Hotkey", "push button");
        ASSERT_TRUE(field) << screen->dump(pid()).toStdString();
        // Left of the clear and presets buttons inside the field.
        const int height = field->extents.height();
        endtoend::clickAt(field->extents.topLeft() + QPoint(height, height / 2));
        ASSERT_TRUE(testing::eventually([&] {
            const auto now = screen->waitFor(pid(), "Hotkey", "push button");
            return now && now->description != field->description;
        })) << "the hotkey field never started recording";
        xdotool({"key", "ctrl+alt+w"});
    }

    // The program still runs and asks, over its settings window and with the
    // keyboard, why the settings were not saved.
    void expectTheQuestion() {
        const QString title = QStringLiteral("Settings not saved");
        QString question;
        ASSERT_TRUE(testing::eventually([&] {
            const QStringList found = visibleQuilletWindows('^' + title + '$');
            question = found.size() == 1 ? found.front() : QString();
            return !question.isEmpty() && endtoend::run("xdotool", {"getactivewindow"}) == question;
        })) << "no question with the keyboard";
        EXPECT_EQ(quillet.process().state(), QProcess::Running);
        const qint64 pid = quillet.process().processId();
        const auto dialog = screen->waitFor(pid, [&](const endtoend::AtspiScreen::Control& control) {
            return control.role == "dialog" && control.name == title;
        });
        ASSERT_TRUE(dialog) << screen->dump(pid).toStdString();
        // It names the file the user knows, not the temporary one.
        EXPECT_TRUE(dialog->description.contains("/Quillet/config.json: ")) << dialog->description.toStdString();
    }

    // The only window of the program titled so has the keyboard.
    void expectTheKeyboardIn(const QString& titlePattern) {
        ASSERT_TRUE(testing::eventually([&] {
            const unsigned long window = endtoend::onlyQuilletWindow(titlePattern);
            return window && endtoend::run("xdotool", {"getactivewindow"}) == QString::number(window);
        })) << "no window " << titlePattern.toStdString() << " with the keyboard";
    }

    // Keys go where the keyboard is once a screen reader hears it there.
    void expectFocusOn(const QString& control) {
        const qint64 pid = quillet.process().processId();
        ASSERT_TRUE(testing::eventually([&] { return screen->focused(pid).contains(control); }))
            << screen->focused(pid).join(", ").toStdString();
    }

    static double mainMenuRadius(const QByteArray& config) {
        return QJsonDocument::fromJson(config).object().value("menus").toArray().at(0).toObject().value("menuRadius").toDouble();
    }
    static bool holdsTheNewMenu(const QByteArray& config) {
        const QJsonArray menus = QJsonDocument::fromJson(config).object().value("menus").toArray();
        return std::any_of(menus.begin(), menus.end(), [](const QJsonValue& menu) {
            return menu.toObject().value("name").toString() == QLatin1String(newMenu);
        });
    }

    QuilletProcess quillet;
    std::unique_ptr<endtoend::AtspiScreen> screen;
    double draggedFrom = 0, draggedTo = 0;
};

// Before the start: someone past the introduction, whose settings window a
// screen reader reads.
void onAFullDisk(QuitEndToEnd& test) {
    test.withoutIntroduction();
    test.withAccessibility();
}

// An edit waiting for its save, on a disk that is full from then on.
void editWaitingOnAFullDisk(QuitEndToEnd& test) {
    test.dragDiameterAndHold();
    test.fillTheDisk();
}

// A new menu whose save, after the usual pause, the full disk refused: the
// program runs on, says so, and the window keeps the menu.
void newMenuWhoseSaveFailed(QuitEndToEnd& test) {
    ASSERT_NO_FATAL_FAILURE(test.addMenuOnAFullDisk());
    ASSERT_NO_FATAL_FAILURE(test.expectTheFailure());
    ASSERT_EQ(test.quillet.process().state(), QProcess::Running);
    ASSERT_NO_FATAL_FAILURE(test.expectTheNewMenuInTheWindow());
}

// Asked at quit with the disk still full: room is made, and "Try again",
// which has the keyboard, writes what the window kept.
void tryAgainOnceThereIsRoom(QuitEndToEnd& test) {
    ASSERT_NO_FATAL_FAILURE(test.expectTheQuestion());
    ASSERT_NO_FATAL_FAILURE(test.expectTheNewMenuInTheWindow());
    ASSERT_NO_FATAL_FAILURE(test.makeRoom());
    ASSERT_NO_FATAL_FAILURE(test.expectFocusOn("push button:Try again"));
    xdotool({"key", "Return"});
}

void expectTheNewMenuWritten(QuitEndToEnd&, const QByteArray& before, const QByteArray& after) {
    EXPECT_FALSE(QuitEndToEnd::holdsTheNewMenu(before));
    EXPECT_TRUE(QuitEndToEnd::holdsTheNewMenu(after)) << after.toStdString();
}

// The new menu, given Ctrl+Alt+W, is saved in vain: that hotkey opens its
// pie all the same, with the disk still full.
void newMenuOnAHotkeyWhoseSaveFailed(QuitEndToEnd& test) {
    ASSERT_NO_FATAL_FAILURE(newMenuWhoseSaveFailed(test));
    ASSERT_NO_FATAL_FAILURE(test.expectFocusOn("push button:OK"));
    xdotool({"key", "Return"});
    ASSERT_NO_FATAL_FAILURE(test.recordCtrlAltW());
    ASSERT_NO_FATAL_FAILURE(test.expectTheFailure());
    const qsizetype windows = visibleQuilletWindows().size();
    ASSERT_TRUE(test.quillet.holdUntilPieShows("ctrl+alt+w")) << "no pie on the new menu's hotkey";
    xdotool({"keyup", "w", "alt", "ctrl"});
    ASSERT_TRUE(testing::eventually([&] { return visibleQuilletWindows().size() == windows; })) << "the pie stays";
}

const std::vector<State>& states() {
    static const std::vector<State> all{
        {"PermissionsIntroduction", nullptr, [](QuitEndToEnd& test) { test.waitForWindow("^Permissions$"); },
         {Route::trayMenu, Route::ctrlQ}, nullptr, nullptr},
        {"Settings", [](QuitEndToEnd& test) { test.withoutIntroduction(); },
         [](QuitEndToEnd& test) {
             ASSERT_TRUE(test.quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
             test.waitForWindow("Settings$");
         },
         {Route::trayMenu, Route::ctrlQ}, nullptr, nullptr},
        // The pie takes the keyboard while it is open: only the tray is left.
        {"Pie", [](QuitEndToEnd& test) { test.withoutIntroduction(); },
         [](QuitEndToEnd& test) { ASSERT_TRUE(test.quillet.holdUntilPieShows("ctrl+alt+space")); },
         {Route::trayMenu}, nullptr, nullptr},
        // A settings edit not saved yet: the diameter dragged, the button
        // still down, so the save still waits (the tray would need the
        // pointer). Quitting writes it.
        {"SettingsEditWaitingToBeSaved",
         [](QuitEndToEnd& test) {
             test.withoutIntroduction();
             test.withAccessibility();
         },
         [](QuitEndToEnd& test) { test.dragDiameterAndHold(); }, {Route::ctrlQ}, nullptr,
         [](QuitEndToEnd& test, const QByteArray& before, const QByteArray& after) {
             // The slider runs over the diameter; the file keeps the radius.
             EXPECT_EQ(QuitEndToEnd::mainMenuRadius(before), 150) << "saved before quitting";
             EXPECT_NE(test.draggedTo, test.draggedFrom);
             // Whichever way the press moved the handle (a press beside it
             // jumps there first), the edit in hand is what quitting wrote.
             EXPECT_NE(QuitEndToEnd::mainMenuRadius(after), 150);
         }},
        // The same edit on a full disk: quitting cannot save it. The user
        // is asked, and ends the program by trying again once there is room
        // again, or by choosing to quit without saving; a signal, which has
        // no one to ask, ends it with the edit unsaved.
        {"FullDiskTryAgainOnceThereIsRoom", onAFullDisk, editWaitingOnAFullDisk, {Route::ctrlQ},
         [](QuitEndToEnd& test) {
             ASSERT_NO_FATAL_FAILURE(test.expectTheQuestion());
             ASSERT_NO_FATAL_FAILURE(test.makeRoom());
             ASSERT_NO_FATAL_FAILURE(test.expectFocusOn("push button:Try again"));
             xdotool({"key", "Return"});
         },
         [](QuitEndToEnd&, const QByteArray&, const QByteArray& after) {
             EXPECT_NE(QuitEndToEnd::mainMenuRadius(after), 150);
         }},
        {"FullDiskQuitWithoutSaving", onAFullDisk, editWaitingOnAFullDisk, {Route::ctrlQ},
         [](QuitEndToEnd& test) {
             ASSERT_NO_FATAL_FAILURE(test.expectTheQuestion());
             // "Quit without saving" stands before "Try again", which has
             // the keyboard.
             ASSERT_NO_FATAL_FAILURE(test.expectFocusOn("push button:Try again"));
             xdotool({"key", "shift+Tab"});
             ASSERT_NO_FATAL_FAILURE(test.expectFocusOn("push button:Quit without saving"));
             xdotool({"key", "Return"});
         },
         nullptr},
        {"FullDisk", onAFullDisk, editWaitingOnAFullDisk, {Route::signal}, nullptr, nullptr},
        // The window told the failure of its save and was closed, which
        // failed again: quitting, from the tray too, opens it to ask.
        {"FullDiskNewMenuInAClosedWindow", onAFullDisk,
         [](QuitEndToEnd& test) {
             ASSERT_NO_FATAL_FAILURE(newMenuWhoseSaveFailed(test));
             ASSERT_NO_FATAL_FAILURE(test.expectFocusOn("push button:OK"));
             xdotool({"key", "Return"});
             ASSERT_NO_FATAL_FAILURE(test.closeTheWindow());
         },
         {Route::trayMenu}, tryAgainOnceThereIsRoom, expectTheNewMenuWritten},
        // Quitting asks with the failure on show, and "Try again" writes
        // the menu once there is room.
        {"FullDiskNewMenuWhoseSaveFailed", onAFullDisk, newMenuWhoseSaveFailed, {Route::trayMenu, Route::ctrlQ},
         tryAgainOnceThereIsRoom, expectTheNewMenuWritten},
        {"FullDiskNewMenuOnAHotkey", onAFullDisk, newMenuOnAHotkeyWhoseSaveFailed, {Route::trayMenu},
         tryAgainOnceThereIsRoom,
         [](QuitEndToEnd& test, const QByteArray& before, const QByteArray& after) {
             expectTheNewMenuWritten(test, before, after);
             const QJsonArray menus = QJsonDocument::fromJson(after).object().value("menus").toArray();
             EXPECT_EQ(menus.last().toObject().value("hotkey").toObject().value("keyCode").toInt(), 13)
                 << "no Ctrl+Alt+W written";
         }},
        // A signal tries once more, on a disk still full, and ends it.
        {"FullDiskNewMenuNotSaved", onAFullDisk, newMenuWhoseSaveFailed, {Route::signal}, nullptr,
         nullptr},
        // Ctrl+Q in the message that says the save of "New menu" failed:
        // asked all the same. The question put away
        // with the disk still full keeps the program and the menu, and the
        // window says again that they are not on disk; closing it (which
        // fails to save again) takes nothing back: a quit once there is room
        // writes it without asking.
        {"FullDiskNewMenuQuestionPutAway", onAFullDisk,
         [](QuitEndToEnd& test) {
             ASSERT_NO_FATAL_FAILURE(test.addMenuOnAFullDisk());
             ASSERT_NO_FATAL_FAILURE(test.expectTheFailure());
             ASSERT_NO_FATAL_FAILURE(test.expectTheKeyboardIn("^Settings not saved$"));
         },
         {Route::ctrlQ},
         [](QuitEndToEnd& test) {
             ASSERT_NO_FATAL_FAILURE(test.expectTheQuestion());
             xdotool({"key", "Escape"});
             // The message that comes back bears the question's title.
             ASSERT_TRUE(testing::eventually([&] {
                 return test.screen->find(test.pid(), endtoend::named("Try again", "push button")).empty();
             })) << "the question stays";
             ASSERT_EQ(test.quillet.process().state(), QProcess::Running);
             ASSERT_NO_FATAL_FAILURE(test.expectTheFailure());
             ASSERT_NO_FATAL_FAILURE(test.expectFocusOn("push button:OK"));
             xdotool({"key", "Return"});
             ASSERT_NO_FATAL_FAILURE(test.expectTheNewMenuInTheWindow());
             ASSERT_NO_FATAL_FAILURE(test.closeTheWindow());
             ASSERT_NO_FATAL_FAILURE(test.makeRoom());
             ASSERT_TRUE(test.quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::quit));
         },
         expectTheNewMenuWritten},
    };
    return all;
}

std::vector<QuitCase> cases() {
    std::vector<QuitCase> all;
    for (std::size_t i = 0; i < states().size(); ++i)
        for (Route route : states()[i].routes) all.push_back({i, route});
    return all;
}

TEST_P(QuitEndToEnd, TheProcessEndsAndConfigJsonIsKept) {
    const State& state = states()[GetParam().state];
    if (state.prepare) state.prepare(*this);
    if (IsSkipped()) return;
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(quillet.start());
    state.enter(*this);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray before = config();
    ASSERT_FALSE(before.isEmpty());

    switch (GetParam().route) {
    case Route::trayMenu: ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::quit)); break;
    case Route::ctrlQ: ASSERT_NO_FATAL_FAILURE(pressCtrlQ()); break;
    case Route::signal: ::kill(pid_t(quillet.process().processId()), SIGTERM); break;
    }
    if (state.answer) {
        ASSERT_NO_FATAL_FAILURE(state.answer(*this));
    }
    ASSERT_TRUE(quillet.process().waitForFinished(testing::otherProcessGuardMs)) << "still running after quitting";
    EXPECT_EQ(quillet.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quillet.process().exitCode(), 0);
    if (state.checkConfig) state.checkConfig(*this, before, config());
    else EXPECT_EQ(config(), before);
}

// The session ends the program while it still reads and writes back a large
// configuration of an older schema: it ends by itself with status 0, and
// config.json is the file it found or the one it wrote, whole.
TEST(QuitWhileStarting, ASignalDuringTheLoadEndsTheProgramAndLeavesConfigJsonWhole) {
    QuilletProcess quillet;
    ASSERT_TRUE(quillet.markIntroductionSeen());
    PieConfiguration configuration = PieConfiguration::defaultConfig();
    Orbik& main = configuration.menus.front();
    const std::vector<OrbikItem> items = main.items;
    while (main.items.size() < 40000) {
        OrbikItem item = items[main.items.size() % items.size()];
        item.id = QUuid::createUuid();
        item.sectorIndex = std::int64_t(main.items.size());
        main.items.push_back(item);
    }
    json::Json value = configuration.toJson();
    value["schemaVersion"] = 2;
    const QByteArray found = json::writeBytes(value, json::Style::Pretty);
    const QString path = quillet.dataHome() + "/Quillet/config.json";
    ASSERT_TRUE(QuilletProcess::write(path, found));

    QProcess& process = quillet.process();
    process.setProcessEnvironment(quillet.environment());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/../quillet", {});
    ASSERT_TRUE(process.waitForStarted(testing::otherProcessGuardMs));
    // Its single-instance socket exists once it answers signals.
    const QDir runtime(quillet.environment().value("XDG_RUNTIME_DIR"));
    ASSERT_TRUE(testing::eventually([&] { return !runtime.entryList({"quillet-*.socket"}, QDir::System).isEmpty(); }));
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(testing::otherProcessGuardMs)) << "still running after the signal";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray left = file.readAll();
    if (left != found) {
        const PieConfiguration written = PieConfiguration::fromJson(json::parse(left));
        EXPECT_EQ(written.schemaVersion, 3);
        EXPECT_EQ(written.menus.front().items.size(), main.items.size());
    }
    EXPECT_TRUE(QDir(quillet.dataHome() + "/Quillet").entryList({"config.broken-*"}, QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(States, QuitEndToEnd, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace quillet
