/*
 * Turns the reason why no command is offered into the key of a text, not the text itself, so the
 * caller still looks it up in the language of its choice. The functions keep no state;
 * missingEntryNote settles two cases itself and leaves the rest to note.
 */
#include "services/l10n/NoCommandsReasonTexts.h"

namespace quillet::NoCommandsReasonTexts {

L10nKey sentence(NoCommandsReason reason) {
    switch (reason) {
    case NoCommandsReason::noAccess: return L10nKey::accessibilityNeededForMenus;
    case NoCommandsReason::noAnswer: return L10nKey::whyNoCommandsNoAnswer;
    case NoCommandsReason::notListed: return L10nKey::whyNoCommandsNotListed;
    case NoCommandsReason::noMenuBar: return L10nKey::whyNoCommandsNoMenuBar;
    case NoCommandsReason::menusFilledWhenOpened: return L10nKey::whyNoCommandsMenusFilledWhenOpened;
    // This reason and the two after it have a single wording, so note returns the same keys for
    // them.
    case NoCommandsReason::notInMenus: return L10nKey::notInAppMenusHint;
    case NoCommandsReason::disabled: return L10nKey::whyCommandDisabledShort;
    case NoCommandsReason::cannotPress: return L10nKey::whyCommandCannotBePressedShort;
    }
    // Only a value outside the enumeration gets here, and it still yields a valid key.
    return L10nKey::nothingFound;
}

L10nKey note(NoCommandsReason reason) {
    switch (reason) {
    case NoCommandsReason::noAccess: return L10nKey::whyNoCommandsNoAccessShort;
    case NoCommandsReason::noAnswer: return L10nKey::whyNoCommandsNoAnswerShort;
    case NoCommandsReason::notListed: return L10nKey::whyNoCommandsNotListedShort;
    case NoCommandsReason::noMenuBar: return L10nKey::whyNoCommandsNoMenuBarShort;
    case NoCommandsReason::menusFilledWhenOpened: return L10nKey::whyNoCommandsMenusFilledWhenOpenedShort;
    case NoCommandsReason::notInMenus: return L10nKey::notInAppMenusHint;
    case NoCommandsReason::disabled: return L10nKey::whyCommandDisabledShort;
    case NoCommandsReason::cannotPress: return L10nKey::whyCommandCannotBePressedShort;
    }
    return L10nKey::nothingFound;
}

L10nKey missingEntryNote(std::optional<NoCommandsReason> reason) {
    // Without a reason the entry is simply reported as absent, the same key that notInMenus gives.
    if (!reason) return L10nKey::notInAppMenusHint;
    // Of the command's own menu, not of every menu of the application.
    if (*reason == NoCommandsReason::menusFilledWhenOpened) return L10nKey::commandInMenuFilledWhenOpened;
    // For example, noAnswer comes out as whyNoCommandsNoAnswerShort.
    return note(*reason);
}

}  // namespace quillet::NoCommandsReasonTexts
