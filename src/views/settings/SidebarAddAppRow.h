#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "views/design/PullDownMenuEntry.h"

namespace quillet {

class HoverAnimation;
class LocalizationStore;
class SidebarButtonLabel;
class PullDownOverlay;

// The last row of the sidebar's applications: "Add app" behind a dashed
// outline. A press opens a menu of the entries asked for at that moment.
class SidebarAddAppRow final : public QWidget {
    Q_OBJECT
public:
    SidebarAddAppRow(std::function<std::vector<PullDownMenuEntry>()> makeEntries, LocalizationStore& localizer,
                     QWidget* parent = nullptr);

    PullDownOverlay* pullDown() const { return pullDown_; }
    bool isHovered() const;

    // Takes the texts of the current language.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LocalizationStore& localizer_;
    SidebarButtonLabel* label_;
    PullDownOverlay* pullDown_;
    HoverAnimation* hover_;
};

}  // namespace quillet
