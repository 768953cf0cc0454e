#include "views/design/DSPlainButton.h"

#include <QHBoxLayout>

#include "extensions/ViewHelpers.h"
#include "views/design/ButtonAccessible.h"

namespace quillet {

DSPlainButton::DSPlainButton(QWidget* label, QWidget* parent) : QAbstractButton(parent), label_(label) {
    // One made checkable shows a choice; its actions then choose as a click does.
    installCheckableButtonAccessible<DSPlainButton>();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label_);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Reached by Tab, never by a click: a click must not pull the focus away
    // from a field whose editing it is about to end.
    setFocusPolicy(Qt::TabFocus);
    pointingHandCursor(this);
}

QSize DSPlainButton::sizeHint() const {
    return layout()->sizeHint();
}

QSize DSPlainButton::minimumSizeHint() const {
    return layout()->minimumSize();
}

void DSPlainButton::paintEvent(QPaintEvent*) {}

}  // namespace quillet
