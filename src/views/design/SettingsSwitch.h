#pragma once

#include <QAbstractButton>

#include "views/design/Binding.h"

class QPainter;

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

    // The switch's look: a track of `track` size centred in `bounds`, its
    // knob at the end that `on` says.
    static void paint(QPainter& painter, const QRectF& bounds, const QSizeF& track, bool on, bool enabled,
                      const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Binding<bool> isOn_;
    ControlSize controlSize_ = ControlSize::regular;
};

}  // namespace quillet
