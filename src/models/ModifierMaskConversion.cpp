/*
 * Translates the modifier bits of three keyboard sources into one hotkey mask, so that
 * combinations from different sources can be compared directly. Each function starts from zero and
 * sets a bit only for the modifiers it names, so all other input bits vanish.
 */
#include "models/ModifierMaskConversion.h"

#include "models/ModifierMasks.h"

namespace quillet::ModifierMaskConversion {

std::int64_t maskFromEventFlags(std::uint64_t flags) {
    std::int64_t mask = 0;
    if (flags & EventFlags::command) mask |= HotkeyMask::command;
    if (flags & EventFlags::shift) mask |= HotkeyMask::shift;
    if (flags & EventFlags::option) mask |= HotkeyMask::option;
    if (flags & EventFlags::control) mask |= HotkeyMask::control;
    // The bits must be translated, not passed through: 0x820000 (shift and Fn) becomes 0x20200,
    // where 0x20000 now stands for Fn.
    if (flags & EventFlags::secondaryFn) mask |= HotkeyMask::function;
    return mask;
}

std::int64_t maskFromQt(Qt::KeyboardModifiers modifiers) {
    std::int64_t mask = 0;
    if (modifiers & Qt::MetaModifier) mask |= HotkeyMask::command;
    if (modifiers & Qt::ShiftModifier) mask |= HotkeyMask::shift;
    if (modifiers & Qt::AltModifier) mask |= HotkeyMask::option;
    if (modifiers & Qt::ControlModifier) mask |= HotkeyMask::control;
    return mask;
}

std::int64_t maskFromXState(std::uint32_t coreState) {
    std::int64_t mask = 0;
    if (coreState & XCoreModifiers::super) mask |= HotkeyMask::command;
    if (coreState & XCoreModifiers::shift) mask |= HotkeyMask::shift;
    if (coreState & XCoreModifiers::alt) mask |= HotkeyMask::option;
    if (coreState & XCoreModifiers::control) mask |= HotkeyMask::control;
    return mask;
}

}  // namespace quillet::ModifierMaskConversion
