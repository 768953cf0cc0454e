// A message the program has for the user when its settings window opens, or
// a dialog the user opens from that window, comes up over that window, with
// the keyboard, on a window manager that stacks exactly as asked and with no
// compositor to hide a mistake: opened by starting the program again or from
// the tray menu, the first time and again after another window has come in
// front of both.
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "models/json/Json.h"
#include "platform/x11/X11Connection.h"
#include "support/Eventually.h"
#include "support/FileSizeLimit.h"

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::QuilletProcess;
using endtoend::visibleQuilletWindows;
using endtoend::xdotool;
using testing::eventually;
using testing::otherProcessGuardMs;

// What the program finds when it starts, and the message it has about it,
// or the dialog the user asks for.
struct Situation {
    const char* name;
    const char* title;
    // config.json as it is on disk.
    QByteArray config;
    // Writes larger than this fail for the program, as on a full disk.
    rlim_t writableBytes = RLIM_INFINITY;
    // The key that answers it.
    const char* answer = "Return";
    // What the user clicks in the settings window to open the dialog, by
    // what a screen reader calls it (name, and role where it is not just
    // any); nothing for a message the program opens itself.
    std::vector<std::pair<QString, QString>> clicks = {};
    // The keys that choose in the menu the last click opens, if it opens
    // one: a menu opens with nothing highlighted, and Up highlights its last
    // entry.
    QStringList menuKeys = {};
};

QByteArray compactDefaultConfig() {
    return json::writeBytes(PieConfiguration::defaultConfig().toJson(), json::Style::Compact);
}

const std::vector<Situation>& situations() {
    static const std::vector<Situation> all{
        {"UnreadConfiguration", "Configuration not read", "{\"menus\": [", RLIM_INFINITY},
        // A new menu, whose save the disk refuses: it takes no file as large
        // as the settings.
        {"FailedSave", "Settings not saved", compactDefaultConfig(), rlim_t(compactDefaultConfig().size()), "Return",
         {{"New menu", "push button"}}},
        // Dialogs the settings wait on for an answer: the tray menu still
        // opens the settings meanwhile, and brings them back with the dialog.
        {"ExportFileDialog", "Save As", compactDefaultConfig(), RLIM_INFINITY, "Escape",
         {{"Preferences", "push button"}, {"Export settings…", "push button"}}},
        {"ApplicationChooser", "Choose application", compactDefaultConfig(), RLIM_INFINITY, "Escape",
         {{"Add app", ""}}, {"Up", "Return"}},
    };
    return all;
}

enum class Opening { secondStart, trayMenu };

struct StackingCase {
    std::size_t situation = 0;
    Opening opening = Opening::trayMenu;

    std::string name() const {
        return std::string(situations()[situation].name) + (opening == Opening::secondStart ? "OnASecondStart" : "FromTheTrayMenu");
    }
};

void PrintTo(const StackingCase& stackingCase, std::ostream* out) { *out << stackingCase.name(); }

std::vector<StackingCase> stackingCases() {
    std::vector<StackingCase> all;
    for (std::size_t i = 0; i < situations().size(); ++i)
        for (Opening opening : {Opening::secondStart, Opening::trayMenu}) all.push_back({i, opening});
    return all;
}

class MessageStackingEndToEnd : public ::testing::TestWithParam<StackingCase> {
public:
    void SetUp() override {
        for (const char* tool : {"xdotool", "xterm"})
            if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is missing";
        if (!situation().clicks.empty()) {
            if (!quillet.startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
            screen = std::make_unique<AtspiScreen>(quillet.environment());
            if (!screen->isConnected()) GTEST_SKIP() << "the accessibility library does not start";
        }
        // Without a tray the program opens its settings by itself.
        if (!quillet.startTrayHost()) GTEST_SKIP() << "no tray host (trayer)";
        ASSERT_TRUE(x11->display());
        ASSERT_TRUE(quillet.markIntroductionSeen());
    }
    void TearDown() override {
        if (terminal.state() == QProcess::NotRunning) return;
        terminal.kill();
        terminal.waitForFinished(5000);
    }

    const Situation& situation() const { return situations()[GetParam().situation]; }

    void open() {
        if (GetParam().opening == Opening::trayMenu) {
            ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings))
                << "the tray menu does not open";
            return;
        }
        ASSERT_TRUE(quillet.startAgain());
    }

    long height(unsigned long window) const { return endtoend::stackingHeight(*x11, window); }

    // What is wrong with how the message and the settings window are
    // stacked and focused; empty once the message is in front of the window
    // with the keyboard.
    QString misplacement() const {
        QStringList wrong;
        if (height(message) <= height(settings)) wrong << "the message is not above the settings window";
        const auto active = x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW");
        if (active != message) wrong << QString("the active window is %1").arg(active.value_or(0));
        if (const unsigned long focus = endtoend::inputFocus(*x11); focus != message)
            wrong << QString("the input focus is on %1").arg(focus);
        return wrong.join("; ");
    }

    // Clicks what opens the dialog, in the settings window.
    void askForTheDialog() {
        const QStringList before = endtoend::visibleQuilletWindows();
        for (const auto& [name, role] : situation().clicks) {
            const auto control = screen->waitFor(quillet.process().processId(), name, role);
            ASSERT_TRUE(control) << "no control " << name.toStdString() << " among\n"
                                 << screen->dump(quillet.process().processId()).toStdString();
            endtoend::clickAt(control->centre());
        }
        if (situation().menuKeys.isEmpty()) return;
        // Keys pressed before the menu shows would go to the window.
        ASSERT_TRUE(eventually([&] { return endtoend::visibleQuilletWindows().size() > before.size(); }))
            << "no menu opens";
        for (const QString& key : situation().menuKeys) xdotool({"key", key});
    }

    // Opens the settings, the first time with the dialog the user asks for,
    // and expects the message over them.
    void openAndExpectTheMessageInFront(const char* when, bool first) {
        SCOPED_TRACE(when);
        ASSERT_NO_FATAL_FAILURE(open());
        if (first) {
            ASSERT_NO_FATAL_FAILURE(askForTheDialog());
        }
        ASSERT_TRUE(eventually(
            [&] {
                settings = endtoend::onlyQuilletWindow("Settings$");
                message = endtoend::onlyQuilletWindow(QString("^%1$").arg(situation().title));
                return settings && message;
            },
            otherProcessGuardMs))
            << "no settings window with the message " << situation().title;
        QString wrong;
        EXPECT_TRUE(eventually([&] { return (wrong = misplacement()).isEmpty(); }))
            << wrong.toStdString() << " (settings " << settings << ", message " << message << ")";
    }

    // Another window in front of the settings and the message, with the
    // keyboard.
    void putATerminalInFront() {
        const QString window = endtoend::startTerminal(terminal, "120x50+0+0", "in-front-of-settings");
        ASSERT_FALSE(window.isEmpty()) << "the terminal does not come on the screen";
        const unsigned long id = window.toULong();
        ASSERT_TRUE(eventually([&] {
            xdotool({"windowactivate", "--sync", window});
            return x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW") == id && height(id) > height(settings) &&
                   height(id) > height(message);
        })) << "the terminal does not come in front";
    }

    QuilletProcess quillet;
    std::unique_ptr<AtspiScreen> screen;
    std::shared_ptr<X11Connection> x11 = X11Connection::open();
    QProcess terminal;
    unsigned long settings = 0, message = 0;
};

TEST_P(MessageStackingEndToEnd, TheMessageIsAboveTheSettingsWindowWithTheKeyboard) {
    ASSERT_TRUE(QuilletProcess::write(quillet.dataHome() + "/Quillet/config.json", situation().config));
    {
        testing::FileSizeLimit disk(situation().writableBytes);
        ASSERT_TRUE(quillet.start());
    }
    ASSERT_NO_FATAL_FAILURE(openAndExpectTheMessageInFront("opened the first time", true));
    ASSERT_NO_FATAL_FAILURE(putATerminalInFront());
    ASSERT_NO_FATAL_FAILURE(openAndExpectTheMessageInFront("opened again over another window", false));

    // The keyboard is the message's: its key answers it, and the window has
    // the keyboard again.
    xdotool({"key", situation().answer});
    EXPECT_TRUE(eventually([&] { return endtoend::onlyQuilletWindow(QString("^%1$").arg(situation().title)) == 0; }))
        << situation().answer << " did not reach the message";
    EXPECT_TRUE(eventually([&] { return x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW") == settings; }));
}

INSTANTIATE_TEST_SUITE_P(Openings, MessageStackingEndToEnd, ::testing::ValuesIn(stackingCases()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace quillet
