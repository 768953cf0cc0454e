#pragma once

#include <functional>

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

#include "views/design/DSIconPicker.h"

namespace quillet {

class HoverAnimation;

// The tiles and buttons that exist only inside the icon picker. Each shows
// what its owner passes, is selected when its owner says so, and calls its
// action on a press and does nothing else. The look follows one precedence:
// selected, else hovered (eased in and out with the pointer), else plain.
// A selected button reports itself checked to assistive technology.
class PickerButton : public QAbstractButton {
    Q_OBJECT
public:
    PickerButton(const DS::IconPicker::ButtonLook& look, QString content, std::function<void()> action,
                 QWidget* parent);

    // The symbol name or emoji the button shows.
    const QString& content() const { return content_; }

    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }
    bool isHovered() const;
    HoverAnimation& hoverAnimation() { return *hover_; }

    // What is drawn now: the scale about the centre (1 when selected) and
    // the fill of the rounded square.
    double scale() const;
    QColor fill() const;

    // The square the button answers to, within the widget (which leaves room
    // for a tile to grow).
    QRectF frame() const;

    QSize sizeHint() const override;

protected:
    // `selected` when selected, else between `plain` and `hovered` as far as
    // the hover has come.
    QColor tone(const QColor& selected, const QColor& hovered, const QColor& plain) const;
    virtual void drawContent(QPainter& painter, const QRectF& frame) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    // The owner decides the selection; a press never toggles it.
    void nextCheckState() override {}

private:
    DS::IconPicker::ButtonLook look_;
    QString content_;
    HoverAnimation* hover_;
};

// A symbol in a grid; its tooltip and accessible name are the `name` the
// owner reads the symbol as.
class SymbolTileButton final : public PickerButton {
    Q_OBJECT
public:
    SymbolTileButton(QString icon, const QString& name, bool isSelected, std::function<void()> action,
                     QWidget* parent = nullptr);

protected:
    void drawContent(QPainter& painter, const QRectF& frame) override;
};

// An emoji in a grid, in its own colours; its accessible name is the emoji.
class EmojiTileButton final : public PickerButton {
    Q_OBJECT
public:
    EmojiTileButton(QString emoji, bool isSelected, std::function<void()> action, QWidget* parent = nullptr);

protected:
    void drawContent(QPainter& painter, const QRectF& frame) override;

private:
    // The emoji at rest, drawn once: shaping a colour glyph at every frame
    // of a scrolling grid costs more than the rest of the tile.
    QPixmap resting_;
};

// A symbol category in the category column; the owner names it.
class SFCategorySidebarButton final : public PickerButton {
    Q_OBJECT
public:
    SFCategorySidebarButton(QString icon, bool isSelected, std::function<void()> action, QWidget* parent = nullptr);

protected:
    void drawContent(QPainter& painter, const QRectF& frame) override;
};

// An emoji category in the category column; the owner names it.
class EmojiCategorySidebarButton final : public PickerButton {
    Q_OBJECT
public:
    EmojiCategorySidebarButton(QString emoji, bool isSelected, std::function<void()> action,
                               QWidget* parent = nullptr);

protected:
    void drawContent(QPainter& painter, const QRectF& frame) override;
};

// A tab of the picker: a symbol over a one-line label, as wide as offered.
// Its accessible name is the label.
class PickerTabButton final : public PickerButton {
    Q_OBJECT
public:
    PickerTabButton(QString icon, QString label, bool isSelected, std::function<void()> action,
                    QWidget* parent = nullptr);

    void setLabel(const QString& label);

protected:
    void drawContent(QPainter& painter, const QRectF& frame) override;

private:
    QString label_;
};

}  // namespace quillet
