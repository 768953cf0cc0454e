#pragma once

#include <QWidget>

namespace quillet {

// A window of the pie or its snippet bubble: frameless, above everything and
// never given the focus, so the application in front stays in front.
class OverlayPanel final : public QWidget {
    Q_OBJECT
public:
    // Without a compositor translucency cannot show: such a panel is opaque
    // and its owner cuts it to shape instead.
    explicit OverlayPanel(bool translucent);
};

}  // namespace quillet
