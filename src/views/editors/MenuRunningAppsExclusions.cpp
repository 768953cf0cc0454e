/*
 * Shows and edits the list of applications that a running-apps menu leaves out. Adding and
 * removing work alike: copy the menu, change the list in the copy, write the whole menu back
 * through menu_, then call refresh(). shown_ is only the copy the rows were built from, and
 * refresh() rebuilds them when the menu's list no longer equals it. The chooser and the two
 * lookups come in as functions and are tested before each call, so any of them may be empty.
 */
#include "views/editors/MenuRunningAppsExclusions.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "models/WindowClassId.h"
#include "extensions/ViewHelpers.h"
#include "services/editors/RunningAppsExclusions.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/GlyphButton.h"
#include "views/design/SettingsRow.h"
#include "views/design/SettingsRowDivider.h"
#include "views/editors/MenuApplicationIcon.h"

namespace quillet {

namespace {

const GlyphButton::Look removeLook{"xmark.circle.fill", DS::Metrics::listIconSide, 14, 0.45, 0.7, 0, 0,
                                   DS::Motion::fieldHoverSeconds};

}  // namespace

MenuRunningAppsExclusions::MenuRunningAppsExclusions(Binding<Orbik> menu, LocalizationStore& localizer,
                                                     ApplicationChooser chooseApplication,
                                                     InstalledAppName installedAppName, Namesakes namesakes,
                                                     QWidget* parent)
    : QWidget(parent),
      menu_(std::move(menu)),
      localizer_(localizer),
      chooseApplication_(std::move(chooseApplication)),
      installedAppName_(std::move(installedAppName)),
      namesakes_(std::move(namesakes)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DS::Metrics::spacingS);

    DSFieldButtonStyle style;
    style.width = DS::Metrics::settingsControlWidth;
    addButton_ = new DSFieldButton(localizer_.text(L10nKey::addAppEllipsis), style);
    addButton_->setLeadingSymbol(QStringLiteral("plus"));
    addButton_->setAccessibleName(localizer_.text(L10nKey::addAppEllipsis));
    connect(addButton_, &QAbstractButton::clicked, this, [this] { addRunningAppExclusion(); });
    layout->addWidget(
        new SettingsRow(localizer_.text(L10nKey::exclusions), localizer_.text(L10nKey::exclusionsHint), addButton_));

    rows_ = new QWidget;
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(DS::Metrics::spacingS);
    layout->addWidget(rows_);
    rebuildRows();
}

void MenuRunningAppsExclusions::refresh() {
    // The comparison minds the order too: a list that went from "a", "b" to "b", "a" gets new
    // rows.
    if (menu_.get().runningAppsExcludedBundleIds != shown_) rebuildRows();
}

// Replaces all rows rather than patching them. The namesakes are looked up once for the whole
// list, and not at all when it is empty.
void MenuRunningAppsExclusions::rebuildRows() {
    // A row's own remove button may be the caller.
    clearLayoutLater(rowsLayout_);
    shown_ = menu_.get().runningAppsExcludedBundleIds;
    // Among what the chooser of exclusions offers.
    const ApplicationNamesakes namesakes =
        namesakes_ && !shown_.empty() ? namesakes_(ApplicationChoices::Offer::installedAndRunning) : ApplicationNamesakes();
    // Each row brings the divider above it, so the first is set off from the "Add app" row as
    // well: two exclusions give divider, row, divider, row.
    for (const QString& bundleIdentifier : shown_) {
        rowsLayout_->addWidget(new SettingsRowDivider);
        rowsLayout_->addWidget(exclusionRow(bundleIdentifier, namesakes));
    }
    // The outer layout leaves out a hidden widget together with its spacing, so an empty list adds
    // no gap below the "Add app" row.
    rows_->setVisible(!shown_.empty());
}

QWidget* MenuRunningAppsExclusions::exclusionRow(const QString& bundleIdentifier,
                                                 const ApplicationNamesakes& namesakes) {
    auto* row = new QWidget;
    row->setMinimumHeight(DS::Metrics::controlHeight);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DS::Metrics::spacingS);
    layout->addWidget(new MenuApplicationIcon(bundleIdentifier, QStringLiteral("app.dashed")), 0, Qt::AlignVCenter);
    // Serves both the label and the remove button's accessible name, so the two always agree.
    const QString shown =
        namesakes.shownName(bundleIdentifier, exclusionDisplayName(bundleIdentifier), localizer_.language());
    auto* name = new DSLabel(shown, DS::Typography::body(), &SystemColors::primaryLabel);
    // With its width hint ignored, a long name cannot widen the card; the stretch of 1 gives the
    // label what the icon and the button leave.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(name, 1, Qt::AlignVCenter);
    auto* remove = new GlyphButton(removeLook);
    remove->setToolTip(localizer_.text(L10nKey::removeExclusion));
    // Every row has one: each names what it removes.
    remove->setAccessibleName(LocalizationStore::format(localizer_.text(L10nKey::removeExclusionFormat), shown));
    // The identifier is captured as a copy, because the parameter refers to an element of shown_,
    // which the rebuild after the removal replaces.
    connect(remove, &QAbstractButton::clicked, this, [this, bundleIdentifier] { removeExclusion(bundleIdentifier); });
    layout->addWidget(remove, 0, Qt::AlignVCenter);
    return row;
}

QString MenuRunningAppsExclusions::exclusionDisplayName(const QString& bundleIdentifier) const {
    // Without a lookup, or when it finds nothing, the name is what WindowClassId::nameWithoutEntry
    // makes of the identifier.
    const auto installed = installedAppName_ ? installedAppName_(bundleIdentifier) : std::nullopt;
    return installed.value_or(WindowClassId::nameWithoutEntry(bundleIdentifier));
}

void MenuRunningAppsExclusions::addRunningAppExclusion() {
    if (!chooseApplication_) return;
    const auto chosen = chooseApplication_(window());
    if (!chosen) return;
    // Read only after the chooser has returned, so a change made to the menu while it was open is
    // not overwritten.
    Orbik next = menu_.get();
    auto excluded = RunningAppsExclusions::adding(next.runningAppsExcludedBundleIds, chosen->bundleIdentifier);
    if (!excluded) return;
    next.runningAppsExcludedBundleIds = std::move(*excluded);
    menu_.set(next);
    // Shows the new row without waiting for the editor. If the write has already led to a refresh,
    // shown_ equals the list and this does nothing.
    refresh();
}

void MenuRunningAppsExclusions::removeExclusion(const QString& bundleIdentifier) {
    Orbik next = menu_.get();
    next.runningAppsExcludedBundleIds = RunningAppsExclusions::removing(next.runningAppsExcludedBundleIds, bundleIdentifier);
    menu_.set(next);
    refresh();
}

}  // namespace quillet
