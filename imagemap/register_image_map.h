#pragma once

namespace Tagomat {

// Registers the image map editor as the window of its tag command.
void registerImageMap();

} // namespace Tagomat
