#pragma once

namespace Tagomat {

// Registers the page setup and text dialogs with the tag commands that open them
// (body, head, redirect, font, link, mail, rule, list, marquee, text change) and adds
// the aligned block dialog to the end of the tag menu "Vložit".
void registerTextDialogs();

} // namespace Tagomat
