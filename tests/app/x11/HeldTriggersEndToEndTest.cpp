// IceWM binds Ctrl+Alt+Space to its address bar and takes the Super key
// alone for its start menu, so Quillet's Main menu and its Active apps menu
// (Super+Tab) cannot open. The settings say so where the user looks for the
// triggers, and once the other program lets go, opening the settings again
// brings the triggers back without a restart. GNOME's window manager holds
// its keys through XInput2 grabs, beside which a core grab is taken: the
// settings tell those too, also when that window manager takes over after
// Quillet started. A combination IceWM holds can still be recorded: the
// field takes the whole keyboard while it waits.
#include <gtest/gtest.h>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/HotkeyConfig.h"
#include "models/ModifierMasks.h"
#include "services/l10n/LocalizationStore.h"
#include "support/Eventually.h"

#include <X11/keysym.h>

#include "support/KeyHolder.h"
#include "support/WindowManagerChange.h"

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::clickAt;
using endtoend::QuilletProcess;
using endtoend::xdotool;
using testing::eventually;
using testing::KeyHolder;

struct HeldTriggersEndToEnd : ::testing::Test {
    void SetUp() override {
        QString missing;
        screen = endtoend::screenForSettings(quillet, missing);
        if (!screen) GTEST_SKIP() << missing.toStdString();
        ASSERT_TRUE(quillet.markIntroductionSeen());
    }
    void TearDown() override {
        holder.end();
        xdotool({"keyup", "space", "d", "Tab", "alt", "ctrl", "super"});
    }

    qint64 pid() { return quillet.process().processId(); }
    AtspiScreen::Control control(const QString& name, const QString& role) {
        const auto found = screen->waitFor(pid(), name, role);
        if (!found) ADD_FAILURE() << "no " << name.toStdString() << " among\n" << screen->dump(pid()).toStdString();
        return found.value_or(AtspiScreen::Control{});
    }
    int notesShown() { return int(screen->find(pid(), endtoend::named(shortNote, "label")).size()); }

    QuilletProcess quillet;
    std::unique_ptr<AtspiScreen> screen;
    KeyHolder holder;
    const QString note = LocalizationStore::text(L10nKey::triggerHeldElsewhere, AppLanguage::english);
    const QString shortNote = LocalizationStore::text(L10nKey::triggerHeldElsewhereShort, AppLanguage::english);
    const QString superKeyNote = LocalizationStore::text(L10nKey::triggerHeldBySuperKeyAlone, AppLanguage::english);
};

// The other program holds its keys through core grabs, as IceWM does, or
// through XInput2 grabs, as GNOME's window manager does.
struct HeldTriggersByEitherGrab : HeldTriggersEndToEnd, ::testing::WithParamInterface<KeyHolder::Kind> {
    KeyHolder otherProgram{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Holders, HeldTriggersByEitherGrab,
                         ::testing::Values(KeyHolder::Kind::core, KeyHolder::Kind::xinput),
                         [](const auto& info) { return info.param == KeyHolder::Kind::core ? "core" : "xinput"; });

TEST_P(HeldTriggersByEitherGrab, TheSettingsTellWhatAnotherProgramHoldsAndTakeItOnceItIsFree) {
    ASSERT_TRUE(otherProgram.grab(XK_space, ControlMask | Mod1Mask));
    ASSERT_TRUE(otherProgram.grab(XK_Super_L, 0));
    ASSERT_TRUE(otherProgram.grab(XK_Super_R, 0));
    ASSERT_TRUE(quillet.start());
    ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));

    // Main is selected: its row and its hotkey field say it; so does the row
    // of Active apps, whose Super+Tab is lost to the Super key alone.
    EXPECT_TRUE(control("Main", "list item").description.endsWith(note));
    EXPECT_TRUE(control("Active apps", "list item").description.endsWith(superKeyNote));
    EXPECT_TRUE(control("Hotkey", "push button").description.endsWith(note));
    EXPECT_EQ(notesShown(), 2);

    // The other program lets go; the settings, opened again, take the keys.
    otherProgram.end();
    ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
    EXPECT_TRUE(eventually([&] { return notesShown() == 0; })) << screen->dump(pid()).toStdString();
    EXPECT_FALSE(control("Main", "list item").description.contains(note));
    EXPECT_FALSE(control("Active apps", "list item").description.contains(superKeyNote));

    // The main road works again without a restart.
    xdotool({"mousemove", "700", "450"});
    EXPECT_TRUE(quillet.holdUntilPieShows("ctrl+alt+space"));
    xdotool({"keyup", "space", "alt", "ctrl"});
}

// GNOME's window manager, taking over after Quillet started (mutter
// --replace, as after GNOME Shell restarts), holds Super+Tab and the Super
// key alone for its switcher and overview through XInput2 grabs, beside
// Quillet's own. The settings, open all along, say so at Active apps once
// the window manager has changed, with the sentence on the Super key alone;
// opened again, they find it as well. Once let go, the next look gives it
// back, and Super+Tab opens Active apps again without the settings opening.
enum class Look { windowManagerChange, settingsOpening };

struct TriggersTakenLater : HeldTriggersEndToEnd, ::testing::WithParamInterface<Look> {
    bool look() {
        if (GetParam() == Look::settingsOpening) return quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings);
        return windowManager.happen();
    }
    testing::WindowManagerChange windowManager;
    QProcess terminal;
};

INSTANTIATE_TEST_SUITE_P(Looks, TriggersTakenLater,
                         ::testing::Values(Look::windowManagerChange, Look::settingsOpening), [](const auto& info) {
                             return info.param == Look::windowManagerChange ? "windowManagerChange" : "settingsOpening";
                         });

TEST_P(TriggersTakenLater, ASuperTabTakenAfterTheStartIsToldAtTheNextLookAndBackOnceLetGo) {
    if (const QString why = windowManager.unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(quillet.start());
    ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
    ASSERT_TRUE(eventually([&] { return !control("Active apps", "list item").name.isEmpty(); }));
    EXPECT_EQ(notesShown(), 0);

    KeyHolder gnome(KeyHolder::Kind::xinput);
    ASSERT_TRUE(gnome.grab(XK_Tab, Mod4Mask));
    ASSERT_TRUE(gnome.grab(XK_Super_L, 0));
    ASSERT_TRUE(gnome.grab(XK_Super_R, 0));
    ASSERT_TRUE(look());
    EXPECT_TRUE(eventually([&] { return control("Active apps", "list item").description.endsWith(superKeyNote); }))
        << control("Active apps", "list item").description.toStdString();
    EXPECT_EQ(notesShown(), 1);

    gnome.end();
    ASSERT_TRUE(look());
    EXPECT_TRUE(eventually([&] { return notesShown() == 0; })) << screen->dump(pid()).toStdString();
    EXPECT_FALSE(control("Active apps", "list item").description.contains(superKeyNote));

    // An application for Active apps to show.
    ASSERT_FALSE(endtoend::startTerminal(terminal, "60x10+40+40", "running-for-active-apps").isEmpty());
    xdotool({"mousemove", "700", "450"});
    EXPECT_TRUE(quillet.holdUntilPieShows("super+Tab"));
    xdotool({"key", "Escape"});
    xdotool({"keyup", "Tab", "super"});
}

// IceWM hides every window on Ctrl+Alt+D. Recorded as Main's trigger, the
// keys reach the field and not IceWM, and the field then says that another
// program holds them; once the keys are up, IceWM has its combination again.
TEST_F(HeldTriggersEndToEnd, ACombinationAnotherProgramHoldsIsRecordedAndToldHeld) {
    ASSERT_TRUE(holder.grab(XK_d, ControlMask | Mod1Mask));
    ASSERT_TRUE(quillet.start());
    ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));

    const auto hotkey = control("Hotkey", "push button");
    // Left of the clear and presets buttons inside the field.
    clickAt(hotkey.extents.topLeft() + QPoint(hotkey.extents.height(), hotkey.extents.height() / 2));
    const QString prompt = LocalizationStore::text(L10nKey::pressKeyCombinationPrompt, AppLanguage::english);
    ASSERT_TRUE(eventually([&] { return control("Hotkey", "push button").description == prompt; }))
        << "the hotkey field never started recording";
    xdotool({"key", "--clearmodifiers", "ctrl+alt+d"});

    const QString recorded =
        HotkeyConfig{2, HotkeyMask::control | HotkeyMask::option}.displayString(AppLanguage::english);
    EXPECT_TRUE(eventually([&] { return control("Hotkey", "push button").description == recorded + u'\n' + note; }))
        << control("Hotkey", "push button").description.toStdString();
    EXPECT_EQ(holder.presses(), 0);
    EXPECT_TRUE(eventually([&] { return holder.canGrabKeyboard(); }));
    xdotool({"key", "--clearmodifiers", "ctrl+alt+d"});
    EXPECT_TRUE(eventually([&] { return holder.presses() == 1; }));
}

}  // namespace
}  // namespace quillet
