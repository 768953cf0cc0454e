#include "services/l10n/NoCommandsReasonTexts.h"

namespace quillet::NoCommandsReasonTexts {

L10nKey sentence(NoCommandsReason reason) {
    switch (reason) {
    case NoCommandsReason::noAccess: return L10nKey::accessibilityNeededForMenus;
    case NoCommandsReason::noAnswer: return L10nKey::whyNoCommandsNoAnswer;
    case NoCommandsReason::noMenuBar: return L10nKey::whyNoCommandsNoMenuBar;
    case NoCommandsReason::menusFilledWhenOpened: return L10nKey::whyNoCommandsMenusFilledWhenOpened;
    }
    return L10nKey::nothingFound;
}

L10nKey note(NoCommandsReason reason) {
    switch (reason) {
    case NoCommandsReason::noAccess: return L10nKey::whyNoCommandsNoAccessShort;
    case NoCommandsReason::noAnswer: return L10nKey::whyNoCommandsNoAnswerShort;
    case NoCommandsReason::noMenuBar: return L10nKey::whyNoCommandsNoMenuBarShort;
    case NoCommandsReason::menusFilledWhenOpened: return L10nKey::whyNoCommandsMenusFilledWhenOpenedShort;
    }
    return L10nKey::nothingFound;
}

}  // namespace quillet::NoCommandsReasonTexts
