#include "views/design/PanelHeader.h"

#include <QHBoxLayout>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/PanelCloseButton.h"

namespace quillet {

PanelHeader::PanelHeader(const QString& title, std::function<void()> onClose, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(8);
    layout->addWidget(new DSLabel(title, DS::Typography::bodyEmphasized(), &SystemColors::primaryLabel), 0,
                      Qt::AlignVCenter);
    layout->addStretch(1);
    if (onClose) {
        closeButton_ = new PanelCloseButton(std::move(onClose));
        layout->addWidget(closeButton_, 0, Qt::AlignVCenter);
    }
    setFixedHeight(52);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PanelHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, height() - 0.8, width(), 0.8), DS::Colors::stroke(palette()));
}

}  // namespace quillet
