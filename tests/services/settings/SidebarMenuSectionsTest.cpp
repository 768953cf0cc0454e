/*
 * Feeds mixed lists of menus to SidebarMenuSections::of and compares the names in the two groups
 * it returns, covering both the order inside each group and the case where one group stays empty.
 */
#include "services/settings/SidebarMenuSections.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

Orbik menu(OrbikKind kind, const QString& name) {
    Orbik m;
    m.id = QUuid::createUuid();
    m.kind = kind;
    m.name = name;
    return m;
}

// Reads through each pointer without a null check, so the menus behind a section must still be
// alive here.
QStringList names(const std::vector<const Orbik*>& menus) {
    QStringList result;
    for (const Orbik* m : menus) result << m->name;
    return result;
}

TEST(SidebarMenuSectionsTest, OwnMenusKeepTheirOrderAndTheRunningAppsMenuLeadsTheBuiltIns) {
    const std::vector<Orbik> menus{
        menu(OrbikKind::appCommands, "commands"),
        menu(OrbikKind::standard, "Second"),
        menu(OrbikKind::standard, "First"),
        menu(OrbikKind::runningApps, "running"),
    };
    // The input order tells the two rules apart: "Second" stays ahead of "First", so nothing is
    // sorted by name, while "running" moves from last place to ahead of "commands".
    const auto sections = SidebarMenuSections::of(menus);
    EXPECT_EQ(names(sections.standard), (QStringList{"Second", "First"}));
    EXPECT_EQ(names(sections.builtIn), (QStringList{"running", "commands"}));
}

TEST(SidebarMenuSectionsTest, WithoutOwnMenusOnlyTheBuiltInsRemain) {
    const std::vector<Orbik> menus{menu(OrbikKind::appCommands, "commands"), menu(OrbikKind::runningApps, "running")};
    const auto sections = SidebarMenuSections::of(menus);
    EXPECT_TRUE(sections.standard.empty());
    EXPECT_EQ(names(sections.builtIn), (QStringList{"running", "commands"}));
}

}  // namespace
}  // namespace quillet
