#pragma once

#include <cstdint>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "models/ModifierMasks.h"
#include "models/VirtualKeyCodes.h"

namespace quillet::testing {

// A key event as the X11 platform delivers it: the X keycode of `virtualKeyCode`
// and the core modifier state (and the text it types), sent to the focused
// widget (or `fallback`). Returns whether its receiver or a filter took it.
// `autoRepeat` marks what the toolkit recognised as a held key's repeat; with
// the detectable auto-repeat the program asks X for, repeats come unmarked.
inline bool sendKey(QEvent::Type type, std::int64_t virtualKeyCode, int qtKey, std::uint32_t coreState = 0,
                    const QString& text = {}, QWidget* fallback = nullptr, bool autoRepeat = false) {
    Qt::KeyboardModifiers modifiers;
    if (coreState & XCoreModifiers::shift) modifiers |= Qt::ShiftModifier;
    if (coreState & XCoreModifiers::control) modifiers |= Qt::ControlModifier;
    if (coreState & XCoreModifiers::alt) modifiers |= Qt::AltModifier;
    if (coreState & XCoreModifiers::super) modifiers |= Qt::MetaModifier;
    const auto xKeycode = static_cast<quint32>(VirtualKeyCodes::toXKeycode(virtualKeyCode).value_or(0));
    QKeyEvent event(type, qtKey, modifiers, xKeycode, 0, coreState, text, autoRepeat);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    return QApplication::sendEvent(target, &event);
}

// A press and release of one key.
inline void typeKey(std::int64_t virtualKeyCode, int qtKey, std::uint32_t coreState = 0, const QString& text = {},
                    QWidget* fallback = nullptr) {
    sendKey(QEvent::KeyPress, virtualKeyCode, qtKey, coreState, text, fallback);
    sendKey(QEvent::KeyRelease, virtualKeyCode, qtKey, coreState, text, fallback);
}

// The keys that reach a widget, as Qt key codes of their presses.
class ReceivedKeys final : public QObject {
public:
    explicit ReceivedKeys(QWidget* widget) { widget->installEventFilter(this); }
    QList<int> presses;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) presses << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

// Runs what the event loop has queued: the recording delivers on a later turn.
inline void runQueued() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace quillet::testing
