#include "platform/x11/WindowApplications.h"

#include <map>

#include <gtest/gtest.h>

#include "support/RunningApplicationOf.h"

#include "models/WindowClassId.h"

namespace quillet {
namespace {

using WindowApplications::ClientWindow;

// The applications a client list makes, where only the application IDs and
// classes in `entries` have a desktop entry (its ID and name).
std::vector<RunningApplication> applicationsOf(const std::vector<ClientWindow>& windows,
                                               const std::map<QString, WindowApplications::Entry>& entries) {
    std::vector<RunningApplication> result;
    for (const ClientWindow& process : WindowApplications::processes(windows)) {
        auto entry = entries.find(process.applicationId);
        if (entry == entries.end()) entry = entries.find(process.className);
        result.push_back(WindowApplications::application(
            process, entry == entries.end() ? std::nullopt : std::optional(entry->second)));
    }
    return result;
}

// A process as listed, which its window class's identifier names too.
RunningApplication listedApplication(std::int32_t pid, std::optional<QString> id, std::optional<QString> name,
                                      bool regular = true, std::optional<QString> windowClassId = std::nullopt) {
    RunningApplication application = testing::runningApplication(pid, id, std::move(name), regular);
    application.windowClassId = windowClassId ? windowClassId : id;
    return application;
}

// A program without a desktop entry is an application of its own, known and
// named by its window class; one with an entry (named by its window class,
// or by the application ID one of its windows gives) keeps the entry's, and
// its class's identifier beside it.
TEST(WindowApplicationsTest, ProgramsWithAndWithoutAnEntryAreApplicationsEach) {
    const std::map<QString, WindowApplications::Entry> entries = {{"XTerm", {"debian-xterm", "XTerm"}},
                                                                  {"UXTerm", {"debian-uxterm", "UXTerm"}},
                                                                  {"org.xfce.mousepad", {"org.xfce.mousepad", "Mousepad"}}};
    struct Case {
        const char* name;
        std::vector<ClientWindow> windows;
        std::vector<RunningApplication> applications;
    };
    const Case cases[] = {
        {"terminals with entries, font and message tools without",
         {{1, "xterm", "XTerm", true},
          {2, "xfontsel", "XFontSel", true},
          {1, "xterm", "XTerm", true},
          {3, "uxterm", "UXTerm", true},
          {4, "xmessage", "Xmessage", true},
          {5, "xfontsel", "XFontSel", true}},
         {listedApplication(1, "debian-xterm", "XTerm", true, "wmclass:XTerm"),
          listedApplication(2, "wmclass:XFontSel", "XFontSel"),
          listedApplication(3, "debian-uxterm", "UXTerm", true, "wmclass:UXTerm"),
          listedApplication(4, "wmclass:Xmessage", "Xmessage"),
          listedApplication(5, "wmclass:XFontSel", "XFontSel")}},
        {"a panel before the process's ordinary window",
         {{6, "tool", "Tool", false}, {6, "tool", "Tool", true}, {7, "dock", "Dock", false}},
         {listedApplication(6, "wmclass:Tool", "Tool"), listedApplication(7, "wmclass:Dock", "Dock", false)}},
        {"a GTK application whose main window, not its first, names its entry",
         {{10, "mousepad", "Mousepad", false}, {10, "mousepad", "Mousepad", true, "org.xfce.mousepad"},
          {11, "mousepad", "Mousepad", true, "org.xfce.mousepad"}},
         {listedApplication(10, "org.xfce.mousepad", "Mousepad", true, "wmclass:Mousepad"),
          listedApplication(11, "org.xfce.mousepad", "Mousepad", true, "wmclass:Mousepad")}},
        {"no class but an instance name, and neither",
         {{8, "script.tcl", "", true}, {9, "", "", true}},
         {listedApplication(8, "wmclass:script.tcl", "script.tcl"),
          listedApplication(9, std::nullopt, std::nullopt)}},
    };
    for (const Case& c : cases) EXPECT_EQ(applicationsOf(c.windows, entries), c.applications) << c.name;
}

// No desktop-entry ID holds a colon: a class that reads like an ID stays apart.
TEST(WindowApplicationsTest, AWindowClassIdentifierNeverEqualsADesktopEntryId) {
    EXPECT_EQ(WindowClassId::of("debian-xterm"), QString("wmclass:debian-xterm"));
    EXPECT_EQ(WindowClassId::of(""), std::nullopt);
    EXPECT_EQ(WindowClassId::windowClass("wmclass:XFontSel"), QString("XFontSel"));
    for (const char* id : {"debian-xterm", "wmclass:", "org.example.wmclass"})
        EXPECT_EQ(WindowClassId::windowClass(id), std::nullopt) << id;
    EXPECT_EQ(WindowClassId::nameWithoutEntry("wmclass:XFontSel"), "XFontSel");
    EXPECT_EQ(WindowClassId::nameWithoutEntry("com.example.Gone"), "com.example.Gone");
}

// _NET_WM_ICON lists sizes in any order; the one drawn is the smallest that
// is large enough, else the largest, and a truncated list keeps what is whole.
TEST(WindowApplicationsTest, TheWindowIconDrawnIsTheSmallestLargeEnoughOne) {
    auto sized = [](unsigned long side, unsigned long argb) {
        std::vector<unsigned long> values{side, side};
        values.insert(values.end(), side * side, argb);
        return values;
    };
    auto join = [](std::initializer_list<std::vector<unsigned long>> parts) {
        std::vector<unsigned long> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* name;
        std::vector<unsigned long> property;
        int side;  // 0: none
        QRgb pixel;
    };
    const Case cases[] = {
        {"three sizes", join({sized(128, 0xff0000ff), sized(16, 0xff00ff00), sized(64, 0xffff0000)}), 64, 0xffff0000},
        {"only small ones", join({sized(16, 0xff00ff00), sized(32, 0x80112233)}), 32, 0x80112233},
        {"a truncated second size", [&] {
             auto values = join({sized(48, 0xff0000ff), sized(96, 0xff00ff00)});
             values.resize(values.size() - 10);
             return values;
         }(), 48, 0xff0000ff},
        {"nothing", {}, 0, 0},
        {"a zero size", {0, 16}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto image = WindowApplications::icon(c.property);
        ASSERT_EQ(image.has_value(), c.side != 0) << c.name;
        if (!image) continue;
        EXPECT_EQ(image->size(), QSize(c.side, c.side)) << c.name;
        EXPECT_EQ(image->pixel(c.side - 1, c.side - 1), c.pixel) << c.name;
    }
}

}  // namespace
}  // namespace quillet
