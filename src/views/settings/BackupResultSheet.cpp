/*
 * Reports a result in a window-modal sheet and runs a callback when it closes. The constructor
 * builds everything: a painted symbol beside the title and message, and below them a row with one
 * button for each choice. A pressed button records its index and accepts; the dialog's finished
 * signal then runs the callback, which can already read the index. The message is a text view
 * without scroll bars, so its height is fitted to the wrapped text at construction and again on
 * each resize.
 */
#include "views/settings/BackupResultSheet.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {

namespace {

// The result symbol: decoration only, so it has no accessible name.
class ResultSymbol final : public QWidget {
public:
    explicit ResultSymbol(bool isSuccess) : isSuccess_(isSuccess) {
        // Rounded up so that a fractional point size is not cut off; the message width below
        // reserves the same rounded side.
        const int side = int(std::ceil(DS::Metrics::resultSheetSymbolPoints));
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto glyph = SymbolGlyphs::glyph(isSuccess_ ? u"checkmark.circle.fill" : u"exclamationmark.triangle.fill");
        // Without a glyph nothing is painted, but the widget keeps its fixed size and the texts
        // stay where they are.
        if (!glyph) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = SymbolGlyphs::font(DS::Metrics::resultSheetSymbolPoints);
        font.setWeight(QFont::Medium);
        painter.setFont(font);
        painter.setPen(isSuccess_ ? SystemColors::systemGreen(palette()) : SystemColors::systemOrange(palette()));
        // The glyph is a single code point, passed as an array of length 1; fromUcs4 also handles
        // one that needs two UTF-16 units.
        painter.drawText(QRectF(rect()), Qt::AlignCenter, QString::fromUcs4(&*glyph, 1));
    }

private:
    bool isSuccess_;
};

}  // namespace

BackupResultSheet::BackupResultSheet(bool isSuccess, const QString& title, const QString& message,
                                     std::function<void()> onDismiss, QWidget* parent)
    // A fixed text: it does not follow the interface language.
    : BackupResultSheet(isSuccess, title, message, QStringList{QStringLiteral("OK")}, std::move(onDismiss), parent) {}

// `choices` needs at least one entry: okButton() takes the last button, and the constructor itself
// calls it to set the focus.
BackupResultSheet::BackupResultSheet(bool isSuccess, const QString& title, const QString& message,
                                     const QStringList& choices, std::function<void()> onDismiss, QWidget* parent)
    : QDialog(parent), isSuccess_(isSuccess) {
    setWindowModality(Qt::WindowModal);
    setWindowTitle(title);
    setFixedWidth(int(DS::Metrics::resultSheetWidth));
    const int padding = int(DS::Metrics::resultSheetPadding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(int(DS::Metrics::resultSheetRowSpacing));
    // The sheet keeps to its layout's size hint, so it follows when fitMessageHeight() changes the
    // message's height.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* header = new QHBoxLayout;
    header->setSpacing(int(DS::Metrics::resultSheetSymbolSpacing));
    header->addWidget(new ResultSymbol(isSuccess), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(int(DS::Metrics::resultSheetTextSpacing));
    title_ = new DSLabel(title, DS::Typography::screenTitle(), &SystemColors::primaryLabel);
    title_->setAccessibleName(title);
    texts->addWidget(title_);
    message_ = new QTextEdit;
    message_->setPlainText(message);
    message_->setReadOnly(true);
    // Selected with the mouse, copied with the keys once clicked; a text the
    // keyboard can move through would show its caret, and take the keyboard
    // from the buttons when the sheet opens. A screen reader reads it as the
    // sheet's description.
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setFocusPolicy(Qt::ClickFocus);
    setAccessibleDescription(message);
    // A path has no spaces to break at; it wraps wherever it must.
    message_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    message_->setFrameShape(QFrame::NoFrame);
    message_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    message_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    message_->viewport()->setAutoFillBackground(false);
    message_->setFont(DS::Typography::body());
    // Without the document's own margin the message lines up with the title and wraps at the full
    // width computed below.
    message_->document()->setDocumentMargin(0);
    QPalette messagePalette = message_->palette();
    messagePalette.setColor(QPalette::Text, SystemColors::secondaryLabel(palette()));
    message_->setPalette(messagePalette);
    message_->setAccessibleName(title);
    // What is left beside the symbol. With a sheet of 400, padding 20, a symbol of 30.5 and
    // spacing 12, this gives 400 - 40 - 31 - 12 = 317.
    const int textWidth = int(DS::Metrics::resultSheetWidth) - 2 * padding -
                          int(std::ceil(DS::Metrics::resultSheetSymbolPoints)) -
                          int(DS::Metrics::resultSheetSymbolSpacing);
    message_->setFixedWidth(textWidth);
    texts->addWidget(message_);
    header->addLayout(texts, 1);
    layout->addLayout(header);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int index = 0; index < choices.size(); ++index) {
        DSFieldButtonStyle style;
        // With three choices this is index 2; a single button is prominent too.
        style.isProminent = index == choices.size() - 1;
        auto* button = new DSFieldButton(choices[index], style);
        pointingHandCursor(button);
        // The index is captured by value, as the loop variable is gone by the time of a click. It
        // is stored before accept(), because that emits finished and so runs `onDismiss`, which
        // may ask for chosen().
        connect(button, &QAbstractButton::clicked, this, [this, index] {
            chosen_ = index;
            accept();
        });
        buttons->addWidget(button);
        buttons_.push_back(button);
    }
    layout->addLayout(buttons);
    okButton()->setFocus(Qt::OtherFocusReason);

    // finished comes after accepting and rejecting alike. When Escape closes the sheet, chosen()
    // is still empty here. An empty callback is allowed.
    connect(this, &QDialog::finished, this, [onDismiss = std::move(onDismiss)] {
        if (onDismiss) onDismiss();
    });
    fitMessageHeight();
}

QString BackupResultSheet::title() const { return title_->text(); }

QString BackupResultSheet::message() const { return message_->toPlainText(); }

// Lays the text out at the view's width first, since the document's height depends on where lines
// wrap. The height is rounded up, 52.4 to 53, so that the last line is not clipped.
void BackupResultSheet::fitMessageHeight() {
    message_->document()->setTextWidth(message_->width());
    const int height = int(std::ceil(message_->document()->size().height()));
    // A new fixed height can resize the sheet, and resizeEvent() calls this method again; skipping
    // an equal height ends that round.
    if (message_->height() != height) message_->setFixedHeight(height);
}

void BackupResultSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return presses the focused button. If the focus is elsewhere, as in the message after a
        // click, it presses the last one.
        const auto focused = std::find(buttons_.begin(), buttons_.end(), focusWidget());
        (focused != buttons_.end() ? *focused : okButton())->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BackupResultSheet::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitMessageHeight();
}

void BackupResultSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), DS::Colors::canvasTop(palette()));
}

}  // namespace quillet
