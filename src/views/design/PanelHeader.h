#pragma once

#include <functional>

#include <QString>
#include <QWidget>

namespace quillet {

class DSLabel;
class LocalizationStore;
class PanelCloseButton;

// The header of slide-in panels: the title at the leading edge, a close
// button at the trailing edge when `onClose` is given, 52 points high with a
// hairline along its bottom.
class PanelHeader final : public QWidget {
    Q_OBJECT
public:
    // `localizer` names the close button.
    PanelHeader(const QString& title, LocalizationStore& localizer, std::function<void()> onClose = nullptr,
                QWidget* parent = nullptr);

    PanelCloseButton* closeButton() const { return closeButton_; }
    DSLabel* titleLabel() const { return title_; }
    // For a new interface language.
    void setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DSLabel* title_;
    PanelCloseButton* closeButton_ = nullptr;
};

}  // namespace quillet
