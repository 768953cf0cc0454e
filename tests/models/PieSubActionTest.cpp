/*
 * Checks equality of menu commands, of sub-action kinds and of whole sub-actions. Pairs that must
 * differ vary in a single field, so a failing line points to the part of the comparison that
 * changed. Elements serve as identities: two made apart are unequal, two over one handle are
 * equal.
 */
#include "models/PieSubAction.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Each call allocates its own int, so two results have different handles although both ints are 0.
AccessibilityElement element() { return AccessibilityElement(std::make_shared<int>(0)); }

TEST(PieSubActionTest, CommandsAreEqualByPathAndShortcutOnly) {
    const AccessibilityElement a = element(), b = element();
    const AppMenuCommand newTab{"New Tab", {"File", "New Tab"}, MenuShortcut{"T", {0}}, a};
    // Title and element both differ here, so equality shows that neither takes part.
    EXPECT_EQ(newTab, (AppMenuCommand{"Neuer Tab", {"File", "New Tab"}, MenuShortcut{"T", {0}}, b}));
    EXPECT_NE(newTab, (AppMenuCommand{"New Tab", {"File", "New Tab"}, MenuShortcut{"T", {1}}, a}));
    EXPECT_NE(newTab, (AppMenuCommand{"New Tab", {"File", "New Tab"}, std::nullopt, a}));
    EXPECT_NE(newTab, (AppMenuCommand{"New Tab", {"File", "New"}, MenuShortcut{"T", {0}}, a}));
    EXPECT_EQ((AppMenuCommand{"x", {"File", "Close"}, std::nullopt, a}),
              (AppMenuCommand{"y", {"File", "Close"}, std::nullopt, b}));
}

TEST(PieSubActionTest, KindsCompareCaseAndPayload) {
    using Kind = PieSubAction::Kind;
    const AccessibilityElement w = element(), other = element();
    EXPECT_EQ(Kind::hideApp(), Kind::hideApp());
    EXPECT_NE(Kind::hideApp(), Kind::quitApp());
    EXPECT_EQ(Kind::tileWindow(w, WindowTile::left), Kind::tileWindow(w, WindowTile::left));
    EXPECT_NE(Kind::tileWindow(w, WindowTile::left), Kind::tileWindow(w, WindowTile::right));
    EXPECT_NE(Kind::closeWindow(w), Kind::closeWindow(other));
    EXPECT_NE(Kind::closeWindow(w), Kind::minimizeWindow(w));
    // A second wrapper round the same handle equals the first, so identity goes with the handle.
    EXPECT_EQ(Kind::closeWindow(AccessibilityElement(w.handle())), Kind::closeWindow(w));
    EXPECT_EQ(Kind::menuCommand({"a", {"File", "Save"}, std::nullopt, w}),
              Kind::menuCommand({"b", {"File", "Save"}, std::nullopt, other}));

    PieSubAction hide{"hide", "Hide", "eye.slash", std::nullopt, false, Kind::hideApp(), 42};
    PieSubAction samePidOther = hide;
    // Changing pid from 42 to 43 is enough to make the actions differ, even though hideApp carries
    // no payload.
    samePidOther.pid = 43;
    EXPECT_EQ(hide, PieSubAction(hide));
    EXPECT_NE(hide, samePidOther);
}

}  // namespace
}  // namespace quillet
