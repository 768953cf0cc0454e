/*
 * Draws the field chrome around a borderless inner editor and keeps both in step with the bound
 * text. Typing and the clear button both end in refresh(), which hands the inner field newly built
 * inputs. Focus comes back the other way: the inner field writes focused_, and a repaint picks the
 * matching chrome.
 */
#include "views/design/ModernTextField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "views/design/DS.h"
#include "views/design/FieldChrome.h"
#include "views/design/FieldClearButton.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/HoverAnimation.h"
#include "views/design/PlainTextFieldRepresentable.h"

namespace quillet {
namespace {
constexpr int fieldHeight = DS::Metrics::controlHeight;
}  // namespace

ModernTextField::ModernTextField(LocalizationStore& localizer, QString placeholder, Binding<QString> text,
                                 UpdateMode updateMode, std::function<void()> onSubmit, QWidget* parent)
    : QWidget(parent), placeholder_(std::move(placeholder)), text_(std::move(text)), updateMode_(updateMode),
      onSubmit_(std::move(onSubmit)), hover_(new HoverAnimation(this, DS::Motion::fieldHoverSeconds)) {
    setAttribute(Qt::WA_Hover);
    setFixedHeight(fieldHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    field_ = makeInputs().makeField(this);
    clearButton_ = new FieldClearButton(localizer, [this] {
        // Either mode: the press outside the text has already ended editing.
        text_.set(QString());
        // This write bypasses the followedBy() binding handed to the field, so the refresh is
        // explicit. An empty value reaches the field even during editing.
        refresh();
    });
    clearButton_->setField(field_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(DS::Metrics::fieldInset, 0, DS::Metrics::fieldInset, 0);
    layout->setSpacing(DS::Metrics::spacingXS);
    layout->addWidget(field_, 1);
    layout->addWidget(clearButton_, 0, Qt::AlignVCenter);
    setFocusProxy(field_);
    refresh();
}

PlainTextFieldRepresentable ModernTextField::makeInputs() {
    PlainTextFieldRepresentable inputs;
    inputs.text = text_.followedBy([this] { refresh(); });
    inputs.placeholder = placeholder_;
    inputs.isFocused = Binding<bool>::to(focused_).followedBy([this] { update(); });
    inputs.commitsOnBlur = updateMode_ == UpdateMode::onBlur;
    inputs.onSubmit = onSubmit_;
    return inputs;
}

void ModernTextField::refresh() {
    // An edit that has just been written comes back equal to the field's text, so update() leaves
    // the text alone.
    makeInputs().update(*field_);
    // The bound text decides, not the typed one: with `onBlur` and an empty binding, typing "abc"
    // leaves the button hidden until editing ends.
    clearButton_->setVisible(!text_.get().isEmpty());
}

void ModernTextField::setPlaceholder(const QString& placeholder) {
    placeholder_ = placeholder;
    // During editing the field keeps its old placeholder; the new one waits for a refresh after
    // editing ends.
    refresh();
}

bool ModernTextField::isHovered() const {
    return hover_->isHovered();
}

QSize ModernTextField::sizeHint() const {
    return QSize(200, fieldHeight);
}

QSize ModernTextField::minimumSizeHint() const {
    return QSize(0, fieldHeight);
}

void ModernTextField::mousePressEvent(QMouseEvent* event) {
    // The insets belong to the field: a click there starts editing too.
    field_->setFocus(Qt::MouseFocusReason);
    event->accept();
}


void ModernTextField::paintEvent(QPaintEvent*) {
    // The text and the clear button draw no background, so the whole chrome,
    // border included, can go underneath them.
    QPainter painter(this);
    dsFieldChrome(painter, QRectF(rect()), palette(), hover_->amount(), focused_);
}

}  // namespace quillet
