#pragma once

#include "core/settings/settings_store.h"

#include <QList>
#include <QMap>
#include <QString>

namespace Tagomat {

// The certificates of FTPS servers that the user accepted although the system does not
// trust them, by "host:port", each as the SHA-256 of its public key ("sha256//…").
// Section "ftp", key "certifikaty": "host:port=key" entries separated by blanks.
struct FtpTrustedCertificates
{
    static constexpr const char* Section = "ftp";

    QMap<QString, QString> keys;

    static FtpTrustedCertificates read(const SettingsSnapshot& stored);
    QList<SettingsEntry> entries() const;
    bool operator==(const FtpTrustedCertificates&) const = default;
};

} // namespace Tagomat
