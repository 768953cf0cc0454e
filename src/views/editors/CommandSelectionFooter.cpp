/*
 * Shows one of two stacked pages: a hint while nothing is selected, or the selected entry with its
 * icon button, texts, shortcut and remove button. No entry is stored; refresh and the icon button
 * each ask the model for the selected one when they run. Removing goes to the model and then to
 * onEdited_, while changing the icon is handed to the callback with the button as anchor.
 * Refreshing fills in the texts before it has the layout decide whether the buttons fit beside
 * them, as that decision measures those texts.
 */
#include "views/editors/CommandSelectionFooter.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "extensions/WithoutAnimation.h"
#include "services/editors/AppSubMenuEditorModel.h"
#include "services/l10n/LocalizationStore.h"
#include "services/l10n/NoCommandsReasonTexts.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/GlyphLabel.h"
#include "views/design/HotkeyCaption.h"
#include "views/design/NarrowStacking.h"
#include "views/design/TextLines.h"

namespace quillet {

CommandSelectionFooter::CommandSelectionFooter(AppSubMenuEditorModel& model, LocalizationStore& localizer,
                                               std::function<void()> onEdited,
                                               std::function<void(QWidget*, const QUuid&)> onChangeIcon,
                                               QWidget* parent)
    : QWidget(parent), model_(model), localizer_(localizer), onEdited_(std::move(onEdited)) {
    // At least as high as one row of the entry; higher where its texts need
    // more lines than the row has room for.
    setMinimumHeight(DS::CommandSetEditor::footerHeight);
    pages_ = new QStackedLayout(this);

    hint_ = new DSLabel({}, DS::Typography::label(), &SystemColors::secondaryLabel);
    // A language that needs more than the footer's width has a second line.
    hint_->setWordWrap(true);
    hint_->setMaximumLines(2);
    hint_->setCentred(true);
    auto* hintPage = new QWidget;
    auto* hintLayout = new QHBoxLayout(hintPage);
    hintLayout->setContentsMargins(0, 0, 0, 0);
    hintLayout->addWidget(hint_, 1, Qt::AlignVCenter);
    pages_->addWidget(hintPage);

    selection_ = new QWidget;
    iconLabel_ = GlyphLabel::field({}, DS::CommandSetEditor::footerIconPoints, &SystemColors::primaryLabel);
    iconButton_ = new DSPlainButton(iconLabel_);
    // The entry is looked up at the click, so the id is that of the present selection and not of
    // the one at construction. Without a selection, or with an empty callback, the click does
    // nothing.
    connect(iconButton_, &QAbstractButton::clicked, this, [this, onChangeIcon = std::move(onChangeIcon)] {
        if (const auto entry = model_.selectedEntry(); entry && onChangeIcon) onChangeIcon(iconButton_, entry->id);
    });
    title_ = new DSLabel({}, DS::Typography::body(), &SystemColors::primaryLabel);
    caption_ = new DSLabel({}, DS::Typography::label(), &SystemColors::secondaryLabel);
    for (DSLabel* label : {title_, caption_}) label->setWordWrap(true);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(DS::Metrics::spacingXXS);
    texts->addWidget(title_);
    texts->addWidget(caption_);
    shortcut_ = new HotkeyCaption({});
    DSFieldButtonStyle destructive;
    destructive.isDestructive = true;
    remove_ = new DSFieldButton({}, destructive);
    // The entry is removed from the model before onEdited_ runs, so the callback finds the set
    // without it. Only the removal is wrapped in withoutAnimation; the callback runs outside it.
    connect(remove_, &QAbstractButton::clicked, this, [this] {
        withoutAnimation([this] { model_.removeSelectedEntry(); });
        onEdited_();
    });
    auto* entryPart = new QHBoxLayout;
    entryPart->setSpacing(DS::Metrics::spacingM);
    entryPart->addWidget(iconButton_, 0, Qt::AlignVCenter);
    entryPart->addLayout(texts, 1);
    auto* controls = new QHBoxLayout;
    controls->setSpacing(DS::Metrics::spacingM);
    controls->addWidget(shortcut_);
    controls->addWidget(remove_);
    auto* row = new QHBoxLayout(selection_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(DS::Metrics::spacingM);
    row->addLayout(entryPart, 1);
    row->addLayout(controls);
    // Where the texts have no room on their lines beside the buttons (a
    // narrow window, a long note), the buttons go under them at the trailing
    // edge, and the texts take the whole width, on more lines if need be.
    stacking_ = new NarrowStacking(
        selection_, row,
        [this] {
            // The width the longer of the two texts needs on a single line, rounded up so that a
            // fraction of a pixel does not force a wrap: 120.2 and 96.7 give 121.
            const int texts = int(std::ceil(std::max(lineWidth(title_->text(), DS::Typography::body()),
                                                     lineWidth(caption_->text(), DS::Typography::label()))));
            // Asked relative to selection_, because the whole page may be hidden behind the hint
            // and a plain isVisible would then be false. A hidden shortcut adds neither its width
            // nor its gap.
            const int shortcut = shortcut_->isVisibleTo(selection_) ? shortcut_->sizeHint().width() + spacing() : 0;
            // With a spacing of 12, an icon 24 wide, texts of 121, a shortcut of 40 and a button
            // of 70, this is 24 + 12 + 121 + 12 + 52 + 70 = 291; without the shortcut it is 239.
            return iconButton_->sizeHint().width() + spacing() + texts + spacing() + shortcut +
                   remove_->sizeHint().width();
        },
        [row, controls](bool stacked) { row->setAlignment(controls, stacked ? Qt::AlignTrailing : Qt::Alignment()); });
    pages_->addWidget(selection_);

    // Whether the selected entry is missing, and why, is read anew whenever the catalog changes
    // state, even though the selection stays the same.
    connect(&model_.catalog(), &AppMenuCatalog::stateChanged, this, &CommandSelectionFooter::refresh);
    connect(&localizer_, &LocalizationStore::languageChanged, this, [this] {
        retranslate();
        refresh();
    });
    retranslate();
    refresh();
}

void CommandSelectionFooter::retranslate() {
    hint_->setText(localizer_.text(L10nKey::clickSectorToEdit));
    iconOnlyHelp(iconButton_, localizer_.text(L10nKey::changeIcon));
    remove_->setText(localizer_.text(L10nKey::removeCommand));
}

void CommandSelectionFooter::refresh() {
    const auto entry = model_.selectedEntry();
    pages_->setCurrentWidget(entry ? selection_ : hint_->parentWidget());
    // Without an entry the widgets of the other page keep their last contents, which are out of
    // sight and are set again before that page is next used.
    if (!entry) return;
    const auto language = localizer_.language();
    iconLabel_->setIcon(entry->resolvedIcon());
    // The entry that quits the application has its icon in red; the colour is set on both
    // branches, as the same label serves each entry in turn.
    const bool quits = entry->kind == AppSubMenuEntry::Kind::quitApp;
    iconLabel_->setColour(quits ? &SystemColors::systemRed : &SystemColors::primaryLabel);
    title_->setText(model_.title(*entry, language));
    showsMissing_ = model_.isMissing(*entry);
    // The note on why the entry is missing takes the place of the usual caption, in orange, so the
    // footer needs no further line for it.
    caption_->setText(showsMissing_
                          ? localizer_.text(NoCommandsReasonTexts::missingEntryNote(model_.whyMissing(*entry)))
                          : model_.caption(*entry, language));
    caption_->setColour(showsMissing_ ? &SystemColors::systemOrange : &SystemColors::secondaryLabel);
    const auto shortcut = entry->shortcut();
    shortcut_->setText(shortcut ? shortcut->displayString() : QString());
    shortcut_->setVisible(shortcut.has_value());
    // Must follow the texts and the shortcut's visibility, since the width function given to
    // stacking_ reads them from the labels.
    stacking_->update();
    // Comes last, when the footer already shows the present state: should this make the catalog
    // change its state, the connection made in the constructor runs refresh again.
    model_.lookAgainForSelectedEntry();
}

int CommandSelectionFooter::spacing() { return DS::Metrics::spacingM; }

}  // namespace quillet
