#pragma once

#include "platform/ftp_session.h"

class QWidget;

namespace Tagomat {

// What the FTP windows (the client, editing on the server) share about secure
// connections: the certificates the user accepted earlier, and the one question asked
// when a server shows a certificate or host key not yet trusted.
namespace FtpTrust {

// The login with the certificate key remembered for its server, if any.
FtpLogin withRememberedCertificate(FtpLogin login);

// After a connection that ended UntrustedCertificate or UnknownHostKey: asks the user
// whether to trust what the server showed. On "Ano" the certificate is remembered (for
// good) or the host key accepted (it is added to known_hosts by the next connection) in
// *retry, and true is returned: the caller connects again with *retry. Any other result
// asks nothing and returns false.
bool askToTrust(QWidget* parent, const FtpLogin& login, const FtpResult& result, FtpLogin* retry);

} // namespace FtpTrust

} // namespace Tagomat
