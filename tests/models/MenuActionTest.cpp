/*
 * Checks the JSON form of a menu action: an object whose member name tells the case and whose
 * value holds its payload. Reading tries the known names in a fixed order and takes the first that
 * is present and not null; writing gives a single member. An object with no known name becomes
 * unassigned, while a known name with a broken payload throws. System actions are softer, since an
 * unknown kind name also becomes unassigned.
 */
#include "models/MenuAction.h"
#include "models/json/Json.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

MenuAction decodeAction(const char* text) {
    const auto value = json::parse(text);
    return MenuAction::fromJson(value);
}

TEST(MenuActionTest, DecodesEachCaseAndTheFirstPresentMemberDecides) {
    using K = SystemActionKind;
    struct Case {
        const char* json;
        MenuAction expected;
    };
    // 1048576 is 0x100000 in decimal. A snippet may lack its text and is then empty, and
    // unassigned ignores its payload, so even 1 will do. Precedence does not follow the order in
    // the text: launchApp wins although openURL is written first. A null launchApp is passed over,
    // so openURL decides.
    const Case cases[] = {
        {R"({"launchApp": {"bundleIdentifier": "org.gnome.Terminal"}})", MenuAction::launchApp("org.gnome.Terminal")},
        {R"({"openURL": {"url": "https://x.org"}})", MenuAction::openURL("https://x.org")},
        {R"({"keystroke": {"keyCode": 0, "modifiers": 1048576}})", MenuAction::keystroke(0, 0x100000)},
        {R"({"snippet": {"text": "hi"}})", MenuAction::snippet("hi")},
        {R"({"snippet": {}})", MenuAction::snippet("")},
        {R"({"snippet": {"text": null}})", MenuAction::snippet("")},
        {R"({"unassigned": {}})", MenuAction::unassigned()},
        {R"({"unassigned": 1})", MenuAction::unassigned()},
        {R"({})", MenuAction::unassigned()},
        {R"({"somethingElse": {}})", MenuAction::unassigned()},
        // Precedence: unassigned, launchApp, openURL, keystroke, systemShortcut, snippet.
        {R"({"openURL": {"url": "u"}, "launchApp": {"bundleIdentifier": "b"}})", MenuAction::launchApp("b")},
        {R"({"launchApp": {"bundleIdentifier": "b"}, "unassigned": {}})", MenuAction::unassigned()},
        {R"({"snippet": {"text": "t"}, "keystroke": {"keyCode": 1, "modifiers": 2}})", MenuAction::keystroke(1, 2)},
        {R"({"snippet": {"text": "t"}, "systemShortcut": {"_0": "lockScreen"}})", MenuAction::systemShortcut(K::lockScreen)},
        {R"({"launchApp": null, "openURL": {"url": "u"}})", MenuAction::openURL("u")},
        // Retired or unknown system actions do nothing rather than fail.
        {R"({"systemShortcut": {"_0": "lockScreen"}})", MenuAction::systemShortcut(K::lockScreen)},
        {R"({"systemShortcut": {"_0": "launchpad"}})", MenuAction::unassigned()},
        {R"({"systemShortcut": {"_0": "showDesktop"}})", MenuAction::unassigned()},
        {R"({"systemShortcut": {"_0": "noSuchThing"}})", MenuAction::unassigned()},
        {R"({"systemShortcut": {"_0": "MissionControl"}})", MenuAction::unassigned()},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeAction(c.json), c.expected) << c.json;
}

// The empty systemShortcut fails because its kind is missing, unlike an unknown kind, which is
// tolerated. A bare string instead of an object fails too, both as the whole action and as a
// payload.
TEST(MenuActionTest, MalformedPayloadsFail) {
    for (const char* bad : {
             R"("launchApp")",
             R"({"launchApp": {}})",
             R"({"launchApp": "org.gnome.Terminal"})",
             R"({"openURL": {"url": 5}})",
             R"({"keystroke": {"keyCode": 0}})",
             R"({"keystroke": {"keyCode": 1.5, "modifiers": 0}})",
             R"({"systemShortcut": {}})",
             R"({"snippet": {"text": 3}})",
         })
        EXPECT_THROW(decodeAction(bad), json::DecodeError) << bad;
}

TEST(MenuActionTest, ErrorsNameTheCaseAndKey) {
    try {
        decodeAction(R"({"keystroke": {"keyCode": 0}})");
        FAIL();
    } catch (const json::DecodeError& error) {
        // The path joins the case name and the missing key with a dot, so it points into the
        // payload.
        EXPECT_EQ(error.path(), "keystroke.modifiers");
    }
}

TEST(MenuActionTest, WritesOneMemberPerCase) {
    // The written name need not match the C++ name: windowOverview is stored as missionControl. An
    // empty snippet still writes its text key.
    const std::pair<MenuAction, const char*> cases[] = {
        {MenuAction::launchApp("a.b"), R"({"launchApp":{"bundleIdentifier":"a.b"}})"},
        {MenuAction::openURL("https://x.org/"), R"({"openURL":{"url":"https:\/\/x.org\/"}})"},
        {MenuAction::keystroke(0, 0x100000), R"({"keystroke":{"keyCode":0,"modifiers":1048576}})"},
        {MenuAction::systemShortcut(SystemActionKind::windowOverview), R"({"systemShortcut":{"_0":"missionControl"}})"},
        {MenuAction::snippet(""), R"({"snippet":{"text":""}})"},
        {MenuAction::unassigned(), R"({"unassigned":{}})"},
    };
    for (const auto& [action, expected] : cases) {
        EXPECT_EQ(json::write(action.toJson(), json::Style::Compact), expected);
        // Reading back what was written must give an equal action, so a change to one direction
        // needs the same change in the other.
        EXPECT_EQ(MenuAction::fromJson(action.toJson()), action) << expected;
    }
}

}  // namespace
}  // namespace quillet
