/*
 * Builds the inspector's widgets and keeps them in step with an editing state that holds the
 * values. A field's binding reads from that state; an edit writes to it and calls edited(), which
 * refreshes the whole panel and swaps the action's section if the kind has changed. The action's
 * field pointers are null unless their kind is shown, so they are tested before use, while the
 * other fields last as long as the view. The choosers for application, colour and icon are
 * services that may be absent, and their buttons then do nothing.
 */
#include "views/editors/ItemEditorView.h"

#include <cmath>
#include <utility>

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "services/l10n/LocalizationStore.h"
#include "views/appearance/SectorColorPickerView.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/ModernTextField.h"
#include "views/design/PageScrollArea.h"
#include "views/design/PanelHeader.h"
#include "views/editors/ItemApplicationButton.h"
#include "views/editors/ItemDeleteButton.h"
#include "views/editors/ItemIconButton.h"
#include "views/editors/ItemIconColorWell.h"
#include "views/editors/SnippetEditingTextView.h"
#include "views/editors/SnippetTextEditor.h"
#include "views/recorders/KeystrokeRecorderView.h"
#include "views/recorders/ShortcutDigitKeyField.h"

namespace quillet {

namespace {

// The dynamic property in which formField() leaves a section's label for sectionLabels() to read
// back, so the labels need no list of their own.
const char* const sectionLabelProperty = "quilletSectionLabel";
constexpr double noteOpacity = 0.8;

// The hairline between the column and the delete button.
class Separator final : public QWidget {
public:
    Separator() {
        // Widget heights are whole numbers: a hairline of 0.5 would truncate to 0 and vanish, so
        // the height is rounded up to 1 and the painting fills only the real thickness.
        setFixedHeight(int(std::ceil(DS::Metrics::hairline)));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRectF(0, 0, width(), DS::Metrics::hairline), DS::Colors::stroke(palette()));
    }
};

}  // namespace

// The localizer is kept by reference and must outlive the view; the services are copied. The
// access is kept here as well as in the state, because the icon picker's callbacks need a copy of
// their own.
ItemEditorView::ItemEditorView(const QUuid& itemId, ItemEditorState::ItemAccess access, std::function<void()> onClose,
                               std::function<void()> onDelete, LocalizationStore& localizer,
                               const MenuEditorServices& services, QWidget* parent)
    : QWidget(parent),
      state_(std::make_unique<ItemEditorState>(itemId, access, services.itemEnvironment)),
      access_(access),
      localizer_(localizer),
      services_(services) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    header_ = new PanelHeader(localizer_.text(L10nKey::selectedItemSettings), localizer_, std::move(onClose));
    layout->addWidget(header_);

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    sections_ = new QVBoxLayout(content);
    const int padding = DS::Metrics::spacingL;
    sections_->setContentsMargins(padding, padding, padding, padding);
    sections_->setSpacing(DS::Metrics::spacingL);
    scroll_ = makePageScrollArea(content);
    // The narrowest window leaves the inspector less than its fields need:
    // what does not fit is scrolled to, never cut off.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(scroll_, 1);

    sections_->addWidget(actionTypeSection());
    iconSection_ = iconSection();
    sections_->addWidget(iconSection_);
    // The action's section goes here, at index 2, once the kind is known.
    const Binding<QString> sectorHex{[this] { return state_->fields().sectorColorHex; },
                                     [this](const QString& hex) {
                                         state_->setSectorColorHex(hex);
                                         edited();
                                     }};
    sectorColorPicker_ = new SectorColorPickerView(sectorHex, localizer_);
    sections_->addWidget(formField(localizer_.text(L10nKey::sectorColor), sectorColorPicker_));
    sections_->addWidget(quickKeySection());
    // Takes up the spare height so that the sections stay at the top. It is a layout item without
    // a widget, which sectionLabels() has to skip.
    sections_->addStretch(1);

    // From here on the widgets go into the outer layout, below the scroll area, so the delete
    // button stays in place while the sections scroll.
    layout->addWidget(new Separator);

    auto* foot = new QVBoxLayout;
    foot->setContentsMargins(DS::Metrics::spacingL, DS::Metrics::spacingM, DS::Metrics::spacingL, DS::Metrics::spacingM);
    deleteButton_ = new ItemDeleteButton(localizer_.text(L10nKey::deleteItem));
    connect(deleteButton_, &QAbstractButton::clicked, this, [onDelete = std::move(onDelete)] {
        if (onDelete) onDelete();
    });
    foot->addWidget(deleteButton_);
    layout->addLayout(foot);

    // Comes after the fixed sections, since it hides or shows the icon section and inserts between
    // the others. The refresh() that follows finds the kind unchanged and only fills in the
    // values.
    showActionType();
    refresh();
}

// An open picker is closed along with its editor. The QPointer is null if the picker has already
// been destroyed, so no stale pointer is followed.
ItemEditorView::~ItemEditorView() {
    if (iconPicker_) iconPicker_->close();
}

// Puts the label above the content in one widget. The layout makes the content a child of that
// widget, so retiring a section takes its fields with it.
QWidget* ItemEditorView::formField(const QString& label, QWidget* content) {
    auto* field = new QWidget;
    field->setProperty(sectionLabelProperty, label);
    auto* layout = new QVBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DS::Metrics::spacingXS);
    layout->addWidget(new DSLabel(label, DS::Typography::label(), &SystemColors::secondaryLabel));
    layout->addWidget(content);
    return field;
}

// The colour is passed as a function of the palette, not as a fixed value, so it can be worked out
// for whichever palette the label has.
QWidget* ItemEditorView::note(const QString& text) {
    auto* label = new DSLabel(text, DS::Typography::caption(), [](const QPalette& palette) {
        return SystemColors::withOpacity(SystemColors::secondaryLabel(palette), noteOpacity);
    });
    label->setWordWrap(true);
    return label;
}

QWidget* ItemEditorView::actionTypeSection() {
    // The value is optional so that "unassigned" is a choice like the others, held as nullopt, and
    // needs no kind of its own.
    std::vector<DSPopUpPicker<std::optional<ActionType>>::Option> options{
        {std::nullopt, localizer_.text(L10nKey::unassigned)},
        {ActionType::launchApp, localizer_.text(L10nKey::application)},
        {ActionType::openURL, localizer_.text(L10nKey::url)},
        {ActionType::keystroke, localizer_.text(L10nKey::keyCombination)},
        {ActionType::systemShortcut, localizer_.text(L10nKey::systemAction)},
        {ActionType::snippet, localizer_.text(L10nKey::snippet)},
    };
    // Where the desktop can carry out no system action, none is offered.
    if (state_->systemActionChoices().empty())
        std::erase_if(options, [](const auto& option) { return option.value == ActionType::systemShortcut; });
    actionTypePicker_ = new DSPopUpPicker<std::optional<ActionType>>(
        {[this] { return state_->fields().actionType; },
         [this](const std::optional<ActionType>& type) {
             state_->setActionType(type);
             edited();
         }},
        std::move(options), std::nullopt, localizer_.text(L10nKey::actionType));
    return formField(localizer_.text(L10nKey::actionType), actionTypePicker_);
}

QWidget* ItemEditorView::iconSection() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DS::Metrics::spacingM);
    iconButton_ = new ItemIconButton(localizer_.text(L10nKey::changeIcon));
    // A click is reported at the release, too late to tell whether the picker was open at the
    // press. The filter sees the press before the button does and notes it for toggleIconPicker().
    iconButton_->installEventFilter(this);
    connect(iconButton_, &QAbstractButton::clicked, this, [this] { toggleIconPicker(); });
    layout->addWidget(iconButton_);
    iconColorWell_ = new ItemIconColorWell(localizer_.text(L10nKey::iconColor));
    connect(iconColorWell_, &QAbstractButton::clicked, this, [this] { chooseIconColor(); });
    layout->addWidget(iconColorWell_);
    layout->addStretch(1);
    return formField(localizer_.text(L10nKey::icon), row);
}

QString ItemEditorView::actionFieldLabel(ActionType type) const {
    switch (type) {
    case ActionType::launchApp: return localizer_.text(L10nKey::application);
    case ActionType::openURL: return localizer_.text(L10nKey::url);
    case ActionType::keystroke: return localizer_.text(L10nKey::keyCombination);
    case ActionType::systemShortcut: return localizer_.text(L10nKey::actionFieldLabel);
    case ActionType::snippet: return localizer_.text(L10nKey::snippetText);
    }
    // The switch has no default, so a compiler can warn when a kind is added without a label. Only
    // a value outside the enum gets here.
    return {};
}

QWidget* ItemEditorView::actionSection(ActionType type) {
    return formField(actionFieldLabel(type), actionFields(type));
}

// Makes the input for one kind and stores it in that kind's pointer; the other pointers stay null,
// as showActionType() left them. The widget returned has no parent yet: formField() takes it into
// its layout.
QWidget* ItemEditorView::actionFields(ActionType type) {
    switch (type) {
    case ActionType::launchApp:
        applicationButton_ = new ItemApplicationButton(localizer_.text(L10nKey::chooseApplication));
        connect(applicationButton_, &QAbstractButton::clicked, this, [this] { browseApp(); });
        return applicationButton_;
    case ActionType::openURL:
        // The URL counts once editing ends, so the favicon is fetched for
        // what the user meant, not for every letter on the way.
        urlField_ = new ModernTextField(localizer_, QStringLiteral("https://..."),
                                        {[this] { return state_->fields().urlString; },
                                         [this](const QString& url) {
                                             state_->setUrlString(url);
                                             edited();
                                         }},
                                        ModernTextField::UpdateMode::onBlur);
        urlField_->textField()->setAccessibleName(localizer_.text(L10nKey::url));
        return urlField_;
    case ActionType::keystroke:
        // The key code and the modifiers have separate bindings, so setting both refreshes the
        // panel twice. After the first, the state holds one new half beside one old half.
        keystrokeRecorder_ = new KeystrokeRecorderView({[this] { return state_->fields().keystrokeKeyCode; },
                                                        [this](const std::int64_t& keyCode) {
                                                            state_->setKeystrokeKeyCode(keyCode);
                                                            edited();
                                                        }},
                                                       {[this] { return state_->fields().keystrokeModifiers; },
                                                        [this](const std::int64_t& modifiers) {
                                                            state_->setKeystrokeModifiers(modifiers);
                                                            edited();
                                                        }},
                                                       localizer_);
        return keystrokeRecorder_;
    case ActionType::systemShortcut: {
        std::vector<DSPopUpPicker<SystemActionKind>::Option> options;
        // The names are worked out in the language current at this moment and stay as they are
        // until the section is built again.
        for (const auto kind : state_->systemActionChoices())
            options.push_back({kind, ItemEditorState::systemActionName(kind, localizer_.language())});
        systemActionPicker_ = new DSPopUpPicker<SystemActionKind>(
            {[this] { return state_->fields().systemKind; },
             [this](const SystemActionKind& kind) {
                 state_->setSystemKind(kind);
                 edited();
             }},
            std::move(options), std::nullopt, localizer_.text(L10nKey::actionFieldLabel));
        return systemActionPicker_;
    }
    case ActionType::snippet: {
        // The section holds the column, not the editor itself, because the hint has to sit under
        // the text. The editor is a descendant of the column and is destroyed with it.
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(DS::Metrics::spacingXS);
        snippetEditor_ = new SnippetTextEditor(localizer_.text(L10nKey::enterTextPlaceholder),
                                               {[this] { return state_->fields().snippetText; },
                                                [this](const QString& text) {
                                                    state_->setSnippetText(text);
                                                    edited();
                                                }});
        snippetEditor_->textView()->setAccessibleName(localizer_.text(L10nKey::snippetText));
        layout->addWidget(snippetEditor_);
        layout->addWidget(note(localizer_.text(L10nKey::snippetClipboardHint)));
        return column;
    }
    }
    // Reached only by a value outside the enum; an empty widget still gives formField() something
    // to lay out.
    return new QWidget;
}

QWidget* ItemEditorView::quickKeySection() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DS::Metrics::spacingXS);
    quickKeyField_ = new ShortcutDigitKeyField(QStringLiteral("A-Z / 0-9"),
                                               {[this] { return state_->fields().customShortcutInput; },
                                                [this](const QString& typed) {
                                                    state_->setCustomShortcutInput(typed);
                                                    // The field keeps what is typed while focused;
                                                    // the reduced key replaces it at once.
                                                    const QString shown = state_->fields().customShortcutInput;
                                                    // Left alone when the two agree, so a key accepted
                                                    // as typed does not rewrite the field the user is
                                                    // in.
                                                    if (quickKeyField_->textField()->text() != shown)
                                                        quickKeyField_->textField()->setText(shown);
                                                    edited();
                                                }},
                                               localizer_);
    layout->addWidget(quickKeyField_);
    layout->addWidget(note(localizer_.text(L10nKey::quickKeyHelp)));
    return formField(localizer_.text(L10nKey::quickKey), column);
}

void ItemEditorView::showActionType() {
    const auto type = state_->fields().actionType;
    // The outer optional is empty until the first call, the inner one means "unassigned". An
    // unassigned item therefore passes this check once, as empty differs from a held nullopt, and
    // returns here from then on. Without the check each edit would rebuild the field being typed
    // in.
    if (shownActionType_ && *shownActionType_ == type) return;
    // Recorded before the new section is built, so a refresh() set off during the building stops
    // at the check above and does not build a second one.
    shownActionType_ = type;
    // The picker that chose the kind may still be on the stack: old fields
    // leave once it has returned.
    retireLater(actionSection_);
    // The old fields leave with their section, so their pointers are cleared before refresh() can
    // reach them. A pointer added for a new kind has to be cleared here too.
    actionSection_ = nullptr;
    applicationButton_ = nullptr;
    urlField_ = nullptr;
    keystrokeRecorder_ = nullptr;
    systemActionPicker_ = nullptr;
    snippetEditor_ = nullptr;
    // A launch item shows its application's icon; it has no icon to choose.
    iconSection_->setVisible(type != ActionType::launchApp);
    if (type) {
        actionSection_ = actionSection(*type);
        // Index 2 follows the action type at 0 and the icon at 1. A hidden section keeps its place
        // in the layout, so the index also holds for a launch item. A section added above this one
        // would shift it.
        sections_->insertWidget(2, actionSection_);
        // A screen reader reads a widget's children in the order they were
        // made in (or stacked): it goes where it is drawn, not last.
        if (QWidget* below = sections_->itemAt(3)->widget()) actionSection_->stackUnder(below);
    }
}

// The bindings and choosers call this after writing. The whole panel is refreshed, not just the
// field edited, because one value can change what others show: a new kind, for one, replaces the
// action's field.
void ItemEditorView::edited() {
    refresh();
}

// The kind is settled first, since that may replace the very fields updated further down. Doing it
// later would fill in a section about to be retired and leave the new one without its values.
void ItemEditorView::refresh() {
    showActionType();
    const ItemEditorState::Fields& fields = state_->fields();
    // When the item is gone the button keeps the last icon it was given, while the other fields
    // still show what the state holds.
    if (const auto item = state_->item()) {
        iconButton_->setIcon(item->icon, ItemEditorState::resolvedIconColor(*item));
    }
    iconColorWell_->setColour(fields.iconColorValue);
    // At most one of the next five pointers is set, the one for the kind shown; for an unassigned
    // item none is.
    if (applicationButton_) applicationButton_->setApplication(fields.appId, shownApplicationName());
    if (urlField_) urlField_->refresh();
    if (keystrokeRecorder_) keystrokeRecorder_->refresh();
    if (systemActionPicker_) systemActionPicker_->update();
    if (snippetEditor_) snippetEditor_->refresh();
    actionTypePicker_->update();
    quickKeyField_->refresh();
    sectorColorPicker_->refresh();
}

QString ItemEditorView::shownApplicationName() {
    const ItemEditorState::Fields& fields = state_->fields();
    const QString name = ItemEditorState::shownApplicationName(fields, localizer_.language());
    // With no application chosen there is nothing to tell apart, so the list of applications is
    // not read yet.
    if (fields.appId.isEmpty()) return name;
    // Read at the first need and kept for the life of the view, so later refreshes do not ask the
    // service again. Without the service a default-constructed set takes its place, and the lookup
    // below needs no second path.
    if (!namesakes_)
        namesakes_ = services_.namesakes ? services_.namesakes(ApplicationChoices::Offer::installed) : ApplicationNamesakes();
    return namesakes_->shownName(fields.appId, name, localizer_.language());
}

void ItemEditorView::browseApp() {
    if (!services_.chooseApplication) return;
    const auto chosen = services_.chooseApplication(window());
    // An empty result leaves the item as it was, and nothing is refreshed.
    if (!chosen) return;
    state_->chooseApplication(*chosen);
    edited();
}

// Only watches: the event is passed on to the base class, so the button still gets its press and
// can turn it into a click.
bool ItemEditorView::eventFilter(QObject* watched, QEvent* event) {
    // The picker closes itself at any press outside it, before the button
    // hears of the press.
    if (watched == iconButton_ && event->type() == QEvent::MouseButtonPress) pickerOpenAtPress_ = !iconPicker_.isNull();
    return QWidget::eventFilter(watched, event);
}

void ItemEditorView::toggleIconPicker() {
    // With the picker open, a press sets the flag and the picker closes itself; at the click
    // iconPicker_ may be null, but the flag is true and nothing reopens. The next press finds no
    // picker, sets the flag to false, and that click opens one. Reading the flag also clears it,
    // so a call without a mouse press, such as from the keyboard, goes by iconPicker_ alone.
    const bool wasOpen = std::exchange(pickerOpenAtPress_, false);
    if (iconPicker_ || wasOpen) {
        // Closing a widget need not destroy it, so the pointer is cleared as well; otherwise the
        // next toggle could still take the picker for open.
        if (iconPicker_) iconPicker_->close();
        iconPicker_ = nullptr;
        return;
    }
    if (!services_.openIconPicker) return;
    // The picker writes the icon straight into the item.
    const ItemEditorState::ItemAccess access = access_;
    // The callbacks hold a copy of the access and not the bare view, so they do not depend on the
    // view being alive. If it has gone, the QPointer is null: the icon is still written and only
    // the refresh is left out.
    iconPicker_ = services_.openIconPicker(iconButton_, {[access] {
                                                            const auto item = access.read();
                                                            return item ? item->icon : QString();
                                                        },
                                                        [self = QPointer(this), access](const QString& icon) {
                                                            // The item is read again at each choice, so changes
                                                            // made to it since the picker opened are not
                                                            // overwritten with old values. Choosing the icon it
                                                            // already has writes nothing.
                                                            auto item = access.read();
                                                            if (!item || item->icon == icon) return;
                                                            item->icon = icon;
                                                            access.write(*item);
                                                            if (self) self->edited();
                                                        }});
}

void ItemEditorView::chooseIconColor() {
    if (!services_.chooseColor) return;
    // The present colour is handed to the chooser. An empty result changes nothing; a colour goes
    // through the state, unlike an icon.
    const auto chosen = services_.chooseColor(state_->fields().iconColorValue, window());
    if (!chosen) return;
    state_->setIconColor(*chosen);
    edited();
}

// Walks the layout, so the order is the one on screen. A launch item gives action type,
// application, sector colour and quick key, its icon section being hidden.
QStringList ItemEditorView::sectionLabels() const {
    QStringList labels;
    for (int i = 0; i < sections_->count(); ++i) {
        QWidget* section = sections_->itemAt(i)->widget();
        // isHidden() tells whether the section itself is hidden, where isVisible() would also be
        // false for every section while the window is not yet shown.
        if (!section || section->isHidden()) continue;
        labels << section->property(sectionLabelProperty).toString();
    }
    return labels;
}

}  // namespace quillet
