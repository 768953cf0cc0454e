// Under GNOME's window manager, mutter, which draws every window to the
// screen itself, a language chosen with the mouse in the preferences' pop-up
// shows on the screen as the window draws it: the title bar that mutter
// redraws for the new title at the same moment must not keep the window's
// new page from the screen. The display, with mutter, is the test's own.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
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
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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
        // With no tray on this display the settings open by themselves.
        ASSERT_TRUE(quillet->start());
    }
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
