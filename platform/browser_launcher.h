#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace Tagomat::BrowserLauncher {

// Shown when no default browser can be found.
extern const QString NoBrowserMessage;

// Opens a web address or a file (by its file:// address) in the user's web browser
// (the BROWSER variable, else the desktop's default web browser), then gives the focus
// back to the main window. Without any browser it shows "Chyba modul DP-1". False when nothing was
// started.
bool openInDefaultBrowser(QWidget* parent, const QString& target);

// Replaces the start of the browser by a function that receives the target (tests);
// an empty function restores the real browser.
using Opener = std::function<bool(const QString& target)>;
void setOpener(Opener opener);

} // namespace Tagomat::BrowserLauncher
