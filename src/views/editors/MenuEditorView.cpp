#include "views/editors/MenuEditorView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "extensions/ViewHelpers.h"
#include "extensions/WindowMessages.h"
#include "extensions/WithoutAnimation.h"
#include "services/editors/MenuItemOperations.h"
#include "services/l10n/LocalizationStore.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/design/DS.h"
#include "views/design/PageScrollArea.h"
#include "views/editors/ApplySharedMenuSettingsSheet.h"
#include "views/editors/ItemEditorView.h"
#include "views/editors/MenuItemInspectorLayer.h"
#include "views/editors/MenuPreviewSection.h"
#include "views/editors/MenuSettingsSection.h"

namespace quillet {

MenuEditorView::MenuEditorView(MenuEditorContext context, LocalizationStore& localizer, MenuEditorServices services,
                               QWidget* parent)
    : SettingsPane(parent),
      context_(std::move(context)),
      localizer_(localizer),
      services_(std::move(services)),
      builtLanguage_(localizer.language()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // In a short window the page scrolls rather than squeezing the preview
    // (and the inspector over it) below the least height they are usable at.
    scroll_ = makePageScrollArea();
    layout->addWidget(scroll_);
    buildBody();
}

ApplySharedMenuSettingsSheet* MenuEditorView::applyTargetsSheet() const { return sheet_; }

ItemEditorView* MenuEditorView::itemEditor() const { return itemEditor_; }

void MenuEditorView::buildBody() {
    scroll_->takeWidget();
    retireLater(body_);
    builtLanguage_ = localizer_.language();
    body_ = new QWidget;
    auto* stack = new QVBoxLayout(body_);
    stack->setContentsMargins(0, DS::Metrics::spacingS, 0, 0);
    stack->setSpacing(0);

    auto* settingsBlock = new QWidget;
    auto* settingsLayout = new QVBoxLayout(settingsBlock);
    settingsLayout->setContentsMargins(DS::Metrics::spacingL, 0, DS::Metrics::spacingL, DS::Metrics::spacingM);
    settingsLayout->setSpacing(DS::Metrics::spacingS);
    settingsSection_ = new MenuSettingsSection(context_, localizer_, services_);
    settingsLayout->addWidget(settingsSection_);
    stack->addWidget(settingsBlock);

    // The preview takes whatever height the settings leave.
    previewSection_ = new MenuPreviewSection(localizer_.text(L10nKey::previewAndFineTuning),
                                             [this] { setSelectedItemId(std::nullopt); });
    previewSection_->setMinimumHeight(DS::Metrics::menuPreviewMinimumHeight);
    stack->addWidget(previewSection_, 1);
    scroll_->setWidget(body_);
    // The scroll area fills what it holds; the editor's canvas shows through.
    body_->setAutoFillBackground(false);
    previewSection_->inspector()->showWithin(scroll_);

    preview_ = nullptr;
    itemEditor_ = nullptr;
    buildPreview();
    refreshInspector();
}

void MenuEditorView::buildPreview() {
    MenuPreviewInputs inputs;
    inputs.menu = context_.menu;
    inputs.selectedItemId = {[this] { return selectedItemId_; },
                             [this](const std::optional<QUuid>& itemId) { setSelectedItemId(itemId); }};
    inputs.hapticFeedbackEnabled = [binding = context_.hapticFeedbackEnabled] { return binding.get(); };
    inputs.isAppearancePanelVisible = [binding = context_.showAppearancePanel] { return binding.get(); };
    inputs.onToggleAppearancePanel = [binding = context_.showAppearancePanel] { binding.set(!binding.get()); };
    if (context_.menu.get().kind == OrbikKind::standard) inputs.onAddItem = [this] { addItem(); };
    previewHasStyleActions_ = hasStyleTargets();
    if (previewHasStyleActions_) {
        inputs.applySharedStyleActions =
            MenuPreviewInputs::ApplySharedStyleActions{[this] { applyStyleToAll(); }, [this] { chooseStyleTargets(); }};
    }
    preview_ = services_.preview(std::move(inputs), localizer_);
    previewSection_->setPreview(preview_);
}

void MenuEditorView::refresh() {
    if (localizer_.language() != builtLanguage_) {
        buildBody();
        return;
    }
    settingsSection_->refresh();
    // The style menu of the preview is there only while other menus are.
    if (previewHasStyleActions_ != hasStyleTargets()) buildPreview();
    preview_->refresh();
    refreshInspector();
}

bool MenuEditorView::hasStyleTargets() const {
    // Titling every other menu to learn whether there is one took longer
    // than a frame with thousands of menus, at every refresh.
    return context_.hasOtherMenus ? context_.hasOtherMenus() : !context_.otherMenuApplyTargets().empty();
}

void MenuEditorView::setSelectedItemId(const std::optional<QUuid>& itemId) {
    if (selectedItemId_ == itemId) return;
    const std::optional<QUuid> closed = selectedItemId_;
    const bool focusInInspector = inspectorHasFocus();
    selectedItemId_ = itemId;
    refreshInspector();
    preview_->refresh();
    // The keyboard that worked in the inspector goes back to the item's
    // sector, instead of being lost with the inspector.
    if (focusInInspector && !itemId) focusSector(closed);
}

bool MenuEditorView::inspectorHasFocus() const {
    QWidget* focused = QApplication::focusWidget();
    return itemEditor_ && focused && itemEditor_->isAncestorOf(focused);
}

void MenuEditorView::focusSector(const std::optional<QUuid>& itemId) {
    if (auto* preview = dynamic_cast<MenuPreviewView*>(preview_)) preview->focusSector(itemId);
}

void MenuEditorView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && showingInspector()) {
        setSelectedItemId(std::nullopt);
        return;
    }
    SettingsPane::keyPressEvent(event);
}

ItemEditorView* MenuEditorView::makeItemEditor(const QUuid& itemId) {
    // The inspector reaches its item by identifier at every read and write,
    // so an item moved, reordered or deleted meanwhile is never mistaken for
    // the one at its old place.
    QPointer<MenuEditorView> self(this);
    const Binding<Orbik> menu = context_.menu;
    ItemEditorState::ItemAccess access{
        [self, menu, itemId]() -> std::optional<OrbikItem> {
            if (!self) return std::nullopt;
            return MenuItemOperations::item(menu.get(), itemId);
        },
        [self, menu](const OrbikItem& item) {
            if (!self) return;
            Orbik next = menu.get();
            if (MenuItemOperations::replaceItem(next, item)) menu.set(next);
        }};
    return new ItemEditorView(
        itemId, access, [this] { setSelectedItemId(std::nullopt); }, [this] { removeSelectedItem(); }, localizer_,
        services_);
}

void MenuEditorView::refreshInspector() {
    const bool animated = !animationsDisabled();
    MenuItemInspectorLayer* layer = previewSection_->inspector();
    std::optional<QUuid> shown;
    if (selectedItemId_ && MenuItemOperations::item(context_.menu.get(), *selectedItemId_)) shown = selectedItemId_;
    if (!shown) {
        if (itemEditor_) layer->present(nullptr, animated);
        itemEditor_ = nullptr;
    } else if (!itemEditor_ || itemEditor_->itemId() != *shown) {
        // Another item gets an inspector of its own, starting afresh.
        itemEditor_ = makeItemEditor(*shown);
        layer->present(itemEditor_, animated);
    } else {
        itemEditor_->refresh();
    }
    // Even a selection that names no item catches the next click.
    layer->setCatchesClicks(showingInspector());
    if (auto* preview = dynamic_cast<MenuPreviewView*>(preview_))
        preview->setCoveredBy(itemEditor_ ? layer->panel() : nullptr,
                              [layer = QPointer(layer)] { return layer ? layer->panelAtRest() : QRect(); });
}

void MenuEditorView::addItem() {
    const Orbik next = MenuItemOperations::withItemAdded(context_.menu.get(), localizer_.text(L10nKey::newItem));
    withoutAnimation([&] { context_.menu.set(next); });
}

void MenuEditorView::removeSelectedItem() {
    if (!selectedItemId_) return;
    const auto next = MenuItemOperations::withItemRemoved(context_.menu.get(), *selectedItemId_);
    if (!next) return;
    // The keyboard on the inspector's "Delete item" goes first to the item's
    // sector, which the wheel then hands on to the sector taking its place:
    // left in the inspector as it closes, it would pass on to whatever
    // control comes next in the window.
    if (inspectorHasFocus()) focusSector(selectedItemId_);
    withoutAnimation([&] { context_.menu.set(*next); });
    setSelectedItemId(std::nullopt);
}

void MenuEditorView::applyStyleToAll() {
    QSet<QUuid> all;
    for (const auto& target : context_.otherMenuApplyTargets()) all.insert(target.id);
    context_.onApplySharedSettingsToMenuIds(all);
}

void MenuEditorView::chooseStyleTargets() {
    applyTargetsSelection_.clear();
    if (sheet_) return;
    sheet_ = new ApplySharedMenuSettingsSheet(
        context_.otherMenuApplyTargets(), Binding<QSet<QUuid>>::to(applyTargetsSelection_),
        [this] { context_.onApplySharedSettingsToMenuIds(applyTargetsSelection_); },
        [this] {
            if (sheet_) sheet_->deleteLater();
            sheet_ = nullptr;
        },
        localizer_, this);
    WindowMessages::open(sheet_);
}

void MenuEditorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), DS::Colors::canvasTop(palette()));
}

}  // namespace quillet
