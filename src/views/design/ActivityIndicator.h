#pragma once

#include <QWidget>

class QVariantAnimation;

namespace quillet {

// The small spinning wheel of spokes that says work is under way without
// saying how much is left. It turns only while shown.
class ActivityIndicator final : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicator(QWidget* parent = nullptr);

    bool isAnimating() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation* turn_;
};

}  // namespace quillet
