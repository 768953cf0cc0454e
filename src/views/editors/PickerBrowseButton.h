#pragma once

#include <QAbstractButton>

namespace quillet {

// The prominent full-width button of the application and file tabs: a
// symbol and a text in white on the accent colour. Its accessible name is
// its text.
class PickerBrowseButton final : public QAbstractButton {
    Q_OBJECT
public:
    PickerBrowseButton(QString symbol, const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
};

}  // namespace quillet
