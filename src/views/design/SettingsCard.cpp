#include "views/design/SettingsCard.h"

#include <QPainter>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"

namespace quillet {
namespace {
constexpr double cardRadius = DS::Metrics::cardCornerRadius;
constexpr double borderWidth = DS::Metrics::hairline;
}  // namespace

SettingsCard::SettingsCard(QWidget* content, bool fillBackground, QWidget* parent)
    : QWidget(parent), content_(content), fillBackground_(fillBackground) {
    auto* layout = new QVBoxLayout(this);
    const int padding = DS::Metrics::cardPadding;
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(0);
    layout->addWidget(content_);
}

void SettingsCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    if (fillBackground_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SystemColors::withOpacity(SystemColors::primaryLabel(palette()), 0.04));
        painter.drawRoundedRect(bounds, cardRadius, cardRadius);
    }
    const double inset = borderWidth / 2;
    painter.setPen(QPen(DS::Colors::stroke(palette()), borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), cardRadius - inset, cardRadius - inset);
}

}  // namespace quillet
