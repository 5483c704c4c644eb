#pragma once

namespace Tagomat {

// Registers the robot ("Robot") and the new-project window ("Nový projekt").
void registerProjectWindows();

} // namespace Tagomat
