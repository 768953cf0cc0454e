/*
 * Fills the detail pane with a centred glyph, a title and a button that calls the given callback.
 * The glyph widget paints itself from the palette at each repaint. The title and button are
 * created without text; retranslate() fills them in, once at construction and again whenever the
 * localizer reports a new language.
 */
#include "views/settings/EmptyDetailState.h"

#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {

namespace {

constexpr const char* glyphSymbol = "circle.grid.cross.fill";

// The accent-tinted halo with the grid symbol fading towards its foot.
class EmptyStateGlyph final : public QWidget {
public:
    EmptyStateGlyph() {
        const int side = int(std::lround(DS::Metrics::emptyStateHaloDiameter));
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        // The gradient ends exactly at the circle's edge, where it is fully transparent, so the
        // halo shows no rim.
        const double radius = bounds.width() / 2;
        QRadialGradient halo(bounds.center(), radius);
        halo.setColorAt(0, SystemColors::withOpacity(DS::Colors::blueAccent(palette()), 0.1));
        halo.setColorAt(1, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(bounds);

        const auto glyph = SymbolGlyphs::glyph(QString::fromLatin1(glyphSymbol));
        // The halo is already painted and remains on its own if the symbol has no glyph.
        if (!glyph) return;
        // Needs a font sized in points, as pointSizeF() is -1 for one sized in pixels. A size of
        // 48 becomes 64 here.
        const QFont font = SymbolGlyphs::font(DS::Typography::emptyStateGlyph().pointSizeF() / 0.75);
        const QString text = QString::fromUcs4(&*glyph, 1);
        // Measured with the same bounds and alignment as the drawing below, so the fade runs over
        // the glyph's own height and not the whole halo's.
        const QRectF glyphBox = QFontMetricsF(font).boundingRect(bounds, Qt::AlignCenter, text);
        QLinearGradient fade(glyphBox.topLeft(), glyphBox.bottomLeft());
        fade.setColorAt(0, SystemColors::withOpacity(SystemColors::secondaryLabel(palette()), 0.5));
        fade.setColorAt(1, SystemColors::withOpacity(QColor(128, 128, 128), 0.2));
        painter.setFont(font);
        // Text is painted with the pen, so the gradient has to be the pen's brush.
        painter.setPen(QPen(QBrush(fade), 1));
        painter.drawText(bounds, Qt::AlignCenter, text);
    }
};

}  // namespace

// `onNewMenu` must hold a function: the click handler calls it without checking. The localizer is
// kept by reference and must outlive the pane.
EmptyDetailState::EmptyDetailState(LocalizationStore& localizer, std::function<void()> onNewMenu, QWidget* parent)
    : SettingsPane(parent), localizer_(localizer) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(int(DS::Metrics::emptyStateSpacing));
    // This stretch and the equal one at the end keep the group in the middle of the pane's height.
    layout->addStretch(1);
    layout->addWidget(new EmptyStateGlyph, 0, Qt::AlignHCenter);
    title_ = new DSLabel({}, DS::Typography::emptyTitle(), &SystemColors::primaryLabel);
    // The title grows with the desktop's text size and may outgrow the
    // narrowest pane: it goes on over more lines, each centred.
    title_->setWordWrap(true);
    title_->setCentred(true);
    layout->addWidget(title_);
    DSFieldButtonStyle prominent;
    prominent.isProminent = true;
    button_ = new DSFieldButton({}, prominent);
    button_->setFont(DS::Typography::bodyEmphasized());
    button_->setLeadingSymbol(QStringLiteral("plus"));
    connect(button_, &QAbstractButton::clicked, this, [onNewMenu = std::move(onNewMenu)] { onNewMenu(); });
    layout->addWidget(button_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    connect(&localizer_, &LocalizationStore::languageChanged, this, &EmptyDetailState::retranslate);
    retranslate();
}

void EmptyDetailState::retranslate() {
    title_->setText(localizer_.text(L10nKey::selectOrCreateMenu));
    button_->setText(localizer_.text(L10nKey::newMenu));
    // The new text may be wider or narrower; this has the layout ask for the button's size hint
    // again.
    button_->updateGeometry();
}

}  // namespace quillet
