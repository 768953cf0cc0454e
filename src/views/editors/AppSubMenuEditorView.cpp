#include "views/editors/AppSubMenuEditorView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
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
#include "views/design/NarrowStacking.h"
#include "views/design/PageScrollArea.h"
#include "views/design/SettingsCard.h"
#include "views/editors/AvailableCommandsColumn.h"
#include "views/editors/ChosenCommandsColumn.h"
#include "views/editors/IconPickerPopover.h"

namespace quillet {

namespace {

using namespace DS::Metrics;

}  // namespace

AppSubMenuEditorView::AppSubMenuEditorView(AppSubMenuEditorContext context, LocalizationStore& localizer,
                                           QWidget* parent)
    : SettingsPane(parent), context_(std::move(context)), localizer_(localizer) {
    model_ = std::make_unique<AppSubMenuEditorModel>(AppSubMenuEditorModel::Inputs{
        context_.bundleIdentifier, [this] { return context_.appSubMenus.get(); },
        [this](const std::vector<AppSubMenu>& sets) { context_.appSubMenus.set(sets); },
        [this] { return context_.appCommandsMenu(); }});
    const auto edited = [this] { refresh(); };

    appIcon_ = new QLabel;
    appIcon_->setFixedSize(DS::CommandSetEditor::appIconSide, DS::CommandSetEditor::appIconSide);
    title_ = new DSLabel({}, DS::Typography::screenTitle(), &SystemColors::primaryLabel);
    // A long application name wraps rather than being cut at once.
    title_->setWordWrap(true);
    title_->setMaximumLines(2);
    revert_ = new DSFieldButton({});
    connect(revert_, &QAbstractButton::clicked, this, [this] {
        if (context_.onReset) context_.onReset();
    });
    auto* identity = new QHBoxLayout;
    identity->setSpacing(spacingM);
    identity->addWidget(appIcon_);
    // Beside the icon the title keeps the height of its lines, centred with
    // the icon and the button rather than stretched to the row.
    identity->addWidget(title_, 1, Qt::AlignVCenter);
    auto* header = new QHBoxLayout;
    header->setSpacing(spacingL);
    header->addLayout(identity, 1);
    header->addWidget(revert_, 0, Qt::AlignVCenter);

    chosen_ = new ChosenCommandsColumn(
        *model_, localizer_, edited, [this](QWidget* anchor, const QUuid& id) { openIconPicker(anchor, id); },
        [this] { return context_.hapticFeedbackEnabled && context_.hapticFeedbackEnabled(); });
    available_ = new AvailableCommandsColumn(*model_, localizer_, edited);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(spacingM);
    QWidget* chosenColumn = column(chosenHeader_, chosen_);
    // The wheel keeps the room the menu editor gives its preview, as the
    // "Add" list keeps its first rows: a short page scrolls instead.
    chosenColumn->setMinimumHeight(DS::Metrics::menuPreviewMinimumHeight);
    columns->addWidget(chosenColumn, 1);
    columns->addWidget(column(availableHeader_, available_), 1);
    // In a narrow window the title goes above its button and the columns one
    // above the other, rather than cut. Beside the button the title may take
    // its lines, but the button keeps its one: it never grows for the title.
    // The header has the page's width, less the scroll bar where it scrolls.
    auto* page = new QWidget;
    headerStacking_ = new NarrowStacking(page, header, [this] {
        const int sides = 2 * spacingL;
        return sides + (appIcon_->isVisibleTo(this) ? appIcon_->width() + spacingM : 0) +
               title_->narrowestWidth() + spacingL + revert_->sizeHint().width();
    }, [header, this](bool stacked) { header->setAlignment(revert_, stacked ? Qt::AlignLeft : Qt::AlignVCenter); });
    new NarrowStacking(this, columns, [] {
        return 2 * spacingL + 2 * DS::CommandSetEditor::columnMinimumWidth + spacingM;
    });

    auto* body = new QVBoxLayout(page);
    body->setContentsMargins(spacingL, windowPadding, spacingL, spacingL);
    body->setSpacing(spacingM);
    body->addLayout(header);
    body->addLayout(columns, 1);
    QScrollArea* scroll = makePageScrollArea(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    connect(&localizer_, &LocalizationStore::languageChanged, this, [this] {
        retranslate();
        refresh();
    });
    retranslate();
    refresh();
}

AppSubMenuEditorView::~AppSubMenuEditorView() {
    // The picker is a window of its own; it goes with the editor, without
    // telling it.
    if (popover_) {
        popover_->disconnect(this);
        popover_->close();
    }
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
    // The picker belongs to the entry selected when it opened.
    if (popover_ && model_->selectedEntryId() != iconPickerEntryId_) popover_->close();
    refreshHeader();
    chosen_->refresh();
    available_->refresh();
}

void AppSubMenuEditorView::refreshHeader() {
    const QString format = localizer_.text(L10nKey::commandsForAppFormat);
    title_->setText(LocalizationStore::format(format, model_->shownApplicationName(localizer_.language())));
    const auto icon = AppIconResolver::shared().icon(context_.bundleIdentifier);
    appIcon_->setVisible(icon.has_value());
    if (icon) {
        const qreal ratio = window() && window()->windowHandle() ? window()->windowHandle()->devicePixelRatio()
                                                                 : devicePixelRatioF();
        appIcon_->setPixmap(icon->pixmap(appIcon_->size(), ratio));
    }
    // Another name or language may need the room the row had.
    if (headerStacking_) headerStacking_->update();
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
    if (popover_) return;
    iconPickerEntryId_ = entryId;
    // Choosing an icon leaves the picker open, so the user can try another.
    popover_ = IconPickerPopover::open(anchor,
                                       Binding<QString>{[this, entryId] { return model_->icon(entryId); },
                                                        [this, entryId](const QString& icon) {
                                                            model_->setIcon(entryId, icon);
                                                            refresh();
                                                        }},
                                       std::nullopt, localizer_);
    connect(popover_, &IconPickerPopover::closed, this, [this] { iconPickerEntryId_.reset(); });
}

}  // namespace quillet
