#pragma once

#include <map>
#include <memory>
#include <optional>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>

#include <gtest/gtest.h>

#include "models/Orbik.h"
#include "platform/fake/FakeDesktop.h"
#include "services/l10n/LocalizationStore.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/appearance/MenuPreviewWheelCanvas.h"

namespace quillet::testing {

// What the host offers the preview.
struct PreviewOptions {
    bool offersAdding = true;
    bool offersStyle = true;
    std::optional<QString> appSetId;
    // The installed platform's services (the fake desktop's) rather than the
    // harness's own.
    bool standardServices = false;
};

// A stand-in for the menu editor: it keeps the menu, the selection and the
// appearance panel's flag, counts the items it is asked to add, and calls the
// preview's refresh() after every write, as the settings window does.
class PreviewHarness {
public:
    FakeDesktop desktop;
    LocalizationStore localizer{AppLanguage::english};
    Orbik menu;
    std::optional<QUuid> selection;
    bool panelVisible = false;
    bool haptics = true;
    int addRequests = 0;
    int styleToAll = 0;
    int styleChoices = 0;
    std::vector<OrbikItem> runningApps;
    // What the installed applications are called.
    std::map<QString, QString> appNames{{QStringLiteral("org.example.Files"), QStringLiteral("Files")},
                                        {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")}};
    // The desktop's file manager.
    std::optional<QString> fileManager = QStringLiteral("org.example.Files");
    // The applications a launch item is chosen from.
    std::vector<InstalledApplication> installed;
    std::unique_ptr<MenuPreviewView> view;

    MenuPreviewView& open(PreviewOptions options = {}, QSize size = {400, 400}) {
        desktop.install();
        MenuPreviewInputs inputs;
        inputs.menu = {[this] { return menu; }, [this](const Orbik& m) {
                           menu = m;
                           view->refresh();
                       }};
        inputs.selectedItemId = {[this] { return selection; }, [this](const std::optional<QUuid>& id) {
                                     selection = id;
                                     view->refresh();
                                 }};
        inputs.hapticFeedbackEnabled = [this] { return haptics; };
        inputs.isAppearancePanelVisible = [this] { return panelVisible; };
        inputs.onToggleAppearancePanel = [this] {
            panelVisible = !panelVisible;
            view->refresh();
        };
        if (options.offersAdding) inputs.onAddItem = [this] { ++addRequests; };
        if (options.offersStyle)
            inputs.applySharedStyleActions = MenuPreviewInputs::ApplySharedStyleActions{[this] { ++styleToAll; },
                                                                                         [this] { ++styleChoices; }};
        inputs.appSetId = options.appSetId;
        MenuPreviewServices services{desktop.scheduler,
                                     desktop.haptics,
                                     desktop.clipboard,
                                     [this](const Orbik&) { return runningApps; },
                                     [] { return std::optional<QString>(); },
                                     [this](const QString& appId) -> std::optional<QString> {
                                         if (!appNames.contains(appId)) return std::nullopt;
                                         return appNames[appId];
                                     },
                                     nullptr,
                                     [this] { return fileManager; },
                                     [this] { return ApplicationNamesakes(installed); }};
        if (options.standardServices) services = MenuPreviewServices::standard();
        view = std::make_unique<MenuPreviewView>(std::move(inputs), localizer, std::move(services));
        view->resize(size);
        view->show();
        QApplication::processEvents();
        return *view;
    }

    MenuPreviewWheelCanvas& canvas() { return *view->canvas(); }

    // The point `radius` from the wheel's centre at `degrees` clockwise from
    // twelve o'clock, in the canvas.
    QPointF at(double degrees, double radius) {
        const QPointF c = canvas().canvasValues().center;
        const double a = (degrees - 90) * 3.14159265358979323846 / 180;
        return c + radius * QPointF(std::cos(a), std::sin(a));
    }
    QPointF centre() { return canvas().canvasValues().center; }

    void mouse(QEvent::Type type, QPointF position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::NoButton) {
        QMouseEvent event(type, position, canvas().mapToGlobal(position), button, buttons, modifiers);
        QApplication::sendEvent(&canvas(), &event);
    }
    void hover(QPointF position) { mouse(QEvent::MouseMove, position, Qt::NoButton); }
    void leave() {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&canvas(), &event);
    }
    // A press at `from`, moves through `path`, a release at its end.
    void drag(QPointF from, const std::vector<QPointF>& path, Qt::KeyboardModifiers modifiers = {}) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers, Qt::LeftButton);
        for (const QPointF& p : path) mouse(QEvent::MouseMove, p, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, path.empty() ? from : path.back(), Qt::NoButton, modifiers, Qt::LeftButton);
    }
    void click(QPointF at) { drag(at, {}); }

    // Opens the context menu at `position` as a secondary click does; the
    // entries' texts, or none when it shows nothing.
    QStringList contextMenuAt(QPointF position) {
        hover(position);
        QContextMenuEvent event(QContextMenuEvent::Mouse, position.toPoint(), canvas().mapToGlobal(position.toPoint()));
        QApplication::sendEvent(&canvas(), &event);
        QStringList texts;
        if (QMenu* menu = canvas().contextMenu())
            for (QAction* action : menu->actions()) texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
        return texts;
    }
    void choose(const QString& entry) {
        QMenu* menu = canvas().contextMenu();
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == entry) {
                action->trigger();
                menu->close();
                return;
            }
        FAIL() << "no entry " << entry.toStdString();
    }

    const OrbikItem& item(const QString& title) const {
        for (const auto& i : menu.items)
            if (i.title == title) return i;
        throw std::logic_error("no such item");
    }
};

}  // namespace quillet::testing
