#pragma once

#include <QWidget>

namespace quillet {

// A rounded card (radius 12) that groups rows: the content inset by 12 on
// every edge, a hairline border, and a faint fill when `fillBackground`.
class SettingsCard final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsCard(QWidget* content, bool fillBackground = true, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* content_;
    bool fillBackground_;
};

}  // namespace quillet
