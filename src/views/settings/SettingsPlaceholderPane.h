#pragma once

#include <functional>

#include <QString>

#include "views/panes/SettingsPane.h"

namespace quillet {

class DSLabel;
class LocalizationStore;
class PanelHeader;

// Stands in for a part of the settings window that is not built yet: a
// quiet title of what it will show, and a close button where the part it
// stands for has one.
class SettingsPlaceholderPane final : public SettingsPane {
    Q_OBJECT
public:
    explicit SettingsPlaceholderPane(std::function<QString()> title, QWidget* parent = nullptr);
    // With a close button, named in the language of `localizer`.
    SettingsPlaceholderPane(std::function<QString()> title, LocalizationStore& localizer,
                            std::function<void()> onClose, QWidget* parent = nullptr);

    QString title() const;
    void refresh() override;

private:
    std::function<QString()> title_;
    DSLabel* label_;
};

}  // namespace quillet
