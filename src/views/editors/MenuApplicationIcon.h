#pragma once

#include <QString>
#include <QWidget>

namespace quillet {

// An installed application's icon in a square of DS::Metrics::listIconSide,
// from the shared icon cache; a faint symbol stands in for an application
// that is not installed. Decoration only: rows name the application beside it.
class MenuApplicationIcon final : public QWidget {
    Q_OBJECT
public:
    MenuApplicationIcon(QString bundleIdentifier, QString fallbackSymbol, QWidget* parent = nullptr);

    void setBundleIdentifier(const QString& bundleIdentifier);
    const QString& bundleIdentifier() const { return bundleIdentifier_; }
    // Whether the application's own icon is shown.
    bool showsApplicationIcon() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString bundleIdentifier_;
    QString fallbackSymbol_;
};

}  // namespace quillet
