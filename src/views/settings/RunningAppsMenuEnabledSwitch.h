#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "views/design/Binding.h"

namespace quillet {

// The on/off switch of a built-in menu, at the end of its sidebar row. The
// column around the switch claims no click of its own: a click beside the
// switch reaches the row beneath, which selects the menu. The switch keeps
// the binding it was made with for its whole life.
class RunningAppsMenuEnabledSwitch final : public QWidget {
    Q_OBJECT
public:
    explicit RunningAppsMenuEnabledSwitch(Binding<bool> isOn, QWidget* parent = nullptr);

    QAbstractButton* switchControl() const { return sw_; }

    // Shows the bound value, setting the switch only when it shows the other
    // one; the owner calls it whenever the value may have changed elsewhere.
    void refresh();

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutSwitch();

    Binding<bool> isOn_;
    QAbstractButton* sw_;
};

}  // namespace quillet
