#pragma once

#include <vector>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QWidget>

namespace quillet::testing {

// A text a widget drew: the characters, and where their line lands in the
// widget.
struct DrawnText {
    QString text;
    QRectF rect;
};

namespace drawn {

// Keeps the text a painter hands over, as it hands it over, and draws
// nothing: what was painted, elided or cut, whatever the view believes it
// shows.
class TextRecorder final : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& changed) override {
        if (changed.state() & QPaintEngine::DirtyTransform) transform_ = changed.transform();
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QRectF line(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texts.push_back({item.text(), transform_.mapRect(line)});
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
