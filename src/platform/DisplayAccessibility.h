#pragma once

#include <QObject>

namespace quillet {

// What the user asked of every application's drawing through the desktop's
// accessibility settings.
struct DisplayAccessibilityOptions {
    // Changes happen at once instead of moving there.
    bool reduceMotion = false;
    // Surfaces are opaque instead of letting what lies behind show through.
    bool reduceTransparency = false;

    bool operator==(const DisplayAccessibilityOptions&) const = default;
};

// Where the desktop keeps those settings. Main thread only.
class DisplayAccessibility : public QObject {
    Q_OBJECT
public:
    virtual DisplayAccessibilityOptions options() const = 0;

    // The installed platform's settings; none asked for without one.
    static DisplayAccessibilityOptions current();

signals:
    // options() changed.
    void changed();
};

}  // namespace quillet
