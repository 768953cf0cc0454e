// IceWM binds Ctrl+Alt+Space to its address bar and takes the Super key
// alone for its start menu, so Quillet's Main menu and its Active apps menu
// (Super+Tab) cannot open. The settings say so where the user looks for the
// triggers, and once the other program lets go, opening the settings again
// brings the triggers back without a restart.
#include <gtest/gtest.h>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "services/l10n/LocalizationStore.h"
#include "support/Eventually.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::QuilletProcess;
using endtoend::xdotool;
using testing::eventually;

// Another X client that grabs keys as a window manager does, whatever the
// state of Caps Lock and Num Lock (Num Lock is Mod2 in the test server's
// keymap). It lets go of everything when it ends.
class KeyHolder final {
public:
    KeyHolder() : display_(XOpenDisplay(nullptr)) {}
    ~KeyHolder() { end(); }
    KeyHolder(const KeyHolder&) = delete;
    KeyHolder& operator=(const KeyHolder&) = delete;

    bool grab(KeySym sym, unsigned modifiers) {
        if (!display_) return false;
        for (unsigned lock : {0U, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
            XGrabKey(display_, XKeysymToKeycode(display_, sym), modifiers | lock, DefaultRootWindow(display_), False,
                     GrabModeAsync, GrabModeAsync);
        XSync(display_, False);
        return true;
    }
    void end() {
        if (!display_) return;
        XCloseDisplay(display_);
        display_ = nullptr;
    }

private:
    Display* display_;
};

struct HeldTriggersEndToEnd : ::testing::Test {
    void SetUp() override {
        QString missing;
        screen = endtoend::screenForSettings(quillet, missing);
        if (!screen) GTEST_SKIP() << missing.toStdString();
        ASSERT_TRUE(quillet.markIntroductionSeen());
    }
    void TearDown() override {
        holder.end();
        xdotool({"keyup", "space", "alt", "ctrl"});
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
};

TEST_F(HeldTriggersEndToEnd, TheSettingsTellWhatAnotherProgramHoldsAndTakeItOnceItIsFree) {
    ASSERT_TRUE(holder.grab(XK_space, ControlMask | Mod1Mask));
    ASSERT_TRUE(holder.grab(XK_Super_L, 0));
    ASSERT_TRUE(holder.grab(XK_Super_R, 0));
    ASSERT_TRUE(quillet.start());
    ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));

    // Main is selected: its row and its hotkey field say it; so does the row
    // of Active apps.
    EXPECT_TRUE(control("Main", "list item").description.endsWith(note));
    EXPECT_TRUE(control("Active apps", "list item").description.endsWith(note));
    EXPECT_TRUE(control("Hotkey", "push button").description.endsWith(note));
    EXPECT_EQ(notesShown(), 2);

    // The other program lets go; the settings, opened again, take the keys.
    holder.end();
    ASSERT_TRUE(quillet.chooseFromTrayMenu(QuilletProcess::TrayEntry::settings));
    EXPECT_TRUE(eventually([&] { return notesShown() == 0; })) << screen->dump(pid()).toStdString();
    EXPECT_FALSE(control("Main", "list item").description.contains(note));
    EXPECT_FALSE(control("Active apps", "list item").description.contains(note));

    // The main road works again without a restart.
    xdotool({"mousemove", "700", "450"});
    EXPECT_TRUE(quillet.holdUntilPieShows("ctrl+alt+space"));
    xdotool({"keyup", "space", "alt", "ctrl"});
}

}  // namespace
}  // namespace quillet
