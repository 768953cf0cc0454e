#pragma once

#include <QObject>

class QWidget;

namespace quillet {

// Keeps a wrapping label exactly as high as its text needs at its current
// width: nested box layouts hand a label of fixed height only one line.
class WrappedLabelHeight final : public QObject {
    Q_OBJECT
public:
    static void follow(QWidget* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace quillet
