#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "views/design/TextLines.h"

namespace quillet {

// A text in a design-system font whose colour is worked out from the palette
// at every paint, so it follows light and dark. One line cut at the tail, or
// wrapped onto as many lines as it needs.
class DSLabel final : public QWidget {
    Q_OBJECT
public:
    using ColourRole = std::function<QColor(const QPalette&)>;

    DSLabel(QString text, const QFont& font, ColourRole colour, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    void setWordWrap(bool wrap);
    // With word wrap: at most this many lines, the last cut at its end when
    // the text goes on. 0 (the default): as many as the text needs.
    void setMaximumLines(int lines);
    void setUpperCase(bool upperCase);
    void setColour(ColourRole colour);
    // Centres every line instead of starting it at the leading edge.
    void setCentred(bool centred);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The least width that shows the text whole: wrapped, in at most its
    // maximum lines with no word broken; else on its one line.
    int narrowestWidth() const;
    bool hasHeightForWidth() const override { return wrap_; }
    int heightForWidth(int width) const override;

    // Where the text is drawn (the bounding rectangle of its glyphs' lines)
    // when the label is `size` large, in the label's coordinates; the label
    // at its own size when none is given. Empty for an empty text.
    QRectF textRect(QSize size = {}) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text wrapped at one width: its lines, the last one already cut to
    // fit, and how high each is in the fonts it is drawn in.
    struct Wrapped {
        double width = 0;
        QStringList lines;
        std::vector<double> heights;
        int height = 0;
    };
    // What the text measures in the label's font. Layouts ask a label its
    // size over and over, at a few widths, and each answer laid the text
    // out anew; the measures are kept for the text, the font and the
    // screen's scale they were taken with, and taken again once any of them
    // differs.
    struct Measures {
        QString text;
        QFont font;
        TextMeasureContext context;
        int maximumLines = 0;
        std::optional<int> lineWidth;
        std::optional<int> oneLineHeight;
        std::optional<int> narrowestWidth;
        // The widths asked last, the latest first.
        std::vector<Wrapped> wrapped;
    };

    QString shownText() const;
    // The measures of the text as the label shows it now.
    Measures& measures() const;
    // The height of the text on one line, in the fonts it is drawn in.
    int oneLineHeight() const;
    // The text wrapped for `width`.
    const Wrapped& wrappedAt(double width) const;
    // The text drawn in `area`, each piece with its rectangle and flags.
    void drawnPieces(const QRectF& area,
                     const std::function<void(const QRectF&, int flags, const QString&)>& piece) const;

    QString text_;
    ColourRole colour_;
    bool wrap_ = false;
    int maximumLines_ = 0;
    bool upperCase_ = false;
    bool centred_ = false;
    mutable Measures measures_;
};

}  // namespace quillet
