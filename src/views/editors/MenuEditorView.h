#pragma once

#include <optional>

#include <QPointer>
#include <QSet>
#include <QUuid>

#include "models/AppLanguage.h"
#include "views/editors/MenuEditorServices.h"
#include "views/panes/SettingsPane.h"
#include "views/panes/SettingsPaneContexts.h"

class QScrollArea;

namespace quillet {

class ApplySharedMenuSettingsSheet;
class ItemEditorView;
class LocalizationStore;
class MenuPreviewSection;
class MenuSettingsSection;

// The detail column while a menu is selected: the settings card of its kind
// (hotkey, trackpad tap, the running-apps menu's exclusions), then the wheel
// preview with the inspector of the selected item sliding in over it, and
// the sheet that copies the menu's style to other menus. It keeps only what
// it shows (the selected item, the sheet and its ticks); every edit is a
// write through the bindings it was handed. A new editor is made for another
// menu, so nothing of one menu's editing reaches the next.
class MenuEditorView final : public SettingsPane {
    Q_OBJECT
public:
    MenuEditorView(MenuEditorContext context, LocalizationStore& localizer, MenuEditorServices services,
                   QWidget* parent = nullptr);

    void refresh() override;

    // The item in the inspector; setting it opens or closes the inspector.
    const std::optional<QUuid>& selectedItemId() const { return selectedItemId_; }
    void setSelectedItemId(const std::optional<QUuid>& itemId);
    bool showingInspector() const { return selectedItemId_.has_value(); }

    // Appends a new item in the first free sector (standard menus only, the
    // preview offers it nowhere else); the selection stays.
    void addItem();
    // Deletes the selected item while at least four are there, and closes
    // the inspector; the keyboard that was in it goes to the sector that
    // takes the item's place.
    void removeSelectedItem();
    // The preview's two ways of copying this menu's style.
    void applyStyleToAll();
    void chooseStyleTargets();

    ApplySharedMenuSettingsSheet* applyTargetsSheet() const;
    const QSet<QUuid>& applyTargetsSelection() const { return applyTargetsSelection_; }

    MenuSettingsSection* settingsSection() const { return settingsSection_; }
    MenuPreviewSection* previewSection() const { return previewSection_; }
    SettingsPane* preview() const { return preview_; }
    ItemEditorView* itemEditor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Escape closes the inspector.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildBody();
    void buildPreview();
    bool hasStyleTargets() const;
    void refreshInspector();
    ItemEditorView* makeItemEditor(const QUuid& itemId);
    bool inspectorHasFocus() const;
    // Takes the keyboard onto the wheel, on the sector of `itemId`.
    void focusSector(const std::optional<QUuid>& itemId);

    MenuEditorContext context_;
    LocalizationStore& localizer_;
    MenuEditorServices services_;
    std::optional<QUuid> selectedItemId_;
    QSet<QUuid> applyTargetsSelection_;
    QPointer<ApplySharedMenuSettingsSheet> sheet_;

    AppLanguage builtLanguage_;
    QScrollArea* scroll_ = nullptr;
    QWidget* body_ = nullptr;
    MenuSettingsSection* settingsSection_ = nullptr;
    MenuPreviewSection* previewSection_ = nullptr;
    SettingsPane* preview_ = nullptr;
    bool previewHasStyleActions_ = false;
    QPointer<ItemEditorView> itemEditor_;
};

}  // namespace quillet
