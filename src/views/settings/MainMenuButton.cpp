#include "views/settings/MainMenuButton.h"

#include <QEvent>
#include <QHBoxLayout>

#include "services/l10n/LocalizationStore.h"
#include "services/shell/TrayIconStatus.h"
#include "views/design/DS.h"
#include "views/design/ToolbarButton.h"

namespace quillet {

MainMenuButton::MainMenuButton(LocalizationStore& localizer, TrayIconStatus& status,
                               std::function<QList<QAction*>()> actions, QWidget* parent)
    : QWidget(parent), localizer_(localizer), status_(status) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    applyMargins();
    // The three lines of a menu.
    button_ = new ToolbarButton(QStringLiteral("command"));
    button_->setMenuActions(std::move(actions));
    layout->addWidget(button_);

    connect(&status_, &TrayIconStatus::problemChanged, this, &MainMenuButton::follow);
    connect(&localizer_, &LocalizationStore::languageChanged, this, &MainMenuButton::follow);
    follow();
}

bool MainMenuButton::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) follow();
    if (event->type() == QEvent::LayoutDirectionChange) applyMargins();
    return QWidget::event(event);
}

void MainMenuButton::applyMargins() {
    // Level with the banner's box beside it, and as far from the window's
    // edge as the banner; a layout keeps its margins' sides when mirrored.
    const int margin = ToolbarButton::growthMargin;
    const int top = DS::Metrics::spacingS - margin, edge = DS::Metrics::spacingL - margin;
    if (isRightToLeft()) layout()->setContentsMargins(edge, top, 0, 0);
    else layout()->setContentsMargins(0, top, edge, 0);
}

void MainMenuButton::follow() {
    // Told at every check of the tray: a screen reader hears of a new name only.
    if (const QString name = localizer_.text(L10nKey::menu); button_->accessibleName() != name) {
        button_->setAccessibleName(name);
        button_->setToolTip(name);
    }
    if (!status_.problem()) {
        hide();
        return;
    }
    // Shown without a parent, it would become a window of its own.
    if (parentWidget()) show();
}

}  // namespace quillet
