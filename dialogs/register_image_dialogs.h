#pragma once

namespace Tagomat {

// Registers the image dialog and the rollover dialog with the tag commands that open them,
// and adds "Informace o obrázku..." to the menu "Nástroje": it asks for a picture file and
// shows it in the image information window.
void registerImageDialogs();

} // namespace Tagomat
