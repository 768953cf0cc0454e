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
    // Every followed label under `root`, at once: one that keeps its width
    // gets no resize to react to after a new text.
    static void fitAll(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    static void fit(QWidget* label);
};

}  // namespace quillet
