#pragma once

#include <optional>

#include <QStringList>
#include <QWidget>

class QMenu;

namespace quillet {

class HoverAnimation;

// The box and the menu of a single-choice picker, independent of the value
// type: the field chrome with the selected title and an up-and-down chevron;
// a click opens a menu of all titles with the current one checked, placed so
// that it opens over the box. A title longer than the box is wide goes on
// over more lines, the box growing taller for them.
class PopUpPickerBase : public QWidget {
    Q_OBJECT
public:
    explicit PopUpPickerBase(QWidget* parent = nullptr);

    virtual QStringList titles() const = 0;
    virtual std::optional<int> selectedIndex() const = 0;
    // An index outside the titles is ignored.
    virtual void onSelect(int index) = 0;

    void setFixedPickerWidth(std::optional<double> width);
    void setAccessibilityLabel(const QString& label);

    // Opens the menu and returns when it closes. Opened from the keyboard, the
    // menu starts on the current choice, as the arrow keys expect.
    void showMenu(bool fromKeyboard = false);
    // Shows the selection anew and tells a screen reader of it.
    void announceChoice();

    bool isHovered() const;
    HoverAnimation& hoverAnimation() { return *hover_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static double chevronWidth();
    // The selected title's lines, and the box's height, at `width`.
    QStringList titleLines(int width) const;
    int heightFor(int width) const;

    std::optional<double> width_;
    HoverAnimation* hover_;
};

}  // namespace quillet
