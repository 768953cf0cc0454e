/*
 * Holds the picker's state and hands the tabs one context: that state, the localizer, the panels,
 * the launched application and a binding wrapped around the owner's. A tab's choice goes through
 * the wrapper, which writes the owner's value, refreshes the header and the tabs, and then emits
 * the signal. The widgets are replaceable: build() makes them at construction and again on a
 * language change, while state_ and context_ stay. The context must therefore be filled before
 * build() runs.
 */
#include "views/editors/IconPickerView.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "models/IconString.h"
#include "services/catalogs/SymbolCatalog.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSIconPicker.h"
#include "views/design/DSLabel.h"
#include "views/design/IconView.h"
#include "views/design/RoundedBox.h"
#include "views/editors/IconPickerAppTab.h"
#include "views/editors/IconPickerEmojiTab.h"
#include "views/editors/IconPickerFileTab.h"
#include "views/editors/IconPickerSymbolTab.h"
#include "views/editors/IconPickerTextTab.h"
#include "views/editors/PickerButtons.h"

namespace quillet {
namespace {

using namespace DS::IconPicker;

struct TabLook {
    const char* symbol;
    L10nKey label;
};

// Indexed by a tab's raw value in makeTabBar(), so the order must follow the Tab enum.
constexpr TabLook tabLooks[] = {
        {"star.circle", L10nKey::symbolsTab},
        {"face.smiling", L10nKey::emojiTab},
        {"app.badge", L10nKey::applicationTab},
        {"doc.badge.plus", L10nKey::fromFileTab},
        {"textformat", L10nKey::textTab},
};

// Layout margins are whole numbers; the fraction is cut off, not rounded, so 10.8 gives 10.
int margin(double points) {
    return int(points);
}

}  // namespace

// Accepts the raw values of Tab, 0 to 4; -1 or 5 gives no value. A further tab needs this bound
// raised, an entry in allTabs and in tabLooks, and a page in build().
std::optional<IconPickerView::Tab> IconPickerView::tabFromRaw(int raw) {
    if (raw < 0 || raw > 4) return std::nullopt;
    return Tab(raw);
}

IconPickerView::IconPickerView(Binding<QString> selectedIcon, std::optional<QString> launchAppId,
                               LocalizationStore& localizer, IconPickerPanels panels, QWidget* parent)
    : QWidget(parent), owner_(std::move(selectedIcon)) {
    // The owner is written first because refresh() reads owner_, and the signal comes last so that
    // its receivers find the picker up to date. The new value is not compared with the old one, so
    // setting the current icon again also writes and emits.
    context_.selectedIcon = Binding<QString>{[this] { return owner_.get(); },
                                             [this](const QString& icon) {
                                                 owner_.set(icon);
                                                 refresh();
                                                 emit selectedIconChanged(icon);
                                             }};
    context_.launchAppId = std::move(launchAppId);
    // The context only points at state_, so the tabs share one state and it survives their
    // replacement in build().
    context_.state = &state_;
    context_.panels = std::move(panels);
    context_.localizer = &localizer;

    setFixedSize(int(DS::IconPicker::width), int(DS::IconPicker::height));
    setAutoFillBackground(true);
    // The picker holds the focus itself, so that no field of a tab takes it
    // when the picker opens or a tab comes on screen.
    setFocusPolicy(Qt::ClickFocus);
    build();
    connect(&localizer, &LocalizationStore::languageChanged, this, [this] {
        // Must be read before build(), which deletes the child that has the focus; the picker
        // itself then takes the focus back.
        const bool hadFocus = isAncestorOf(QApplication::focusWidget());
        build();
        if (hadFocus) setFocus(Qt::OtherFocusReason);
    });
}

void IconPickerView::build() {
    // Everything but the state is made anew: searches, categories, inputs
    // and the tab shown stay as they were.
    delete layout();
    // Direct children are enough, since deleting a widget deletes what is below it. The old layout
    // has to be gone by now as well: a widget that still has a layout does not accept another.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    setAccessibleName(context_.localizer->text(L10nKey::changeIcon));

    symbolTab_ = new IconPickerSymbolTab(context_);
    emojiTab_ = new IconPickerEmojiTab(context_);
    appTab_ = new IconPickerAppTab(context_);
    fileTab_ = new IconPickerFileTab(context_);
    textTab_ = new IconPickerTextTab(context_);
    stack_ = new QStackedWidget;
    // In the order of the tabs' raw values.
    for (QWidget* page : std::initializer_list<QWidget*>{symbolTab_, emojiTab_, appTab_, fileTab_, textTab_})
        stack_->addWidget(page);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeHeader());
    layout->addWidget(new Divider(Qt::Horizontal, dividerOpacity));
    layout->addWidget(makeTabBar());
    layout->addWidget(new Divider(Qt::Horizontal, dividerOpacity));
    layout->addWidget(stack_, 1);

    // These calls come last: setMode() needs the tab buttons and stack_, refresh() needs the
    // header's widgets and the tabs. Passing the stored mode brings back the tab that was shown
    // before a rebuild.
    setMode(state_.mode);
    refresh();
}

QWidget* IconPickerView::makeHeader() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(margin(headerHorizontalPadding), margin(headerVerticalPadding),
                            margin(headerHorizontalPadding), margin(headerVerticalPadding));
    row->setSpacing(margin(headerSpacing));

    auto* box = new RoundedBox(previewCornerRadius, DS::Colors::elevatedFill);
    box->setBorder(DS::Colors::stroke, previewBorderWidth);
    box->setFixedSize(int(previewBox), int(previewBox));
    preview_ = new IconView(owner_.get(), previewIcon, SystemColors::primaryLabel(palette()),
                            context_.launchAppId);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(preview_, 0, Qt::AlignCenter);
    row->addWidget(box);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(margin(titleSpacing));
    texts->addWidget(new DSLabel(context_.localizer->text(L10nKey::changeIcon),
                                 DS::Typography::bodyEmphasized(), SystemColors::primaryLabel));
    // Empty only until the refresh() at the end of build() fills it.
    description_ = new DSLabel(QString(), DS::Typography::caption(), SystemColors::tertiaryLabel);
    texts->addWidget(description_);
    row->addLayout(texts, 1);
    return header;
}

QWidget* IconPickerView::makeTabBar() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(margin(tabBarHorizontalPadding), margin(tabBarVerticalPadding),
                            margin(tabBarHorizontalPadding), margin(tabBarVerticalPadding));
    row->setSpacing(margin(tabSpacing));
    for (const Tab tab : allTabs) {
        const TabLook& look = tabLooks[int(tab)];
        auto* button = new PickerTabButton(QString::fromLatin1(look.symbol), context_.localizer->text(look.label),
                                           false, [this, tab] { setMode(int(tab)); });
        tabButtons_[size_t(tab)] = button;
        // Lets eventFilter() handle Left and Right before the button sees them.
        button->installEventFilter(this);
        row->addWidget(button, 1);
    }
    return bar;
}

void IconPickerView::setMode(int raw) {
    // Stored as given; shownTab() turns a value outside the range into a page that exists.
    state_.mode = raw;
    for (const Tab tab : allTabs) tabButtons_[size_t(tab)]->setSelected(int(tab) == raw);
    // Switching shows another tab and changes nothing else: searches,
    // categories and inputs keep their values.
    stack_->setCurrentIndex(int(shownTab()));
}

void IconPickerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A child that was already given the focus inside the picker keeps it when the picker is shown
    // again; otherwise the picker takes it.
    if (!focusWidget() || !isAncestorOf(focusWidget())) setFocus(Qt::OtherFocusReason);
}

void IconPickerView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The header's labels hold a colour function, but the preview holds a colour worked out for
    // the old palette.
    if (event->type() == QEvent::PaletteChange) preview_->setColor(SystemColors::primaryLabel(palette()));
}

bool IconPickerView::eventFilter(QObject* watched, QEvent* event) {
    const auto tab = std::find(tabButtons_.begin(), tabButtons_.end(), watched);
    if (event->type() != QEvent::KeyPress || tab == tabButtons_.end()) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is ignored because Qt on macOS sets it for the ordinary arrow keys too. With
    // Shift, Ctrl or Alt held, the key goes on to the button.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool sideways = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
    if (!plain || !sideways) return QWidget::eventFilter(watched, event);
    // The tabs run from the leading edge: the right one in a mirrored bar.
    const bool forward = (key->key() == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight);
    // In a left-to-right bar, Right on index 1 gives 2; in a mirrored bar it gives 0, which is the
    // tab drawn to its right.
    const auto index = (tab - tabButtons_.begin()) + (forward ? 1 : -1);
    if (index >= 0 && index < std::ssize(tabButtons_)) {
        setMode(int(allTabs[size_t(index)]));
        tabButtons_[size_t(index)]->setFocus(Qt::OtherFocusReason);
    }
    // Consumed at the ends of the bar too, where the index would be -1 or 5: the selection does
    // not wrap round, and the focus stays on the end button.
    return true;
}

// A mode outside 0 to 4, such as 7, counts as the symbols tab, so the stack always gets a valid
// index.
IconPickerView::Tab IconPickerView::shownTab() const {
    const auto tab = tabFromRaw(state_.mode);
    return tab.value_or(Tab::symbols);
}

QString IconPickerView::iconDescription() const {
    const QString icon = owner_.get();
    return IconString::isSymbol(icon) ? SymbolCatalog::readableName(icon) : IconString::description(icon);
}

// Hidden tabs are refreshed as well, so setMode() only has to switch the page. Nothing is written
// to the owner and no signal is emitted here, which lets the owner call it after its own changes.
void IconPickerView::refresh() {
    preview_->setIcon(owner_.get());
    description_->setText(iconDescription());
    symbolTab_->refresh();
    emojiTab_->refresh();
    appTab_->refresh();
    fileTab_->refresh();
    textTab_->refresh();
}

}  // namespace quillet
