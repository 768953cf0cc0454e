#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QLayout>

#include "services/appearance/MenuPreviewCanvasValues.h"

namespace quillet {

// Lays out the layers of the wheel preview: the wheel over the whole area,
// the hint lines over its top-leading corner, wrapped in the room the
// toolbar leaves, and the toolbar over its top-trailing corner. Where the
// hints' text would reach into the ring, as in a narrow window or with a
// long hint, the wheel goes below the hints instead and fits its ring into
// the height left, so that no hint is ever written over a sector. Under a
// panel laid over the preview the hints keep to the side of it, and while
// that leaves no room for their words, they take none and show nothing.
//
// The wheel and the toolbar are given at construction; every other widget
// added is a hint line, shown top to bottom in the order added.
class MenuPreviewLayers final : public QLayout {
public:
    // `ringAt` is the ring the wheel draws in a canvas of a size.
    MenuPreviewLayers(QWidget* area, QWidget* wheel, QWidget* toolbar,
                      std::function<MenuPreviewCanvasValues(QSizeF)> ringAt);
    ~MenuPreviewLayers() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

    // Where a panel over the preview rests, on the screen; none without one.
    void setCover(std::function<QRect()> panelAtRest);

private:
    QLayoutItem* itemOf(const QWidget* widget) const;
    std::vector<QLayoutItem*> hints() const;
    // The toolbar's size, or none while it takes no place.
    QSize toolbarSize(bool least) const;
    // The hints' total height, at their least or at their wished size.
    int hintsHeight(bool least) const;
    // How wide the hints may be in `rect`, as if left to right, beside the
    // toolbar and the cover; none where their words do not fit.
    std::optional<int> hintsWidth(const QRect& rect, int toolbarWidth) const;

    QWidget* wheel_;
    QWidget* toolbar_;
    std::function<MenuPreviewCanvasValues(QSizeF)> ringAt_;
    std::function<QRect()> cover_;
    std::vector<QLayoutItem*> items_;
};

}  // namespace quillet
