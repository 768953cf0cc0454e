#pragma once

#include <cmath>
#include <cstdlib>
#include <functional>

#include <QColor>
#include <QImage>
#include <QPalette>

namespace quillet::testing {

// Plain light and dark palettes, so pixel checks do not depend on the
// desktop theme of the machine running the tests.
inline QPalette lightPalette() {
    QPalette p(QColor(236, 236, 236));
    p.setColor(QPalette::Window, QColor(236, 236, 236));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0, 122, 255));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

inline QPalette darkPalette() {
    QPalette p(QColor(40, 40, 40));
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Highlight, QColor(10, 132, 255));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Whether two colours differ by at most `tolerance` in every channel.
inline bool near(const QColor& a, const QColor& b, int tolerance = 2) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// `over` with opacity `alpha` composited on opaque `under`.
inline QColor blend(const QColor& under, const QColor& over, double alpha) {
    auto mix = [&](int u, int o) { return int(std::lround(u + (o - u) * alpha)); };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()),
                  mix(under.blue(), over.blue()));
}

// How many pixels of `image` pass `test`.
inline int countPixels(const QImage& image, const std::function<bool(const QColor&)>& test) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    }
    return n;
}

}  // namespace quillet::testing
