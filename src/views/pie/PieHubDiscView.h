#pragma once

#include <QWidget>

#include "views/pie/PieCenterHubView.h"

namespace quillet {

// Shows one hub disc centred on a point of the widget; the pie lays it in
// the ring's hole, under the cat.
class PieHubDiscView final : public QWidget {
    Q_OBJECT
public:
    PieHubDiscView(PieCenterHubView disc, QPointF center, QWidget* parent = nullptr);

    const PieCenterHubView& disc() const { return disc_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PieCenterHubView disc_;
    QPointF center_;
};

}  // namespace quillet
