#pragma once

#include <QString>
#include <QWidget>

namespace quillet {

// The compact one-line caption of a hotkey ("Ctrl+Alt+Space"): shown verbatim in a
// small semibold font in the secondary label colour, always at its full size.
class HotkeyCaption final : public QWidget {
    Q_OBJECT
public:
    explicit HotkeyCaption(QString text, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace quillet
