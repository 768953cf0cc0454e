/*
 * Insets one content widget by the same padding on its four edges and paints a rounded panel
 * behind it.
 */
#include "views/design/SettingsCard.h"

#include <QPainter>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/RoundedRectPicture.h"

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
    // Adding the content to the layout makes it a child of the card, which then deletes it along
    // with itself.
    layout->addWidget(content_);
}

void SettingsCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without a fill the colour is fully transparent, which leaves just the border to see.
    const QColor fill = fillBackground_ ? SystemColors::withOpacity(SystemColors::primaryLabel(palette()), 0.04)
                                        : QColor(Qt::transparent);
    RoundedRectPicture::paint(painter, rect(), cardRadius, fill, DS::Colors::stroke(palette()), borderWidth);
}

}  // namespace quillet
