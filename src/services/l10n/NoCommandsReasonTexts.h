#pragma once

#include <optional>

#include "models/NoCommandsReason.h"
#include "services/l10n/L10nKey.h"

// What the interface says of why another application's menus offer no
// command.
namespace quillet::NoCommandsReasonTexts {

// A sentence, with what the user can do, for the command-set editor's list.
L10nKey sentence(NoCommandsReason reason);
// A few words for the label of a pie's menu command that cannot be offered.
L10nKey note(NoCommandsReason reason);
// The command-set editor's note on a stored command its application's menus
// do not have: in a menu filled only as it opens, none of the application's
// menus could be read (its few words, as the pie has them), or simply not
// there.
L10nKey missingEntryNote(std::optional<NoCommandsReason> reason);

}  // namespace quillet::NoCommandsReasonTexts
