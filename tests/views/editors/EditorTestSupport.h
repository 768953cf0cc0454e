#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLayout>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeScheduler.h"
#include "support/SettingsHarness.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/editors/MenuEditorServices.h"
#include "views/design/PopUpPickerBase.h"
#include "views/editors/MenuEditorView.h"
#include "views/panes/SettingsPane.h"

namespace quillet::testing {

// The outside of the editors, faked: choosers answer from queues, installed
// applications and favicon fetches are kept here. The preview is the live
// wheel on a fake clock, or a probe that only keeps the inputs it was built
// with.
struct FakeEditorServices {
    struct Fetch {
        QString domain;
        std::function<void(const QString&)> completion;
    };

    // A preview that shows nothing and counts its refreshes.
    class ProbePreview final : public SettingsPane {
    public:
        void refresh() override { ++refreshes; }
        int refreshes = 0;
    };

    MenuEditorServices services(LocalizationStore& localizer) {
        MenuEditorServices result;
        result.chooseApplication = [this](QWidget*) -> std::optional<AppDescriptor> {
            const std::size_t turn = applicationChoosers++;
            if (turn >= chosenApplications.size()) return std::nullopt;
            return chosenApplications[turn];
        };
        result.chooseApplicationToExclude = result.chooseApplication;
        result.namesakes = [this](ApplicationChoices::Offer offer) {
            namesakeOffers.push_back(offer);
            return ApplicationNamesakes(choices);
        };
        result.chooseColor = [this](const QColor& initial, QWidget*) -> std::optional<QColor> {
            colourChooserStart = initial;
            return chosenColour;
        };
        result.openIconPicker = [this](QWidget*, Binding<QString> icon) -> QWidget* {
            iconBinding = icon;
            ++iconPickerOpenings;
            return nullptr;
        };
        result.itemEnvironment.installedAppName = [this](const QString& id) -> std::optional<QString> {
            const auto found = installed.find(id);
            if (found == installed.end()) return std::nullopt;
            return found->second;
        };
        result.itemEnvironment.fetchFavicon = [this](const QString& domain, std::function<void(const QString&)> done) {
            fetches.push_back({domain, std::move(done)});
        };
        result.seesFnKey = seesFnKey;
        result.itemEnvironment.language = [&localizer] { return localizer.language(); };
        if (offeredSystemActions)
            result.itemEnvironment.offeredSystemActions = [this] { return *offeredSystemActions; };
        result.itemEnvironment.randomUnassignedSymbol = [](const QSet<QString>& avoiding) {
            return avoiding.contains("star") ? QStringLiteral("circle") : QStringLiteral("star");
        };
        if (probePreview) {
            result.preview = [this](MenuPreviewInputs inputs, LocalizationStore&) -> SettingsPane* {
                previewInputs = std::move(inputs);
                preview = new ProbePreview;
                return preview;
            };
        } else {
            result.preview = [this](MenuPreviewInputs inputs, LocalizationStore& l) -> SettingsPane* {
                return new MenuPreviewView(std::move(inputs), l,
                                           {previewScheduler, haptics, clipboard, [](const Orbik&) {
                                                return std::vector<OrbikItem>{};
                                            },
                                            [] { return std::optional<QString>(); }});
            };
        }
        return result;
    }

    // What the application chooser answers, one entry per opening; past
    // the end it is cancelled.
    std::vector<std::optional<AppDescriptor>> chosenApplications;
    std::size_t applicationChoosers = 0;
    std::optional<QColor> chosenColour;
    QColor colourChooserStart;
    std::optional<Binding<QString>> iconBinding;
    int iconPickerOpenings = 0;
    std::map<QString, QString> installed;
    // What the choosers offer, and which of them the editors asked for.
    std::vector<InstalledApplication> choices;
    std::vector<ApplicationChoices::Offer> namesakeOffers;
    // What the desktop can carry out; every kind the editor knows when unset.
    std::optional<std::vector<SystemActionKind>> offeredSystemActions;
    std::vector<Fetch> fetches;
    bool probePreview = false;
    // Whether the keyboard tap behind the hotkey field sees the Fn/Globe key.
    bool seesFnKey = true;
    std::optional<MenuPreviewInputs> previewInputs;
    ProbePreview* preview = nullptr;
    // What the live preview animates on, ticks through and copies to.
    std::shared_ptr<FakeScheduler> previewScheduler = std::make_shared<FakeScheduler>();
    std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
};

// A menu editor on a settings state, as the settings window would show it:
// re-read after every change of the state, in a window of the detail
// column's size.
struct MenuEditorFixture : ::testing::Test {
    const Orbik& menuOfKind(OrbikKind kind) {
        for (const auto& menu : h.state->config().menus)
            if (menu.kind == kind) return menu;
        throw std::logic_error("no such menu");
    }

    MenuEditorView& build(const QUuid& id, QSize size = {640, 760}) {
        menuId = id;
        h.state->setSelectedMenuId(menuId);
        editor = std::make_unique<MenuEditorView>(SettingsPaneContexts::menuEditor(*h.state, menuId), *h.localizer,
                                                  fakes.services(*h.localizer));
        QObject::connect(h.state.get(), &SettingsState::changed, editor.get(), [this] { editor->refresh(); });
        editor->resize(size);
        editor->show();
        QApplication::setActiveWindow(editor.get());
        settle();
        return *editor;
    }
    MenuEditorView& build(OrbikKind kind, QSize size = {640, 760}) { return build(menuOfKind(kind).id, size); }

    Orbik menu() const { return h.state->menu(menuId); }

    // Lays out and lets queued deletions and animations' first frames run.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            if (editor && editor->layout()) editor->layout()->activate();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    SettingsHarness h;
    FakeEditorServices fakes;
    QUuid menuId;
    std::unique_ptr<MenuEditorView> editor;
};

// Every control a user can reach under `root` says what it is to a screen
// reader: buttons, pickers and text fields.
inline void expectAccessibleNames(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<PopUpPickerBase*>(widget);
        if (!control || !widget->isVisibleTo(root)) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(accessible);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << widget->metaObject()->className();
    }
}

// Clicks where a user would: the widget found under the point gets it.
inline void clickAt(QWidget& root, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = root.childAt(point);
    if (!target) target = &root;
    QTest::mouseClick(target, button, {}, target->mapFrom(&root, point));
}

}  // namespace quillet::testing
