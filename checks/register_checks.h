#pragma once

namespace Tagomat {

// "Kontrola stránky" in "Nástroje": the check of the active document's markup and links.
void registerChecks();

} // namespace Tagomat
