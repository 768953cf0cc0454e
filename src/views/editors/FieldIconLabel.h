#pragma once

#include <functional>

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace quillet {

// An icon string in a square of the field look, as the label of an icon-only
// button that stands among fields. The colour is worked out from the palette
// at every paint, so it follows light and dark.
class FieldIconLabel final : public QWidget {
    Q_OBJECT
public:
    using ColourRole = std::function<QColor(const QPalette&)>;

    FieldIconLabel(QString icon, double points, ColourRole colour, QWidget* parent = nullptr);

    const QString& icon() const { return icon_; }
    void setIcon(const QString& icon);
    void setColour(ColourRole colour);
    QColor colour() const { return colour_(palette()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    double points_;
    ColourRole colour_;
};

}  // namespace quillet
