#pragma once

#include <QRect>
#include <QWidget>

namespace quillet {

// The pie's window: frameless, translucent, above everything, and never
// given the focus, so the application in front stays in front while the pie
// takes its keys through a grab.
class OverlayPanel final : public QWidget {
    Q_OBJECT
public:
    // Without a compositor translucency cannot show: such a panel is opaque
    // and its owner cuts it to shape instead.
    OverlayPanel(const QRect& frame, bool translucent);
};

}  // namespace quillet
