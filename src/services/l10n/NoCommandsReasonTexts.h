#pragma once

#include "models/NoCommandsReason.h"
#include "services/l10n/L10nKey.h"

// What the interface says of why another application's menus offer no
// command.
namespace quillet::NoCommandsReasonTexts {

// A sentence, with what the user can do, for the command-set editor's list.
L10nKey sentence(NoCommandsReason reason);
// A few words for the label of a pie's menu command that cannot be offered.
L10nKey note(NoCommandsReason reason);

}  // namespace quillet::NoCommandsReasonTexts
