#pragma once

#include <functional>
#include <optional>

#include "models/Orbik.h"
#include "views/design/Binding.h"
#include "views/panes/SettingsPane.h"

class QScrollArea;

namespace quillet {

class AppearanceGlassSection;
class AppearancePawSection;
class AppearanceQuickSelectSection;
class AppearanceShapeSection;
class LocalizationStore;
class PanelHeader;

// The appearance panel of one menu: a "Parameters" header with a close
// button (when given `onClose`) over a scrolling column of four sections,
// Shape, Paw and center, Quick-select keys and Glass. Every change goes
// into the bound menu at once; saving is the owner's business. Whenever the
// ring's radius changes, whoever changed it, the inner radius is pulled
// into what the new ring allows. `holdSaves` (optional) hears when a slider
// drag starts and ends, so that its owner saves the drag once.
class AppearancePanelView final : public SettingsPane {
    Q_OBJECT
public:
    AppearancePanelView(Binding<Orbik> menu, std::function<void()> onClose, LocalizationStore& localizer,
                        std::function<void(bool dragging)> holdSaves = nullptr, QWidget* parent = nullptr);

    void refresh() override;

    PanelHeader* header() const { return header_; }
    QScrollArea* scrollArea() const { return scroll_; }
    AppearanceShapeSection* shapeSection() const { return shape_; }
    AppearancePawSection* pawSection() const { return paw_; }
    AppearanceQuickSelectSection* quickSelectSection() const { return quickSelect_; }
    AppearanceGlassSection* glassSection() const { return glass_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reclampInnerRadiusAfterRadiusChange();

    Binding<Orbik> menu_;
    LocalizationStore& localizer_;
    PanelHeader* header_;
    QScrollArea* scroll_;
    AppearanceShapeSection* shape_;
    AppearancePawSection* paw_;
    AppearanceQuickSelectSection* quickSelect_;
    AppearanceGlassSection* glass_;
    std::optional<double> shownMenuRadius_;
};

}  // namespace quillet
