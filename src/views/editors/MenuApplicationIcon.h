#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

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

    // Draws the icon of `bundleIdentifier` into `box`, or `fallbackSymbol` set
    // beside `symbolTextFont` in `symbolColour` when there is none.
    static void draw(QPainter& painter, const QRectF& box, const QString& bundleIdentifier,
                     const QString& fallbackSymbol, const QFont& symbolTextFont, const QColor& symbolColour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString bundleIdentifier_;
    QString fallbackSymbol_;
};

}  // namespace quillet
