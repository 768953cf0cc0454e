/*
 * Builds a heading from a single label whose colour is worked out from the palette it is handed,
 * with the space above it made by the layout's top margin.
 */
#include "views/design/DSSectionHeader.h"

#include <cmath>

#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"

namespace quillet {

DSSectionHeader::DSSectionHeader(const QString& title, double topInset, QWidget* parent) : QWidget(parent) {
    QFont font = DS::Typography::section();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    label_ = new DSLabel(title, font, [](const QPalette& palette) {
        return SystemColors::withOpacity(SystemColors::secondaryLabel(palette), 0.7);
    });
    label_->setUpperCase(true);
    auto* layout = new QVBoxLayout(this);
    // Margins are whole numbers, so the inset is rounded: 7.5 gives 8.
    layout->setContentsMargins(0, int(std::lround(topInset)), 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

}  // namespace quillet
