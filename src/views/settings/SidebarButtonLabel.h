#pragma once

#include <functional>

#include <QPalette>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace quillet {

class DSLabel;
class GlyphLabel;

// The visible part of a button at the sidebar's foot or end: an icon tile and
// a text in a row at least a row's height, over a look its owner paints (so
// that the owner's hover and selection show there).
class SidebarButtonLabel final : public QWidget {
    Q_OBJECT
public:
    using Background = std::function<void(QPainter&, const QRectF&, const QPalette&)>;

    // `textFills`: the text takes the free width and is cut at its end;
    // otherwise it keeps its size and the free width follows it.
    SidebarButtonLabel(GlyphLabel* tile, const QString& text, bool textFills, Background background,
                       QWidget* parent = nullptr);

    DSLabel* text() const { return text_; }
    // A widget after the free width, at the row's end.
    void addTrailing(QWidget* widget);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DSLabel* text_;
    Background background_;
};

}  // namespace quillet
