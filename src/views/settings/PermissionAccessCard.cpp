#include "views/settings/PermissionAccessCard.h"

#include <algorithm>

#include <QAccessible>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/PermissionsMonitor.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/GlyphLabel.h"
#include "views/design/NarrowStacking.h"
#include "views/design/SettingsCard.h"
#include "views/design/SettingsRowDivider.h"
#include "views/settings/WrappedLabelHeight.h"

namespace quillet {

namespace {

const QColor grantedGreen(52, 199, 89);
const QColor requiredOrange(255, 149, 0);

}  // namespace

PermissionAccessCard::PermissionAccessCard(LocalizationStore& localizer, PermissionsMonitor& monitor,
                                           PermissionNeeds::Reader neededGrants, QWidget* parent)
    : QWidget(parent), localizer_(localizer), monitor_(monitor), neededGrants_(std::move(neededGrants)) {
    auto* stack = new QWidget;
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(DS::Metrics::spacingS);
    column->addWidget(makeRow(rows_[0], [this] { requestAccessibility(); }, {}));
    column->addWidget(new SettingsRowDivider);
    column->addWidget(makeRow(rows_[1], nullptr, PermissionsSnapshot::inputMonitoringCommand()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SettingsCard(stack, true));

    connect(&monitor_, &PermissionsMonitor::snapshotChanged, this, &PermissionAccessCard::refresh);
    connect(&localizer_, &LocalizationStore::languageChanged, this, &PermissionAccessCard::refresh);
    refresh();
}

QWidget* PermissionAccessCard::makeRow(Row& row, std::function<void()> request, const QString& command) {
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DS::Metrics::spacingM);

    // The status text beside it says the same in words.
    row.symbol = GlyphLabel::symbol({}, DS::Metrics::permissionSymbolPoints, &SystemColors::primaryLabel);
    row.symbol->setFixedHeight(DS::Metrics::permissionSymbolFrameHeight);
    layout->addWidget(row.symbol, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(DS::Metrics::spacingXXS);
    row.title = new DSLabel({}, DS::Typography::body(), &SystemColors::primaryLabel);
    row.hint = new DSLabel({}, DS::Typography::label(), &SystemColors::secondaryLabel);
    row.hint->setWordWrap(true);
    WrappedLabelHeight::follow(row.hint);
    row.status = new DSLabel({}, DS::Typography::label(), &SystemColors::primaryLabel);
    texts->addWidget(row.title);
    texts->addWidget(row.hint);
    if (!command.isEmpty()) {
        row.command = new QLabel(command);
        row.command->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        row.command->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Qt takes a selectable label only on a click: Tab reaches it too, so
        // the keyboard can select and copy the command.
        row.command->setFocusPolicy(Qt::StrongFocus);
        row.command->setCursor(Qt::IBeamCursor);
        // Wrapped on screen only: a copy is the command as one line.
        row.command->setWordWrap(true);
        WrappedLabelHeight::follow(row.command);
        texts->addSpacing(DS::Metrics::spacingXXS);
        texts->addWidget(row.command, 0, Qt::AlignLeading);
    }
    texts->addSpacing(DS::Metrics::spacingXXS);
    texts->addWidget(row.status);
    auto* body = new QBoxLayout(QBoxLayout::LeftToRight);
    body->setSpacing(DS::Metrics::spacingM);
    body->addLayout(texts, 1);
    layout->addLayout(body, 1);

    if (!request) return widget;
    row.failure = new DSLabel({}, DS::Typography::label(), &SystemColors::primaryLabel);
    row.failure->setWordWrap(true);
    WrappedLabelHeight::follow(row.failure);
    row.failure->hide();
    texts->addSpacing(DS::Metrics::spacingXXS);
    texts->addWidget(row.failure);
    DSFieldButtonStyle style;
    style.isProminent = true;
    row.allow = new DSFieldButton({}, style);
    connect(row.allow, &QAbstractButton::clicked, this, [request = std::move(request)] { request(); });
    body->addWidget(row.allow, 0, Qt::AlignTop);
    // Too narrow for the texts beside the button (a narrow window, a long
    // language), the button goes below them and the texts take the width.
    row.stacking = new NarrowStacking(
        widget, body,
        [symbol = row.symbol, title = row.title, allow = row.allow] {
            return symbol->sizeHint().width() + 2 * DS::Metrics::spacingM +
                   std::max(title->sizeHint().width(), DS::Metrics::permissionTextMinimumWidth) +
                   allow->sizeHint().width();
        },
        [body, allow = row.allow](bool stacked) { body->setAlignment(allow, stacked ? Qt::AlignLeading : Qt::AlignTop); });
    return widget;
}

void PermissionAccessCard::requestAccessibility() {
    QPointer<PermissionAccessCard> self(this);
    PermissionsSnapshot::requestAccessibility([self](std::optional<AccessibilityRequestFailure> failure) {
        if (!self) return;
        DSFieldButton* allow = self->rows_[0].allow;
        const QString before = allow->accessibleDescription();
        self->accessibilityFailure_ = failure;
        self->refresh();
        // Told again when Allow failed again for the same reason.
        if (failure && allow->accessibleDescription() == before && QAccessible::isActive()) {
            QAccessibleEvent told(allow, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&told);
        }
    });
}

void PermissionAccessCard::refresh() {
    const PermissionsSnapshot& snapshot = monitor_.snapshot();
    // The grant that came answers it better than any earlier failure.
    if (snapshot.accessibilityTrusted) accessibilityFailure_.reset();
    const Grants needed = PermissionNeeds::read(neededGrants_);
    const struct {
        bool granted;
        bool needed;
        L10nKey title;
        L10nKey hint;
    } contents[2] = {
        {snapshot.accessibilityTrusted, needed.accessibility, L10nKey::accessibility, L10nKey::accessibilityHint},
        {snapshot.inputMonitoringGranted, needed.inputMonitoring, L10nKey::inputMonitoring,
         L10nKey::inputMonitoringHint}};
    for (int i = 0; i < 2; ++i) {
        Row& row = rows_[i];
        const bool granted = contents[i].granted;
        // A grant nothing configured uses is neither a warning nor a step to
        // take: it is offered without a word of status.
        const bool required = !granted && contents[i].needed;
        const QColor tint = granted ? grantedGreen : requiredOrange;
        row.symbol->setIcon(granted    ? QStringLiteral("checkmark.circle.fill")
                            : required ? QStringLiteral("exclamationmark.circle.fill")
                                       : QStringLiteral("circle.dashed"));
        row.symbol->setColour([tint, granted, required](const QPalette& palette) {
            return granted || required ? tint : SystemColors::secondaryLabel(palette);
        });
        row.title->setText(localizer_.text(contents[i].title));
        // The hint tells how to grant, with the button or the command beside
        // it: once granted, neither is shown.
        row.hint->setText(localizer_.text(contents[i].hint));
        row.hint->setVisible(!granted);
        row.status->setText(localizer_.text(granted ? L10nKey::permissionOn : L10nKey::permissionRequired));
        row.status->setColour([tint](const QPalette&) { return tint; });
        row.status->setVisible(granted || required);
        if (row.command) row.command->setVisible(!granted);
        if (!row.allow) continue;
        row.allow->setText(localizer_.text(L10nKey::allowButton));
        DSFieldButtonStyle style = row.allow->style();
        style.isProminent = required;
        row.allow->setStyle(style);
        // Each Allow button is heard with the grant it asks for.
        row.allow->setAccessibleName(
            LocalizationStore::format(localizer_.text(L10nKey::allowFormat), localizer_.text(contents[i].title)));
        row.allow->setVisible(!granted);
        row.stacking->update();
    }
    showAccessibilityFailure();
}

void PermissionAccessCard::showAccessibilityFailure() {
    Row& row = rows_[0];
    const QString why = !accessibilityFailure_ ? QString()
                        : *accessibilityFailure_ == AccessibilityRequestFailure::noSessionBus
                            ? localizer_.text(L10nKey::accessibilitySwitchNoSessionBus)
                            : localizer_.text(L10nKey::accessibilitySwitchNotTaken);
    const bool changed = row.failure->text() != why;
    row.failure->setText(why);
    row.failure->setVisible(!why.isEmpty());
    // The button keeps the focus after the click: a screen reader tells a
    // change of its description at once, where the line below it would be
    // found only by reading on.
    if (row.allow->accessibleDescription() != why) row.allow->setAccessibleDescription(why);
    if (changed) emit failureShownChanged();
}

void PermissionAccessCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    monitor_.refresh();
}

}  // namespace quillet
