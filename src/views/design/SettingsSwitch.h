#pragma once

#include <QAbstractButton>

#include "views/design/Binding.h"

namespace quillet {

// The on/off switch of the settings, tinted with the accent colour and bound
// to a value its owner keeps. Clicking writes the opposite of the bound value.
class SettingsSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    enum class ControlSize { regular, small, mini };

    explicit SettingsSwitch(Binding<bool> isOn, QWidget* parent = nullptr);

    void setControlSize(ControlSize size);
    bool isOn() const { return isOn_.get(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Binding<bool> isOn_;
    ControlSize controlSize_ = ControlSize::regular;
};

}  // namespace quillet
