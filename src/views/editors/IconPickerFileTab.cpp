/*
 * Chooses an image file as the icon and shows the current one with its path. The browse handler
 * only writes context_.selectedIcon; refresh() derives the row from that string, so it follows an
 * icon set elsewhere as well.
 */
#include "views/editors/IconPickerFileTab.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "extensions/SystemColors.h"
#include "models/IconString.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSIconPicker.h"
#include "views/design/DSLabel.h"
#include "views/design/IconView.h"
#include "views/design/RoundedBox.h"
#include "views/editors/PickerBrowseButton.h"
#include "views/editors/PickerLayout.h"

namespace quillet {
namespace {

using namespace DS::IconPicker;

}  // namespace

IconPickerFileTab::IconPickerFileTab(IconPickerContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    auto* layout = makeRowsLayout(this);

    browseButton_ = new PickerBrowseButton(QStringLiteral("photo.on.rectangle.angled"),
                                           context_.localizer->text(L10nKey::chooseIconFile));
    connect(browseButton_, &QAbstractButton::clicked, this, [this] { browseFileForIcon(); });
    layout->addWidget(browseButton_);

    auto* row = new RoundedBox(rowCornerRadius, [](const QPalette& p) {
        return SystemColors::withOpacity(DS::Colors::blueAccent(p), fileRowFillOpacity);
    });
    auto* rowLayout = new QHBoxLayout(row);
    const int rowPad = int(rowPadding);
    rowLayout->setContentsMargins(rowPad, rowPad, rowPad, rowPad);
    rowLayout->setSpacing(int(rowSpacing));
    auto* frame = new RoundedBox(rowCornerRadius, [](const QPalette& p) {
        return SystemColors::withOpacity(SystemColors::quaternaryLabel(p), fileIconBackgroundOpacity);
    });
    // The fixed frame keeps the path starting at the same place whatever the picture's
    // proportions.
    frame->setFixedSize(int(fileIconFrame), int(fileIconFrame));
    // Starts without an icon; refresh() supplies it once the icon is a file.
    icon_ = new IconView(QString(), rowIcon, SystemColors::primaryLabel(palette()));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(icon_, 0, Qt::AlignCenter);
    rowLayout->addWidget(frame, 0, Qt::AlignVCenter);
    path_ = new DSLabel(QString(), DS::Typography::label(), SystemColors::secondaryLabel);
    path_->setWordWrap(true);
    path_->setMaximumLines(filePathLines);
    rowLayout->addWidget(path_, 1, Qt::AlignVCenter);
    currentFileRow_ = row;
    layout->addWidget(row);
    // Takes the spare height, so the button stays at the top whether or not the row is shown.
    layout->addStretch(1);
    refresh();
}

void IconPickerFileTab::browseFileForIcon() {
    // An unset chooser makes the button do nothing instead of throwing.
    if (!context_.panels.chooseImageFile) return;
    if (const auto path = context_.panels.chooseImageFile(window())) {
        // Choosing "/tmp/star.png" stores "file:/tmp/star.png".
        context_.selectedIcon.set(IconString::filePrefix + *path);
    }
}

void IconPickerFileTab::refresh() {
    const QString icon = context_.selectedIcon.get();
    const bool isFile = icon.startsWith(IconString::filePrefix);
    currentFileRow_->setVisible(isFile);
    // For other kinds of icon the hidden row keeps its old picture and path; both are replaced
    // when a file is chosen again.
    if (!isFile) return;
    icon_->setIcon(icon);
    // Cuts off just the prefix, so "file:/tmp/star.png" is shown as "/tmp/star.png".
    path_->setText(icon.mid(IconString::filePrefix.size()));
}

}  // namespace quillet
