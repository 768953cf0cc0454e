#pragma once

#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QWidget>

namespace quillet::testing {

// A text a widget drew: the characters, where their line lands in the
// widget, where its letters are (the line without the white space at its
// ends), and the part of the widget it could show in (the widget drawing it,
// as far as its ancestors show it); letters outside that are cut off. The
// widget that drew it, when a widget's painter did, and the font it was
// drawn with.
struct DrawnText {
    QString text;
    QRectF rect;
    QRectF letters;
    QRectF shownIn;
    const QWidget* widget = nullptr;
    QFont font;
};

namespace drawn {

// Keeps the text a painter hands over, as it hands it over, and draws
// nothing: what was painted, elided or cut, whatever the view believes it
// shows.
class TextRecorder final : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Each widget is drawn by a painter of its own, which starts afresh.
    bool begin(QPaintDevice*) override {
        transform_ = QTransform();
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& changed) override {
        if (changed.state() & QPaintEngine::DirtyTransform) transform_ = changed.transform();
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QRectF line(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        // The white space a line starts or ends with takes room but shows
        // nothing; a line read right to left ends at its left.
        const QString text = item.text();
        const QFontMetricsF metrics(item.font());
        qsizetype first = 0, last = text.size();
        while (first < last && text.at(first).isSpace()) ++first;
        while (last > first && text.at(last - 1).isSpace()) --last;
        const double leading = metrics.horizontalAdvance(text.left(first));
        const double trailing = metrics.horizontalAdvance(text.mid(last));
        const bool rightToLeft = item.renderFlags().testFlag(QTextItem::RightToLeft);
        const QRectF letters = line.adjusted(rightToLeft ? trailing : leading, 0, -(rightToLeft ? leading : trailing), 0);
        const QRectF shownIn =
            systemClip().isEmpty() ? QRectF(QPointF(), QSizeF(1e9, 1e9)) : QRectF(systemClip().boundingRect());
        // A widget's painter is made on the widget and only redirected here.
        const QWidget* widget = painter() ? dynamic_cast<const QWidget*>(painter()->device()) : nullptr;
        texts.push_back({text, transform_.mapRect(line), transform_.mapRect(letters), shownIn, widget, item.font()});
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;

private:
    QTransform transform_;
};

// A surface the size of `widget` with its resolution, whose painter is the
// recorder.
class Surface final : public QPaintDevice {
public:
    explicit Surface(const QWidget& widget) : widget_(widget) {}
    QPaintEngine* paintEngine() const override { return &recorder; }

    mutable TextRecorder recorder;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return widget_.width();
        case PdmHeight: return widget_.height();
        case PdmWidthMM: return widget_.widthMM();
        case PdmHeightMM: return widget_.heightMM();
        case PdmDpiX:
        case PdmPhysicalDpiX: return widget_.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY: return widget_.logicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        case PdmNumColors: return 0;
        case PdmDepth: return 32;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    const QWidget& widget_;
};

}  // namespace drawn

// The texts `widget` draws when painted at its size, in the order drawn,
// each line or run of one script a text of its own.
inline std::vector<DrawnText> drawnTexts(QWidget& widget) {
    drawn::Surface surface(widget);
    widget.render(&surface, QPoint(), QRegion(), QWidget::DrawChildren);
    return surface.recorder.texts;
}

}  // namespace quillet::testing
