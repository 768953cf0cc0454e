/*
 * Draws and drives the icon picker's buttons. The base class turns a ButtonLook into geometry,
 * hover growth and fill, and its paint event calls the subclass's drawContent() between the fill
 * and the border. Selection lives in the checked state and pointer progress in HoverAnimation;
 * scale() and tone() combine the two, so fill, content and size stay in step. Subclasses pass
 * their look and content to the base constructor first and set the selection afterwards.
 */
#include "views/editors/PickerButtons.h"

#include <cmath>

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "views/design/ButtonAccessible.h"
#include "views/design/DS.h"
#include "views/design/HoverAnimation.h"
#include "views/design/IconView.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {
namespace {

using namespace DS::IconPicker;
namespace Metrics = DS::Metrics;

// Room around a tile's square for it to grow into; neighbours do not move.
int growthMargin(const ButtonLook& look) {
    // Growth is about the centre, so half of the extra height falls on each side, rounded up to
    // whole pixels. A height of 30 at a scale of 1.25 gives 3.75, so a margin of 4.
    return int(std::ceil(look.frameHeight * (look.hoverScale - 1.0) / 2.0));
}

// Keeps the colour and drops only its opacity, so a fade from here to the full colour passes
// through no other hue.
QColor clear(const QColor& colour) {
    return SystemColors::withOpacity(colour, 0.0);
}

QFont labelFont() {
    return DS::systemFont(tabLabelPoints, QFont::Medium);
}

QAccessibleInterface* tabAccessibleFactory(const QString& className, QObject* object) {
    // Qt offers the factory objects of every class; a null result leaves the others to the
    // remaining factories. The class test also makes the cast below valid.
    if (className != QLatin1String(PickerTabButton::staticMetaObject.className()) || !object ||
        !object->isWidgetType()) {
        return nullptr;
    }
    // A screen reader hears a tab of the picker as a tab, chosen or not, so
    // the "Symbols" tab is not mistaken for the emoji category of that name.
    return new ButtonAccessible(static_cast<PickerTabButton*>(object), QAccessible::PageTab,
                                [](const QAbstractButton& tab, QAccessible::State& state) {
                                    state.selectable = true;
                                    state.selected = tab.isChecked();
                                });
}

}  // namespace

// `look` is copied, so it need not outlive the call. The hover animation is a child of the button.
PickerButton::PickerButton(const ButtonLook& look, QString content, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), look_(look), content_(std::move(content)),
      hover_(new HoverAnimation(this, look.hoverSeconds,
                                look.easesOut ? DS::Motion::easeOut() : DS::Motion::easeInOut())) {
    installCheckableButtonAccessible<PickerButton>();
    // The checked state is the one record of the selection, read by painting and by accessibility
    // alike.
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    pointingHandCursor(this);
    const int margin = growthMargin(look);
    // A positive width makes a tile of fixed size with the growth margin on every side. Otherwise
    // the layout gives the width, only the height is fixed, and no margin is added.
    if (look.frameWidth > 0) {
        setFixedSize(int(std::ceil(look.frameWidth)) + 2 * margin, int(std::ceil(look.frameHeight)) + 2 * margin);
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(int(std::ceil(look.frameHeight)));
    }
    // The hover follows the frame, not the widget, so the pointer in the growth margin does not
    // start it.
    hover_->setHoverArea(frame());
    // `clicked` covers the mouse and the keyboard alike. An empty action is allowed and does
    // nothing.
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

void PickerButton::setSelected(bool selected) {
    if (selected == isChecked()) return;
    // This emits `toggled` but not `clicked`, so selecting from the owner's side does not run the
    // action.
    setChecked(selected);
    update();
}

bool PickerButton::isHovered() const {
    return hover_->isHovered();
}

double PickerButton::scale() const {
    // A selected button stays at its own size under the pointer. For others, a hover scale of 1.25
    // with the hover halfway in gives 1.125.
    if (isSelected()) return 1.0;
    return 1.0 + (look_.hoverScale - 1.0) * hover_->amount();
}

QColor PickerButton::fill() const {
    const QColor accent = DS::Colors::blueAccent(palette());
    const QColor hovered = SystemColors::withOpacity(SystemColors::primaryLabel(palette()), look_.hoveredFillOpacity);
    return tone(SystemColors::withOpacity(accent, look_.selectedFillOpacity), hovered, clear(hovered));
}

QColor PickerButton::tone(const QColor& selected, const QColor& hovered, const QColor& plain) const {
    if (isSelected()) return selected;
    return SystemColors::mixed(plain, hovered, hover_->amount());
}

// Centred in the widget. A look of 30 by 30 has a widget of 38 by 38 when the margin is 4, and its
// frame starts at (4, 4). Without a fixed width the frame is as wide as the widget.
QRectF PickerButton::frame() const {
    const double width = look_.frameWidth > 0 ? look_.frameWidth : double(this->width());
    const QPointF centre = QRectF(rect()).center();
    return QRectF(centre.x() - width / 2, centre.y() - look_.frameHeight / 2, width, look_.frameHeight);
}

QSize PickerButton::sizeHint() const {
    // The constructor has already fixed the size, margin included, so the current size is the
    // hint.
    if (look_.frameWidth > 0) return size();
    return QSize(int(std::ceil(QFontMetricsF(labelFont()).horizontalAdvance(text()))) + 2 * Metrics::spacingXS,
                 int(std::ceil(look_.frameHeight)));
}

void PickerButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // A button without a fixed width has a new frame after each resize, and the hover area must
    // follow it.
    hover_->setHoverArea(frame());
}

bool PickerButton::hitButton(const QPoint& pos) const {
    // Tests the middle of the pixel, not its corner. In a frame from 4 to 34, pixel 4 counts as
    // 4.5 and is inside, while pixel 34 counts as 34.5 and is outside.
    return frame().contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void PickerButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = frame();
    // A grown tile is drawn larger as a whole, fill and border included.
    if (const double s = scale(); s != 1.0) {
        // Moves the centre to the origin, scales, and moves back; scaling alone would grow the
        // tile away from the widget's top left corner.
        painter.translate(square.center());
        painter.scale(s, s);
        painter.translate(-square.center());
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill());
    painter.drawRoundedRect(square, buttonCornerRadius, buttonCornerRadius);
    drawContent(painter, square);
    if (look_.borderWidth > 0 && isSelected()) {
        // A pen straddles its path, so the path is drawn in by half the border's width to keep the
        // stroke inside the square. The radius shrinks by the same amount, so the border's corners
        // run parallel to the fill's.
        const double inset = look_.borderWidth / 2;
        painter.setPen(QPen(SystemColors::withOpacity(DS::Colors::blueAccent(palette()), look_.selectedBorderOpacity),
                            look_.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(square.adjusted(inset, inset, -inset, -inset), buttonCornerRadius - inset,
                                buttonCornerRadius - inset);
    }
}

SymbolTileButton::SymbolTileButton(QString icon, const QString& name, bool isSelected, std::function<void()> action,
                                   QWidget* parent)
    : PickerButton(symbolTile, std::move(icon), std::move(action), parent) {
    setSelected(isSelected);
    iconOnlyHelp(this, name);
}

void SymbolTileButton::drawContent(QPainter& painter, const QRectF& frame) {
    const QPalette& p = palette();
    const QColor colour = tone(DS::Colors::blueAccent(p), SystemColors::primaryLabel(p), SystemColors::secondaryLabel(p));
    IconView::drawSymbol(painter, frame.center(), content(), DS::points(DS::Typography::symbolTile()), colour, p);
}

EmojiTileButton::EmojiTileButton(QString emoji, bool isSelected, std::function<void()> action, QWidget* parent)
    : PickerButton(emojiTile, std::move(emoji), std::move(action), parent) {
    setSelected(isSelected);
    // Read through content(), because `emoji` has been moved from by now.
    setAccessibleName(content());
}

void EmojiTileButton::drawContent(QPainter& painter, const QRectF& frame) {
    const double points = DS::points(DS::Typography::emojiTile());
    if (scale() != 1.0) {
        // Growing under the pointer: drawn afresh at its size, so it stays sharp.
        IconView::drawEmoji(painter, frame.center(), content(), points);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Drawn on first use and again when the pixel ratio changes, as on a move to another screen.
    // The content needs no check, since it is set once in the constructor.
    if (resting_.isNull() || resting_.devicePixelRatio() != ratio) {
        // The pixmap is sized in device pixels: a frame of 30 at a ratio of 2 takes 60. Setting
        // the ratio before painting lets the glyph be placed in the same logical units as the
        // frame.
        resting_ = QPixmap((frame.size() * ratio).toSize());
        resting_.setDevicePixelRatio(ratio);
        resting_.fill(Qt::transparent);
        QPainter glyph(&resting_);
        glyph.setRenderHint(QPainter::Antialiasing);
        IconView::drawEmoji(glyph, QPointF(frame.width() / 2, frame.height() / 2), content(), points);
    }
    painter.drawPixmap(frame.topLeft(), resting_);
}

SFCategorySidebarButton::SFCategorySidebarButton(QString icon, bool isSelected, std::function<void()> action,
                                                 QWidget* parent)
    : PickerButton(categoryButton, std::move(icon), std::move(action), parent) {
    setSelected(isSelected);
}

void SFCategorySidebarButton::drawContent(QPainter& painter, const QRectF& frame) {
    const QPalette& p = palette();
    const QColor colour = tone(DS::Colors::blueAccent(p), SystemColors::primaryLabel(p), SystemColors::secondaryLabel(p));
    IconView::drawSymbol(painter, frame.center(), content(), symbolCategoryPoints, colour, p);
}

EmojiCategorySidebarButton::EmojiCategorySidebarButton(QString emoji, bool isSelected, std::function<void()> action,
                                                       QWidget* parent)
    : PickerButton(categoryButton, std::move(emoji), std::move(action), parent) {
    setSelected(isSelected);
}

void EmojiCategorySidebarButton::drawContent(QPainter& painter, const QRectF& frame) {
    // An emoji keeps its own colours, so the selection shows only in what the base class paints
    // around it.
    IconView::drawEmoji(painter, frame.center(), content(), emojiCategoryPoints);
}

PickerTabButton::PickerTabButton(QString icon, QString label, bool isSelected, std::function<void()> action,
                                 QWidget* parent)
    : PickerButton(tabButton, std::move(icon), std::move(action), parent) {
    // A static initialiser runs once per process, so the factory is installed with the first tab
    // and not again for later ones.
    static const bool accessibleInstalled = (QAccessible::installFactory(&tabAccessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    setSelected(isSelected);
    setLabel(label);
}

void PickerTabButton::setLabel(const QString& label) {
    label_ = label;
    // The base class measures text() for its size hint, so the label is stored there too, and the
    // layout is told that the hint may have changed.
    setText(label);
    setAccessibleName(label);
    updateGeometry();
    update();
}

void PickerTabButton::drawContent(QPainter& painter, const QRectF& frame) {
    const QPalette& p = palette();
    const QColor accent = DS::Colors::blueAccent(p);
    const QColor primary = SystemColors::primaryLabel(p);
    const QColor secondary = SystemColors::secondaryLabel(p);
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    // The symbol and the label, centred as one block.
    const double blockHeight = tabIconPoints + tabLabelSpacing + metrics.height();
    // With an icon of 20, a gap of 4 and a line of 16 the block is 40 high, so in a frame of 60 it
    // starts 10 below the top.
    const double top = frame.center().y() - blockHeight / 2;
    IconView::drawSymbol(painter, QPointF(frame.center().x(), top + tabIconPoints / 2), content(), tabIconPoints,
                         tone(accent, primary, secondary), p);
    painter.setFont(font);
    painter.setPen(tone(accent, SystemColors::withOpacity(primary, tabLabelHoverOpacity),
                        SystemColors::withOpacity(secondary, tabLabelPlainOpacity)));
    const QRectF line(frame.left(), top + tabIconPoints + tabLabelSpacing, frame.width(), metrics.height());
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     metrics.elidedText(label_, Qt::ElideRight, line.width()));
}

}  // namespace quillet
