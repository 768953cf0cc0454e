#include "views/settings/SidebarMenuRow.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include "extensions/ColorHex.h"
#include "extensions/SystemColors.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/GlyphLabel.h"
#include "views/design/HotkeyCaption.h"
#include "views/settings/RunningAppsMenuEnabledSwitch.h"
#include "views/settings/SidebarRenameField.h"
#include "views/settings/WrappedLabelHeight.h"

namespace quillet {

namespace {

QString symbolOf(OrbikKind kind) {
    switch (kind) {
    case OrbikKind::runningApps:
        return QStringLiteral("square.stack.3d.up.fill");
    case OrbikKind::appCommands:
        return QStringLiteral("command");
    case OrbikKind::standard:
        break;
    }
    return QStringLiteral("globe");
}

GlyphLabel::ColourRole fillOf(OrbikKind kind, const std::optional<QString>& hex) {
    switch (kind) {
    case OrbikKind::runningApps:
        return &SystemColors::systemTeal;
    case OrbikKind::appCommands:
        return &SystemColors::systemIndigo;
    case OrbikKind::standard:
        break;
    }
    // The menu's own sidebar colour, when it reads as one.
    if (const auto colour = hex ? colorFromHex(*hex) : std::nullopt) {
        return [colour = *colour](const QPalette&) { return colour; };
    }
    return &DS::Colors::blueAccent;
}

QColor white(const QPalette&) { return Qt::white; }

// The content of a row's button, inset from the row's sides: the button
// itself spans the row, as an application's row does, so that what a screen
// reader reads of it and the focus ring around it are the whole row.
QHBoxLayout* insetRow(QWidget* owner) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(DS::Metrics::sidebarRowInset, 0, DS::Metrics::sidebarRowInset, 0);
    layout->setSpacing(DS::Metrics::spacingS);
    return layout;
}

}  // namespace

QString SidebarMenuRow::Look::hotkeyDescription() const {
    return hotkeyNoteDetail.isEmpty() ? hotkeyText : hotkeyText + u'\n' + hotkeyNoteDetail;
}

SidebarMenuRow::SidebarMenuRow(const Orbik& menu, Binding<bool> isEnabled, Actions actions,
                               LocalizationStore& localizer, QWidget* parent)
    : SidebarRow(actions.hover, localizer, parent), menuId_(menu.id), kind_(menu.kind), actions_(std::move(actions)) {
    look_.iconColorHex = menu.globalSidebarIconColorHex;
    tile_ = GlyphLabel::tile(symbolOf(kind_), fillOf(kind_, menu.globalSidebarIconColorHex), &white);
    title_ = new DSLabel(QString(), DS::Typography::body(), &SystemColors::primaryLabel);
    title_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    title_->setMinimumWidth(0);
    note_ = new DSLabel(QString(), DS::Typography::label(), &SystemColors::systemOrange);
    note_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    note_->setMinimumWidth(0);
    note_->hide();
    caption_ = new HotkeyCaption(QString());
    caption_->hide();
    if (kind_ == OrbikKind::standard) {
        buildStandard();
    } else {
        buildBuiltIn(std::move(isEnabled));
    }
    selectButton_->installEventFilter(this);
    connect(selectButton_, &QAbstractButton::clicked, this, [this] {
        if (actions_.select) actions_.select();
    });
}

void SidebarMenuRow::buildStandard() {
    auto* leading = new QWidget;
    leadingLayout_ = insetRow(leading);
    leadingLayout_->addWidget(tile_);
    leadingLayout_->addLayout(titleBlock(), 1);
    // Inside the button, as in a built-in menu's row: its focus ring, and the
    // list item a screen reader is told of, are the whole row, hotkey and all.
    leadingLayout_->addWidget(caption_);
    selectButton_ = new DSPlainButton(leading);
    selectButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(selectButton_, 1);
}

QLayout* SidebarMenuRow::titleBlock(QWidget* besideTitle) {
    auto* block = new QVBoxLayout;
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(0);
    // Centred as one: as high as the title's line while there is no note.
    block->setAlignment(Qt::AlignVCenter);
    if (besideTitle) {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(DS::Metrics::spacingS);
        line->addWidget(title_, 1);
        line->addWidget(besideTitle);
        block->addLayout(line);
    } else {
        block->addWidget(title_);
    }
    block->addWidget(note_);
    return block;
}

void SidebarMenuRow::buildRenameField() {
    // Made at the first rename only: a list of thousands of menus would
    // otherwise build as many text fields that are never used.
    // While the name is edited the leading part is no button, so that clicks
    // reach the field.
    editLeading_ = new QWidget;
    editLayout_ = insetRow(editLeading_);
    editTile_ = GlyphLabel::tile(symbolOf(kind_), fillOf(kind_, look_.iconColorHex), &white);
    editLayout_->addWidget(editTile_);
    field_ = new SidebarRenameField;
    field_->setAccessibleName(localizer().text(L10nKey::title));
    editLayout_->addWidget(field_, 1);
    editLeading_->hide();
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (actions_.editDraft) actions_.editDraft(text);
    });
    field_->onSubmit = [this] {
        if (actions_.submitRename) actions_.submitRename();
    };
    field_->onCancel = [this] {
        if (actions_.cancelRename) actions_.cancelRename();
    };
    field_->onFocusLost = [this] {
        if (actions_.renameFocusLost) actions_.renameFocusLost();
    };
    static_cast<QHBoxLayout*>(layout())->addWidget(editLeading_, 1);
}

void SidebarMenuRow::putCaptionBeside(bool editing) {
    // The hidden button would take the hotkey out of sight with it while the
    // name is edited.
    QHBoxLayout* holder = editing ? editLayout_ : leadingLayout_;
    if (holder->indexOf(caption_) >= 0) return;
    (editing ? leadingLayout_ : editLayout_)->removeWidget(caption_);
    holder->addWidget(caption_);
    caption_->setVisible(!caption_->text().isEmpty());
}

void SidebarMenuRow::buildBuiltIn(Binding<bool> isEnabled) {
    // The fixed title takes a second line where its language needs it: the
    // caption and the switch leave it little room, and the row holds two.
    title_->setWordWrap(true);
    title_->setMaximumLines(2);
    WrappedLabelHeight::follow(title_);
    // One click target under everything; the texts stop short of the switch.
    auto* content = new QWidget;
    auto* contentLayout = insetRow(content);
    contentLayout->addWidget(tile_);
    // The note runs on under the caption: beside the switch the title has
    // little room.
    contentLayout->addLayout(titleBlock(caption_), 1);
    // A spacer, not a margin, so that it moves to the left in a right-to-left
    // language along with the switch.
    contentLayout->addSpacing(DS::Metrics::sidebarSwitchColumnReserve - DS::Metrics::spacingS);
    selectButton_ = new DSPlainButton(content);
    // As high as the row, as a menu of the user's own: the focus ring and
    // the list item a screen reader is told of are the row.
    selectButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    switch_ = new RunningAppsMenuEnabledSwitch(std::move(isEnabled));
    switch_->setFixedSize(DS::Metrics::sidebarSwitchColumn);

    // The button spans the row; the switch stands the row's inset in from
    // its trailing side, over the button.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(0);
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(1, DS::Metrics::sidebarRowInset);
    layout->addWidget(selectButton_, 0, 0, 1, 2);
    layout->addWidget(switch_, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
}

void SidebarMenuRow::apply(const Look& look) {
    if (look.title != title_->text()) {
        title_->setText(look.title);
        setAccessibleName(look.title);
        selectButton_->setAccessibleName(look.title);
    }
    if (look.hotkeyGlyphs != caption_->text() || look.hotkeyText != look_.hotkeyText ||
        look.hotkeyNoteDetail != look_.hotkeyNoteDetail) {
        caption_->setText(look.hotkeyGlyphs);
        caption_->setVisible(!look.hotkeyGlyphs.isEmpty());
        selectButton_->setAccessibleDescription(look.hotkeyDescription());
    }
    if (look.hotkeyNote != note_->text()) {
        note_->setText(look.hotkeyNote);
        note_->setVisible(!look.hotkeyNote.isEmpty());
    }
    if (kind_ == OrbikKind::standard && look.iconColorHex != look_.iconColorHex) {
        tile_->setFill(fillOf(kind_, look.iconColorHex));
        if (editTile_) editTile_->setFill(fillOf(kind_, look.iconColorHex));
    }
    if (kind_ == OrbikKind::standard && look.renameDraft && !field_) {
        look_.iconColorHex = look.iconColorHex;
        buildRenameField();
    }
    if (field_) {
        const bool editing = look.renameDraft.has_value();
        if (editing && field_->text() != *look.renameDraft) field_->setText(*look.renameDraft);
        // An ended edit leaves nothing focused, rather than passing the focus
        // on to whatever field comes next in the window.
        if (!editing && field_->hasFocus()) field_->clearFocus();
        putCaptionBeside(editing);
        editLeading_->setVisible(editing);
        selectButton_->setVisible(!editing);
    }
    if (switch_) {
        switch_->refresh();
        // Named with its menu: the two switches are told apart by ear.
        switch_->switchControl()->setAccessibleName(
            LocalizationStore::format(localizer().text(L10nKey::enableMenuFormat), look.title));
        switch_->switchControl()->setToolTip(localizer().text(L10nKey::enableMenuHelp));
    }
    if (field_) field_->setAccessibleName(localizer().text(L10nKey::title));
    setChrome(look.selected, look.hovered);
    look_ = look;
}

void SidebarMenuRow::focusRenameField() {
    if (!field_ || !field_->isVisible()) return;
    field_->setFocus(Qt::OtherFocusReason);
    field_->selectAll();
}

QMenu* SidebarMenuRow::makeContextMenu() {
    if (kind_ != OrbikKind::standard) return nullptr;
    return makeDeleteMenu([this] {
        if (actions_.remove) actions_.remove();
    });
}

bool SidebarMenuRow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The caption and the note lie in the button's content, which takes
        // no mouse events: their tooltips are shown from here.
        auto* help = static_cast<QHelpEvent*>(event);
        const auto over = [&](const QWidget* part) {
            return part->isVisible() && part->rect().contains(part->mapFrom(this, help->pos()));
        };
        if (over(caption_) || over(note_)) {
            QToolTip::showText(help->globalPos(), over(note_) ? look_.hotkeyNoteDetail : look_.hotkeyText, this);
            return true;
        }
    }
    return SidebarRow::event(event);
}

bool SidebarMenuRow::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == selectButton_ && press && kind_ == OrbikKind::standard && caption_->isVisible()) {
        // The caption only shows the hotkey: a click there selects nothing.
        const QPoint onCaption = caption_->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        if (caption_->rect().contains(onCaption)) return true;
    }
    if (watched == selectButton_ && event->type() == QEvent::MouseButtonDblClick && kind_ == OrbikKind::standard) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint onTitle = title_->mapFrom(selectButton_, mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && onTitle.x() >= 0 && onTitle.x() < title_->width()) {
            if (actions_.beginRename) actions_.beginRename();
            return true;
        }
    }
    return SidebarRow::eventFilter(watched, event);
}

void SidebarMenuRow::contextMenuEvent(QContextMenuEvent* event) { execContextMenu(makeContextMenu(), event); }

}  // namespace quillet
