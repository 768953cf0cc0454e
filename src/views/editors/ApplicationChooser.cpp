#include "views/editors/ApplicationChooser.h"

#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "extensions/WindowMessages.h"
#include "platform/Platform.h"
#include "services/actions/ApplicationNamesakes.h"
#include "services/icons/AppIconResolver.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DSIconPicker.h"
#include "views/editors/ApplicationRowDelegate.h"

namespace quillet {

ApplicationChooser::ApplicationChooser(std::vector<InstalledApplication> applications, QWidget* parent)
    : QDialog(parent), applications_(std::move(applications)), list_(new QListWidget) {
    const QString title = LocalizationStore::shared().text(L10nKey::chooseApplication);
    setWindowTitle(title);
    setModal(true);
    list_->setAccessibleName(title);
    list_->setIconSize(QSize(int(DS::IconPicker::chooserIcon), int(DS::IconPicker::chooserIcon)));
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new ApplicationRowDelegate(list_));
    // Two applications may show one name (a distribution's package and a
    // Flatpak of it, two desktops' "Terminal"): their IDs tell them apart,
    // to the eye and in the name a screen reader reads, as wherever else a
    // namesake is named.
    const ApplicationNamesakes namesakes(applications_);
    const AppLanguage language = LocalizationStore::shared().language();
    for (const InstalledApplication& application : applications_) {
        auto* item = new QListWidgetItem(application.localizedName, list_);
        if (const auto icon = AppIconResolver::shared().icon(application.bundleIdentifier)) item->setIcon(*icon);
        item->setToolTip(application.bundleIdentifier);
        if (const auto id = namesakes.idBeside(application.bundleIdentifier, application.localizedName)) {
            item->setData(ApplicationRowDelegate::secondaryTextRole, *id);
            item->setData(Qt::AccessibleTextRole,
                          ApplicationNamesakes::nameWithId(application.localizedName, id, language));
        }
    }

    auto* buttons = new QDialogButtonBox;
    QPushButton* cancel = buttons->addButton(LocalizationStore::shared().text(L10nKey::cancelButton),
                                             QDialogButtonBox::RejectRole);
    QPushButton* select = buttons->addButton(LocalizationStore::shared().text(L10nKey::select),
                                             QDialogButtonBox::AcceptRole);
    cancel->setAccessibleName(cancel->text());
    select->setAccessibleName(select->text());
    select->setDefault(true);
    select->setEnabled(false);
    selectButton_ = select;
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A screen reader's selection changes the selection alone, and the list
    // makes its first row current, unselected, when it takes the focus: the
    // current row and the selected one are kept as one, so that the row
    // highlighted, the row read out and the row Select adds are the same.
    QItemSelectionModel* selection = list_->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this, select] {
        const auto row = selectedRow();
        select->setEnabled(row.has_value());
        if (row && list_->currentRow() != *row)
            list_->selectionModel()->setCurrentIndex(list_->model()->index(*row, 0), QItemSelectionModel::NoUpdate);
    });
    connect(selection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid() && !list_->selectionModel()->isSelected(current))
            list_->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        list_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(int(DS::IconPicker::chooserWidth), int(DS::IconPicker::chooserHeight));
}

std::optional<int> ApplicationChooser::selectedRow() const {
    const QModelIndexList rows = list_->selectionModel()->selectedIndexes();
    if (rows.isEmpty()) return std::nullopt;
    return rows.front().row();
}

std::optional<QString> ApplicationChooser::chosen() const {
    const auto row = selectedRow();
    if (result() != QDialog::Accepted || !row || size_t(*row) >= applications_.size()) return std::nullopt;
    return applications_[size_t(*row)].bundleIdentifier;
}

std::optional<QString> ApplicationChooser::run(QWidget* parent, Offer offer) {
    std::vector<InstalledApplication> applications;
    if (Platform::isInstalled() && Platform::shared().workspace)
        applications = ApplicationChoices::offered(*Platform::shared().workspace, offer);
    auto* chooser = new ApplicationChooser(std::move(applications), parent);
    std::optional<QString> chosen;
    WindowMessages::ask(chooser, [&] { chosen = chooser->chosen(); });
    return chosen;
}

}  // namespace quillet
