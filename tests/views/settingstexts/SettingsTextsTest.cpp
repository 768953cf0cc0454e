// Every text of the settings window shows whole, in each of its languages
// and at the desktop's scales 1 and 2: each page is opened at the window's
// smallest size, every recording field of it shows its prompt, and what the
// window then draws is read back text by text. A text cut with an ellipsis,
// or drawn past the part of the window it shows in, is a fault; so is a
// control narrower than its text or reaching past what holds it.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>

#include "models/AppLanguage.h"
#include "models/json/Json.h"
#include "services/l10n/LocalizationStore.h"
#include "services/l10n/LocalizationTables.h"
#include "services/shell/PermissionsMonitor.h"
#include "services/shell/TrayIconStatus.h"
#include "support/Artifacts.h"
#include "support/ChildProcesses.h"
#include "support/DrawnTexts.h"
#include "support/Eventually.h"
#include "views/design/DSFieldButton.h"
#include "views/editors/AppSubMenuEditorView.h"
#include "views/editors/AvailableCommandsColumn.h"
#include "views/recorders/ShortcutRecorderField.h"
#include "views/settings/BackupResultSheet.h"
#include "views/settings/PermissionsOnboardingWindowController.h"
#include "views/settings/PermissionsSettingsView.h"
#include "views/settings/PreferencesView.h"
#include "views/settingspages/PageChecks.h"
#include "views/settingspages/SettingsWindowWalk.h"

namespace quillet {
namespace {

using pages::SettingsWindowWalk;

struct Look {
    std::string name;
    AppLanguage language;
    int scale;
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

constexpr QChar ellipsis(0x2026);
// Set for the process a look of another scale runs in.
const char* const rerunAtScale = "QUILLET_TEXTS_TEST_SCALE";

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

class SettingsTextsTest : public ::testing::TestWithParam<Look> {
protected:
    static const Look& look() { return GetParam(); }

    // The scale this process draws at.
    static int scaleHere() { return int(QGuiApplication::primaryScreen()->devicePixelRatio()); }

    // Runs this test again in a process of its own, on a screen of the
    // look's scale as the desktop's settings give it (a resolution of 96
    // dots per inch times the scale), which Qt takes only as it starts.
    static void runAtItsScale() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QTemporaryDir folder;
        const QString screens = folder.filePath(QStringLiteral("screens.json"));
        QFile file(screens);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const int scale = look().scale;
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
        QProcess child;
        testing::endWithThisProcess(child);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(rerunAtScale), QString::number(scale));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                                 QString::fromUtf8(test->name())),
                     QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + screens});
        ASSERT_TRUE(testing::eventually([&] { return child.state() == QProcess::NotRunning; }))
            << "the run at scale " << look().scale << " never ends";
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                    output.contains(QStringLiteral("[  PASSED  ] 1 test")))
            << output.toStdString();
    }

    // The texts of `window` that do not show whole, each with where it is.
    QStringList cutTexts(QWidget* window, const std::vector<QString>& whole) {
        QStringList cut = pages::cutControls(window);
        for (const testing::DrawnText& drawn : testing::drawnTexts(*window)) {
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
    if (scaleHere() != look().scale) {
        ASSERT_FALSE(qEnvironmentVariableIsSet(rerunAtScale)) << "the screen does not take scale " << look().scale;
        return runAtItsScale();
    }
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
    std::vector<Look> all;
    for (int scale : {1, 2})
        for (const auto& [name, language] : languages)
            all.push_back({std::string(name) + "_at_" + std::to_string(scale), language, scale});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsTextsTest, ::testing::ValuesIn(looks()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillet
