/*
 * Checks how the controller takes a floating panel down: on close(), when the panel closes itself,
 * and on destruction. A subclass puts the controller into its shown state directly, and the tests
 * then look at the visibility signal, the parent link and the panel's lifetime. Deletion is
 * deferred, so each test delivers it by hand before expecting the panel to be gone.
 */
#include "views/appearance/DetachedAppearancePanelController.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

namespace quillet {
namespace {

// Sets up the shown state the way a host that floats the panel would: a
// panel window attached to its parent, watched, and an observer on the parent.
class ShownController final : public DetachedAppearancePanelController {
public:
    // Fills the base class's own fields, so both widgets must exist already. The event filter is
    // what lets the controller notice the panel closing.
    void show(QWidget* panel, QWidget* parentWindow) {
        panel_ = panel;
        parentWindow_ = parentWindow;
        panel->installEventFilter(this);
        // The slot does nothing; the connection exists to be counted and then dropped on closing.
        parentObservers_.push_back(connect(parentWindow, &QObject::objectNameChanged, this, [] {}));
        panel->show();
        setVisible(true);
    }
};

struct Shown {
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    // The parent owns the panel until the controller detaches it. The QPointer turns null when the
    // panel is deleted, which lets the tests see that moment.
    QPointer<QWidget> panel = new QWidget(parent.get(), Qt::Tool);
};

// No event loop runs here, so deferred deletions happen only when they are sent explicitly.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(DetachedAppearancePanelControllerTest, StartsHiddenWithTheFloatingPanelsMeasures) {
    DetachedAppearancePanelController controller;
    EXPECT_FALSE(controller.isVisible());
    EXPECT_FALSE(controller.panel());
    EXPECT_FALSE(controller.parentWindow());
    EXPECT_EQ(controller.parentObserverCount(), 0u);
    EXPECT_EQ(DetachedAppearancePanelController::panelWidth, 280);
    EXPECT_EQ(DetachedAppearancePanelController::panelGap, 14);
    EXPECT_EQ(DetachedAppearancePanelController::showAnimationOffset, 20);
    QSignalSpy visibility(&controller, &DetachedAppearancePanelController::isVisibleChanged);
    // Closing while hidden must be harmless and silent, however often it is done.
    controller.close();
    controller.close();
    EXPECT_FALSE(controller.isVisible());
    EXPECT_EQ(visibility.count(), 0);
}

TEST(DetachedAppearancePanelControllerTest, CloseDetachesHidesAndReleasesThePanelAndStopsWatchingTheParent) {
    Shown shown;
    ShownController controller;
    controller.show(shown.panel, shown.parent.get());
    QSignalSpy visibility(&controller, &DetachedAppearancePanelController::isVisibleChanged);
    controller.close();
    EXPECT_FALSE(controller.isVisible());
    ASSERT_EQ(visibility.count(), 1);
    // The first argument of the first signal is the new visibility.
    EXPECT_FALSE(visibility.front().front().toBool());
    EXPECT_FALSE(controller.panel());
    EXPECT_EQ(controller.parentObserverCount(), 0u);
    // The panel is hidden and detached at this point but still alive; its deletion waits for the
    // posted event.
    ASSERT_TRUE(shown.panel);
    EXPECT_FALSE(shown.panel->isVisible());
    EXPECT_NE(shown.panel->parentWidget(), shown.parent.get()) << "still a child window of the parent";
    runDeferredDeletes();
    EXPECT_FALSE(shown.panel) << "the panel was kept after closing";
    controller.close();  // again: nothing left to do
    EXPECT_EQ(visibility.count(), 1);
}

TEST(DetachedAppearancePanelControllerTest, ThePanelClosingItselfTakesItDownButAnotherWindowClosingDoesNot) {
    Shown shown;
    ShownController controller;
    controller.show(shown.panel, shown.parent.get());
    QWidget other;
    // The controller filters this window too and so receives its close event. It has to compare
    // the window with its panel.
    other.installEventFilter(&controller);
    other.show();
    other.close();
    EXPECT_TRUE(controller.isVisible());
    controller.windowWillClose(&other);
    EXPECT_TRUE(controller.isVisible());

    // The take-down starts inside the panel's own close event, where deleting it at once would
    // destroy an object still in use.
    shown.panel->close();
    EXPECT_FALSE(controller.isVisible());
    EXPECT_FALSE(controller.panel());
    runDeferredDeletes();
    EXPECT_FALSE(shown.panel);
}

TEST(DetachedAppearancePanelControllerTest, GoingAwayTakesThePanelDownFirst) {
    Shown shown;
    {
        // The inner scope destroys the controller while parent and panel live on, without close()
        // being called.
        ShownController controller;
        controller.show(shown.panel, shown.parent.get());
    }
    ASSERT_TRUE(shown.panel);
    EXPECT_FALSE(shown.panel->isVisible());
    runDeferredDeletes();
    EXPECT_FALSE(shown.panel);
    // The parent closing later has nothing of the panel's left to touch.
    shown.parent.reset();
}

}  // namespace
}  // namespace quillet
