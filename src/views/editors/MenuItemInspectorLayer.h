#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;

namespace quillet {

class SpringAnimation;

// The layer over the preview that holds the item inspector: a panel at the
// trailing edge, between DS::Metrics::inspectorMinimumWidth and
// inspectorMaximumWidth wide, that slides in from that edge as it fades in
// and slides out as it fades out. While it catches clicks, a click anywhere
// beside the panel dismisses it and reaches nothing below.
class MenuItemInspectorLayer final : public QWidget {
    Q_OBJECT
public:
    // Covers `area` and follows its size.
    MenuItemInspectorLayer(std::function<void()> onDismiss, QWidget* area);

    // Covers only the part of the area that `host`, an ancestor that clips
    // it (the scroll area of a page), shows, so that the whole panel stays in
    // sight as the page scrolls; and all of `host` where the area is too
    // narrow for the panel's least width.
    void showWithin(QWidget* host);

    // The width of the panel over an area `areaWidth` wide.
    static int panelWidth(double areaWidth);
    // Where a panel comes to rest as the area lies now, on the screen:
    // what the preview under it keeps its hints clear of, without waiting
    // for the panel to slide in or for this layer to follow the area.
    QRect panelAtRest() const;

    // Shows `content` in a new panel (the one shown before leaves), or no
    // panel for none. The layer owns the content from here on.
    void present(QWidget* content, bool animated);
    QWidget* content() const { return content_; }
    QWidget* panel() const { return panel_; }

    void setCatchesClicks(bool catches);
    bool catchesClicks() const { return catches_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the layer goes (in its parent), and whether it covers all of
    // the host because the area is too narrow for the panel.
    struct Placement {
        QRect rect;
        bool coversHost;
    };
    Placement placement() const;
    void follow();
    // The panel in a layer of `layer`'s size, `progress` of the way in.
    QRect panelRect(QSize layer, bool coversHost, double progress) const;
    void place(QWidget* panel, double progress);
    void slide(QWidget* panel, bool in, bool animated);
    void updateVisibility();

    std::function<void()> onDismiss_;
    QPointer<QWidget> area_;
    QPointer<QWidget> host_;
    QPointer<QWidget> panel_;
    QPointer<QWidget> content_;
    bool catches_ = false;
    bool coversHost_ = false;
};

}  // namespace quillet
