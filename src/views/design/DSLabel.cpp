#include "views/design/DSLabel.h"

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

QSize DSLabel::sizeHint() const {
    // As wide as its lines are laid out, so that a wrapping label given this
    // width shows its text on one line.
    return QSize(int(std::ceil(lineWidth(shownText(), font()))), oneLineHeight());
}

int DSLabel::oneLineHeight() const {
    return int(std::ceil(lineHeights({shownText()}, font()).front()));
}

int DSLabel::narrowestWidth() const {
    return wrap_ ? quillet::narrowestWidth(shownText(), font(), maximumLines_) : sizeHint().width();
}

QSize DSLabel::minimumSizeHint() const {
    return QSize(0, oneLineHeight());
}

void DSLabel::setCentred(bool centred) {
    centred_ = centred;
    update();
}

QStringList DSLabel::wrappedLines(double width) const {
    return textLines(shownText(), font(), width, maximumLines_);
}

int DSLabel::heightForWidth(int width) const {
    if (!wrap_) return sizeHint().height();
    const QStringList lines = wrappedLines(width);
    return lines.isEmpty() ? oneLineHeight() : int(std::ceil(linesHeight(lines, font())));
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
        const QStringList lines = wrappedLines(area.width());
        const std::vector<double> heights = lineHeights(lines, font());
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
