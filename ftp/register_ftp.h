#pragma once

namespace Tagomat {

// Registers the FTP client under "Nástroje" → "FTP klient".
void registerFtpWindows();

} // namespace Tagomat
