#pragma once

#include <QAbstractButton>
#include <QString>
#include <QVariantAnimation>

class QHBoxLayout;

namespace quillet {

class HoverAnimation;

// The frame of the recording fields: the settings window's field look, 32
// points high and as wide as offered, clickable and hoverable everywhere. A
// recording field shows the focused look (the accent outline), eased in and
// out over 0.15 s; hover eases over 0.1 s. At its leading edge the field draws
// a symbol and, where the field has no control of its own there, a one-line
// text; the controls of the field follow in `row()`.
class RecorderFieldChrome : public QAbstractButton {
    Q_OBJECT
public:
    enum class Tone { primary, secondary, accent };

    // What the field draws at its leading edge.
    struct Leading {
        const char16_t* symbol = u"";
        Tone symbolTone = Tone::secondary;
        QString text;  // empty: a control of the field stands there instead
        Tone textTone = Tone::primary;
    };

    bool isRecording() const { return recording_; }
    bool isHovered() const;
    HoverAnimation& hoverAnimation() { return *hover_; }
    // How far the look has moved towards recording, 0 to 1.
    double recordingAmount() const { return recordingAmount_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    RecorderFieldChrome(bool usePointingHandCursor, QWidget* parent);

    virtual Leading leading() const = 0;

    // Shows the recording look or not.
    void setRecording(bool recording);

    // The field's own controls, after the leading symbol, 8 points apart.
    QHBoxLayout* row() const { return row_; }

    void paintEvent(QPaintEvent* event) override;

private:
    HoverAnimation* hover_;
    QHBoxLayout* row_;
    QVariantAnimation recordingAnimation_;
    bool recording_ = false;
    double recordingAmount_ = 0.0;
};

}  // namespace quillet
