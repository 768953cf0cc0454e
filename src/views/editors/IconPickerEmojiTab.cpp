/*
 * Lets the user pick an emoji from a grid of tiles or through a text field. A tile writes its own
 * character, while the field's text goes through applyEmojiFromInput(); both end in
 * context_.selectedIcon. The category, text and focus flag live in the shared IconPickerState, not
 * in the widgets, and refresh() carries them and the icon into the view.
 */
#include "views/editors/IconPickerEmojiTab.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "services/catalogs/EmojiCatalog.h"
#include "services/catalogs/EmojiChoice.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSIconPicker.h"
#include "views/design/DSPlainButton.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/GlyphLabel.h"
#include "views/design/RoundedBox.h"
#include "views/editors/PickerButtons.h"
#include "views/editors/PickerInputRow.h"
#include "views/editors/PickerLayout.h"
#include "views/editors/TileGrid.h"

namespace quillet {
namespace {

using namespace DS::IconPicker;

// The field must be in place before it can take the focus.
constexpr int focusDelayMilliseconds = 50;

}  // namespace

IconPickerEmojiTab::IconPickerEmojiTab(IconPickerContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeBrowser(), 1);
    layout->addWidget(new Divider(Qt::Horizontal, dividerOpacity));
    layout->addWidget(makeInputRow());
    // Comes last because it uses the grid, the category buttons and the input row made above.
    refresh();
}

QWidget* IconPickerEmojiTab::makeBrowser() {
    const auto& categories = EmojiCatalog::categories();
    std::vector<PickerButton*> buttons;
    for (size_t i = 0; i < categories.size(); ++i) {
        // The button captures its position in the catalogue, which is the number kept in
        // emojiCategoryIndex. categoryButtons_ has the same order, so refresh() can compare
        // positions.
        auto* button = new EmojiCategorySidebarButton(categories[i].icon, false, [this, i] { chooseCategory(int(i)); });
        iconOnlyHelp(button, EmojiChoice::categoryTitle(categories[i].key));
        categoryButtons_.push_back(button);
        buttons.push_back(button);
    }
    grid_ = new TileGrid;
    gridArea_ = makePickerScrollArea(grid_, true);
    return makeCategoryBrowser(buttons, gridArea_);
}

QWidget* IconPickerEmojiTab::makeInputRow() {
    // The bindings below capture this object by reference, so the state must live as long as the
    // input row.
    IconPickerState& state = *context_.state;
    const QString placeholder = context_.localizer->text(L10nKey::pasteEmojiPlaceholder);
    inputRow_ = new PickerInputRow(*context_.localizer, QStringLiteral("face.smiling"), placeholder,
                                   Binding<QString>{[&state] { return state.emojiInput; },
                                                    [this](const QString& text) { applyEmojiFromInput(text); }},
                                   Binding<bool>{[&state] { return state.isEmojiInputFocused; },
                                                 [&state](const bool& focused) { state.isEmojiInputFocused = focused; }});
    auto* glyph = GlyphLabel::symbol(QStringLiteral("character.book.closed"), DS::points(DS::Typography::control()),
                                  SystemColors::secondaryLabel);
    paletteButton_ = new DSPlainButton(glyph);
    iconOnlyHelp(paletteButton_, placeholder);
    connect(paletteButton_, &QAbstractButton::clicked, this, [this] { openSystemEmojiPicker(); });
    inputRow_->addTrailing(paletteButton_);
    return withInputPadding(inputRow_);
}

// The category is not part of the icon, so no write to selectedIcon follows and the tab has to
// refresh itself.
void IconPickerEmojiTab::chooseCategory(int index) {
    context_.state->emojiCategoryIndex = index;
    refresh();
}

void IconPickerEmojiTab::applyEmojiFromInput(const QString& text) {
    IconPickerState& state = *context_.state;
    state.emojiInput = text;
    // When nothing usable is found, the text stays as typed and the icon is left alone.
    if (const auto character = EmojiChoice::fromInput(text)) {
        // Only the character taken stays in the field.
        state.emojiInput = *character;
        // Written after emojiInput, because this write can refresh the picker, and that refresh
        // should already find the shortened text.
        context_.selectedIcon.set(*character);
    }
    // Needed on its own for text that yields no character, where selectedIcon is not written.
    inputRow_->refresh();
}

void IconPickerEmojiTab::openSystemEmojiPicker() {
    // Linux has no character palette that a program can open; the desktop's
    // input method (its emoji chooser included) types into the focused field.
    QPointer<FocusTrackingTextField> field = inputRow_->field();
    // With `this` as context the call is dropped if the tab is destroyed within the delay; the
    // QPointer covers the field being destroyed alone.
    QTimer::singleShot(focusDelayMilliseconds, this, [this, field] {
        if (!field) return;
        context_.state->isEmojiInputFocused = true;
        // A widget gets the keyboard focus only in the active window, so the window is activated
        // first.
        if (field->window()) field->window()->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
    });
}

void IconPickerEmojiTab::rebuildGrid() {
    const auto& category = EmojiChoice::categoryAt(EmojiCatalog::categories(), context_.state->emojiCategoryIndex);
    const QString selected = context_.selectedIcon.get();
    TileGrid::Section section;
    section.tiles.reserve(size_t(category.emojis.size()));
    for (const QString& emoji : category.emojis) {
        // The emoji is captured by value, since the handler runs long after the loop.
        section.tiles.push_back(new EmojiTileButton(emoji, emoji == selected,
                                                    [this, emoji] { context_.selectedIcon.set(emoji); }));
    }
    grid_->setSections({std::move(section)});
    // A new category starts at its top, not at the offset the last one was scrolled to.
    gridArea_->verticalScrollBar()->setValue(0);
    // Without this record each refresh() would build the tiles again and jump back to the top.
    shownCategory_ = context_.state->emojiCategoryIndex;
}

void IconPickerEmojiTab::refresh() {
    const IconPickerState& state = *context_.state;
    // shownCategory_ starts empty and so differs even from index 0, which makes the first refresh
    // build the grid. Choosing an emoji later compares 0 with 0 and keeps the tiles and the scroll
    // position.
    if (shownCategory_ != state.emojiCategoryIndex) rebuildGrid();
    for (size_t i = 0; i < categoryButtons_.size(); ++i)
        categoryButtons_[i]->setSelected(state.emojiCategoryIndex == int(i));
    // Needed without a rebuild too, as the icon may have come from the input row.
    grid_->markSelected(context_.selectedIcon.get());
    inputRow_->refresh();
}

}  // namespace quillet
