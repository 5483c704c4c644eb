#pragma once

#include "platform/external_programs.h"

namespace Tagomat {

// The commands that start them: "Náhled v prohlížeči 1" and "Náhled v prohlížeči 2" show
// the active document's working copy (written first) in the chosen browser, "Otevřít v
// grafickém editoru" starts the graphics editor; in the menu "Nástroje".
void registerExternalPrograms();

} // namespace Tagomat
