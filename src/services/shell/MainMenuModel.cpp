/*
 * Builds the main menu as plain data, with titles from MenuTitles in the given language and
 * actions as fixed strings. Two small helpers make the entries, and build() lists them submenu by
 * submenu, so the layout can be read straight from its nested initializer. Nothing is shown or run
 * here.
 */
#include "services/shell/MainMenuModel.h"

#include "models/MenuTitles.h"

namespace quillet {

namespace {

using Entry = MainMenuModel::Entry;

// A default entry has an empty title, which is what isSeparator() tests; an entry built with an
// empty title would count as a separator too.
Entry separator() { return {}; }

Entry entry(QString title, QString action, std::optional<QChar> key = std::nullopt, bool shift = false,
            bool option = false) {
    Entry result;
    result.title = std::move(title);
    result.action = std::move(action);
    result.key = key;
    // Command follows from having a key: redo, with z and shift, becomes Command+Shift+Z, while
    // delete, without a key, gets no modifier.
    result.command = key.has_value();
    result.shift = shift;
    result.option = option;
    return result;
}

}  // namespace

QString MainMenuModel::appName(const std::optional<QString>& displayName, const std::optional<QString>& name) {
    if (displayName) return *displayName;
    if (name) return *name;
    return QStringLiteral("Quillet");
}

MainMenuModel MainMenuModel::build(const QString& appName, AppLanguage language, const QString& settingsTitle) {
    using namespace MenuTitles;
    // Has no action of its own; it carries a submenu title instead, which is a fixed word and not
    // the translated one.
    Entry servicesEntry = entry(services(language), {});
    servicesEntry.submenuTitle = QStringLiteral("Services");

    MainMenuModel model;
    // Some entries share a key and differ only in the trailing flags: shift tells redo from undo
    // on z, option tells hide others from hide on h.
    model.submenus = {
        {{},
         {entry(about(appName, language), QStringLiteral("orderFrontStandardAboutPanel:")), separator(),
          entry(settingsTitle + QChar(0x2026), QStringLiteral("openSettings"), u','), separator(), servicesEntry,
          separator(), entry(hide(appName, language), QStringLiteral("hide:"), u'h'),
          entry(hideOthers(language), QStringLiteral("hideOtherApplications:"), u'h', false, true),
          entry(showAll(language), QStringLiteral("unhideAllApplications:")), separator(),
          entry(quit(appName, language), QStringLiteral("terminate:"), u'q')}},
        {edit(language),
         {entry(undo(language), QStringLiteral("undo:"), u'z'), entry(redo(language), QStringLiteral("redo:"), u'z', true),
          separator(), entry(cut(language), QStringLiteral("cut:"), u'x'),
          entry(copy(language), QStringLiteral("copy:"), u'c'), entry(paste(language), QStringLiteral("paste:"), u'v'),
          entry(delete_(language), QStringLiteral("delete:")),
          entry(selectAll(language), QStringLiteral("selectAll:"), u'a')}},
        {window(language),
         {entry(minimize(language), QStringLiteral("performMiniaturize:"), u'm'),
          entry(zoom(language), QStringLiteral("performZoom:")), separator(),
          entry(bringAllToFront(language), QStringLiteral("arrangeInFront:"))}},
    };
    return model;
}

}  // namespace quillet
