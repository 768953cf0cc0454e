#pragma once

#include <QString>
#include <QWidget>

namespace quillet {

class DSLabel;

// A row of the appearance panel that holds a control of any kind (a switch,
// a colour well): symbol and label at the leading edge, the control at the
// trailing edge. The control takes the row's label as its accessible name.
class AppearanceControlRow final : public QWidget {
    Q_OBJECT
public:
    AppearanceControlRow(const QString& label, const QString& icon, QWidget* control, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    const QString& label() const;
    QWidget* control() const { return control_; }

private:
    DSLabel* label_;
    QWidget* control_;
};

}  // namespace quillet
