#include "views/design/DSLabel.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include "views/design/TextLines.h"

namespace quillet {

namespace {

// What a screen reader reads: a static text, its words (as shown, upper
// case included) unless the view gave it a name of its own.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(DSLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) text = static_cast<const DSLabel*>(widget())->text();
        return text;
    }
};

QAccessibleInterface* labelAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(DSLabel::staticMetaObject.className())) return nullptr;
    return new LabelAccessible(static_cast<DSLabel*>(object));
}

}  // namespace

DSLabel::DSLabel(QString text, const QFont& font, ColourRole colour, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), colour_(std::move(colour)) {
    static const bool accessibleInstalled = (QAccessible::installFactory(&labelAccessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DSLabel::setText(const QString& text) {
    // Views re-apply their texts on every refresh; only a new one re-lays out.
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void DSLabel::setWordWrap(bool wrap) {
    wrap_ = wrap;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    // A layout gives a wrapped text the height of its lines; held at the
    // height of one line it would cut the rest off.
    policy.setVerticalPolicy(wrap ? QSizePolicy::Minimum : QSizePolicy::Fixed);
    setSizePolicy(policy);
    updateGeometry();
}

void DSLabel::setMaximumLines(int lines) {
    maximumLines_ = lines;
    updateGeometry();
    update();
}

void DSLabel::setUpperCase(bool upperCase) {
    upperCase_ = upperCase;
    updateGeometry();
    update();
}

void DSLabel::setColour(ColourRole colour) {
    colour_ = std::move(colour);
    update();
}

QString DSLabel::shownText() const {
    return upperCase_ ? text_.toUpper() : text_;
}

DSLabel::Measures& DSLabel::measures() const {
    const QString shown = shownText();
    const QFont& current = font();
    const TextMeasureContext context = textMeasureContext();
    if (measures_.text != shown || measures_.font != current || measures_.context != context ||
        measures_.maximumLines != maximumLines_)
        measures_ = Measures{shown, current, context, maximumLines_, {}, {}, {}, {}};
    return measures_;
}

QSize DSLabel::sizeHint() const {
    // As wide as its lines are laid out, so that a wrapping label given this
    // width shows its text on one line.
    Measures& kept = measures();
    if (!kept.lineWidth) kept.lineWidth = int(std::ceil(lineWidth(kept.text, kept.font)));
    return QSize(*kept.lineWidth, oneLineHeight());
}

int DSLabel::oneLineHeight() const {
    Measures& kept = measures();
    if (!kept.oneLineHeight) kept.oneLineHeight = int(std::ceil(lineHeights({kept.text}, kept.font).front()));
    return *kept.oneLineHeight;
}

int DSLabel::narrowestWidth() const {
    if (!wrap_) return sizeHint().width();
    Measures& kept = measures();
    if (!kept.narrowestWidth) kept.narrowestWidth = quillet::narrowestWidth(kept.text, kept.font, kept.maximumLines);
    return *kept.narrowestWidth;
}

QSize DSLabel::minimumSizeHint() const {
    return QSize(0, oneLineHeight());
}

void DSLabel::setCentred(bool centred) {
    centred_ = centred;
    update();
}

const DSLabel::Wrapped& DSLabel::wrappedAt(double width) const {
    // A layout weighs a few widths in turn (the label's own, the one it is
    // offered, its narrowest), and comes back to them.
    constexpr std::size_t keptWidths = 4;
    Measures& kept = measures();
    std::vector<Wrapped>& wrapped = kept.wrapped;
    const auto found =
        std::find_if(wrapped.begin(), wrapped.end(), [width](const Wrapped& each) { return each.width == width; });
    if (found != wrapped.end()) {
        std::rotate(wrapped.begin(), found, found + 1);
        return wrapped.front();
    }
    Wrapped measured;
    measured.width = width;
    measured.lines = textLines(kept.text, kept.font, width, kept.maximumLines);
    measured.heights = lineHeights(measured.lines, kept.font);
    double height = 0;
    for (double line : measured.heights) height += line;
    measured.height = measured.lines.isEmpty() ? oneLineHeight() : int(std::ceil(height));
    if (wrapped.size() == keptWidths) wrapped.pop_back();
    wrapped.insert(wrapped.begin(), std::move(measured));
    return wrapped.front();
}

int DSLabel::heightForWidth(int width) const {
    if (!wrap_) return sizeHint().height();
    return wrappedAt(width).height;
}

QRectF DSLabel::textRect(QSize size) const {
    const QFontMetricsF metrics(font());
    QRectF drawn;
    drawnPieces(QRectF(QPointF(), QSizeF(size.isValid() ? size : this->size())),
                [&](const QRectF& area, int flags, const QString& text) {
                    if (!text.isEmpty()) drawn |= metrics.boundingRect(area, flags, text);
                });
    return drawn;
}

void DSLabel::drawnPieces(const QRectF& area,
                          const std::function<void(const QRectF&, int, const QString&)>& piece) const {
    // Text starts at the leading edge, the right one in a mirrored layout.
    // Each text reads in the direction of its own script, as the first
    // letter outside an isolate says (a painter would lay every line left to
    // right): a right-to-left sentence keeps its words in order around the
    // key names set apart in it, every line of it alike.
    const Qt::Alignment leading =
        centred_ ? Qt::AlignHCenter : QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft);
    const int reading = shownText().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    // Each line on its own, without the space it was broken at: a painter
    // that wraps lines itself puts that space at the end a right-to-left
    // line is aligned by, and pushes the line's last letter out of view.
    // Each line as high as the fonts it is drawn in make it: a painter clips
    // a line taller than its box, and Arabic's and Urdu's are taller than
    // most desktop fonts' own.
    if (wrap_) {
        // A copy: the pieces may ask the label its size again.
        const Wrapped wrapped = wrappedAt(area.width());
        const QStringList& lines = wrapped.lines;
        const std::vector<double>& heights = wrapped.heights;
        double top = area.top();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            piece(QRectF(area.left(), top, area.width(), heights[std::size_t(i)]),
                  int(leading | Qt::AlignTop | Qt::TextSingleLine) | reading, lines[i]);
            top += heights[std::size_t(i)];
        }
        return;
    }
    const QString shown = QFontMetricsF(font()).elidedText(shownText(), Qt::ElideRight, area.width());
    piece(area, int(leading | Qt::AlignVCenter | Qt::TextSingleLine) | reading, shown);
}

void DSLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(colour_(palette()));
    drawnPieces(QRectF(rect()), [&painter](const QRectF& area, int flags, const QString& text) {
        painter.drawText(area, flags, text);
    });
}

}  // namespace quillet
