#pragma once

#include <functional>

#include <QString>

#include "views/settings/SettingsPane.h"

namespace quillet {

class DSLabel;
class PanelHeader;

// Stands in for a part of the settings window that is not built yet: a
// quiet title of what it will show, and a close button where the part it
// stands for has one.
class SettingsPlaceholderPane final : public SettingsPane {
    Q_OBJECT
public:
    SettingsPlaceholderPane(std::function<QString()> title, std::function<void()> onClose = nullptr,
                            QWidget* parent = nullptr);

    QString title() const;
    void refresh() override;

private:
    std::function<QString()> title_;
    DSLabel* label_;
};

}  // namespace quillet
