#pragma once

#include <QAbstractButton>

#include "views/design/DSFieldButtonStyle.h"

namespace quillet {

class HoverAnimation;

// A button that stands among fields and shares their frame: 32 points high,
// the label in the body font with 12 points on either side, the field chrome
// (never focused) or, when prominent, a white label on the accent colour.
// Given less width than its label takes on one line, the label goes on over
// more lines and the button grows taller for them. Disabled it is drawn at
// 0.45 opacity, pressed at 0.8.
class DSFieldButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit DSFieldButton(const QString& title, DSFieldButtonStyle style = {}, QWidget* parent = nullptr);

    const DSFieldButtonStyle& style() const { return style_; }
    void setStyle(const DSFieldButtonStyle& style);

    // A symbol drawn before the label, in the label's colour.
    void setLeadingSymbol(const QString& symbolName);

    bool isHovered() const;
    HoverAnimation& hoverAnimation() { return *hover_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    double leadingSymbolWidth() const;
    // The label's lines, and the button's height, at `width`.
    QStringList titleLines(int width) const;
    int heightFor(int width) const;

    DSFieldButtonStyle style_;
    QString leadingSymbol_;
    HoverAnimation* hover_;
};

}  // namespace quillet
