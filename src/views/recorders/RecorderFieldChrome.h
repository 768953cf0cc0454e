#pragma once

#include <initializer_list>

#include <QAbstractButton>
#include <QString>
#include <QStringList>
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
        // The same in fewer letters, shown when `text` does not fit; empty:
        // `text` has no shorter form.
        QString compactText;
    };

    bool isRecording() const { return recording_; }
    bool isHovered() const;
    HoverAnimation& hoverAnimation() { return *hover_; }
    // How far the look has moved towards recording, 0 to 1.
    double recordingAmount() const { return recordingAmount_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the leading text goes (before mirroring) and the lines of it
    // drawn there: the text when it fits, else its compact form; when even
    // that does not fit, the compact form broken after its "+" signs over as
    // many lines as it needs, the field growing taller for them. A text
    // without a compact form (the prompt while recording) is broken between
    // words, or letters where its script has no spaces, in the same way.
    QRectF textArea() const;
    QStringList shownLines() const;

protected:
    RecorderFieldChrome(bool usePointingHandCursor, QWidget* parent);

    virtual Leading leading() const = 0;

    // Shows the recording look or not.
    void setRecording(bool recording);

    // The field's own controls, after the leading symbol, 8 points apart.
    QHBoxLayout* row() const { return row_; }

    // How wide the field must be to show `text` whole with `controls` (shown
    // or not) after it.
    int widthShowing(const QString& text, std::initializer_list<const QWidget*> controls) const;

    // Makes the field as tall as the lines of its text need; call it when
    // the text changes.
    void fitHeight();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    HoverAnimation* hover_;
    QHBoxLayout* row_;
    QVariantAnimation recordingAnimation_;
    bool recording_ = false;
    double recordingAmount_ = 0.0;
};

}  // namespace quillet
