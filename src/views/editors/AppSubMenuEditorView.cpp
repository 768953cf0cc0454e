#include "views/editors/AppSubMenuEditorView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "extensions/SystemColors.h"
#include "services/editors/AppSubMenuEditorModel.h"
#include "services/icons/AppIconResolver.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/SettingsCard.h"
#include "views/editors/AvailableCommandsColumn.h"
#include "views/editors/ChosenCommandsColumn.h"

namespace quillet {

namespace {

using namespace DS::Metrics;

}  // namespace

AppSubMenuEditorView::AppSubMenuEditorView(AppSubMenuEditorContext context, LocalizationStore& localizer,
                                           IconPicker iconPicker, QWidget* parent)
    : SettingsPane(parent), context_(std::move(context)), iconPicker_(std::move(iconPicker)), localizer_(localizer) {
    model_ = std::make_unique<AppSubMenuEditorModel>(AppSubMenuEditorModel::Inputs{
        context_.bundleIdentifier, [this] { return context_.appSubMenus.get(); },
        [this](const std::vector<AppSubMenu>& sets) { context_.appSubMenus.set(sets); },
        [this] { return context_.appCommandsMenu(); }});
    const auto edited = [this] { refresh(); };

    appIcon_ = new QLabel;
    appIcon_->setFixedSize(DS::CommandSetEditor::appIconSide, DS::CommandSetEditor::appIconSide);
    title_ = new DSLabel({}, DS::Typography::screenTitle(), &SystemColors::primaryLabel);
    revert_ = new DSFieldButton({});
    connect(revert_, &QAbstractButton::clicked, this, [this] {
        if (context_.onReset) context_.onReset();
    });
    auto* header = new QHBoxLayout;
    header->setSpacing(spacingM);
    header->addWidget(appIcon_);
    header->addWidget(title_, 1);
    header->addSpacing(spacingL);
    header->addWidget(revert_);

    chosen_ = new ChosenCommandsColumn(*model_, localizer_, edited,
                                       [this](QWidget* anchor, const QUuid& id) { openIconPicker(anchor, id); });
    available_ = new AvailableCommandsColumn(*model_, localizer_, edited);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(spacingM);
    columns->addWidget(column(chosenHeader_, chosen_), 1);
    columns->addWidget(column(availableHeader_, available_), 1);

    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(spacingL, windowPadding, spacingL, spacingL);
    body->setSpacing(spacingM);
    body->addLayout(header);
    body->addLayout(columns, 1);

    connect(&localizer_, &LocalizationStore::languageChanged, this, [this] {
        retranslate();
        refresh();
    });
    retranslate();
    refresh();
}

AppSubMenuEditorView::~AppSubMenuEditorView() {
    // The popover is a window of its own; it goes with the editor.
    delete popover_;
}

QWidget* AppSubMenuEditorView::column(DSSectionHeader*& header, QWidget* content) {
    auto* box = new QWidget;
    // Both columns share the row equally, whatever their content asks for.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(spacingS);
    header = new DSSectionHeader({}, 0);
    stack->addWidget(header);
    stack->addWidget(new SettingsCard(content, true), 1);
    return box;
}

void AppSubMenuEditorView::retranslate() {
    revert_->setText(localizer_.text(L10nKey::revertToAutomatic));
    revert_->setToolTip(localizer_.text(L10nKey::revertToAutomaticHelp));
    revert_->setAccessibleDescription(localizer_.text(L10nKey::revertToAutomaticHelp));
    chosenHeader_->titleLabel()->setText(localizer_.text(L10nKey::inTheMenu));
    availableHeader_->titleLabel()->setText(localizer_.text(L10nKey::add));
}

void AppSubMenuEditorView::refresh() {
    refreshHeader();
    chosen_->refresh();
    available_->refresh();
}

void AppSubMenuEditorView::refreshHeader() {
    title_->setText(localizer_.text(L10nKey::commandsForAppFormat)
                        .replace(QStringLiteral("%@"), model_->applicationName()));
    const auto icon = AppIconResolver::shared().icon(context_.bundleIdentifier);
    appIcon_->setVisible(icon.has_value());
    if (icon) {
        const qreal ratio = window() && window()->windowHandle() ? window()->windowHandle()->devicePixelRatio()
                                                                 : devicePixelRatioF();
        appIcon_->setPixmap(icon->pixmap(appIcon_->size(), ratio));
    }
}

void AppSubMenuEditorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each time the editor comes into view the menus are read again; an edit
    // of the configuration does not read them.
    if (!event->spontaneous()) model_->catalog().load(context_.bundleIdentifier);
}

void AppSubMenuEditorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), DS::Colors::canvasTop(palette()));
}

void AppSubMenuEditorView::openIconPicker(QWidget* anchor, const QUuid& entryId) {
    iconPickerEntryId_ = entryId;
    if (!iconPicker_) {
        iconPickerEntryId_.reset();
        return;
    }
    delete popover_;
    auto* popover = new QFrame(this, Qt::Popup);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(popover);
    layout->setContentsMargins(spacingS, spacingS, spacingS, spacingS);
    // Choosing an icon keeps the popover open, so the user can try another.
    layout->addWidget(iconPicker_(Binding<QString>{[this, entryId] { return model_->icon(entryId); },
                                                          [this, entryId](const QString& icon) {
                                                              model_->setIcon(entryId, icon);
                                                              refresh();
                                                          }}));
    connect(popover, &QObject::destroyed, this, [this] { iconPickerEntryId_.reset(); });
    popover->adjustSize();
    popover->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    popover->show();
    popover_ = popover;
}

}  // namespace quillet
