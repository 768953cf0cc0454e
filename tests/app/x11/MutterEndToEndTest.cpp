// Under GNOME's window manager, mutter, which draws every window to the
// screen itself, what a window draws reaches the screen: a language chosen
// with the mouse in the preferences' pop-up, as the title bar is redrawn for
// the new title, and an application chosen in the chooser on a busy machine,
// as the window under it becomes active again. An idle window tells mutter
// nothing. The display, with mutter, is the test's own.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QThread>
#include <QJsonObject>
#include <QStringList>
#include <QRect>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/AppLanguage.h"
#include "models/json/RawEnum.h"
#include "services/l10n/AppLanguageDisplay.h"
#include "services/l10n/LocalizationStore.h"
#include "support/Eventually.h"

// Xlib's macros must come after Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/sync.h>

#include "MutterDisplay.h"

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::QuilletProcess;
using testing::eventually;

// The pixels of `area` of `window`, its own area for the window itself and
// a part of the screen for the root window; empty when it cannot be read.
QByteArray pixelsOf(Display* display, Window window, const QRect& area) {
    XImage* image = XGetImage(display, window, area.x(), area.y(), unsigned(area.width()), unsigned(area.height()),
                              AllPlanes, ZPixmap);
    if (!image) return {};
    QByteArray pixels;
    pixels.reserve(qsizetype(area.width()) * area.height() * 3);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(image, x, y) & 0xffffff;
            pixels.append(reinterpret_cast<const char*>(&pixel), 3);
        }
    XDestroyImage(image);
    return pixels;
}

class UnderMutter : public ::testing::Test {
public:
    void SetUp() override {
        if (!mutter.missing().isEmpty()) GTEST_SKIP() << mutter.missing().toStdString();
        inUse = std::make_unique<endtoend::DisplayInUse>(mutter.name());
        quillet = std::make_unique<QuilletProcess>();
        ASSERT_TRUE(quillet->markIntroductionSeen());
        if (!quillet->startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
        screen = std::make_unique<AtspiScreen>(quillet->environment());
        if (!screen->isConnected()) GTEST_SKIP() << "the accessibility library does not start";
        ASSERT_NO_FATAL_FAILURE(beforeStart());
        // With no tray on this display the settings open by themselves.
        ASSERT_TRUE(quillet->start());
    }
    virtual void beforeStart() {}
    void TearDown() override {
        screen.reset();
        quillet.reset();
        inUse.reset();
    }

    qint64 pid() const { return quillet->process().processId(); }
    AtspiScreen::Control control(const QString& name, const QString& role) const {
        const auto found = screen->waitFor(pid(), name, role);
        if (!found) ADD_FAILURE() << "no " << name.toStdString() << " among\n" << screen->dump(pid()).toStdString();
        return found.value_or(AtspiScreen::Control{});
    }

    // The window's place on the screen.
    QRect placeOf(Window window) const {
        XWindowAttributes attributes{};
        Window child = None;
        int x = 0, y = 0;
        if (!XGetWindowAttributes(mutter.display(), window, &attributes) ||
            !XTranslateCoordinates(mutter.display(), window, DefaultRootWindow(mutter.display()), 0, 0, &x, &y, &child))
            return {};
        return {x, y, attributes.width, attributes.height};
    }
    QByteArray contentsOf(Window window) const { return pixelsOf(mutter.display(), window, QRect(QPoint(), placeOf(window).size())); }
    QByteArray screenOver(Window window) const {
        return pixelsOf(mutter.display(), DefaultRootWindow(mutter.display()), placeOf(window));
    }

    // Opens the language pop-up and clicks `language` in it, after resting
    // on it until it is highlighted, as a hand does. A screen reader does not
    // see a pop-up's own menu, so its entry is found where the menu lists
    // it, one row in order for each language.
    void chooseWithTheMouse(AppLanguage language, AppLanguage shown) {
        const QStringList before = endtoend::visibleQuilletWindows();
        endtoend::clickAt(control(LocalizationStore::text(L10nKey::language, shown), "combo box").centre());
        Window menu = None;
        QRect place;
        ASSERT_TRUE(eventually([&] {
            for (const QString& window : endtoend::visibleQuilletWindows())
                if (!before.contains(window)) menu = Window(window.toULong());
            place = menu ? placeOf(menu) : QRect();
            return place.height() > languageCount;
        })) << "the pop-up does not open";
        const int row = place.height() / languageCount;
        const QRect entry(0, int(language) * row + (place.height() - row * languageCount) / 2, place.width(), row);
        const QByteArray resting = pixelsOf(mutter.display(), menu, entry);
        endtoend::pointAt(place.topLeft() + entry.center());
        ASSERT_TRUE(eventually([&] { return pixelsOf(mutter.display(), menu, entry) != resting; }))
            << "the pointer does not highlight " << AppLanguageDisplay::pickerName(language).toStdString();
        endtoend::xdotool({"click", "1"});
        const QString code = toRaw(language);
        quillet->savedConfigOnce([&](const QJsonObject& config) { return config.value("language").toString() == code; },
                                 "the language chosen");
    }

    static constexpr int languageCount = 13;

    endtoend::MutterDisplay mutter;
    std::unique_ptr<endtoend::DisplayInUse> inUse;
    std::unique_ptr<QuilletProcess> quillet;
    std::unique_ptr<AtspiScreen> screen;
};

TEST_F(UnderMutter, ALanguageChosenWithAClickInThePopUpShowsOnTheScreen) {
    endtoend::clickAt(control("Preferences", "push button").centre());
    ASSERT_TRUE(eventually([&] { return control("Preferences", "push button").selected; }));
    const Window window = Window(endtoend::onlyQuilletWindow(QStringLiteral("Settings$")));
    ASSERT_NE(window, Window(None)) << "no settings window";

    // Mutter misses the window's new page only now and then: a page laid
    // out the other way round and back, time after time.
    AppLanguage shown = AppLanguage::english;
    for (const AppLanguage language : {AppLanguage::urdu, AppLanguage::english, AppLanguage::arabic,
                                       AppLanguage::english, AppLanguage::urdu, AppLanguage::english,
                                       AppLanguage::arabic, AppLanguage::english}) {
        SCOPED_TRACE(AppLanguageDisplay::pickerName(language).toStdString());
        const QByteArray before = contentsOf(window);
        ASSERT_NO_FATAL_FAILURE(chooseWithTheMouse(language, shown));
        shown = language;
        // The window draws the new page, and the screen shows what it drew.
        QByteArray drawn, onScreen;
        const bool shows = eventually([&] {
            drawn = contentsOf(window);
            onScreen = screenOver(window);
            return !drawn.isEmpty() && drawn != before && drawn == onScreen;
        });
        ASSERT_TRUE(drawn != before) << "the window did not draw the new page";
        if (!shows) {
            qsizetype differing = 0;
            for (qsizetype i = 0; i + 2 < std::min(drawn.size(), onScreen.size()); i += 3)
                differing += drawn.mid(i, 3) != onScreen.mid(i, 3);
            FAIL() << "the screen does not show the window's new page: "
                   << 100.0 * double(differing) / double(std::max<qsizetype>(1, drawn.size() / 3))
                   << "% of its pixels differ";
        }
    }
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// Every processor kept busy twice over, as on a loaded machine, until the
// object goes: mutter then falls behind what the windows draw.
class BusyMachine final {
public:
    BusyMachine() {
        const int count = 2 * std::max(1, QThread::idealThreadCount());
        for (int i = 0; i < count; ++i) {
            auto& spinner = *spinners_.emplace_back(std::make_unique<QProcess>());
            testing::endWithThisProcess(spinner);
            spinner.start(QStringLiteral("sh"), {"-c", "while :; do :; done"});
        }
    }
    ~BusyMachine() {
        for (auto& spinner : spinners_) {
            spinner->kill();
            spinner->waitForFinished();
        }
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> spinners_;
};

// Applications of the test's own, and no other, for the chooser to offer.
class UnderMutterWithProbes : public UnderMutter {
public:
    void beforeStart() override {
        for (const QString& name : applications)
            ASSERT_TRUE(quillet->writeDesktopEntry(name.toLower().replace(' ', '-'), name, name));
        ASSERT_TRUE(quillet->readOnlyItsOwnEntries());
    }
    const QStringList applications{"Alpha probe", "Beta probe", "Gamma probe"};
};

// On a busy machine, each application chosen for an item in the chooser
// shows on the screen, with its name, as the settings window draws it when
// the chooser has closed over it and the window is active again.
TEST_F(UnderMutterWithProbes, EachApplicationChosenForAnItemShowsOnTheScreenOfABusyMachine) {
    endtoend::clickAt(control("Terminal", "push button").centre());
    const Window window = Window(endtoend::onlyQuilletWindow(QStringLiteral("Settings$")));
    ASSERT_NE(window, Window(None)) << "no settings window";
    const BusyMachine busy;

    for (const QString& application : applications) {
        SCOPED_TRACE(application.toStdString());
        // The item's application button lies right under its action type.
        const AtspiScreen::Control actionType = control("Action type", "combo box");
        const std::vector<AtspiScreen::Control> below =
                screen->find(pid(), [&](const AtspiScreen::Control& c) { return c.role == "push button"; });
        const auto button = std::find_if(below.begin(), below.end(), [&](const AtspiScreen::Control& c) {
            return c.extents.left() == actionType.extents.left() && c.extents.top() > actionType.extents.bottom();
        });
        ASSERT_NE(button, below.end()) << screen->dump(pid()).toStdString();
        const QByteArray before = contentsOf(window);
        endtoend::clickAt(button->centre());
        ASSERT_TRUE(eventually([&] { return endtoend::onlyQuilletWindow(QStringLiteral("^Choose application$")); },
                               testing::otherProcessGuardMs))
                << "no chooser opens";
        endtoend::clickAt(control(application, "list item").centre());
        ASSERT_TRUE(eventually([&] { return control(application, "list item").selected; }));
        endtoend::clickAt(control("Select", "push button").centre());
        ASSERT_TRUE(screen->waitFor(pid(), application, "push button")) << screen->dump(pid()).toStdString();

        QByteArray drawn, onScreen;
        const bool shows = eventually([&] {
            drawn = contentsOf(window);
            onScreen = screenOver(window);
            return !drawn.isEmpty() && drawn != before && drawn == onScreen;
        });
        ASSERT_TRUE(drawn != before) << "the window did not draw the choice";
        EXPECT_TRUE(shows) << "the screen does not show the window with the choice";
    }
}

// The counter `window` tells mutter its frames by, the second of its sync
// counters; None when it keeps no such counter.
XSyncCounter frameCounterOf(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XSyncCounter counter = None;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_SYNC_REQUEST_COUNTER", False), 0, 2, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 2)
        counter = XSyncCounter(reinterpret_cast<unsigned long*>(data)[1]);
    if (data) XFree(data);
    return counter;
}

qint64 valueOf(Display* display, XSyncCounter counter) {
    XSyncValue value;
    if (!XSyncQueryCounter(display, counter, &value)) return -1;
    return (qint64(XSyncValueHigh32(value)) << 32) | XSyncValueLow32(value);
}

// Once the window has drawn what it shows, the program tells mutter nothing
// more about it: no frame, no title, however many frames mutter draws and
// whatever else the program answers meanwhile.
TEST_F(UnderMutter, AnIdleWindowTellsMutterNothing) {
    Display* display = mutter.display();
    const Window window = Window(endtoend::onlyQuilletWindow(QStringLiteral("Settings$")));
    ASSERT_NE(window, Window(None)) << "no settings window";
    const XSyncCounter counter = frameCounterOf(display, window);
    ASSERT_NE(counter, XSyncCounter(None)) << "the window keeps no frame counter for mutter";
    const Atom title = XInternAtom(display, "_NET_WM_NAME", False);
    XSelectInput(display, window, PropertyChangeMask);
    const auto titleToldSince = [&] {
        bool told = false;
        XEvent event;
        while (XCheckTypedWindowEvent(display, window, PropertyNotify, &event))
            told = told || event.xproperty.atom == title;
        return told;
    };
    // A frame mutter draws: a window of the test's own shown on the screen.
    const auto mutterDrawsAFrame = [&] {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = 0x2bd94e;
        const Window mark = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 8, 8, 0, CopyFromParent,
                                          InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        XMapWindow(display, mark);
        XSync(display, False);
        const QByteArray shown = pixelsOf(display, mark, QRect(0, 0, 8, 8));
        const bool drawn = eventually([&] { return pixelsOf(display, DefaultRootWindow(display), QRect(0, 0, 8, 8)) == shown; });
        XDestroyWindow(display, mark);
        XSync(display, False);
        return drawn;
    };

    // A stretch of mutter's frames, each with an answer of the program's,
    // in which nothing is told; with a window telling mutter again and
    // again, or on a timer, it never comes.
    const bool quiet = eventually([&] {
        titleToldSince();
        const qint64 start = valueOf(display, counter);
        for (int frame = 0; frame < 20; ++frame)
            if (!mutterDrawsAFrame() || screen->find(pid(), [](const AtspiScreen::Control& c) {
                                                   return c.role == "push button";
                                               }).empty())
                return false;
        return start % 2 == 0 && valueOf(display, counter) == start && !titleToldSince();
    });
    XSelectInput(display, window, NoEventMask);
    EXPECT_TRUE(quiet) << "the window goes on telling mutter of frames or titles";
}

}  // namespace
}  // namespace quillet
