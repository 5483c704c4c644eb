#pragma once

namespace Tagomat {

class MainWindow;

// Puts every tag command in its place: the buttons of the eight tag tool bars in the
// tab strip of the main window's top bar, the items of the tag menus "Body", "Písmo"
// and "Vložit", and the insertion palettes on the "Tagy" tab of the explorer panel.
// Called once by the main window while it builds itself.
void installTagCommands(MainWindow* window);

// The two halves of installTagCommands for the tool bars and the menus.
void buildTagToolbars(MainWindow* window);
void buildTagMenus(MainWindow* window);

} // namespace Tagomat
