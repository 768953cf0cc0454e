/*
 * Builds a dialog of check boxes over a set of identifiers that lives behind a binding, and
 * reports the outcome through two callbacks. Each toggle reads the bound set, changes one
 * identifier, writes the set back and then enables or disables the Apply button. The buttons, the
 * keys and the window's close event all end in confirm() or dismiss(), and confirm() itself
 * finishes through dismiss(). The dismissed_ flag makes that ending happen once, however many ways
 * lead to it.
 */
#include "views/editors/ApplySharedMenuSettingsSheet.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/SettingsCard.h"
#include "views/design/SettingsRowDivider.h"

namespace quillet {

namespace {

// A check box whose label stays on one line, cut with an ellipsis where the
// row is too narrow; its accessible name is the whole name.
class OneLineCheckBox final : public QCheckBox {
public:
    explicit OneLineCheckBox(QString name) : name_(std::move(name)) {
        setFont(DS::Typography::body());
        setAccessibleName(name_);
        setToolTip(name_);
        // With the width ignored here and a minimum width of 0 below, a long name cannot widen the
        // sheet; it is cut instead.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setMinimumHeight(DS::Metrics::checkRowMinimumHeight);
        setText(name_);
    }

    QSize minimumSizeHint() const override { return {0, DS::Metrics::checkRowMinimumHeight}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QCheckBox::resizeEvent(event);
        // The indicator and its gap take what the full label leaves over.
        const int indicator = QCheckBox::sizeHint().width() - fontMetrics().horizontalAdvance(text());
        // Cut from the full name_, not from text(), so a row that grows wider gets its letters
        // back. If the hint is 220 wide with a label of 200, the indicator and gap take 20, and a
        // width of 150 leaves 130 for the name.
        const QString shown = fontMetrics().elidedText(name_, Qt::ElideRight, std::max(0, width() - indicator));
        if (shown != text()) setText(shown);
    }

private:
    QString name_;
};

}  // namespace

ApplySharedMenuSettingsSheet::ApplySharedMenuSettingsSheet(std::vector<Target> targets,
                                                           Binding<QSet<QUuid>> selectedIds,
                                                           std::function<void()> onConfirm,
                                                           std::function<void()> onDismiss,
                                                           LocalizationStore& localizer, QWidget* parent)
    : QDialog(parent),
      selectedIds_(std::move(selectedIds)),
      onConfirm_(std::move(onConfirm)),
      onDismiss_(std::move(onDismiss)) {
    // Blocks the parent window, not the application's other windows.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(localizer.text(L10nKey::applyStyleSheetTitle));
    setMinimumSize(DS::Metrics::editorSheetMinimumSize);
    const int padding = DS::Metrics::windowPadding;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QVBoxLayout;
    header->setContentsMargins(padding, padding, padding, DS::Metrics::spacingM);
    header->setSpacing(DS::Metrics::spacingXS);
    header->addWidget(new DSLabel(localizer.text(L10nKey::applyStyleSheetTitle), DS::Typography::screenTitle(),
                                  &SystemColors::primaryLabel));
    auto* hint = new DSLabel(localizer.text(L10nKey::applyStyleSheetHint), DS::Typography::label(),
                             &SystemColors::secondaryLabel);
    hint->setWordWrap(true);
    header->addWidget(hint);
    layout->addLayout(header);

    auto* rows = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(DS::Metrics::spacingS);
    for (const Target& target : targets) {
        // A divider goes before each row but the first: three targets give two dividers, one or no
        // target gives none.
        if (!rows_.empty()) {
            rowsLayout->addWidget(new SettingsRowDivider);
            ++dividers_;
        }
        rows_.push_back(targetRow(target.id, target.title));
        rowsLayout->addWidget(rows_.back());
    }
    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(padding, 0, padding, 0);
    listLayout->addWidget(new SettingsCard(rows, true));
    listLayout->addStretch(1);
    auto* scroll = new QScrollArea;
    // The page scrolls to whatever control the keyboard reaches; it is no
    // stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // This must follow setWidget(), which turns the page's background filling on. With both the
    // viewport and the page unfilled, the canvas drawn in paintEvent shows through.
    list->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(padding, padding, padding, padding);
    buttons->setSpacing(DS::Metrics::spacingS);
    buttons->addStretch(1);
    cancel_ = new DSFieldButton(localizer.text(L10nKey::cancelButton));
    pointingHandCursor(cancel_);
    connect(cancel_, &QAbstractButton::clicked, this, [this] { dismiss(); });
    buttons->addWidget(cancel_);
    DSFieldButtonStyle prominent;
    prominent.isProminent = true;
    apply_ = new DSFieldButton(localizer.text(L10nKey::applyButton), prominent);
    pointingHandCursor(apply_);
    connect(apply_, &QAbstractButton::clicked, this, [this] { confirm(); });
    buttons->addWidget(apply_);
    layout->addLayout(buttons);
    // Comes last because it needs apply_ to exist; it gives the button its first state from what
    // is already selected.
    refreshApply();
}

QCheckBox* ApplySharedMenuSettingsSheet::targetRow(const QUuid& id, const QString& name) {
    auto* box = new OneLineCheckBox(name);
    // Set before the signal is connected, so showing the initial ticks does not write to the
    // binding or reach refreshApply() while apply_ is not yet created.
    box->setChecked(selectedIds_.get().contains(id));
    connect(box, &QCheckBox::toggled, this, [this, id](bool on) {
        // The set is read afresh at each toggle, so changes made elsewhere, and identifiers
        // without a row here, survive the write.
        QSet<QUuid> selected = selectedIds_.get();
        if (on) {
            selected.insert(id);
        } else {
            selected.remove(id);
        }
        selectedIds_.set(selected);
        refreshApply();
    });
    return box;
}

// Judges by the bound set, not by the boxes, so it has to run after selectedIds_ was written.
void ApplySharedMenuSettingsSheet::refreshApply() {
    apply_->setEnabled(!selectedIds_.get().isEmpty());
}

void ApplySharedMenuSettingsSheet::confirm() {
    // Return comes here without passing through the button, so the button's state has to be
    // checked again: with nothing ticked, the key does nothing.
    if (!apply_->isEnabled() || dismissed_) return;
    // Runs while the sheet is still open and dismissed_ is false. Should the callback dismiss the
    // sheet itself, the call below returns at once.
    if (onConfirm_) onConfirm_();
    dismiss();
}

void ApplySharedMenuSettingsSheet::dismiss() {
    if (dismissed_) return;
    // Raised before the callback and done(), since either may lead back here through closeEvent;
    // onDismiss_ would otherwise run twice.
    dismissed_ = true;
    if (onDismiss_) onDismiss_();
    // The result code is Rejected after Apply too. Callers learn of a confirmation from
    // onConfirm_, not from accepted() or the result.
    done(QDialog::Rejected);
}

// Return and Escape stop here and do not reach QDialog, which would press its default button for
// the one and call its own reject(), which knows nothing of onDismiss_, for the other.
void ApplySharedMenuSettingsSheet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: confirm(); return;
    case Qt::Key_Escape: dismiss(); return;
    default: QDialog::keyPressEvent(event);
    }
}

void ApplySharedMenuSettingsSheet::closeEvent(QCloseEvent* event) {
    // The window manager's close button cancels.
    dismiss();
    event->accept();
}

void ApplySharedMenuSettingsSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), DS::Colors::canvasTop(palette()));
}

}  // namespace quillet
