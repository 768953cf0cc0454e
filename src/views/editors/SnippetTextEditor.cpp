/*
 * Puts a plain text view inside a drawn field frame and keeps its text and a binding in step both
 * ways. Typing goes out through textChanged into the binding, while refresh() brings outside
 * changes in through showText(), whose applying_ flag keeps the incoming text from being written
 * straight back. Focus news from the text view reaches setFocused(), which switches the
 * placeholder and the frame that paintEvent() draws.
 */
#include "views/editors/SnippetTextEditor.h"

#include <QPainter>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/FieldChrome.h"
#include "views/design/HoverAnimation.h"
#include "views/editors/SnippetEditingTextView.h"

namespace quillet {

namespace {
constexpr double snippetPlaceholderOpacity = 0.6;
}  // namespace

SnippetTextEditor::SnippetTextEditor(QString placeholder, Binding<QString> text, QWidget* parent)
    : QWidget(parent),
      placeholder_(std::move(placeholder)),
      text_(std::move(text)),
      hover_(new HoverAnimation(this, DS::Motion::fieldHoverSeconds)),
      textView_(new SnippetEditingTextView) {
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DS::Metrics::snippetEditorMarginH, DS::Metrics::snippetEditorMarginV,
                               DS::Metrics::snippetEditorMarginH, DS::Metrics::snippetEditorMarginV);
    // The text view was made without a parent; adding it to this widget's layout makes it a child,
    // which is then deleted along with the field.
    layout->addWidget(textView_);

    textView_->setFont(DS::Typography::body());
    textView_->document()->setDocumentMargin(DS::Metrics::snippetTextInset);
    QPalette colours = textView_->palette();
    colours.setColor(QPalette::Text, SystemColors::primaryLabel(palette()));
    colours.setColor(QPalette::PlaceholderText,
                     SystemColors::withOpacity(SystemColors::secondaryLabel(palette()), snippetPlaceholderOpacity));
    textView_->setPalette(colours);
    textView_->setAccessibleName(placeholder_);
    textView_->onFocusChange = [this](bool focused) { setFocused(focused); };
    showText(text_.get());
    textView_->document()->clearUndoRedoStacks();
    textView_->setPlaceholderText(placeholder_);
    connect(textView_, &QPlainTextEdit::textChanged, this, [this] {
        if (!applying_) text_.set(textView_->toPlainText());
    });
}

void SnippetTextEditor::showText(const QString& text) {
    // setPlainText emits textChanged before it returns, so the flag has to be up around the call
    // and down again before the user can type.
    applying_ = true;
    textView_->setPlainText(text);
    applying_ = false;
}

void SnippetTextEditor::refresh() {
    const QString bound = text_.get();
    // setPlainText would move the caret to the start and drop the undo history, so after the
    // user's own keystroke, when both texts are equal, nothing is touched.
    if (bound != textView_->toPlainText()) showText(bound);
}

bool SnippetTextEditor::showsPlaceholder() const {
    return !focused_ && textView_->document()->isEmpty();
}

void SnippetTextEditor::setFocused(bool focused) {
    focused_ = focused;
    // The placeholder goes as soon as the field is entered, before any typing.
    textView_->setPlaceholderText(focused ? QString() : placeholder_);
    update();
}

QSize SnippetTextEditor::sizeHint() const {
    return {QWidget::sizeHint().width(), DS::Metrics::snippetEditorMinimumHeight};
}

QSize SnippetTextEditor::minimumSizeHint() const {
    return {0, DS::Metrics::snippetEditorMinimumHeight};
}

void SnippetTextEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    dsFieldChrome(painter, QRectF(rect()), palette(), hover_->amount(), focused_);
}

}  // namespace quillet
