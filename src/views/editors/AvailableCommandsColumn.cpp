/*
 * Builds the column's widgets once, in the constructor, and from then on only changes their texts,
 * contents and visibility. A click or a typed search goes to the model first and then to
 * onEdited_; no edit made here calls refresh itself, which runs when the catalog changes state,
 * when the language changes and when the owner calls it. Refreshing copies the catalog's items and
 * the set's entries into members, then hands the list bare positions into those copies. The list
 * asks back through catalogCommand for what a row shows, so the copies have to be in place before
 * setLines.
 */
#include "views/editors/AvailableCommandsColumn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "models/SubActionIconGuess.h"
#include "services/editors/AppSubMenuEditorModel.h"
#include "services/editors/CommandSearch.h"
#include "services/l10n/LocalizationStore.h"
#include "services/l10n/NoCommandsReasonTexts.h"
#include "views/design/ActivityIndicator.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/GlyphLabel.h"
#include "views/design/ModernTextField.h"
#include "views/editors/AvailableCommandList.h"
#include "views/editors/AvailableCommandRow.h"

namespace quillet {

namespace {

using State = AppMenuCatalog::State;
using DS::Metrics::spacingS;
using DS::Metrics::spacingXXS;
namespace Look = DS::CommandSetEditor;

DSLabel* statusText() {
    // Made without text: retranslate or, for whyNone_, refreshCatalog fills it in. Word wrap lets
    // a long sentence take more lines instead of being cut, as the page has no horizontal scroll
    // bar.
    auto* label = new DSLabel({}, DS::Typography::body(), &SystemColors::secondaryLabel);
    label->setWordWrap(true);
    return label;
}

// Takes the last part of the path as the title and the menus before it as the caption: File,
// Export, PDF gives the title "PDF" under a caption made of File and Export. An empty path gives
// an empty title. isAdded stays false, because it changes with the set while the rest depends on
// the item alone; catalogCommand fills it in.
AvailableCommand commandOf(const AppMenuCatalog::Item& item) {
    AvailableCommand command;
    command.title = item.path.empty() ? QString() : item.path.back();
    if (const auto parent = item.parentPath(); !parent.empty()) command.caption = CommandSearch::pathCaption(parent);
    command.icon = SubActionIconGuess::icon(command.title, item.shortcut);
    command.shortcut = item.shortcut;
    return command;
}

}  // namespace

AvailableCommandsColumn::AvailableCommandsColumn(AppSubMenuEditorModel& model, LocalizationStore& localizer,
                                                 std::function<void()> onEdited, QWidget* parent)
    : QWidget(parent), model_(model), localizer_(localizer), onEdited_(std::move(onEdited)) {
    // The field keeps no search of its own: it reads and writes the model's. The model is written
    // before onEdited_ runs, so whoever refreshes from the callback already sees the new text.
    search_ = new ModernTextField(
        localizer_, {}, Binding<QString>{[this] { return model_.searchText(); },
                             [this](const QString& text) {
                                 model_.setSearchText(text);
                                 onEdited_();
                             }},
        ModernTextField::UpdateMode::continuous);
    reload_ = new DSPlainButton(GlyphLabel::field(QStringLiteral("arrow.clockwise"), Look::reloadSymbolPoints,
                                                   &SystemColors::secondaryLabel));
    // Only starts the reading. What it yields comes back through stateChanged, connected below,
    // and is shown by refreshCatalog.
    connect(reload_, &QAbstractButton::clicked, this, [this] { model_.catalog().load(model_.bundleIdentifier()); });
    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(spacingS);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(reload_);

    list_ = new QWidget;
    auto* stack = new QVBoxLayout(list_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(spacingXXS);

    builtInsHeader_ = new DSSectionHeader({}, Look::sectionTopInset);
    // The box is kept beside the header because refreshBuiltIns hides the box: hiding the header
    // alone would leave its padding as a gap.
    builtInsHeaderBox_ = padded(builtInsHeader_, spacingS, 0, spacingS, spacingXXS);
    stack->addWidget(builtInsHeaderBox_);
    // One row per kind, pushed in the order of builtIns(); refreshBuiltIns pairs rows and kinds by
    // index and relies on that order. The rows start empty and get their contents from the
    // retranslate and refresh that end the constructor. The kind is captured by value, as the loop
    // variable is gone when a click comes.
    for (auto kind : AppSubMenuEntry::builtIns()) {
        auto* row = new AvailableCommandRow({}, {}, {});
        connect(row, &QAbstractButton::clicked, this, [this, kind] {
            model_.add(kind);
            onEdited_();
        });
        builtInRows_.push_back(row);
        stack->addWidget(row);
    }
    appMenusHeader_ = new DSSectionHeader({}, Look::sectionTopInset);
    stack->addWidget(padded(appMenusHeader_, spacingS, 0, spacingS, spacingXXS));

    reading_ = new QWidget;
    auto* readingRow = new QHBoxLayout(reading_);
    readingRow->setContentsMargins(spacingS, spacingS, spacingS, spacingS);
    readingRow->setSpacing(spacingS);
    readingRow->addWidget(new ActivityIndicator);
    readingText_ = new DSLabel({}, DS::Typography::body(), &SystemColors::secondaryLabel);
    readingRow->addWidget(readingText_, 1);
    stack->addWidget(reading_);

    // For this label, whyNone_ and nothingFound_ the padding box is not stored: it is the label's
    // parentWidget(), and refreshCatalog shows or hides that. Placing such a label straight into
    // the stack would make those calls hide the whole list.
    noAccess_ = statusText();
    stack->addWidget(padded(noAccess_, spacingS, spacingS, spacingS, spacingS));

    notRunning_ = new QWidget;
    auto* notRunningStack = new QVBoxLayout(notRunning_);
    notRunningStack->setContentsMargins(0, 0, 0, 0);
    notRunningStack->setSpacing(spacingS);
    notRunningText_ = statusText();
    notRunningStack->addWidget(padded(notRunningText_, spacingS, spacingS, spacingS, spacingS));
    openApp_ = new QPushButton;
    pointingHandCursor(openApp_);
    connect(openApp_, &QAbstractButton::clicked, this,
            [this] { model_.catalog().launchAndLoad(model_.bundleIdentifier()); });
    auto* openAppRow = new QHBoxLayout;
    openAppRow->setContentsMargins(spacingS, 0, spacingS, 0);
    openAppRow->addWidget(openApp_);
    openAppRow->addStretch(1);
    notRunningStack->addLayout(openAppRow);
    stack->addWidget(notRunning_);

    whyNone_ = statusText();
    stack->addWidget(padded(whyNone_, spacingS, spacingS, spacingS, spacingS));
    nothingFound_ = statusText();
    stack->addWidget(padded(nothingFound_, spacingS, spacingS, spacingS, spacingS));

    // The list knows commands only by their position in items_. The first function supplies a
    // row's contents when the list asks for them; the second handles a click, and ignores a
    // position past the end of items_ rather than reading outside it.
    commands_ = new AvailableCommandList([this](std::size_t position) { return catalogCommand(position); },
                                         [this](std::size_t position) {
                                             if (position >= items_.size()) return;
                                             model_.add(items_[position]);
                                             onEdited_();
                                         });
    stack->addWidget(commands_);
    // Takes up the spare height when the contents are shorter than the view, so that the rows stay
    // together at the top.
    stack->addStretch(1);

    auto* scroll = new QScrollArea;
    // The page scrolls to whatever control the keyboard reaches; it is no
    // stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    commands_->followScrolling(scroll);
    scroll->setWidget(list_);
    // The content follows the width of the view, which is why labels wrap and no horizontal bar is
    // needed.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which turns this property on for the widget it is given; set
    // earlier, it would be lost and the list would paint its own background over the window's.
    list_->setAutoFillBackground(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacingS);
    column->addLayout(searchRow);
    column->addWidget(scroll, 1);

    // Reading the menus ends some time after it was asked for, so the catalog's signal, not the
    // click, brings the new state onto the screen.
    connect(&model_.catalog(), &AppMenuCatalog::stateChanged, this, &AvailableCommandsColumn::refresh);
    connect(&localizer_, &LocalizationStore::languageChanged, this, [this] {
        retranslate();
        refresh();
    });
    // Texts come first: the minimum height below is taken from the size hint of the built-ins
    // header, which has no title until retranslate has run.
    retranslate();
    refresh();
    // However short the window, the list shows its first rows under their
    // section's title; the page around it scrolls instead.
    scroll->setMinimumHeight(builtInsHeaderBox_->sizeHint().height() +
                             Look::leastRowsShown * (AvailableCommandRow::heightFor(true) + spacingXXS));
}

// The box takes over the content through its layout, but has no parent itself; the caller must add
// it to a layout, which then gives it one.
QWidget* AvailableCommandsColumn::padded(QWidget* content, int left, int top, int right, int bottom) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    layout->addWidget(content);
    return box;
}

QAbstractButton* AvailableCommandsColumn::reloadButton() const { return reload_; }

QAbstractButton* AvailableCommandsColumn::openAppButton() const { return openApp_; }

// Sets the texts that depend on the language alone. The titles of the built-ins and the sentence
// in whyNone_ also depend on the application or the catalog's state, so a change of language calls
// refresh after this.
void AvailableCommandsColumn::retranslate() {
    const QString search = localizer_.text(L10nKey::searchMenusPlaceholder);
    search_->setPlaceholder(search);
    search_->textField()->setAccessibleName(search);
    iconOnlyHelp(reload_, localizer_.text(L10nKey::reloadMenus));
    builtInsHeader_->titleLabel()->setText(localizer_.text(L10nKey::windowAndAppGroup));
    appMenusHeader_->titleLabel()->setText(localizer_.text(L10nKey::appMenusGroup));
    readingText_->setText(localizer_.text(L10nKey::readingMenus));
    noAccess_->setText(localizer_.text(L10nKey::accessibilityNeededForMenus));
    notRunningText_->setText(localizer_.text(L10nKey::appNotRunningHint));
    openApp_->setText(localizer_.text(L10nKey::openApp));
    nothingFound_->setText(localizer_.text(L10nKey::nothingFound));
    const QString add = localizer_.text(L10nKey::add);
    const QString addName = localizer_.text(L10nKey::addCommandFormat);
    for (auto* row : builtInRows_) row->setAddText(add, addName);
    commands_->setAddText(add, addName);
}

void AvailableCommandsColumn::refresh() {
    // While the user types, the field has already written its text to the model and the two are
    // equal; the field re-reads only when the search was changed from elsewhere.
    if (search_->textField()->text() != model_.searchText()) search_->refresh();
    refreshBuiltIns();
    refreshCatalog();
}

void AvailableCommandsColumn::refreshBuiltIns() {
    const auto entries = model_.entries();
    const QString appName = model_.applicationName();
    const auto language = localizer_.language();
    // A row that the search leaves out is hidden, not removed, so index i means the same kind in
    // kinds and builtInRows_ whatever the search is.
    const auto shown = CommandSearch::filteredBuiltIns(CommandSearch::query(model_.searchText()), appName, language);
    const auto& kinds = AppSubMenuEntry::builtIns();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        AvailableCommand command;
        command.title = AppSubMenuEntry::title(kinds[i], appName, language);
        command.icon = AppSubMenuEntry::defaultIcon(kinds[i]);
        command.isAdded = AppSubMenuEditorModel::isAdded(kinds[i], entries);
        // Refreshing happens at each typed letter, so a row is given its command only when
        // something in it differs, such as isAdded after a click.
        if (builtInRows_[i]->command() != command) builtInRows_[i]->setCommand(command);
        builtInRows_[i]->setVisible(std::find(shown.begin(), shown.end(), kinds[i]) != shown.end());
    }
    builtInsHeaderBox_->setVisible(!shown.empty());
}

void AvailableCommandsColumn::refreshCatalog() {
    const State& state = model_.catalog().state();
    const auto kind = state.kind();
    // Idle counts as reading, so that the column shows the indicator and not a blank space before
    // the first load has begun.
    reading_->setVisible(kind == State::Case::idle || kind == State::Case::loading);
    noAccess_->parentWidget()->setVisible(kind == State::Case::noAccess);
    notRunning_->setVisible(kind == State::Case::notRunning);

    // Rows and cached commands go by position, so new items make both stale. The rows are cleared
    // before items_ is replaced, and the cache gets one empty slot per item. When only the search
    // or the set changed, the items compare equal and the cache is kept.
    if (state.items() != items_) {
        commands_->clear();
        items_ = state.items();
        itemCommands_.assign(items_.size(), std::nullopt);
    }
    // The matches are positions in the catalog's items, which items_ equals by now. In any state
    // but loaded there are none, so the list below ends up without lines.
    const auto matches = kind == State::Case::loaded ? model_.catalogMatches() : std::vector<std::size_t>{};
    // "Nothing found" is for a search; a list empty for a reason says it.
    const auto whyNone = kind == State::Case::loaded && items_.empty() ? state.whyNone() : std::nullopt;
    if (whyNone) whyNone_->setText(localizer_.text(NoCommandsReasonTexts::sentence(*whyNone)));
    whyNone_->parentWidget()->setVisible(whyNone.has_value());
    // Loaded with no items and a reason shows whyNone_; loaded with 200 items of which the search
    // matches none shows this text; while loading, neither is shown.
    nothingFound_->parentWidget()->setVisible(kind == State::Case::loaded && matches.empty() && !whyNone);

    // Copied before setLines, because catalogCommand compares with this copy when the list asks
    // for a row. One copy serves all rows of this refresh.
    entries_ = model_.entries();
    const auto groups = CommandSearch::groupedByTopMenu(items_, matches);
    shownGroups_.clear();
    std::vector<AvailableCommandList::Line> lines;
    // One line for each menu title and one for each command: 2 groups holding 5 matches make 7
    // lines.
    lines.reserve(groups.size() + matches.size());
    for (const auto& group : groups) {
        shownGroups_ << group.title;
        lines.push_back(AvailableCommandList::Line::menuTitle(group.title));
        // The flag passed with each position is true when the path has a menu above the command:
        // true for File, Save and false for a lone Save.
        for (std::size_t position : group.items)
            lines.push_back(AvailableCommandList::Line::commandAt(position, items_[position].path.size() > 1));
    }
    commands_->setLines(std::move(lines));
}

// The position must be below items_.size(); it is not checked here. The cached part is worked out
// on the first request, while isAdded is set on the copy each time, so the cache never holds an
// outdated mark.
AvailableCommand AvailableCommandsColumn::catalogCommand(std::size_t position) {
    std::optional<AvailableCommand>& known = itemCommands_[position];
    if (!known) known = commandOf(items_[position]);
    AvailableCommand command = *known;
    command.isAdded = AppSubMenuEditorModel::isAdded(items_[position], entries_);
    return command;
}

std::vector<AvailableCommandRow*> AvailableCommandsColumn::catalogRows() const { return commands_->rows(); }

QStringList AvailableCommandsColumn::shownGroupTitles() const { return shownGroups_; }

QString AvailableCommandsColumn::shownStatus() const {
    // Visibility is asked relative to the column, so a label inside a hidden box is passed over,
    // and the answer is right even while the window itself is not shown. The first visible label
    // in this order wins.
    for (DSLabel* label : {readingText_, noAccess_, notRunningText_, whyNone_, nothingFound_}) {
        if (label->isVisibleTo(this)) return label->text();
    }
    return {};
}

}  // namespace quillet
