#pragma once

#include <QWidget>

namespace quillet {

// The hairline between the rows of a card.
class SettingsRowDivider final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsRowDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quillet
