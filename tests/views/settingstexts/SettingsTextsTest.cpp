// Every text of the settings window shows whole, in each of its languages,
// at the desktop's scales 1 and 2, and with DejaVu Sans and with Noto Sans as
// the desktop's font: each page is opened at the window's smallest size,
// every recording field of it shows its prompt, and what the window then
// draws is read back text by text. A text cut with an ellipsis, drawn past
// the part of the window it shows in, or running under another control drawn
// over it, is a fault; so is a control narrower than its text or reaching
// past what holds it, and a field control or the command set's header taller
// than its text needs.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>

#include "models/AppLanguage.h"
#include "models/json/Json.h"
#include "services/editors/AppSubMenuEditorModel.h"
#include "services/icons/AppIconResolver.h"
#include "services/l10n/LocalizationStore.h"
#include "services/l10n/LocalizationTables.h"
#include "services/shell/PermissionsMonitor.h"
#include "services/shell/TrayIconStatus.h"
#include "support/Artifacts.h"
#include "support/DefaultSansFont.h"
#include "support/DrawnTexts.h"
#include "support/Eventually.h"
#include "support/WordFonts.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/editors/AppSubMenuEditorView.h"
#include "views/editors/AvailableCommandsColumn.h"
#include "views/editors/ChosenCommandsColumn.h"
#include "views/editors/CommandSelectionFooter.h"
#include "views/recorders/ShortcutRecorderField.h"
#include "views/settings/BackupResultSheet.h"
#include "views/settings/PermissionsOnboardingWindowController.h"
#include "views/settings/PermissionsSettingsView.h"
#include "views/settings/PreferencesView.h"
#include "views/settings/SettingsWindowGeometry.h"
#include "views/settingspages/PageChecks.h"
#include "views/settingspages/SettingsWindowWalk.h"

namespace quillet {
namespace {

using pages::SettingsWindowWalk;

struct Look {
    std::string name;
    AppLanguage language;
    int scale;
    // The desktop's sans-serif font.
    QString font;
    // The font the desktop names as the application's, as KDE's theme does;
    // none where it names none.
    QString named;
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

constexpr QChar ellipsis(0x2026);

// The texts a control may show whole that end in an ellipsis: the
// interface's own in the language (and in English, where a text has none
// of its own), and what the configuration holds.
std::vector<QString> wholeTexts(AppLanguage language, const PieConfiguration& configuration) {
    std::vector<QString> texts;
    for (std::size_t key = 0; key < L10nTables::keyCount; ++key) {
        texts.push_back(LocalizationStore::text(L10nKey(key), language));
        texts.push_back(LocalizationStore::text(L10nKey(key), AppLanguage::english));
    }
    const std::function<void(const QJsonValue&)> collect = [&](const QJsonValue& value) {
        if (value.isString()) texts.push_back(value.toString());
        for (const QJsonValue& element : value.toArray()) collect(element);
        for (const QJsonValue& member : value.toObject()) collect(member);
    };
    collect(QJsonDocument::fromJson(QByteArray::fromStdString(configuration.toJson().dump())).object());
    return texts;
}

// Controls of the fields' look, whose text goes on over more lines where it
// does not fit: one line is the fields' height, more lines are the text with
// the fields' room above and below it.
bool isFieldControl(const QWidget* widget) {
    return widget->inherits("quillet::DSFieldButton") || widget->inherits("quillet::PopUpPickerBase") ||
           widget->inherits("quillet::RecorderFieldChrome");
}

// The lines of words `widget` drew, top to bottom, in the window's
// coordinates; none when it drew no words (the icon font's glyphs are not).
std::optional<QRectF> linesOf(const QWidget* widget, const std::vector<testing::DrawnText>& texts) {
    std::optional<QRectF> lines;
    for (const testing::DrawnText& drawn : texts) {
        if (drawn.widget != widget || drawn.text.trimmed().isEmpty() || pages::holdsPrivateGlyph(drawn.text)) continue;
        lines = lines ? lines->united(drawn.rect) : drawn.rect;
    }
    return lines;
}

// How high `widget` needs to be for what it shows: a field control its
// lines with the fields' room, or the fields' height for one line; a text
// its lines; anything else, as an icon, its own height.
int neededHeight(const QWidget* widget, const std::vector<testing::DrawnText>& texts) {
    const auto lines = linesOf(widget, texts);
    if (!lines) return widget->height();
    const int text = int(std::ceil(lines->height()));
    if (!isFieldControl(widget)) return text;
    return std::max(DS::Metrics::controlHeight, text + 2 * DS::Metrics::spacingS);
}

// A line of leading a font may add under each line, and a point of rounding.
constexpr int heightSlack = 3;

// The field controls of `window` taller than their text needs.
QStringList tallFieldControls(QWidget* window, const std::vector<testing::DrawnText>& texts) {
    QStringList tall;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isFieldControl(widget) || !widget->isVisibleTo(window) || !linesOf(widget, texts)) continue;
        if (const int needed = neededHeight(widget, texts); widget->height() > needed + heightSlack)
            tall << pages::describe(widget) + QStringLiteral(" is %1 high where its text needs %2")
                                                  .arg(widget->height())
                                                  .arg(needed);
    }
    return tall;
}

// The command set's header row taller than its icon, title and button
// need: from the top of the highest to the bottom of the lowest, each at
// the height it needs where it stands.
QStringList tallHeaders(QWidget* window, const std::vector<testing::DrawnText>& texts) {
    QStringList tall;
    for (const AppSubMenuEditorView* editor : window->findChildren<AppSubMenuEditorView*>()) {
        if (!editor->isVisibleTo(window)) continue;
        QRect row, needed;
        for (const QWidget* part : std::initializer_list<const QWidget*>{editor->appIcon(), editor->title(),
                                                                         editor->revertButton()}) {
            if (!part->isVisibleTo(window)) continue;
            const QRect at(part->mapTo(window, QPoint()), part->size());
            row |= at;
            needed |= QRect(at.topLeft(), QSize(at.width(), neededHeight(part, texts)));
        }
        if (row.height() > needed.height() + heightSlack)
            tall << QStringLiteral("the header of %1 is %2 high where its parts need %3")
                        .arg(pages::describe(editor->title()))
                        .arg(row.height())
                        .arg(needed.height());
    }
    return tall;
}

// Where `widget` itself, its children left out, puts paint in `part` (in
// its own coordinates): nowhere, in some of it or all over it. A layer that
// only lays things out or catches clicks draws nothing over what is under it.
class OwnPaint {
public:
    enum class Cover { none, some, all };

    Cover over(const QWidget* widget, const QRect& part) {
        auto [found, added] = pictures_.try_emplace(widget);
        if (added) {
            found->second = QImage(widget->size(), QImage::Format_ARGB32_Premultiplied);
            found->second.fill(Qt::transparent);
            const_cast<QWidget*>(widget)->render(&found->second, QPoint(), QRegion(), QWidget::RenderFlags());
        }
        const QImage& picture = found->second;
        const QRect inside = part.intersected(picture.rect());
        int painted = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 32) ++painted;
        if (painted == 0) return Cover::none;
        return painted == part.width() * part.height() ? Cover::all : Cover::some;
    }

private:
    std::map<const QWidget*, QImage> pictures_;
};

// The texts of `window` that run under a widget drawn after them (a later
// sibling of the text's widget or of one of its ancestors, or a child of
// it) that paints over some of their letters. A text wholly under such a
// widget is hidden by it, as a page under a panel that slides over it; one
// that shows in part runs under it. The wheel's labels are not: they are
// part of its picture, which goes on under the item editor laid over it.
QStringList textsUnderOthers(QWidget* window, const std::vector<testing::DrawnText>& texts) {
    struct Placed {
        const QWidget* widget;
        QRect shown;
    };
    // Widgets in the order they are painted: a widget before its children,
    // children from the lowest to the highest.
    std::vector<Placed> painted;
    std::map<const QWidget*, std::size_t> order;
    const std::function<void(const QWidget*)> visit = [&](const QWidget* widget) {
        order[widget] = painted.size();
        painted.push_back({widget, widget->visibleRegion()
                                       .boundingRect()
                                       .translated(widget->mapTo(window, QPoint()))});
        for (const QObject* child : widget->children())
            if (const auto* shown = qobject_cast<const QWidget*>(child);
                shown && !shown->isWindow() && shown->isVisibleTo(window))
                visit(shown);
    };
    visit(window);
    OwnPaint paint;
    QStringList under;
    for (const testing::DrawnText& drawn : texts) {
        if (!drawn.widget || drawn.text.trimmed().isEmpty() || pages::holdsPrivateGlyph(drawn.text) ||
            drawn.widget->inherits("quillet::MenuPreviewWheelCanvas"))
            continue;
        const auto at = order.find(drawn.widget);
        if (at == order.end()) continue;
        const QRect letters = drawn.letters.intersected(drawn.shownIn).toAlignedRect().adjusted(1, 1, -1, -1);
        if (letters.isEmpty()) continue;
        std::optional<QString> runsUnder;
        bool hidden = false;
        for (std::size_t later = at->second + 1; later < painted.size() && !hidden; ++later) {
            const auto& [over, shown] = painted[later];
            const QRect covered = shown.intersected(letters);
            if (covered.isEmpty()) continue;
            const QPoint origin = over->mapTo(window, QPoint());
            if (paint.over(over, covered.translated(-origin)) == OwnPaint::Cover::none) continue;
            hidden = paint.over(over, letters.translated(-origin)) == OwnPaint::Cover::all;
            if (!runsUnder)
                runsUnder = QStringLiteral("\"%1\" of %2 runs under %3 at %4,%5 %6×%7")
                                .arg(drawn.text, pages::describe(drawn.widget), pages::describe(over))
                                .arg(covered.x())
                                .arg(covered.y())
                                .arg(covered.width())
                                .arg(covered.height());
        }
        if (runsUnder && !hidden) under << *runsUnder;
    }
    return under;
}

class SettingsTextsTest : public ::testing::TestWithParam<Look> {
protected:
    static const Look& look() { return GetParam(); }

    // The scale this process draws at.
    static int scaleHere() { return int(QGuiApplication::primaryScreen()->devicePixelRatio()); }

    // Runs this test again in a process of its own, with the look's font as
    // the desktop's, on a screen of the look's scale as the desktop's
    // settings give it (a resolution of 96 dots per inch times the scale),
    // which Qt takes only as it starts.
    static void runInItsOwnProcess() {
        QList<std::pair<QString, QString>> variables;
        if (!look().named.isEmpty())
            variables.append({QString::fromLatin1(testing::namedDesktopFontVariable), testing::namedAsKde(look().named)});
        const int scale = look().scale;
        if (scale == 1) return testing::rerunThisTest(look().font, {}, variables);
        QTemporaryDir folder;
        const QString screens = folder.filePath(QStringLiteral("screens.json"));
        QFile file(screens);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("screens"),
                                              QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("scaled")},
                                                                     {QStringLiteral("x"), 0},
                                                                     {QStringLiteral("y"), 0},
                                                                     {QStringLiteral("width"), 1440 * scale},
                                                                     {QStringLiteral("height"), 900 * scale},
                                                                     {QStringLiteral("logicalDpi"), 96 * scale},
                                                                     {QStringLiteral("logicalBaseDpi"), 96}}}}})
                       .toJson());
        file.close();
        testing::rerunThisTest(look().font,
                               {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + screens},
                               variables);
    }

    // The texts of `window` that do not show whole, or show a word split
    // between fonts, each with where it is.
    QStringList cutTexts(QWidget* window, const std::vector<QString>& whole) {
        QStringList cut = pages::cutControls(window);
        const std::vector<testing::DrawnText> texts = testing::drawnTexts(*window);
        cut << tallFieldControls(window, texts) << tallHeaders(window, texts) << textsUnderOthers(window, texts);
        for (const testing::DrawnText& drawn : texts) {
            const QString text = drawn.text.trimmed();
            if (text.isEmpty() || pages::holdsPrivateGlyph(text)) continue;
            const auto where = [&] {
                return QStringLiteral("\"%1\" at %2,%3 %4×%5")
                    .arg(drawn.text)
                    .arg(drawn.rect.x(), 0, 'f', 0)
                    .arg(drawn.rect.y(), 0, 'f', 0)
                    .arg(drawn.rect.width(), 0, 'f', 0)
                    .arg(drawn.rect.height(), 0, 'f', 0);
            };
            // A pixel either side is anti-aliasing, not a cut.
            if (drawn.letters.left() < drawn.shownIn.left() - 1 || drawn.letters.right() > drawn.shownIn.right() + 1)
                cut << where() + QStringLiteral(" is drawn past %1..%2").arg(drawn.shownIn.left()).arg(drawn.shownIn.right());
            if (text.endsWith(ellipsis) &&
                std::none_of(whole.begin(), whole.end(), [&](const QString& known) { return known.contains(text); }))
                cut << where() + QStringLiteral(" is cut short");
            for (const std::string& split : testing::faultsDrawing(drawn.text, drawn.font))
                cut << where() + QStringLiteral(": ") + QString::fromStdString(split);
        }
        return cut;
    }

    // Expects `cut` empty; otherwise keeps a picture of `window` under
    // settings-texts/ for people to look at.
    void expectWhole(const QStringList& cut, QWidget* window, const QString& page) {
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        if (cut.isEmpty()) return;
        const QString path = QDir(testing::artifactPath(QStringLiteral("settings-texts")))
                                 .filePath(QStringLiteral("%1-%2.png").arg(QString::fromStdString(look().name), page));
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }

    // Checks what `window` shows now, and again with each of its recording
    // fields waiting for keys, which shows their prompt.
    void check(const QString& page, QWidget* window, const std::vector<QString>& whole) {
        SCOPED_TRACE(page.toStdString());
        ASSERT_TRUE(walk->settle(window));
        expectWhole(cutTexts(window, whole), window, page);
        for (auto* field : window->findChildren<ShortcutRecorderField*>()) {
            if (!field->isVisibleTo(window)) continue;
            SCOPED_TRACE("while " + field->accessibleName().toStdString() + " records");
            field->click();
            ASSERT_TRUE(field->isRecording());
            ASSERT_TRUE(walk->settle(window));
            expectWhole(cutTexts(window, whole), window, page + QStringLiteral("-recording"));
            field->click();
        }
    }

    void TearDown() override {
        TrayIconStatus::shared().setProblem(std::nullopt);
        walk.reset();
    }

    std::unique_ptr<SettingsWindowWalk> walk;
};

TEST_P(SettingsTextsTest, EveryTextOfEveryPageShowsWhole) {
    for (const QString& font : {look().font, look().named})
        if (!font.isEmpty() && !testing::isInstalled(font))
            GTEST_SKIP() << font.toStdString() << " is not installed (scripts/setup installs it)";
    if (!testing::takesDefaultSans(look().font)) return runInItsOwnProcess();
    ASSERT_EQ(scaleHere(), look().scale) << "the screen does not take the look's scale";
    // The command set's application shows its icon in the header, as an
    // installed one does.
    QPixmap icon(64, 64);
    icon.fill(Qt::darkCyan);
    AppIconResolver::shared().write(pages::commandSetApp.toLower(), {QIcon(icon)});
    walk = std::make_unique<SettingsWindowWalk>(look().language);
    ASSERT_TRUE(walk->settle());
    const std::vector<QString> whole = wholeTexts(look().language, walk->state().config());

    for (const pages::Page& page : pages::walkedPages()) {
        page.show(*walk);
        ASSERT_TRUE(walk->settle());
        QWidget* root = page.root(*walk);
        ASSERT_TRUE(root) << page.name;
        check(QString::fromUtf8(page.name), root->window(), whole);
        if (root->window() != walk->window()) root->window()->close();
        walk->state().setShowAppearancePanel(false);
        walk->state().setShowingPreferencesPane(false);
        walk->state().setSelectedAppId(std::nullopt);
    }

    // Why the command set's application offers no command to add: each
    // reason in place of the commands.
    walk->state().setSelectedAppId(pages::commandSetApp);
    ASSERT_TRUE(walk->settle());
    const struct {
        const char* name;
        std::vector<FakeAccessibility::Menu> menus;
        bool answers;
        L10nKey why;
    } noCommands[] = {
        {"menus filled as they open", {{"File", {}}, {"Edit", {}}}, true, L10nKey::whyNoCommandsMenusFilledWhenOpened},
        {"no menu bar", {}, true, L10nKey::whyNoCommandsNoMenuBar},
        {"no answer", {}, false, L10nKey::whyNoCommandsNoAnswer},
    };
    for (const auto& situation : noCommands) {
        walk->desktop.accessibility->setMenuBar(pages::commandSetPid, situation.menus);
        walk->desktop.accessibility->setAnswering(pages::commandSetPid, situation.answers);
        auto* editor = walk->detail<AppSubMenuEditorView>();
        ASSERT_TRUE(editor);
        editor->availableColumn()->reloadButton()->click();
        walk->desktop.queues->drainAll();
        check(QStringLiteral("command set: ") + QString::fromUtf8(situation.name), walk->window(), whole);
        EXPECT_EQ(editor->availableColumn()->shownStatus(), LocalizationStore::text(situation.why, look().language));
    }
    walk->desktop.accessibility->setAnswering(pages::commandSetPid, true);

    // Why the set's stored File › Save is not in the menus, under the wheel:
    // it lies in a menu filled as it opens, or is not there at all.
    const struct {
        const char* name;
        std::vector<FakeAccessibility::Menu> menus;
        L10nKey note;
    } missing[] = {
        {"in a menu filled as it opens", {{"File", {}}, {"Edit", {{.title = "Undo", .cmdChar = "z"}}}},
         L10nKey::commandInMenuFilledWhenOpened},
        {"not in the menus", {{"Edit", {{.title = "Undo", .cmdChar = "z"}}}}, L10nKey::notInAppMenusHint},
    };
    for (const auto& situation : missing) {
        walk->desktop.accessibility->setMenuBar(pages::commandSetPid, situation.menus);
        auto* editor = walk->detail<AppSubMenuEditorView>();
        ASSERT_TRUE(editor);
        editor->availableColumn()->reloadButton()->click();
        walk->desktop.queues->drainAll();
        ASSERT_TRUE(walk->settle());
        editor->model().setSelectedEntryId(editor->model().entries().back().id);
        CommandSelectionFooter& footer = *editor->chosenColumn()->footer();
        footer.refresh();
        walk->desktop.queues->drainAll();
        ASSERT_TRUE(walk->settle());
        check(QStringLiteral("stored command ") + QString::fromUtf8(situation.name), walk->window(), whole);
        EXPECT_EQ(footer.captionLabel()->text(), LocalizationStore::text(situation.note, look().language));
        editor->model().setSelectedEntryId(std::nullopt);
    }
    walk->state().setSelectedAppId(std::nullopt);

    // The sheet that tells how an export went.
    walk->state().setShowingPreferencesPane(true);
    ASSERT_TRUE(walk->settle());
    walk->detail<PreferencesView>()->preferences()->exportButton()->click();
    ASSERT_TRUE(walk->view()->sheet());
    check(QStringLiteral("backup result"), walk->window(), whole);
    walk->view()->sheet()->okButton()->click();
    ASSERT_TRUE(testing::eventually([&] { return !walk->view()->sheet(); }));
    walk->state().setShowingPreferencesPane(false);

    // Nothing selected.
    walk->state().setSelectedMenuId(std::nullopt);
    check(QStringLiteral("empty detail"), walk->window(), whole);

    // The warning that the tray icon cannot be seen.
    walk->desktop.desktopShell->hasPanelSettings = true;
    walk->showMenuOfKind(OrbikKind::standard);
    TrayIconStatus::shared().setProblem(TrayIconStatus::Problem::notPlacedBySystem);
    check(QStringLiteral("hidden icon banner"), walk->window(), whole);
    TrayIconStatus::shared().setProblem(std::nullopt);

    // The first-run window.
    PermissionsMonitor monitor{walk->desktop.permissions, walk->desktop.scheduler};
    PermissionsOnboardingWindowController onboarding{*walk->localizer, monitor, walk->desktop.permissions,
                                                     walk->desktop.scheduler};
    onboarding.present([] {});
    ASSERT_TRUE(onboarding.window());
    check(QStringLiteral("first run"), onboarding.window(), whole);
    onboarding.window()->close();

    // In the window at its largest, the command set's header is one row, its
    // button beside the title, and the preview's hints keep to the side of
    // the item editor, which no longer covers the whole page.
    walk->window()->setFixedSize(SettingsWindowGeometry::fixedContentSize(std::nullopt).toSize());
    walk->state().setSelectedAppId(pages::commandSetApp);
    walk->desktop.queues->drainAll();
    check(QStringLiteral("command_set_wide"), walk->window(), whole);
    const auto* commandSet = walk->detail<AppSubMenuEditorView>();
    ASSERT_TRUE(commandSet);
    const QRect title(commandSet->title()->mapTo(walk->window(), QPoint()), commandSet->title()->size());
    const QRect revert(commandSet->revertButton()->mapTo(walk->window(), QPoint()),
                       commandSet->revertButton()->size());
    EXPECT_TRUE(revert.top() < title.bottom() && title.top() < revert.bottom())
        << "the button goes below the title in a window " << walk->window()->width() << " wide";
    walk->state().setSelectedAppId(std::nullopt);
    ASSERT_TRUE(walk->showItem(0));
    check(QStringLiteral("item_wide"), walk->window(), whole);
}

std::vector<Look> looks() {
    const std::pair<const char*, AppLanguage> languages[] = {
        {"english", AppLanguage::english},     {"russian", AppLanguage::russian},
        {"chinese", AppLanguage::chinese},     {"hindi", AppLanguage::hindi},
        {"spanish", AppLanguage::spanish},     {"arabic", AppLanguage::arabic},
        {"french", AppLanguage::french},       {"bengali", AppLanguage::bengali},
        {"portuguese", AppLanguage::portuguese}, {"urdu", AppLanguage::urdu},
        {"indonesian", AppLanguage::indonesian}, {"german", AppLanguage::german},
        {"japanese", AppLanguage::japanese},
    };
    // The desktop's font as its fontconfig puts it first, and as KDE's theme
    // names it, which Qt takes another way.
    const struct {
        const char* name;
        QString font;
        QString named;
        std::vector<int> scales;
    } fonts[] = {
        {"dejavu", testing::dejaVuSans, {}, {1, 2}},
        {"noto", testing::notoSans, {}, {1, 2}},
        {"dejavu_named", testing::notoSans, testing::dejaVuSans, {1}},
    };
    std::vector<Look> all;
    for (const auto& [fontName, font, named, scales] : fonts)
        for (int scale : scales)
            for (const auto& [name, language] : languages)
                all.push_back(
                    {std::string(name) + "_at_" + std::to_string(scale) + "_" + fontName, language, scale, font, named});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsTextsTest, ::testing::ValuesIn(looks()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillet
