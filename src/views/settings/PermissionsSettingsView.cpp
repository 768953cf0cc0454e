/*
 * Builds the scrolling settings pane that puts the permission card, the language and login
 * choices, and the menu and backup controls in one column. The constructor makes every control
 * with empty texts, and retranslate() then fills them in, at the end of construction and again at
 * each language change. Language and haptic feedback are read and written through the bindings
 * passed in, while the login switch works on a state object the pane owns. Export and import only
 * run the callbacks given. A caller uses refresh() to show values that changed elsewhere.
 */
#include "views/settings/PermissionsSettingsView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "services/l10n/AppLanguageDisplay.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/OpenAtLoginState.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPopUpPicker.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/NarrowStacking.h"
#include "views/design/SettingsCard.h"
#include "views/design/SettingsRow.h"
#include "views/design/SettingsRowDivider.h"
#include "views/design/SettingsSwitch.h"
#include "views/settings/PermissionAccessCard.h"
#include "views/settings/WrappedLabelHeight.h"

namespace quillet {

namespace {

// The scrolled content, on the window's canvas colour.
class Canvas final : public QWidget {
protected:
    // The colour is taken from the palette at each paint, so a changed palette shows at the next
    // repaint with nothing stored here.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), DS::Colors::canvasTop(palette()));
    }
};

// A card of rows, centred on each other, a row's gap apart.
QWidget* card(std::initializer_list<QWidget*> rows) {
    auto* stack = new QWidget;
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(DS::Metrics::spacingS);
    // Adding a row hands it to the stack, which is why callers create rows without a parent. Rows
    // appear in the order of the list, dividers included.
    for (QWidget* row : rows) column->addWidget(row);
    return new SettingsCard(stack, true);
}

SettingsRow* rowWithSubtitle(QWidget* trailing) {
    // The subtitle is an empty string, not the std::nullopt the language row passes for having
    // none: the label is used on the next line and filled by retranslate().
    auto* row = new SettingsRow({}, QString(), trailing);
    WrappedLabelHeight::follow(row->subtitleLabel());
    return row;
}

std::vector<DSPopUpPicker<AppLanguage>::Option> languageOptions() {
    std::vector<DSPopUpPicker<AppLanguage>::Option> options;
    // Options keep the order of the raw value table, so a language added there reaches the picker
    // without a change here.
    for (const auto& [language, raw] : RawValues<AppLanguage>::table)
        options.push_back({language, AppLanguageDisplay::pickerName(language)});
    return options;
}

}  // namespace

PermissionsSettingsView::PermissionsSettingsView(LocalizationStore& localizer, PermissionsMonitor& monitor,
                                                 Binding<AppLanguage> appLanguage, Binding<bool> hapticFeedbackEnabled,
                                                 std::function<void()> onExportSettings,
                                                 std::function<void()> onImportSettings, bool hapticFeedbackAvailable,
                                                 PermissionNeeds::Reader neededGrants, QWidget* parent)
    : QScrollArea(parent), localizer_(localizer), openAtLogin_(new OpenAtLoginState(this)) {
    setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport, so long texts wrap to it; with the horizontal
    // bar off, there is no bar to reach anything wider.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The pane scrolls to whatever control the keyboard reaches; it is no
    // stop of its own.
    setFocusPolicy(Qt::NoFocus);

    auto* canvas = new Canvas;
    auto* column = new QVBoxLayout(canvas);
    const int side = DS::Metrics::spacingL;
    column->setContentsMargins(side, DS::Metrics::spacingS, side, DS::Metrics::spacingL);
    column->setSpacing(DS::Metrics::spacingS);

    privacyHeader_ = new DSSectionHeader({}, DS::Metrics::spacingM);
    column->addWidget(privacyHeader_);
    card_ = new PermissionAccessCard(localizer_, monitor, std::move(neededGrants));
    column->addWidget(card_);
    generalHeader_ = new DSSectionHeader({}, DS::Metrics::spacingXL);
    column->addWidget(generalHeader_);
    column->addWidget(makeGeneralCard(std::move(appLanguage)));
    menuAndBackupHeader_ = new DSSectionHeader({}, DS::Metrics::spacingXL);
    column->addWidget(menuAndBackupHeader_);
    column->addWidget(makeMenuAndBackupCard(std::move(hapticFeedbackEnabled), hapticFeedbackAvailable,
                                            std::move(onExportSettings), std::move(onImportSettings)));
    // Takes the height left over in a tall window, so the cards stay together at the top.
    column->addStretch(1);
    // The scroll area owns the canvas from here on. This comes before retranslate(), which reaches
    // the canvas through widget().
    setWidget(canvas);

    // Connected only now because makeGeneralCard() creates the switch. The switch reads the state
    // through its closure, so a repaint is enough and no value is passed along.
    connect(openAtLogin_, &OpenAtLoginState::changed, openAtLoginSwitch_, qOverload<>(&QWidget::update));
    connect(&localizer_, &LocalizationStore::languageChanged, this, &PermissionsSettingsView::retranslate);
    retranslate();
}

QWidget* PermissionsSettingsView::makeGeneralCard(Binding<AppLanguage> appLanguage) {
    languagePicker_ =
        new DSPopUpPicker<AppLanguage>(std::move(appLanguage), languageOptions(), DS::Metrics::languagePickerWidth, {});
    languageRow_ = new SettingsRow({}, std::nullopt, languagePicker_);

    OpenAtLoginState* openAtLogin = openAtLogin_;
    openAtLoginSwitch_ = new SettingsSwitch({[openAtLogin] { return openAtLogin->isOn(); },
                                             [openAtLogin](const bool& on) { openAtLogin->setOpenAtLogin(on); }});
    // The desktop asks no approval of an autostart entry, so the block holds
    // the row alone.
    openAtLoginRow_ = rowWithSubtitle(openAtLoginSwitch_);
    return card({languageRow_, new SettingsRowDivider, openAtLoginRow_});
}

QWidget* PermissionsSettingsView::makeMenuAndBackupCard(Binding<bool> hapticFeedbackEnabled,
                                                        bool hapticFeedbackAvailable,
                                                        std::function<void()> onExportSettings,
                                                        std::function<void()> onImportSettings) {
    hapticSwitch_ = new SettingsSwitch(std::move(hapticFeedbackEnabled));
    hapticRow_ = rowWithSubtitle(hapticSwitch_);
    auto* hapticDivider = new SettingsRowDivider;
    // A switch for ticks nobody can feel would do nothing.
    if (!hapticFeedbackAvailable) {
        // Hidden rather than left out: retranslate() and refresh() use the row and its switch
        // without a null check. The divider goes too, or the card would start with a line.
        hapticRow_->hide();
        hapticDivider->hide();
    }

    DSFieldButtonStyle style;
    style.minWidth = DS::Metrics::backupButtonMinWidth;
    exportButton_ = new DSFieldButton({}, style);
    importButton_ = new DSFieldButton({}, style);
    // Both callbacks must be set, as they are called without a test; an empty std::function would
    // throw on the click.
    connect(exportButton_, &QAbstractButton::clicked, this, [run = std::move(onExportSettings)] { run(); });
    connect(importButton_, &QAbstractButton::clicked, this, [run = std::move(onImportSettings)] { run(); });
    auto* buttons = new QWidget;
    auto* pair = new QHBoxLayout(buttons);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(DS::Metrics::spacingS);
    pair->addWidget(exportButton_, 0, Qt::AlignVCenter);
    pair->addWidget(importButton_, 0, Qt::AlignVCenter);
    configurationRow_ = rowWithSubtitle(buttons);
    // Where the row has no room for the pair side by side, the buttons go one
    // above the other rather than cut their titles short.
    backupStacking_ = new NarrowStacking(configurationRow_, pair, [this] {
        // Measured anew at each call, so it follows the translated titles: hints of 110 and 130
        // with a gap of 8 would need 248.
        return exportButton_->sizeHint().width() + DS::Metrics::spacingS + importButton_->sizeHint().width();
    });
    return card({hapticRow_, hapticDivider, configurationRow_});
}

// The login switch is absent here because its state object announces its own changes. The card
// reads the needed grants again, which a changed configuration may have altered without any signal
// to it.
void PermissionsSettingsView::refresh() {
    languagePicker_->update();
    hapticSwitch_->update();
    card_->refresh();
}

void PermissionsSettingsView::retranslate() {
    const auto text = [this](L10nKey key) { return localizer_.text(key); };
    privacyHeader_->titleLabel()->setText(text(L10nKey::permissionsSection));
    generalHeader_->titleLabel()->setText(text(L10nKey::sectionGeneral));
    menuAndBackupHeader_->titleLabel()->setText(text(L10nKey::sectionMenuAndBackup));

    languageRow_->titleLabel()->setText(text(L10nKey::language));
    // The picker and the switches have their titles in separate labels, so each gets the same text
    // as its accessible name.
    languagePicker_->setAccessibilityLabel(text(L10nKey::language));
    openAtLoginRow_->titleLabel()->setText(text(L10nKey::openAtLogin));
    openAtLoginRow_->subtitleLabel()->setText(text(L10nKey::openAtLoginHint));
    openAtLoginSwitch_->setAccessibleName(text(L10nKey::openAtLogin));
    hapticRow_->titleLabel()->setText(text(L10nKey::hapticFeedback));
    hapticRow_->subtitleLabel()->setText(text(L10nKey::hapticFeedbackHint));
    hapticSwitch_->setAccessibleName(text(L10nKey::hapticFeedback));
    configurationRow_->titleLabel()->setText(text(L10nKey::menuConfiguration));
    configurationRow_->subtitleLabel()->setText(text(L10nKey::menuConfigurationHint));
    exportButton_->setText(text(L10nKey::exportSettings));
    importButton_->setText(text(L10nKey::importSettings));
    exportButton_->updateGeometry();
    importButton_->updateGeometry();
    // The order matters: stacking is decided from the new button widths, and it changes the width
    // left for the texts, so the wrapped heights are fitted last.
    backupStacking_->update();
    WrappedLabelHeight::fitAll(widget());
}

void PermissionsSettingsView::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    // Runs at each showing, not just the first. The permission card needs no call here, since its
    // own show event asks the monitor for a fresh reading.
    openAtLogin_->appeared();
}

}  // namespace quillet
