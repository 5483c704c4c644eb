/*
 * Keeps the certificate keys the user has accepted in the settings, under the server's
 * "host:port". It also turns a failed secure connection into a yes/no question.
 * withRememberedCertificate runs before a connection and fills in the remembered key. askToTrust
 * runs after an UntrustedCertificate or UnknownHostKey result, and on yes it builds the login for
 * the caller's second attempt.
 */
#include "ftp/ftp_trust_questions.h"

#include "core/ftp/ftp_paths.h"
#include "core/ftp/ftp_texts.h"
#include "core/ftp/ftp_trust.h"
#include "core/settings/settings_service.h"
#include "platform/messages.h"

namespace Tagomat::FtpTrust {

namespace {

// "host:port", under which a certificate is remembered.
QString serverKey(const FtpLogin& login)
{
    // When the server text does not parse as an address, the key is an empty string.
    const std::optional<FtpAddress> address = FtpPaths::parseAddress(login.server);
    return address ? QStringLiteral("%1:%2").arg(address->host).arg(address->port) : QString();
}

bool yes(QWidget* parent, const QString& question)
{
    // No is the default answer, so only an explicit Yes counts as consent.
    return Messages::ask(parent, question, Messages::Icon::Exclamation, Messages::Choice::YesNo,
                         Messages::Answer::No) == Messages::Answer::Yes;
}

} // namespace

FtpLogin withRememberedCertificate(FtpLogin login)
{
    // Whatever certificate key the incoming login carried is replaced by the stored one.
    login.acceptedCertificateKey =
        Settings::get<FtpTrustedCertificates>().keys.value(serverKey(login));
    return login;
}

bool askToTrust(QWidget* parent, const FtpLogin& login, const FtpResult& result, FtpLogin* retry)
{
    if (result.status == FtpResult::Status::UntrustedCertificate) {
        if (!yes(parent, QString::fromUtf8(FtpTexts::UntrustedCertificate)
                             .arg(login.server, result.certificateKey)))
            return false;
        // The whole table is read, the key is set for this server (replacing any earlier one), and
        // the table is written back. This happens before the retry, so the certificate stays
        // remembered even if the retry fails.
        FtpTrustedCertificates trust = Settings::get<FtpTrustedCertificates>();
        trust.keys.insert(serverKey(login), result.certificateKey);
        Settings::set(trust);
        *retry = login;
        retry->acceptedCertificateKey = result.certificateKey;
        return true;
    }
    // A host key is not stored in the settings; it only travels in *retry.
    if (result.status == FtpResult::Status::UnknownHostKey) {
        if (!yes(parent,
                 QString::fromUtf8(FtpTexts::UnknownHostKey).arg(login.server, result.hostKey)))
            return false;
        *retry = login;
        retry->acceptedHostKey = result.hostKey;
        return true;
    }
    return false;
}

} // namespace Tagomat::FtpTrust
