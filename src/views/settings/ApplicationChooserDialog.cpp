/*
 * Shows applications as a list of icons and names and hands back the one picked, or nothing. The
 * static choose() turns the installed applications into choices, runs the dialog with exec() and
 * reads the result after acceptance. Inside, a list model serves the rows to a view, and current()
 * turns the view's selection back into a descriptor. A double click, Return and the select button
 * all meet in the private choose(), which stores that descriptor before it accepts. The button's
 * enabled state rests on the same current().
 */
#include "views/settings/ApplicationChooserDialog.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "platform/Workspace.h"
#include "services/actions/ApplicationChoices.h"
#include "services/icons/AppIconResolver.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/settings/SidebarIconTile.h"

namespace quillet {

// The choices as rows; an icon is looked up only once its row is drawn, so a
// long list opens at once.
class ApplicationChooserDialog::Model final : public QAbstractListModel {
public:
    // Takes over the vector and the fallback icon but only refers to the resolver, which must
    // outlive the model.
    Model(std::vector<AppDescriptor> choices, AppIconResolver& icons, QIcon fallback, QObject* parent)
        : QAbstractListModel(parent), choices_(std::move(choices)), icons_(icons), fallback_(std::move(fallback)) {}

    // There is no range check: the row must come from a valid index of this model.
    const AppDescriptor& at(int row) const { return choices_[std::size_t(row)]; }

    // A flat list: only the invisible root has rows, so a valid parent answers 0.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(choices_.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        // Keeps a stale or foreign row from reaching at(), which does not check.
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const AppDescriptor& choice = at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return choice.displayName;
        case Qt::ToolTipRole:
            return choice.bundleIdentifier;
        case Qt::DecorationRole:
            // The resolver may have no icon for an application; its row then shows the shared
            // fallback.
            return icons_.icon(choice.bundleIdentifier).value_or(fallback_);
        default:
            return {};
        }
    }

private:
    std::vector<AppDescriptor> choices_;
    AppIconResolver& icons_;
    QIcon fallback_;
};

ApplicationChooserDialog::ApplicationChooserDialog(std::vector<AppDescriptor> choices, LocalizationStore& localizer,
                                                   AppIconResolver& icons, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(localizer.text(L10nKey::chooseApplication));
    setAccessibleName(windowTitle());
    setModal(true);
    resize(DS::Metrics::applicationChooserSize);
    // Read before the vector is moved into the model below; afterwards its contents can no longer
    // be relied on.
    const bool empty = choices.empty();
    const int iconSide = DS::Metrics::applicationChooserIconSide;
    model_ = new Model(std::move(choices), icons, SidebarIconTile::genericApplicationIcon(iconSide, palette()), this);

    list_ = new QListView;
    // Setting the model also gives the view its selection model, so the connection to
    // selectionChanged has to come after this.
    list_->setModel(model_);
    list_->setIconSize(QSize(iconSide, iconSide));
    // The view measures one row and reuses its size. Otherwise it would measure every row, asking
    // for each icon on the way and undoing the late lookup.
    list_->setUniformItemSizes(true);
    list_->setSpacing(DS::Metrics::spacingXXS);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setFont(DS::Typography::body());
    list_->setAccessibleName(localizer.text(L10nKey::categoryApplications));
    connect(list_, &QListView::doubleClicked, this, [this] { choose(); });

    auto* nothing = new DSLabel(localizer.text(L10nKey::nothingFound), DS::Typography::body(),
                                &SystemColors::secondaryLabel);
    nothing->setAccessibleName(nothing->text());
    // Exactly one of the two is visible. Both sit in the layout with the same stretch, and a
    // hidden widget takes no room there.
    nothing->setVisible(empty);
    list_->setVisible(!empty);

    cancel_ = new DSFieldButton(localizer.text(L10nKey::cancelButton));
    cancel_->setAccessibleName(cancel_->text());
    pointingHandCursor(cancel_);
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    DSFieldButtonStyle prominent;
    prominent.isProminent = true;
    select_ = new DSFieldButton(localizer.text(L10nKey::select), prominent);
    select_->setAccessibleName(select_->text());
    // Nothing is selected at first; the selectionChanged connection below enables the button once
    // current() has a value.
    select_->setEnabled(false);
    pointingHandCursor(select_);
    connect(select_, &QAbstractButton::clicked, this, [this] { choose(); });
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { select_->setEnabled(current().has_value()); });

    auto* layout = new QVBoxLayout(this);
    const int padding = DS::Metrics::windowPadding;
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(DS::Metrics::spacingL);
    layout->addWidget(list_, 1);
    layout->addWidget(nothing, 1, Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(DS::Metrics::spacingS);
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(select_);
    layout->addLayout(buttons);
    // Typing and the arrow keys work in the list from the start.
    list_->setFocus();
}

ApplicationChooserDialog::~ApplicationChooserDialog() = default;

std::optional<AppDescriptor> ApplicationChooserDialog::current() const {
    const QModelIndex index = list_->currentIndex();
    // The current index may be one that only has the keyboard focus, without being selected. Such
    // a row does not count as picked.
    if (!index.isValid() || !list_->selectionModel()->isSelected(index)) return std::nullopt;
    return model_->at(index.row());
}

// With no row selected, chosen_ becomes empty and the dialog stays open, so an accepted dialog has
// a value in chosen().
void ApplicationChooserDialog::choose() {
    chosen_ = current();
    if (chosen_) accept();
}

void ApplicationChooserDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        choose();
        return;
    }
    // Other keys keep their usual meaning, among them Escape, which rejects the dialog.
    QDialog::keyPressEvent(event);
}

void ApplicationChooserDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), DS::Colors::canvasTop(palette()));
}

std::optional<AppDescriptor> ApplicationChooserDialog::choose(QWidget* parent, LocalizationStore& localizer,
                                                             const Workspace& workspace, AppIconResolver& icons) {
    ApplicationChooserDialog dialog(ApplicationChoices::from(workspace.installedApplications()), localizer, icons,
                                    parent ? parent->window() : nullptr);
    // Replaces the application-wide modality set by the constructor, so that only the parent's
    // window and those above it are blocked.
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // chosen() refers into the local dialog; the return type makes a copy before the dialog is
    // destroyed.
    return dialog.chosen();
}

}  // namespace quillet
