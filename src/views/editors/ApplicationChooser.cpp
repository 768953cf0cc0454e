#include "views/editors/ApplicationChooser.h"

#include <map>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "extensions/WindowMessages.h"
#include "platform/Platform.h"
#include "services/actions/RunningApplications.h"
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
    // Flatpak of it, two desktops' "Terminal"): their IDs tell them apart.
    std::map<QString, int> namesakes;
    for (const InstalledApplication& application : applications_) ++namesakes[application.localizedName.toCaseFolded()];
    for (const InstalledApplication& application : applications_) {
        auto* item = new QListWidgetItem(application.localizedName, list_);
        if (const auto icon = AppIconResolver::shared().icon(application.bundleIdentifier)) item->setIcon(*icon);
        item->setToolTip(application.bundleIdentifier);
        if (namesakes[application.localizedName.toCaseFolded()] > 1) {
            item->setData(ApplicationRowDelegate::secondaryTextRole, application.bundleIdentifier);
            item->setData(Qt::AccessibleDescriptionRole, application.bundleIdentifier);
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
    connect(list_, &QListWidget::currentRowChanged, this, [select](int row) { select->setEnabled(row >= 0); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        list_->setCurrentItem(item);
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(int(DS::IconPicker::chooserWidth), int(DS::IconPicker::chooserHeight));
}

std::optional<QString> ApplicationChooser::chosen() const {
    const int row = list_->currentRow();
    if (result() != QDialog::Accepted || row < 0 || size_t(row) >= applications_.size()) return std::nullopt;
    return applications_[size_t(row)].bundleIdentifier;
}

std::optional<QString> ApplicationChooser::run(QWidget* parent, Offer offer) {
    std::vector<InstalledApplication> applications;
    if (Platform::isInstalled() && Platform::shared().workspace) {
        const Workspace& workspace = *Platform::shared().workspace;
        applications = workspace.installedApplications();
        if (offer == Offer::installedAndRunning)
            applications = RunningApplications::withProgramsWithoutEntry(
                std::move(applications), workspace.runningApplications(), workspace.ownAppId());
    }
    auto* chooser = new ApplicationChooser(std::move(applications), parent);
    std::optional<QString> chosen;
    WindowMessages::ask(chooser, [&] { chosen = chooser->chosen(); });
    return chosen;
}

}  // namespace quillet
