/*
 * Gives picture buttons a shared fixed size, hover animation and focus by Tab but not by click.
 */
#include "views/editors/ItemSquareButton.h"

#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"
#include "views/design/HoverAnimation.h"

namespace quillet {

ItemSquareButton::ItemSquareButton(const QString& accessibleText, QWidget* parent)
    : QAbstractButton(parent), hover_(new HoverAnimation(this, DS::Motion::fieldHoverSeconds)) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    // During construction this calls this class's own sizeHint, so an override in a subclass would
    // not change the fixed size.
    setFixedSize(sizeHint());
    iconOnlyHelp(this, accessibleText);
    pointingHandCursor(this);
}

QSize ItemSquareButton::sizeHint() const {
    return {DS::Metrics::controlHeight, DS::Metrics::controlHeight};
}

}  // namespace quillet
