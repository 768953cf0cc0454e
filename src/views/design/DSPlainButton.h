#pragma once

#include <QAbstractButton>

namespace quillet {

// A button that is only its label: no frame, no pressed or disabled look of
// its own, and the pointing-hand cursor while the pointer is over it. The
// label is any widget; clicks on it reach the button. Tab reaches it, and the
// focus ring follows the rounded outline that labels of the design have.
class DSPlainButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit DSPlainButton(QWidget* label, QWidget* parent = nullptr);

    QWidget* label() const { return label_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* label_;
};

}  // namespace quillet
