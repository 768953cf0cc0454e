#pragma once

class QPainter;
class QPainterPath;
class QPalette;
class QRectF;
class QWidget;

namespace quillet {

// Shows where the keyboard is: a ring around the control that has the focus,
// drawn over its window once the user works that window with the keyboard,
// and gone again after a click there, so that a pointer user never sees one.
// A control that draws its own focus (a text field's frame, the wheel's
// sectors) says so and gets no ring.
namespace FocusRing {

// Makes every window of the program show the ring; once is enough.
void install();

// The control draws where its focus is itself.
void setDrawsOwnFocus(QWidget* control, bool drawsOwn = true);
// The corner radius of the control's outline, which the ring follows; a
// field's corner by default.
void setCornerRadius(QWidget* control, double radius);
// Whether the window of `widget` is being worked with the keyboard: a key
// was pressed in it since its last click.
bool keyboardUsed(const QWidget* widget);

// The ring just outside a rounded rectangle, for controls that draw their own.
void paint(QPainter& painter, const QRectF& outline, double cornerRadius, const QPalette& palette);
// The ring along any outline (a sector of a wheel).
void paint(QPainter& painter, const QPainterPath& outline, const QPalette& palette);

}  // namespace FocusRing

}  // namespace quillet
