#pragma once

#include <functional>

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace quillet {

// A symbol shown for what it says, not pressed: a leading glyph of a field
// or a row. Drawn at `points` in a colour worked out from the palette at
// every paint; a name without a glyph shows the placeholder.
class SymbolLabel final : public QWidget {
    Q_OBJECT
public:
    using ColourRole = std::function<QColor(const QPalette&)>;

    SymbolLabel(QString symbol, double points, ColourRole colour, QWidget* parent = nullptr);

    const QString& symbol() const { return symbol_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    double points_;
    ColourRole colour_;
};

}  // namespace quillet
