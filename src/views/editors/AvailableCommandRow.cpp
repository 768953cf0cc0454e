#include "views/editors/AvailableCommandRow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/IconView.h"

namespace quillet {

namespace {

namespace Look = DS::CommandSetEditor;
using DS::Metrics::spacingS;

const QString addedSymbol = QStringLiteral("checkmark.circle.fill");
const QString addSymbol = QStringLiteral("plus.circle");

// A row that is already in the set is disabled but keeps its colours: its
// check mark, not a faded look, says why it cannot be added again.
QPalette active(QPalette palette) {
    palette.setCurrentColorGroup(QPalette::Active);
    return palette;
}
QColor primary(const QPalette& palette) { return SystemColors::primaryLabel(active(palette)); }
QColor secondary(const QPalette& palette) { return SystemColors::secondaryLabel(active(palette)); }

}  // namespace

AvailableCommandRow::AvailableCommandRow(const AvailableCommand& command, const QString& addText, QWidget* parent)
    : QAbstractButton(parent) {
    icon_ = new IconView({}, Look::rowIconPoints, {});
    icon_->setFixedSize(Look::rowIconFrame, Look::rowIconFrame);
    title_ = new DSLabel({}, DS::Typography::body(), &primary);
    caption_ = new DSLabel({}, DS::Typography::caption(), &secondary);
    shortcut_ = new DSLabel({}, DS::Typography::menuShortcut(), &secondary);
    status_ = new IconView({}, Look::rowIconPoints, {});
    status_->setFixedSize(Look::rowIconFrame, Look::rowIconFrame);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(Look::rowTextSpacing);
    texts->addWidget(title_);
    texts->addWidget(caption_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(spacingS, Look::rowVerticalPadding, spacingS, Look::rowVerticalPadding);
    layout->setSpacing(spacingS);
    layout->addWidget(icon_);
    layout->addLayout(texts, 1);
    layout->addSpacing(spacingS);
    layout->addWidget(shortcut_);
    layout->addWidget(status_);

    // Clicks anywhere in the row, its gaps included, belong to the button.
    for (QWidget* child : {static_cast<QWidget*>(icon_), static_cast<QWidget*>(title_),
                           static_cast<QWidget*>(caption_), static_cast<QWidget*>(shortcut_),
                           static_cast<QWidget*>(status_)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    pointingHandCursor(this);
    setAddText(addText);
    setCommand(command);
}

void AvailableCommandRow::setAddText(const QString& addText) { iconOnlyHelp(this, addText); }

void AvailableCommandRow::setCommand(const AvailableCommand& command) {
    command_ = command;
    icon_->setIcon(command.icon);
    title_->setText(command.title);
    caption_->setText(command.caption.value_or(QString()));
    caption_->setVisible(command.caption.has_value());
    shortcut_->setText(command.shortcut ? command.shortcut->displayString() : QString());
    shortcut_->setVisible(command.shortcut.has_value());
    status_->setIcon(command.isAdded ? addedSymbol : addSymbol);
    setEnabled(!command.isAdded);
    QStringList description{command.title};
    if (command.caption) description.prepend(*command.caption);
    if (command.shortcut) description.append(command.shortcut->displayString());
    setAccessibleDescription(description.join(QStringLiteral(", ")));
    recolour();
}

void AvailableCommandRow::recolour() {
    icon_->setColor(secondary(palette()));
    status_->setColor(command_.isAdded ? SystemColors::accent(active(palette())) : secondary(palette()));
}

void AvailableCommandRow::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) recolour();
}

QSize AvailableCommandRow::sizeHint() const { return layout()->sizeHint(); }

QSize AvailableCommandRow::minimumSizeHint() const { return layout()->minimumSize(); }

// Only the label shows: no frame and no pressed or disabled look.
void AvailableCommandRow::paintEvent(QPaintEvent*) {}

}  // namespace quillet
